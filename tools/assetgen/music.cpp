// The three pieces of music. Each is an intro followed by a loop body; the game jumps back
// to the start of the body when the file ends, so the body is rendered in its steady state
// (with the tails and echoes of its own last bar running into its first) and the intro ends
// with the same bar as the body, so both ways into the body sound alike.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ogg_writer.h"
#include "score.h"
#include "shared/sound.h"
#include "sound_families.h"

namespace assetgen {

namespace {

// make_piece scales each piece so that its loudest sample has exactly this size.
constexpr float MUSIC_PEAK = 0.85f;

// The tempo is not stored: make_piece derives the bar length as loop_ms divided by intro_bars.
// Changing either one therefore changes the speed of the whole piece, body included.
struct Piece {
  const char* path;
  int loop_ms;     // where the game resumes the loop
  int intro_bars;  // the loop point falls on the bar line after these
  // Has to equal the number of bars the writer fills from its own B onward, because rendering and
  // copying rely on this count.
  int body_bars;
  Echo echo;
};

// Sets the waveform, gain and envelope only; every other field keeps the default from Voice until
// the caller assigns it.
Voice make_voice(Wave w, float gain, float a, float d, float s, float r) {
  Voice v;
  v.wave = w;
  v.gain = gain;
  v.attack = a;
  v.decay = d;
  v.sustain = s;
  v.release = r;
  return v;
}

// Percussion shared by the pieces.
struct Drums {
  // kit() hands out the addresses of these members, so a Drums object must outlive whatever uses
  // its kit. The writers keep theirs static for that reason.
  Voice kick, snare_tone, snare_noise, hat, open_hat, crash, tom;
  Drums() {
    kick = make_voice(Wave::Sine, 0.55f, 0.001f, 0.22f, 0.0f, 0.05f);
    kick.sweep = 26;
    kick.sweep_time = 0.06f;
    kick.echo = 0;
    snare_tone = make_voice(Wave::Triangle, 0.22f, 0.001f, 0.08f, 0.0f, 0.04f);
    snare_tone.sweep = 7;
    snare_tone.sweep_time = 0.03f;
    snare_tone.echo = 0.05f;
    snare_noise = make_voice(Wave::Noise, 0.28f, 0.001f, 0.16f, 0.0f, 0.06f);
    snare_noise.lowpass = 7000;
    snare_noise.highpass = 600;
    snare_noise.echo = 0.1f;
    hat = make_voice(Wave::Noise, 0.12f, 0.001f, 0.035f, 0.0f, 0.02f);
    hat.highpass = 7000;
    hat.pan = 0.3f;
    hat.echo = 0;
    // Copied after the closed hat is complete, so the open one inherits its highpass, pan and echo
    // and differs only in decay and gain. Moving this line up would lose those settings.
    open_hat = hat;
    open_hat.decay = 0.18f;
    open_hat.gain = 0.1f;
    crash = make_voice(Wave::Noise, 0.14f, 0.001f, 1.2f, 0.0f, 0.3f);
    crash.highpass = 3500;
    crash.pan = -0.3f;
    crash.echo = 0.1f;
    tom = make_voice(Wave::Sine, 0.4f, 0.001f, 0.2f, 0.0f, 0.05f);
    tom.sweep = 12;
    tom.sweep_time = 0.08f;
    tom.echo = 0.1f;
  }
  // The letter s is listed twice so that one snare step can bring in both the tone and the noise.
  // The letters t, u and v share the tom voice at falling values, 45, 40 and 36, which lets a fill
  // run downward.
  std::vector<Score::Kit> kit() const {
    return {{'k', &kick, 33, 0.2}, {'s', &snare_tone, 55, 0.08}, {'s', &snare_noise, 60, 0.12},
            {'h', &hat, 60, 0.03}, {'o', &open_hat, 60, 0.15},   {'c', &crash, 60, 1.0},
            {'t', &tom, 45, 0.15}, {'u', &tom, 40, 0.15},        {'v', &tom, 36, 0.15}};
  }
};

// Compares the length of a melody string, as returned by Score::melody, with the bars it should
// fill; 7 bars must come to 112. One wrong duration would shift every later note against the
// chords and drums, so a mismatch stops the program instead of writing a skewed piece.
void check_bars(const char* what, int sixteenths, int bars) {
  if (sixteenths != bars * 16) {
    std::fprintf(stderr, "zentarok-assets: %s has %d sixteenths, expected %d\n", what, sixteenths,
                 bars * 16);
    std::abort();
  }
}

// ---- Title: calm, D minor, a slow arpeggio under a bell melody. ----
void write_title(Score& s, int body) {
  // Static voices are set up once and stay alive after this function returns, which matters
  // because make_piece renders the notes only after the writer has finished.
  static Voice pad = [] {
    Voice v = make_voice(Wave::Saw, 0.045f, 0.6f, 0.8f, 0.8f, 0.5f);
    v.detune = 9;
    v.lowpass = 1300;
    v.echo = 0.25f;
    return v;
  }();
  static Voice arp = [] {
    Voice v = make_voice(Wave::Pulse, 0.07f, 0.003f, 0.18f, 0.15f, 0.12f);
    v.duty = 0.2f;
    v.lowpass = 3200;
    v.pan = 0.35f;
    v.echo = 0.55f;
    return v;
  }();
  static Voice bell = [] {
    Voice v = make_voice(Wave::Triangle, 0.2f, 0.008f, 0.5f, 0.45f, 0.35f);
    v.vibrato = 0.12f;
    v.vibrato_rate = 5;
    v.vibrato_delay = 0.3f;
    v.pan = -0.15f;
    v.echo = 0.45f;
    return v;
  }();
  static Voice bell_shine = [] {
    Voice v = make_voice(Wave::Sine, 0.06f, 0.004f, 0.3f, 0.0f, 0.2f);
    v.echo = 0.5f;
    v.pan = 0.2f;
    return v;
  }();
  static Voice bass = [] {
    Voice v = make_voice(Wave::Triangle, 0.24f, 0.01f, 0.4f, 0.6f, 0.15f);
    v.echo = 0.05f;
    return v;
  }();
  static Drums d;

  // Fifteen bars, one fewer than the intro's 16: bar 15 is left empty here and make_piece fills it
  // with a copy of the body's last bar. Two chords between bar lines, as in "A7sus A7", share one
  // bar.
  auto intro = Score::chords(
      "Dm9 | Bbmaj7 | Gm7 | A7sus | Dm9 | Bbmaj7 | Gm7 | A7sus A7 | "
      "Dm | Bb | F | C | Gm | Bb | Gm7");
  auto loop = Score::chords(
      "Bbmaj7 | C | Am | Dm | Gm7 | C | F | A7 | Bbmaj7 | C | Am | Dm | Gm | Bb | Gm7 | A7sus A7");
  // Bars count from 0, so the body's first bar has the same number as the intro's length. It must
  // match the intro_bars given in make_music.
  const int B = 16;  // first bar of the body
  s.pad(pad, 0, intro, 3, 0.9f);
  s.pad(pad, B, loop, 3);
  // The arpeggio enters at bar 2, so the first two chords are dropped to keep the remaining ones
  // on their own bars.
  s.arpeggio(arp, 2, {intro.begin() + 2, intro.end()}, "0123432101234321", 4, 0.8f);
  s.arpeggio(arp, B, loop, "0123432101234321", 4);
  s.bass(bass, 0, intro, "R-------R---F---", 2);
  s.bass(bass, B, loop, "R-------R---F---", 2);
  std::vector<std::string> soft = {"k.......k.k.....", "..h...h...h...hh", "....o.......o..."};
  // Bars 8 to 14. The pattern stops short of bar 15 because that bar is copied in later, with its
  // drums.
  s.drums(d.kit(), 8, 7, soft, 0.55f);
  s.drums(d.kit(), B, body, soft, 0.6f);
  s.drums(d.kit(), B, 1, {"c..............."}, 0.5f);

  // Each entry is a note and its length in sixteenths, and each group between bar lines adds up to
  // 16. The theme covers bars 8 to 14, the same stretch as the intro's drums.
  const char* theme_a =
      "a4:4 d5:4 f5:6 e5:2 | f5:6 d5:2 bb4:8 | c5:4 f5:4 a5:6 g5:2 | g5:8 e5:4 c5:4 | "
      "d5:4 g5:4 bb5:6 a5:2 | f5:8 d5:4 f5:4 | g5:6 f5:2 d5:4 bb4:4";
  const char* theme_b =
      "d5:4 f5:4 a5:8 | g5:4 e5:4 c5:8 | e5:4 a5:4 c6:6 b5:2 | a5:12 r:4 | "
      "bb5:4 a5:4 g5:4 f5:4 | e5:4 g5:4 c6:8 | a5:6 g5:2 f5:4 c5:4 | e5:12 r:4 | "
      "f5:6 d5:2 a4:8 | g4:4 c5:4 e5:8 | c5:6 e5:2 a5:8 | f5:4 e5:4 d5:8 | "
      "bb4:4 d5:4 g5:6 f5:2 | f5:8 d5:4 bb4:4 | g5:6 f5:2 d5:4 bb4:4 | e5:8 c#5:8";
  check_bars("title theme a", s.melody(bell, 8, theme_a, 0.85f), 7);
  // The second layer reads the same string, so one length check covers both and an edit to the
  // theme reaches both.
  s.melody(bell_shine, 8, theme_a, 0.7f, 12);
  check_bars("title theme b", s.melody(bell, B, theme_b), body);
  s.melody(bell_shine, B, theme_b, 0.8f, 12);
}

// ---- Stage: driving, E minor, pumping bass, drums and a saw lead. ----
void write_stage(Score& s, int body) {
  static Voice lead = [] {
    Voice v = make_voice(Wave::Saw, 0.13f, 0.005f, 0.2f, 0.7f, 0.08f);
    v.detune = 8;
    v.lowpass = 4200;
    v.vibrato = 0.15f;
    v.vibrato_delay = 0.18f;
    v.echo = 0.3f;
    return v;
  }();
  static Voice lead2 = [] {
    Voice v = make_voice(Wave::Pulse, 0.06f, 0.005f, 0.2f, 0.6f, 0.08f);
    v.duty = 0.25f;
    v.pan = 0.4f;
    v.lowpass = 5000;
    v.echo = 0.3f;
    return v;
  }();
  static Voice arp = [] {
    Voice v = make_voice(Wave::Pulse, 0.055f, 0.002f, 0.08f, 0.1f, 0.04f);
    v.duty = 0.125f;
    v.pan = -0.4f;
    v.lowpass = 5000;
    v.echo = 0.35f;
    return v;
  }();
  static Voice bass = [] {
    Voice v = make_voice(Wave::Saw, 0.2f, 0.003f, 0.1f, 0.6f, 0.04f);
    v.lowpass = 900;
    v.echo = 0;
    return v;
  }();
  static Voice pad = [] {
    Voice v = make_voice(Wave::Saw, 0.03f, 0.2f, 0.5f, 0.7f, 0.2f);
    v.detune = 12;
    v.lowpass = 1800;
    v.echo = 0.2f;
    return v;
  }();
  static Drums d;
  // The intro chords cover bars 0 to 3, and bar 4 is the one make_piece copies from the end of the
  // body.
  const int B = 5;
  auto intro = Score::chords("Em | C | D | Em");
  // Sixteen, sixteen and four chords make the 36 bars of the body. They line up with the melody
  // sections below: a, b, a and c of 8 bars each, then an ending of 4.
  auto loop = Score::chords(
      "Em | C | D | B7 | Em | C | Am | B7 | C | D | Bm | Em | Am | D | G | B7 | "
      "Em | C | D | B7 | Em | C | Am | B7 | Am | Bm | C | D | Am | Bm | C | D | "
      "Em | C | D | B7");
  const std::string drive = "R-R-O-R-R-R-O-R-";
  s.bass(bass, 0, intro, drive, 2);
  s.bass(bass, B, loop, drive, 2);
  s.arpeggio(arp, 2, {intro.begin() + 2, intro.end()}, "0120120120120120", 4);
  s.arpeggio(arp, B, loop, "0120120120120120", 4);
  s.pad(pad, B, loop, 3);
  // Each string is one layer of a single bar, with one character per sixteenth.
  std::vector<std::string> beat = {"K.....k.K.k.....", "....S.......S...", "h.h.h.h.h.h.h.ho"};
  std::vector<std::string> fill = {"K.....k.K.......", "....S.......SsSS", "h.h.h.h.t.t.u.v."};
  // Only kick and hat for two bars; the full beat takes over for bars 2 and 3.
  s.drums(d.kit(), 0, 2, {"K.......K.......", "h.h.h.h.h.h.h.h."}, 0.8f);
  s.drums(d.kit(), 2, 2, beat);
  // Every eighth bar is a fill: b = 7, 15, 23 and 31. The last bar, b = 35, does not fall on that
  // grid, so it gets its fill separately on the next line. That same fill also ends the intro,
  // through the copied bar.
  for (int b = 0; b < body - 1; ++b) s.drums(d.kit(), B + b, 1, (b % 8 == 7) ? fill : beat);
  s.drums(d.kit(), B + body - 1, 1, fill);
  // A separate pass lays a crash over the first bar of each section, at b = 0, 8, 16, 24 and 32,
  // without changing the beat already written there.
  for (int b = 0; b < body; b += 8) s.drums(d.kit(), B + b, 1, {"c..............."});

  const char* a =
      "e5:2 g5:2 b5:4 a5:2 g5:2 f#5:2 g5:2 | e5:6 g5:2 c6:4 b5:4 | "
      "a5:2 f#5:2 d5:4 a5:2 b5:2 a5:2 f#5:2 | d#5:8 f#5:4 b5:4 | "
      "e6:4 d6:2 b5:2 g5:4 b5:4 | c6:6 b5:2 g5:4 e5:4 | a5:4 c6:4 e6:4 d6:2 c6:2 | b5:12 r:4";
  const char* b =
      "g5:4 e5:4 g5:2 a5:2 g5:4 | f#5:4 d5:4 f#5:2 a5:2 d6:4 | b5:8 a5:4 f#5:4 | g5:8 e5:8 | "
      "c6:4 b5:4 a5:4 e5:4 | f#5:4 a5:4 d6:4 c6:4 | b5:4 d6:4 g6:4 f#6:2 e6:2 | d#6:8 b5:8";
  const char* c =
      "a5:16 | b5:16 | c6:8 e6:8 | d6:16 | e6:8 c6:8 | b5:8 f#5:8 | g5:8 c6:8 | a5:8 d6:8";
  const char* end = "e5:4 b5:4 e6:8 | c6:4 g5:4 e5:8 | d5:4 a5:4 f#5:8 | f#5:4 a5:4 b5:8";
  check_bars("stage a", s.melody(lead, B, a), 8);
  check_bars("stage b", s.melody(lead, B + 8, b), 8);
  // The repeat of a needs no second check, since its length was tested when it was first written.
  // lead2 joins at lower gain, so the return sounds fuller than the opening.
  s.melody(lead, B + 16, a);
  s.melody(lead2, B + 16, a, 0.8f, -12);
  check_bars("stage c", s.melody(lead, B + 24, c), 8);
  s.melody(lead2, B + 24, c, 0.8f, -5);
  check_bars("stage end", s.melody(lead, B + 32, end), 4);
}

// ---- Boss: intense, C minor, fast ostinato, heavy drums, a screaming lead. ----
void write_boss(Score& s, int body) {
  // As in the other writers, these voices are static because rendering happens after this function
  // has returned.
  static Voice lead = [] {
    Voice v = make_voice(Wave::Saw, 0.13f, 0.004f, 0.15f, 0.75f, 0.07f);
    v.detune = 14;
    v.lowpass = 5000;
    v.vibrato = 0.25f;
    v.vibrato_rate = 6.5f;
    v.vibrato_delay = 0.15f;
    v.echo = 0.3f;
    return v;
  }();
  static Voice stab = [] {
    Voice v = make_voice(Wave::Pulse, 0.08f, 0.003f, 0.12f, 0.3f, 0.05f);
    v.duty = 0.3f;
    v.lowpass = 3500;
    v.pan = 0.3f;
    v.echo = 0.35f;
    return v;
  }();
  static Voice ostinato = [] {
    Voice v = make_voice(Wave::Saw, 0.05f, 0.002f, 0.07f, 0.2f, 0.03f);
    v.lowpass = 2800;
    v.pan = -0.35f;
    v.echo = 0.3f;
    return v;
  }();
  static Voice bass = [] {
    Voice v = make_voice(Wave::Pulse, 0.17f, 0.002f, 0.08f, 0.7f, 0.03f);
    v.duty = 0.35f;
    v.lowpass = 800;
    v.echo = 0;
    return v;
  }();
  static Voice pad = [] {
    Voice v = make_voice(Wave::Saw, 0.028f, 0.3f, 0.5f, 0.8f, 0.2f);
    v.detune = 15;
    v.lowpass = 1500;
    v.echo = 0.2f;
    return v;
  }();
  static Drums d;
  const int B = 16;
  // Fifteen chords for bars 0 to 14; bar 15 again comes from the end of the body.
  auto intro =
      Score::chords("Cm | Cm | Ab | G | Cm | Cm | Ab | G | Cm | Bb | Ab | G | Fm | Ab | G");
  auto loop = Score::chords(
      "Cm | Bb | Ab | G | Cm | Bb | Ab | G | Fm | G | Cm | Ab | Fm | G | Ab | G | "
      "Cm | Bb | Ab | G | Cm | Bb | Ab | G | Ab | Bb | Gm | Cm | Ab | Bb | G | G7");
  const std::string pump = "ROROROROROROROFO";
  // The bass splits the intro at bar 8: a sparser and quieter pattern for the first eight chords,
  // then the same pump as the body, so the energy is already up when the loop starts.
  s.bass(bass, 0, {intro.begin(), intro.begin() + 8}, "R-R-R-R-R-R-R-R-", 2, 0.8f);
  s.bass(bass, 8, {intro.begin() + 8, intro.end()}, pump, 2);
  s.bass(bass, B, loop, pump, 2);
  s.arpeggio(ostinato, 0, intro, "0120120120120120", 4, 0.8f);
  s.arpeggio(ostinato, B, loop, "0120120120120120", 4);
  s.pad(pad, 0, intro, 3);
  s.pad(pad, B, loop, 3);
  std::vector<std::string> beat = {"K.k.K..kK.k.K..k", "....S.......S..S", "hhhhhhhhhhhhhhhh"};
  std::vector<std::string> fill = {"K.k.K..kK.......", "....S.......SSSS", "hhhhhhhht.t.u.vv"};
  // The drums build in three stages: toms alone in bars 0 to 3, kick and toms in 4 to 7, and the
  // full beat in 8 to 14.
  s.drums(d.kit(), 0, 4, {"t...............", "........v......."}, 0.8f);
  s.drums(d.kit(), 4, 4, {"K.......K.......", "t.....t.u.....v."}, 0.9f);
  s.drums(d.kit(), 8, 7, beat);
  s.drums(d.kit(), 8, 1, {"c..............."});
  // Fills fall on b = 7, 15 and 23. With 32 bars the last one, b = 31, would be on the same grid,
  // but the loop stops before it and the next line writes it.
  for (int b = 0; b < body - 1; ++b) s.drums(d.kit(), B + b, 1, (b % 8 == 7) ? fill : beat);
  s.drums(d.kit(), B + body - 1, 1, fill);
  for (int b = 0; b < body; b += 8) s.drums(d.kit(), B + b, 1, {"c..............."});

  const char* a =
      "c5:4 eb5:4 g5:4 c6:4 | bb5:6 ab5:2 g5:4 f5:4 | ab5:4 c6:4 eb6:4 d6:2 c6:2 | b5:12 g5:4 | "
      "c6:4 g5:4 eb5:4 g5:4 | d6:6 c6:2 bb5:4 f5:4 | eb6:4 d6:4 c6:4 ab5:4 | b5:8 d6:8";
  const char* b =
      "f5:4 ab5:4 c6:6 bb5:2 | b5:4 d6:4 f6:8 | eb6:6 d6:2 c6:8 | c6:4 eb6:4 ab6:8 | "
      "f6:6 eb6:2 c6:8 | d6:4 b5:4 g5:8 | ab5:4 c6:4 eb6:4 f6:4 | g6:8 f6:4 d6:4";
  const char* c =
      "eb6:16 | d6:8 f6:8 | g6:12 d6:4 | eb6:16 | c6:8 eb6:8 | f6:8 bb6:8 | g6:8 b5:8 | "
      "d6:4 f6:4 g6:8";
  s.melody(stab, 8,
           "c5:2 r:2 c5:2 r:2 eb5:4 g5:4 | bb4:2 r:2 bb4:2 r:2 d5:4 f5:4 | "
           "ab4:2 r:2 ab4:2 r:2 c5:4 eb5:4 | b4:2 r:2 b4:2 r:2 d5:4 g5:4 | "
           "c5:2 r:2 c5:2 r:2 f5:4 ab5:4 | c5:2 r:2 c5:2 r:2 eb5:4 ab5:4 | "
           "b4:2 r:2 d5:2 r:2 f5:4 g5:4");
  check_bars("boss a", s.melody(lead, B, a), 8);
  check_bars("boss b", s.melody(lead, B + 8, b), 8);
  s.melody(lead, B + 16, a);
  // From here to the end the stab doubles the lead, so the second half of the body is thicker than
  // the first. The four sections of 8 bars fill the 32 bars of the body.
  s.melody(stab, B + 16, a, 0.8f, -12);
  check_bars("boss c", s.melody(lead, B + 24, c), 8);
  s.melody(stab, B + 24, c, 0.8f, -12);
}

// Writes the score, renders the intro and two passes of the body, keeps the intro and the second
// pass, then levels the result. For example, a loop point of 8000 ms after 5 bars gives bars of
// 1.6 seconds, and the body uses the same length.
void make_piece(AssetSink& out, const Piece& p, void (*write)(Score&, int)) {
  double intro_seconds = p.loop_ms / 1000.0;
  Score s(intro_seconds / p.intro_bars);
  write(s, p.body_bars);
  // Counted from 0: for the title 16 + 16 - 1 = 31, which is copied onto bar 15; for the stage 5 +
  // 36 - 1 = 40, copied onto bar 4.
  int last_body_bar = p.intro_bars + p.body_bars - 1;
  // The intro's last bar is the body's last bar, so the body is entered the same way both
  // times; then the body is repeated once to reach its steady state.
  s.copy_bars(last_body_bar, 1, p.intro_bars - 1);
  // Appends the second pass straight after the first; for the title, bars 16 to 31 are repeated
  // from bar 32.
  s.copy_bars(p.intro_bars, p.body_bars, p.intro_bars + p.body_bars);

  // The loop point in samples, taken from the same milliseconds the game uses, so that the cut and
  // the jump agree. Multiplying before dividing means that only the final result loses a fraction.
  size_t loop_at = size_t(p.loop_ms) * SAMPLE_RATE / 1000;
  size_t body_len = size_t(std::llround(p.body_bars * s.bar_seconds() * SAMPLE_RATE));
  Stereo all = render(s.notes(), loop_at + 2 * body_len, p.echo);
  Stereo file;
  // Appends n samples of both channels, starting at from. The range must lie inside the rendered
  // audio, as nothing is checked here.
  auto take = [&](size_t from, size_t n) {
    file.left.insert(file.left.end(), all.left.begin() + from, all.left.begin() + from + n);
    file.right.insert(file.right.end(), all.right.begin() + from, all.right.begin() + from + n);
  };
  take(0, loop_at);
  // Skips the first pass, which still carries the tails of the intro, and keeps the second, which
  // carries those of the body itself. With loop_at = 100 and body_len = 200, the file holds
  // samples 0 to 99 and then 300 to 499, so the body still begins at 100 in the file.
  take(loop_at + body_len, body_len);
  float peak = 0;
  for (size_t i = 0; i < file.size(); ++i)
    peak = std::max(peak, std::max(std::fabs(file.left[i]), std::fabs(file.right[i])));
  // A single factor for both channels and the whole file keeps the stereo balance and the level
  // between intro and body; a peak of 1.7 gives 0.5. Silence gives 0 instead of a division by
  // zero.
  float k = peak > 0 ? MUSIC_PEAK / peak : 0;
  for (size_t i = 0; i < file.size(); ++i) {
    file.left[i] *= k;
    file.right[i] *= k;
  }
  out.sound(p.path, file);
}

}  // namespace

// The two bar counts of each piece repeat what its writer assumes: the first must equal its B, the
// second the number of chords in its loop.
void make_music(AssetSink& out) {
  // Tempos follow from the loop points: title 16 bars (80 bpm), stage 5 bars (150 bpm),
  // boss 16 bars (172 bpm) before the loop.
  constexpr double TITLE_LOOP_SECONDS = TITLE_MUSIC.loop_point_ms / 1000.0;
  // The first echo value is three sixteenths of a bar, worked out from the loop point so that it
  // follows the tempo. At 80 bpm a bar lasts 3 seconds, which gives 0.5625.
  make_piece(out,
             {TITLE_MUSIC.path,
              TITLE_MUSIC.loop_point_ms,
              16,
              16,
              {TITLE_LOOP_SECONDS / 16 * 3 / 16, 0.4f, 0.45f, 0.35f}},
             write_title);
  // The same three sixteenths written as a number: a bar at 150 bpm lasts 1.6 seconds, and 1.6 * 3
  // / 16 = 0.3. Unlike the title's, it must be changed by hand if the loop point moves.
  make_piece(out, {STAGE_MUSIC.path, STAGE_MUSIC.loop_point_ms, 5, 36, {0.3, 0.3f, 0.35f, 0.4f}},
             write_stage);
  // At 172 bpm a bar lasts about 1.395 seconds, and three sixteenths of that is about 0.262.
  make_piece(out, {BOSS_MUSIC.path, BOSS_MUSIC.loop_point_ms, 16, 32, {0.262, 0.3f, 0.35f, 0.4f}},
             write_boss);
}

}  // namespace assetgen
