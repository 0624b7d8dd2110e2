/*
 * Mixes a list of notes into a stereo buffer. Each note runs through its own oscillator, filters
 * and envelope, then is added to the left and right buffers and to a mono echo send. Once the
 * whole list is mixed, a second pass reads the send and adds the repeats. Oscillator, filter and
 * noise state lasts for one note only, so notes meet only as sums.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "ogg_writer.h"

namespace assetgen {

namespace {

constexpr double PI = 3.141592653589793;
// Must stay a power of two, because render_note tests for it with a bit mask.
constexpr long CONTROL_STEP = 16;  // samples between pitch updates

// Band-limited step correction, so the pulse and saw edges do not alias into hiss.
double poly_blep(double t, double dt) {
  // Expects t in 0..1 and dt as the phase step per sample. Only samples within one step of the
  // wrap change: with dt 0.01, phase 0.005 gives t = 0.5 and a correction of -0.25.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

struct NoiseGen {
  uint32_t s;
  float next() {
    // Xorshift never leaves a zero state, so the seed must be non-zero; render_note swaps a zero
    // for 1.
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return float(s) / 2147483648.0f - 1.0f;
  }
};

}  // namespace

double midi_hz(double pitch) {
  return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0);
}

void render_note(const Note& n, std::vector<float>& l, std::vector<float>& r,
                 std::vector<float>& send) {
  const Voice& v = *n.voice;
  const double sr = SAMPLE_RATE;
  double start = n.start * sr;
  // The first sample is at or after the start, and t keeps the leftover fraction, so onsets are
  // not snapped to whole samples.
  long first = long(std::ceil(start));
  double total = n.length + v.release;
  long count = long(total * sr) + 1;
  double phase = 0, phase2 = 0, held = 0, hold_phase = 0;
  NoiseGen noise{n.seed * 2654435761u + 0x9E3779B9u};
  if (noise.s == 0) noise.s = 1;
  float lp = 0, hp_prev_in = 0, hp_out = 0;
  double lp_k = v.lowpass > 0 ? 1.0 - std::exp(-2 * PI * v.lowpass / sr) : 1.0;
  double hp_k = v.highpass > 0 ? std::exp(-2 * PI * v.highpass / sr) : 0.0;
  float pan_l = float(std::cos((v.pan + 1) * PI / 4)),
        pan_r = float(std::sin((v.pan + 1) * PI / 4));
  // The release starts from the level the envelope had when the note was let go.
  auto level_at = [&](double t) {
    if (t < v.attack) return t / v.attack;
    double d = t - v.attack;
    if (d < v.decay) return 1.0 - (1.0 - v.sustain) * (d / v.decay);
    return double(v.sustain);
  };
  // A note let go during its attack fades from the level reached: held 0.0025 s with a 0.005 s
  // attack, it releases from 0.5, without a jump.
  double release_from = level_at(n.length);
  const double detune_ratio = std::exp2(v.detune / 1200.0);
  const double base_hz = midi_hz(n.pitch);
  double f = base_hz;
  for (long i = 0; i < count; ++i) {
    long idx = first + i;
    if (idx < 0) continue;
    // Only l is measured, so r and send must be at least as long.
    if (idx >= long(l.size())) break;
    double t = (idx - start) / sr;
    double env;
    if (t < n.length) {
      env = level_at(t);
    } else {
      double k = (t - n.length) / std::max(1e-4f, v.release);
      if (k >= 1) break;
      env = release_from * (1 - k) * (1 - k);
    }
    // Pitch moves slowly, so the frequency is worked out at a control rate.
    if ((i & (CONTROL_STEP - 1)) == 0) {
      double pitch = n.pitch;
      if (v.sweep != 0) pitch += v.sweep * std::max(0.0, 1.0 - t / v.sweep_time);
      if (v.vibrato > 0 && t > v.vibrato_delay)
        pitch += v.vibrato * std::min(1.0, (t - v.vibrato_delay) * 4) *
                 std::sin(2 * PI * v.vibrato_rate * (t - v.vibrato_delay));
      f = base_hz * std::exp2((pitch - n.pitch) / 12.0);
    }
    double dt = f / sr;
    double s = 0;
    switch (v.wave) {
      case Wave::Pulse: {
        double p = (phase < v.duty ? 1.0 : -1.0);
        p += poly_blep(phase, dt);
        double q = phase + 1 - v.duty;
        q -= std::floor(q);
        p -= poly_blep(q, dt);
        s = p * 0.8;
        break;
      }
      case Wave::Triangle:
        s = 1 - 4 * std::fabs(phase - 0.5);
        break;
      case Wave::Saw:
        s = (2 * phase - 1 - poly_blep(phase, dt)) * 0.7;
        break;
      case Wave::Sine:
        s = std::sin(2 * PI * phase);
        break;
      case Wave::Noise:
        if (v.noise_rate > 0) {
          // The hold clock follows the pitch: a rate of 11025 Hz adds 0.25 per sample at 440 Hz,
          // so a new value comes every fourth sample.
          hold_phase += v.noise_rate * (f / 440.0) / sr;
          if (hold_phase >= 1 || i == 0) {
            hold_phase -= std::floor(hold_phase);
            held = noise.next();
          }
          s = held;
        } else {
          s = noise.next();
        }
        break;
    }
    if (v.detune != 0 && v.wave != Wave::Noise) {
      double f2 = f * detune_ratio;
      double dt2 = f2 / sr;
      double s2 = v.wave == Wave::Saw        ? (2 * phase2 - 1 - poly_blep(phase2, dt2)) * 0.7
                  : v.wave == Wave::Triangle ? 1 - 4 * std::fabs(phase2 - 0.5)
                  : v.wave == Wave::Sine     ? std::sin(2 * PI * phase2)
                                             : (phase2 < v.duty ? 0.8 : -0.8);
      s = (s + s2) * 0.6;
      phase2 += dt2;
      phase2 -= std::floor(phase2);
    }
    phase += dt;
    phase -= std::floor(phase);
    lp += float(lp_k * (s - lp));
    float out = lp;
    if (v.highpass > 0) {
      hp_out = float(hp_k * (hp_out + out - hp_prev_in));
      hp_prev_in = out;
      out = hp_out;
    }
    float sample = float(out * env * v.gain * n.velocity);
    l[idx] += sample * pan_l;
    r[idx] += sample * pan_r;
    send[idx] += sample * v.echo;
  }
}

Stereo render(const std::vector<Note>& notes, size_t samples, const Echo& echo) {
  Stereo out;
  out.left.assign(samples, 0.0f);
  out.right.assign(samples, 0.0f);
  std::vector<float> send(samples, 0.0f);
  for (const Note& n : notes) render_note(n, out.left, out.right, send);
  // A ping-pong echo: repeats alternate between the sides and lose a little treble each time.
  size_t d = size_t(echo.delay * SAMPLE_RATE);
  // With no delay the loop would read tap values it has not written yet, so the dry mix is
  // returned.
  if (d == 0) return out;
  std::vector<float> tap_l(samples, 0.0f), tap_r(samples, 0.0f);
  float lp_l = 0, lp_r = 0;
  for (size_t i = 0; i < samples; ++i) {
    // The send enters on the left only, then each side feeds the other. Damping aside, feedback
    // 0.35 and level 0.5 give 0.5 on the left after d samples, 0.175 on the right after 2d.
    float in_l = i >= d ? send[i - d] + tap_r[i - d] * echo.feedback : 0.0f;
    float in_r = i >= d ? tap_l[i - d] * echo.feedback : 0.0f;
    lp_l += (1 - echo.damp) * (in_l - lp_l);
    lp_r += (1 - echo.damp) * (in_r - lp_r);
    tap_l[i] = lp_l;
    tap_r[i] = lp_r;
    out.left[i] += tap_l[i] * echo.level;
    out.right[i] += tap_r[i] * echo.level;
  }
  return out;
}

}  // namespace assetgen
