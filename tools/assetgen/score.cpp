/*
 * Turns short text notations into a flat list of timed notes. Bars and sixteenths become seconds
 * as each note is added, and every part writer goes through the same add step, which also hands
 * out seeds. Chord text is parsed once into bars of chords, and the bass, arpeggio and pad writers
 * then walk that progression. Parts may be written in any order and may overlap, since each call
 * names its own starting bar.
 */
#include "score.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace assetgen {

namespace {

// Semitones above C, or -1 for a letter that is not a note.
int pitch_class(char letter) {
  switch (std::tolower(letter)) {
    case 'c':
      return 0;
    case 'd':
      return 2;
    case 'e':
      return 4;
    case 'f':
      return 5;
    case 'g':
      return 7;
    case 'a':
      return 9;
    case 'b':
      return 11;
  }
  return -1;
}

// Keeps empty pieces, so a leading or trailing separator yields an extra empty string; in chord
// text that becomes a bar with no chords.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

}  // namespace

void Score::add(const Voice& v, double start, double length, double pitch, float velocity) {
  // The note stores the voice's address, so the voice must outlive the score's notes. A fresh seed
  // for each note keeps noise from repeating.
  notes_.push_back({start, length, pitch, velocity, &v, next_seed_++});
}

int Score::melody(const Voice& v, int bar, const std::string& text, float velocity,
                  double transpose) {
  double pos = 0;
  // Tokens without a length last a quarter note until one sets a new length.
  int len = 4;
  Note* last = nullptr;
  for (const std::string& tok : words(text)) {
    std::string name = tok, dur;
    size_t colon = tok.find(':');
    if (colon != std::string::npos) {
      name = tok.substr(0, colon);
      dur = tok.substr(colon + 1);
      len = std::atoi(dur.c_str());
    }
    double length = len * bar_ / 16;
    // Bar signs are for the reader: they take no time and are not checked against the position.
    if (name == "|") {
      continue;
    } else if (name == "r") {
      // A hold after a rest has nothing to extend, yet still moves the position on.
      last = nullptr;
    } else if (name == "_") {
      // Adds the full length, so the gap stays that of the first token. In a 2 s bar, "c4:4 _:4"
      // lasts 0.46 + 0.5 = 0.96 s.
      if (last) last->length += length;
    } else {
      int pc = pitch_class(name[0]);
      // Checked before the accidental, because a flattened C also reaches -1 and is valid.
      bool bad = pc < 0;
      size_t i = 1;
      if (i < name.size() && name[i] == '#')
        ++pc, ++i;
      else if (i < name.size() && name[i] == 'b')
        --pc, ++i;
      // The octave gives pitch 12 * (octave + 1) + pc, so c4 is 60, a4 is 69 and cb4 is 59. A name
      // that ends before its octave is rejected below.
      int octave = std::atoi(name.c_str() + i);
      if (bad || i >= name.size()) {
        std::fprintf(stderr, "zentarok-assets: bad note '%s'\n", tok.c_str());
        std::abort();
      }
      // A short gap before the next note keeps repeated pitches distinct.
      add(v, at(bar, pos), length * 0.92, 12 * (octave + 1) + pc + transpose, velocity);
      // Taken again after every add, since growing the vector can move the notes.
      last = &notes_.back();
    }
    pos += len;
  }
  return int(pos);
}

std::vector<std::vector<Score::Chord>> Score::chords(const std::string& text) {
  std::vector<std::vector<Chord>> bars;
  for (const std::string& bar_text : split(text, '|')) {
    std::vector<Chord> bar;
    for (const std::string& name : words(bar_text)) {
      Chord c;
      c.root = pitch_class(name[0]);
      size_t i = 1;
      if (i < name.size() && name[i] == '#')
        ++c.root, ++i;
      else if (i < name.size() && name[i] == 'b')
        --c.root, ++i;
      // Wraps a flattened C to 11 and a sharpened B to 0.
      c.root = (c.root + 12) % 12;
      // What follows the accidental picks the tones, and an unknown suffix aborts. Tones may pass
      // the octave, as 14 does for a ninth.
      std::string q = name.substr(i);
      if (q == "")
        c.tones = {0, 4, 7};
      else if (q == "m")
        c.tones = {0, 3, 7};
      else if (q == "7")
        c.tones = {0, 4, 7, 10};
      else if (q == "m7")
        c.tones = {0, 3, 7, 10};
      else if (q == "maj7")
        c.tones = {0, 4, 7, 11};
      else if (q == "m9")
        c.tones = {0, 3, 7, 10, 14};
      else if (q == "add9")
        c.tones = {0, 4, 7, 14};
      else if (q == "sus")
        c.tones = {0, 5, 7};
      else if (q == "7sus")
        c.tones = {0, 5, 7, 10};
      else if (q == "dim")
        c.tones = {0, 3, 6, 9};
      else if (q == "5")
        c.tones = {0, 7, 12};
      else {
        std::fprintf(stderr, "zentarok-assets: bad chord '%s'\n", name.c_str());
        std::abort();
      }
      bar.push_back(c);
    }
    bars.push_back(bar);
  }
  return bars;
}

void Score::bass(const Voice& v, int bar, const std::vector<std::vector<Chord>>& prog,
                 const std::string& rhythm, int octave, float velocity) {
  // rhythm: one character per sixteenth: 'R' root, 'O' root an octave up, 'F' fifth,
  // 'T' the chord's third, '.' rest, '-' hold.
  for (size_t b = 0; b < prog.size(); ++b) {
    // Each bar needs at least one chord, both here and in arpeggio.
    const std::vector<Chord>& cs = prog[b];
    for (size_t step = 0; step < rhythm.size(); ++step) {
      char ch = rhythm[step];
      // A dash is consumed by the note before it, so one that follows a rest stays silent.
      if (ch == '.' || ch == '-') continue;
      size_t held = 1;
      while (step + held < rhythm.size() && rhythm[step + held] == '-') ++held;
      // Splits the bar evenly among its chords: with 16 steps and two chords, step 7 gives 14 / 16
      // = 0 and step 8 gives 1. A held note keeps the chord it started on.
      const Chord& c = cs[std::min(cs.size() - 1, step * cs.size() / rhythm.size())];
      int base = 12 * (octave + 1) + c.root;
      // The fifth is a fixed 7 semitones, whatever the chord. 'T' takes the second listed tone,
      // which is a fourth in a sus chord. Other letters play the root.
      int p = ch == 'O' ? base + 12 : ch == 'F' ? base + 7 : ch == 'T' ? base + c.tones[1] : base;
      // The string always fills one bar, so eight characters make eighths.
      double len = held * bar_ / rhythm.size();
      add(v, at(bar + int(b), step * 16.0 / rhythm.size()), len * 0.9, p, velocity);
    }
  }
}

void Score::arpeggio(const Voice& v, int bar, const std::vector<std::vector<Chord>>& prog,
                     const std::string& order, int octave, float velocity) {
  // order: one character per sixteenth, a digit n plays the n-th chord tone counted upward
  // through the octaves, '.' rests.
  for (size_t b = 0; b < prog.size(); ++b) {
    const std::vector<Chord>& cs = prog[b];
    for (size_t step = 0; step < order.size(); ++step) {
      if (!std::isdigit(static_cast<unsigned char>(order[step]))) continue;
      const Chord& c = cs[std::min(cs.size() - 1, step * cs.size() / order.size())];
      int n = order[step] - '0';
      // Digits past the last tone wrap into the next octave: on a major triad, 4 picks tone 1 an
      // octave up, 4 + 12 = 16.
      int tone = c.tones[n % c.tones.size()] + 12 * int(n / c.tones.size());
      add(v, at(bar + int(b), step * 16.0 / order.size()), bar_ / order.size() * 0.8,
          12 * (octave + 1) + c.root + tone, velocity);
    }
  }
}

void Score::pad(const Voice& v, int bar, const std::vector<std::vector<Chord>>& prog, int octave,
                float velocity) {
  for (size_t b = 0; b < prog.size(); ++b) {
    const std::vector<Chord>& cs = prog[b];
    for (size_t k = 0; k < cs.size(); ++k) {
      double start = at(bar + int(b), 16.0 * k / cs.size());
      double len = bar_ / cs.size();
      for (int tone : cs[k].tones) {
        // At octave 3 the ceiling is 67, so Bmaj7 starts as 59, 63, 66, 70 and its top tone drops
        // to 58, below the root.
        int p = 12 * (octave + 1) + cs[k].root + tone;
        // Voice the chord within one octave and a half around the pad's register.
        while (p > 12 * (octave + 2) + 7) p -= 12;
        add(v, start, len * 0.97, p, velocity);
      }
    }
  }
}

void Score::drums(const std::vector<Kit>& kit, int bar, int bars,
                  const std::vector<std::string>& lines, float velocity) {
  for (int b = 0; b < bars; ++b)
    for (const std::string& line : lines)
      for (size_t step = 0; step < line.size(); ++step) {
        // Each line fills a bar by itself and all lines sound together, so lines of different
        // lengths can be mixed.
        char ch = line[step];
        for (const Kit& k : kit) {
          // Kit letters must be lower case to match. Two entries with the same letter both play,
          // and characters outside the kit are silent.
          if (k.letter != std::tolower(ch)) continue;
          // Capitals are accents.
          float vel = velocity * (std::isupper(static_cast<unsigned char>(ch)) ? 1.0f : 0.7f);
          add(*k.voice, at(bar + b, step * 16.0 / line.size()), k.length, k.pitch, vel);
        }
      }
}

void Score::copy_bars(int from_bar, int bars, int to_bar) {
  // The small margin keeps rounding from pulling in a note that starts on the following bar line.
  double t0 = from_bar * bar_, t1 = (from_bar + bars) * bar_ - 1e-9;
  double shift = (to_bar - from_bar) * bar_;
  // Collected separately because inserting into notes_ during the loop would invalidate it. Copies
  // also cannot be copied again when the ranges overlap.
  std::vector<Note> copies;
  for (const Note& n : notes_)
    if (n.start >= t0 && n.start < t1) {
      Note c = n;
      c.start += shift;
      copies.push_back(c);
    }
  notes_.insert(notes_.end(), copies.begin(), copies.end());
}

}  // namespace assetgen
