// The sixteen sound effects, each built from synthesiser notes, normalised to -1 dBFS peak
// with faded edges so none clicks.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ogg_writer.h"
#include "shared/sound.h"
#include "sound_families.h"
#include "synth.h"

namespace assetgen {

namespace {

constexpr float PEAK = 0.891f;  // -1 dBFS
constexpr double FADE_IN = 0.004, FADE_OUT = 0.012;
constexpr size_t LEAD_IN = 32;  // a few silent samples keep the codec's pre-echo off the start

// The length is that of the rendered sound, not of the notes, and has to leave room for their
// tails. The notes point at voices they do not own.
struct Effect {
  const char* path;
  double seconds;
  std::vector<Note> notes;
  Echo echo;
};

Note note(const Voice& v, double start, double len, double pitch, float vel = 1,
          uint32_t seed = 1) {
  // Stores the address of the voice, so passing a temporary would leave the note dangling.
  return {start, len, pitch, vel, &v, seed};
}

// Scales to the target peak and shapes both ends in one pass. The peak is measured before the
// fades, so a sound whose loudest sample lies inside a fade ends up quieter than the target.
void finish(Stereo& s) {
  float peak = 0;
  for (size_t i = 0; i < s.size(); ++i)
    peak = std::max(peak, std::max(std::fabs(s.left[i]), std::fabs(s.right[i])));
  // Silence gets gain 0 instead of a division by zero.
  float k = peak > 0 ? PEAK / peak : 0;
  // At 44.1 kHz these are 176 and 529 samples. With the lead-in, full gain is reached at sample
  // 208, about 4.7 ms in.
  size_t in = size_t(FADE_IN * SAMPLE_RATE), out = size_t(FADE_OUT * SAMPLE_RATE);
  for (size_t i = 0; i < s.size(); ++i) {
    float g = k;
    if (i < LEAD_IN)
      g = 0;
    else if (i < LEAD_IN + in)
      g *= float(i - LEAD_IN) / in;
    // Samples remaining after this one, so the last sample is multiplied by exactly 0. In a very
    // short sound both fades can act on the same sample.
    size_t left = s.size() - 1 - i;
    if (left < out) g *= float(left) / out;
    s.left[i] *= g;
    s.right[i] *= g;
  }
}

// Voices of the effects. Kept static so the notes can point at them.
Voice v(Wave w, float a, float d, float s, float r, float gain = 0.5f) {
  // Sets the envelope, wave and gain shared by all the voices below; each one then adjusts its own
  // copy.
  Voice x;
  x.wave = w;
  x.attack = a;
  x.decay = d;
  x.sustain = s;
  x.release = r;
  x.gain = gain;
  x.echo = 0;
  return x;
}

// Each voice is built on the first call and lives until the program ends, so the returned notes
// stay valid after this function returns. Changing a voice affects every effect that uses it:
// crunch, for instance, is in the enemy's death, the player's hit and two of the ship hits.
std::vector<Effect> effects() {
  static Voice blip = [] {
    Voice x = v(Wave::Triangle, 0.002f, 0.05f, 0.2f, 0.04f);
    x.sweep = 7;
    x.sweep_time = 0.04f;
    return x;
  }();
  static Voice tick = [] {
    Voice x = v(Wave::Pulse, 0.001f, 0.02f, 0.0f, 0.01f);
    x.duty = 0.25f;
    x.sweep = -12;
    x.sweep_time = 0.03f;
    return x;
  }();
  static Voice tick_noise = [] {
    // With sustain at 0, as in most of the percussive voices here, the sound dies away by its
    // decay even while the note is still held.
    Voice x = v(Wave::Noise, 0.001f, 0.015f, 0.0f, 0.01f, 0.3f);
    x.highpass = 3000;
    return x;
  }();
  static Voice crunch = [] {
    Voice x = v(Wave::Noise, 0.001f, 0.18f, 0.0f, 0.05f);
    x.noise_rate = 4000;
    x.sweep = 0;
    x.lowpass = 5000;
    return x;
  }();
  static Voice thud = [] {
    Voice x = v(Wave::Sine, 0.001f, 0.15f, 0.0f, 0.05f);
    x.sweep = 24;
    x.sweep_time = 0.12f;
    return x;
  }();
  static Voice chime = [] {
    Voice x = v(Wave::Sine, 0.002f, 0.25f, 0.0f, 0.1f);
    return x;
  }();
  static Voice chime2 = [] {
    Voice x = v(Wave::Triangle, 0.002f, 0.2f, 0.0f, 0.08f, 0.3f);
    return x;
  }();
  static Voice siren = [] {
    // No decay and full sustain hold the tone level for the whole note, as an alarm needs.
    Voice x = v(Wave::Pulse, 0.01f, 0.0f, 1.0f, 0.03f);
    x.duty = 0.3f;
    x.vibrato = 2.5f;
    x.vibrato_rate = 6;
    x.vibrato_delay = 0;
    x.lowpass = 3000;
    return x;
  }();
  static Voice hit = [] {
    Voice x = v(Wave::Noise, 0.001f, 0.05f, 0.0f, 0.02f);
    x.noise_rate = 9000;
    x.lowpass = 7000;
    return x;
  }();
  static Voice zap = [] {
    Voice x = v(Wave::Saw, 0.001f, 0.12f, 0.1f, 0.05f);
    x.sweep = 10;
    x.sweep_time = 0.1f;
    x.lowpass = 4000;
    return x;
  }();
  static Voice boom = [] {
    Voice x = v(Wave::Noise, 0.002f, 1.2f, 0.0f, 0.4f);
    x.noise_rate = 1400;
    x.lowpass = 1800;
    return x;
  }();
  static Voice boom_low = [] {
    Voice x = v(Wave::Sine, 0.002f, 0.9f, 0.0f, 0.3f);
    x.sweep = 18;
    x.sweep_time = 0.5f;
    return x;
  }();
  static Voice whoosh = [] {
    // The slow quarter-second attack makes the noise swell in instead of striking.
    Voice x = v(Wave::Noise, 0.25f, 0.6f, 0.3f, 0.4f);
    x.lowpass = 2500;
    x.highpass = 300;
    return x;
  }();
  static Voice whoosh_tone = [] {
    Voice x = v(Wave::Saw, 0.2f, 0.6f, 0.3f, 0.3f, 0.25f);
    x.detune = 12;
    x.sweep = -12;
    x.sweep_time = 1.0f;
    x.lowpass = 2000;
    return x;
  }();
  static Voice menu = [] {
    Voice x = v(Wave::Pulse, 0.002f, 0.04f, 0.3f, 0.03f);
    x.duty = 0.5f;
    x.lowpass = 6000;
    return x;
  }();
  static Voice hiss = [] {
    Voice x = v(Wave::Noise, 0.003f, 0.06f, 0.0f, 0.02f);
    x.highpass = 5000;
    return x;
  }();
  static Voice jingle = [] {
    Voice x = v(Wave::Pulse, 0.002f, 0.08f, 0.5f, 0.08f);
    x.duty = 0.25f;
    x.lowpass = 7000;
    return x;
  }();

  std::vector<Effect> list;
  // Pitches count semitones with middle C at 60, as in the score writer. The sound runs 0.12 s
  // while its note ends at 0.06.
  list.push_back({sound_effect_path(SE_ENEMY_SHOT), 0.12, {note(blip, 0, 0.06, 84)}, {0, 0, 0, 0}});
  // The crunch notes carry a different seed in each effect (3, 9, 5 and 6), so their noise is not
  // identical.
  list.push_back({sound_effect_path(SE_ENEMY_DEATH),
                  0.4,
                  {note(crunch, 0, 0.2, 60, 1, 3), note(thud, 0, 0.15, 40)},
                  {0, 0, 0, 0}});
  list.push_back({sound_effect_path(SE_PLAYER_SHOT),
                  0.06,
                  {note(tick, 0, 0.025, 96), note(tick_noise, 0, 0.02, 60)},
                  {0, 0, 0, 0}});
  // The second zap starts at 0.08, before the first ends at 0.15, and lies an octave lower, so the
  // two overlap into a fall.
  list.push_back({sound_effect_path(SE_PLAYER_HIT),
                  0.9,
                  {note(zap, 0, 0.15, 76), note(zap, 0.08, 0.2, 64), note(crunch, 0, 0.5, 50, 1, 9),
                   note(boom_low, 0, 0.5, 36)},
                  {0, 0, 0, 0}});
  // Rises a fifth from 88 to 95, with a quieter octave doubling at 107 on the second note.
  list.push_back(
      {sound_effect_path(SE_ITEM_GET),
       0.35,
       {note(chime, 0, 0.05, 88), note(chime, 0.05, 0.1, 95), note(chime2, 0.05, 0.1, 107, 0.4f)},
       {0, 0, 0, 0}});
  {
    Effect e{sound_effect_path(SE_WARNING), 1.2, {}, {0, 0, 0, 0}};
    // Three high-low pairs, 0.38 s apart. The last low note ends at 0.76 + 0.18 + 0.16 = 1.10 s,
    // inside the 1.2 s sound.
    for (int k = 0; k < 3; ++k) {
      e.notes.push_back(note(siren, k * 0.38, 0.16, 86));
      e.notes.push_back(note(siren, k * 0.38 + 0.18, 0.16, 81));
    }
    list.push_back(e);
  }
  list.push_back({sound_effect_path(SE_HIT), 0.08, {note(hit, 0, 0.03, 70)}, {0, 0, 0, 0}});
  // The light, medium and heavy hits form a series: the zap falls an octave each time (79, 67, 55)
  // while notes and sounds get longer. Keep that order when tuning one of them.
  list.push_back({sound_effect_path(SE_SHIP_HIT_LIGHT),
                  0.2,
                  {note(zap, 0, 0.06, 79), note(hit, 0, 0.04, 60)},
                  {0, 0, 0, 0}});
  list.push_back({sound_effect_path(SE_SHIP_HIT_MEDIUM),
                  0.3,
                  {note(zap, 0, 0.1, 67), note(crunch, 0, 0.1, 60, 1, 5), note(thud, 0, 0.1, 45)},
                  {0, 0, 0, 0}});
  list.push_back({sound_effect_path(SE_SHIP_HIT_HEAVY),
                  0.45,
                  {note(zap, 0, 0.15, 55), note(crunch, 0, 0.2, 48, 1, 6), note(thud, 0, 0.2, 33)},
                  {0, 0, 0, 0}});
  // A second, lower and softer blast follows 0.35 s after the first. The last note ends at 1.35 s,
  // and the rest of the 2.6 s is left for the tail.
  list.push_back({sound_effect_path(SE_BOSS_DEATH),
                  2.6,
                  {note(boom, 0, 1.2, 40, 1, 11), note(boom_low, 0, 1.0, 28),
                   note(boom, 0.35, 1.0, 36, 0.8f, 12), note(boom_low, 0.35, 0.8, 24, 0.8f),
                   note(zap, 0, 0.3, 60, 0.5f)},
                  {0.18, 0.4f, 0.6f, 0.5f}});
  list.push_back({sound_effect_path(SE_BOMB),
                  1.6,
                  {note(whoosh, 0, 0.7, 60, 1, 13), note(whoosh_tone, 0, 0.8, 60),
                   note(boom_low, 0.05, 0.6, 30, 0.7f)},
                  {0.12, 0.35f, 0.5f, 0.4f}});
  list.push_back({sound_effect_path(SE_SELECT), 0.08, {note(menu, 0, 0.03, 88)}, {0, 0, 0, 0}});
  // The first note stops at 0.04 and the second, a fifth higher, starts at 0.045, so they stay
  // separate.
  list.push_back({sound_effect_path(SE_CONFIRM),
                  0.16,
                  {note(menu, 0, 0.04, 84), note(menu, 0.045, 0.06, 91)},
                  {0, 0, 0, 0}});
  list.push_back(
      {sound_effect_path(SE_GRAZE), 0.08, {note(hiss, 0, 0.03, 60, 1, 17)}, {0, 0, 0, 0}});
  {
    Effect e{sound_effect_path(SE_EXTEND), 1.1, {}, {0.15, 0.3f, 0.4f, 0.4f}};
    // A C major arpeggio over two octaves, with a note every 0.07 s. The sixth starts at 5 * 0.07
    // = 0.35 and is held, and the chime enters at the same moment.
    const double tune[] = {72, 76, 79, 84, 88, 91};
    for (int k = 0; k < 6; ++k)
      e.notes.push_back(note(jingle, k * 0.07, k == 5 ? 0.35 : 0.06, tune[k]));
    e.notes.push_back(note(chime, 0.35, 0.3, 96, 0.5f));
    list.push_back(e);
  }
  return list;
}

}  // namespace

// Renders, finishes and writes every effect in list order. The file has to be written before its
// decoded peak can be measured, so each correction rewrites it.
void make_sound_effects(AssetSink& out) {
  for (const Effect& e : effects()) {
    Stereo s = render(e.notes, size_t(e.seconds * SAMPLE_RATE), e.echo);
    finish(s);
    // Encode, listen to what a player decodes, and turn down until the peak is within
    // -1 dBFS. The same input always takes the same steps, so the bytes stay fixed.
    out.sound(e.path, s);
    // At most four corrections. Each one scales the samples in memory and encodes those again, so
    // coding loss does not build up from pass to pass.
    for (int tries = 0; tries < 4; ++tries) {
      float peak = decoded_peak(out.path_of(e.path));
      // An unreadable file reports a negative peak and silence reports 0; both stop here, before
      // the division.
      if (peak <= PEAK || peak <= 0) break;
      // Aims half a percent under the limit, since the next encoding can overshoot differently. A
      // peak of 0.95 gives 0.891 / 0.95 * 0.995, about 0.933.
      float k = PEAK / peak * 0.995f;
      for (size_t i = 0; i < s.size(); ++i) {
        s.left[i] *= k;
        s.right[i] *= k;
      }
      out.sound(e.path, s);
    }
  }
}

}  // namespace assetgen
