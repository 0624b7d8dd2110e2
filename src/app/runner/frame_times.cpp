/*
 * Stamps the clock once per present into memory reserved by open, and leaves the subtraction and
 * writing to finish, so n stamps give n - 1 lines.
 */
#include "app/runner/frame_times.h"

FrameTimes::~FrameTimes() {
  if (file_ != nullptr) fclose(file_);
}

bool FrameTimes::open(const std::string& path, int presents) {
  file_ = fopen(path.c_str(), "w");
  if (file_ == nullptr) return false;
  presents_.reserve(static_cast<size_t>(presents));
  return true;
}

void FrameTimes::presented() {
  // Stopping at the reserved capacity keeps push_back from reallocating during the run; later
  // presents are dropped.
  if (file_ == nullptr || presents_.size() == presents_.capacity()) return;
  presents_.push_back(std::chrono::steady_clock::now());
}

bool FrameTimes::finish() {
  for (size_t i = 1; i < presents_.size(); ++i) {
    const std::chrono::duration<double, std::milli> interval = presents_[i] - presents_[i - 1];
    fprintf(file_, "%.3f\n", interval.count());
  }
  const bool ok = fflush(file_) == 0 && ferror(file_) == 0;
  fclose(file_);
  file_ = nullptr;
  return ok;
}
