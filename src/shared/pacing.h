// Frame pacing to 60 frames per second and the frame-rate measurement.
#pragma once

// Play runs at this many frames (iterations) a second.
constexpr int FRAMES_PER_SECOND = 60;

struct Pacing {
  int frame_in_cycle;
  int cycle_start_ms;
  int frame_ms[60];
  int last_frame_ms;
  double average_frame_ms;
};

extern Pacing pacing;

// Called once per main-loop iteration: waits out the frame, then measures it.
void pacing_step();
// While set, pacing_step neither waits nor measures: a replay watched faster runs several
// iterations in one shown frame, and only the last of them is paced.
extern bool pacing_skip;
