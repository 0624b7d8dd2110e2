// The intervals between consecutive presented frames of a run, in milliseconds: kept in memory
// while the run plays (no allocation, no writing) and written one a line at its end.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

class FrameTimes {
 public:
  FrameTimes() = default;
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;
  ~FrameTimes();

  // Opens `path` for writing and makes room for `presents` frames; false when it cannot be
  // written.
  bool open(const std::string& path, int presents);
  bool is_open() const { return file_ != nullptr; }
  // Called right after each present.
  void presented();
  // Writes the intervals; false when the file could not take them.
  bool finish();

 private:
  FILE* file_ = nullptr;
  std::vector<std::chrono::steady_clock::time_point> presents_;
};
