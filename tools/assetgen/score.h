// Writing music as note data: melodies in a short text notation, chord progressions, drum
// grids, and the parts built from the chords (bass lines, arpeggios, pads).
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace assetgen {

// A piece being written: notes are placed in bars and sixteenths, then turned into seconds.
class Score {
 public:
  explicit Score(double bar_seconds) : bar_(bar_seconds) {}
  double bar_seconds() const { return bar_; }

  // Melody notation, from bar `bar` on: tokens "c#5:4" (pitch, octave, length in
  // sixteenths; the length carries over to later tokens), "r:4" a rest, "_:4" holds the
  // previous note longer. Returns the number of sixteenths written.
  int melody(const Voice& v, int bar, const std::string& text, float velocity = 1.0f,
             double transpose = 0);
  // One chord per bar ("Dm9 | Bbmaj7 | A7sus A7": several in a bar share it equally).
  struct Chord {
    int root;                // pitch class 0..11
    std::vector<int> tones;  // semitones above the root
  };
  static std::vector<std::vector<Chord>> chords(const std::string& text);

  // Parts from a chord progression starting at `bar`.
  void bass(const Voice& v, int bar, const std::vector<std::vector<Chord>>& prog,
            const std::string& rhythm, int octave, float velocity = 1.0f);
  void arpeggio(const Voice& v, int bar, const std::vector<std::vector<Chord>>& prog,
                const std::string& order, int octave, float velocity = 1.0f);
  void pad(const Voice& v, int bar, const std::vector<std::vector<Chord>>& prog, int octave,
           float velocity = 1.0f);
  // A drum grid for `bars` bars: each line has one character per sixteenth (a letter from
  // the kit, or '.'), repeated over the bars.
  struct Kit {
    char letter;
    const Voice* voice;
    double pitch;
    double length;  // seconds
  };
  void drums(const std::vector<Kit>& kit, int bar, int bars, const std::vector<std::string>& lines,
             float velocity = 1.0f);

  // Copies the notes that start in bars [from_bar, from_bar + bars) to start at to_bar, with
  // the same noise seeds, so the copy sounds exactly like the original.
  void copy_bars(int from_bar, int bars, int to_bar);
  const std::vector<Note>& notes() const { return notes_; }

 private:
  double at(int bar, double sixteenth) const { return bar * bar_ + sixteenth * bar_ / 16; }
  void add(const Voice& v, double start, double length, double pitch, float velocity);
  double bar_;
  std::vector<Note> notes_;
  uint32_t next_seed_ = 1;
};

}  // namespace assetgen
