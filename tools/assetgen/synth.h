// The small synthesiser: pulse, triangle, saw, sine and noise voices with envelopes, pitch
// sweeps and a stereo echo, rendering notes into a stereo buffer at 44.1 kHz.
#pragma once

#include <cstdint>
#include <vector>

#include "asset_sink.h"

namespace assetgen {

enum class Wave { Pulse, Triangle, Saw, Sine, Noise };

struct Voice {
  Wave wave = Wave::Pulse;
  float duty = 0.5f;                                                     // pulse width
  float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.08f;  // seconds / level
  float gain = 0.25f;
  float pan = 0;                                                  // -1 left .. 1 right
  float vibrato = 0, vibrato_rate = 5.5f, vibrato_delay = 0.25f;  // semitones, Hz, seconds
  float sweep = 0, sweep_time = 0.05f;  // semitones added at the start, gliding to 0
  float lowpass = 0;                    // one-pole cut-off in Hz (0: open)
  float detune = 0;                     // cents of a second, detuned oscillator (0: none)
  float echo = 0.2f;                    // share sent to the echo
  float noise_rate = 0;                 // noise: sample-and-hold rate in Hz (0: white)
  float highpass = 0;                   // one-pole high-pass in Hz (0: none)
};

struct Note {
  double start;   // seconds
  double length;  // seconds held before the release
  double pitch;   // MIDI note number (fractional allowed)
  float velocity;
  const Voice* voice;
  uint32_t seed;  // noise seed, so every repeat of a note sounds the same
};

struct Echo {
  double delay = 0.3;  // seconds
  float feedback = 0.35f;
  float level = 0.5f;
  float damp = 0.3f;  // high-frequency loss per repeat (0..1)
};

// Renders the notes into a buffer of the given length (samples past the end are dropped),
// echo included.
Stereo render(const std::vector<Note>& notes, size_t samples, const Echo& echo);

// Renders one note alone onto the buffers (dry and echo send), starting at its start time.
void render_note(const Note& n, std::vector<float>& l, std::vector<float>& r,
                 std::vector<float>& send);

double midi_hz(double pitch);

}  // namespace assetgen
