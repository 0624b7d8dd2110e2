/*
 * Ends a stuck start from a watch thread that sleeps on a condition variable, and turns two
 * signals into a flag that can be polled. stop() raises its flag under the lock, wakes the watch
 * and joins it.
 */
#include "platform/sdl/start_guard.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

void StartGuard::start(int limit_ms, const std::string& sentence) {
  // An earlier watch is joined first, since assigning over a joinable std::thread terminates the
  // program.
  stop();
  stopped_ = false;
  watch_ = std::thread([this, limit_ms, sentence] {
    std::unique_lock<std::mutex> hold(lock_);
    if (wake_.wait_for(hold, std::chrono::milliseconds(limit_ms), [this] { return stopped_; }))
      return;
    std::fprintf(stderr, "%s\n", sentence.c_str());
    std::fflush(stderr);
    _exit(1);
  });
}

void StartGuard::stop() {
  if (!watch_.joinable()) return;
  {
    // The lock is let go before the join: the watch needs it to wake, and would otherwise never
    // finish.
    std::lock_guard<std::mutex> hold(lock_);
    stopped_ = true;
  }
  wake_.notify_all();
  watch_.join();
}

namespace {

volatile sig_atomic_t quit_signal = 0;
// Which of the two signals this program took over (a program started with one ignored keeps it so).
bool caught[2] = {false, false};
constexpr int QUIT_SIGNALS[2] = {SIGTERM, SIGINT};

void note_quit(int) {
  quit_signal = 1;
}

}  // namespace

void catch_quit_signals() {
  for (int i = 0; i < 2; ++i) {
    struct sigaction now {};
    // A signal already caught, or one whose handler is not the default, is left as it is.
    if (caught[i] || sigaction(QUIT_SIGNALS[i], nullptr, &now) != 0 || now.sa_handler != SIG_DFL)
      continue;
    struct sigaction action {};
    action.sa_handler = note_quit;
    sigemptyset(&action.sa_mask);
    caught[i] = sigaction(QUIT_SIGNALS[i], &action, nullptr) == 0;
  }
}

bool quit_signal_received() {
  return quit_signal != 0;
}

void release_quit_signals() {
  for (int i = 0; i < 2; ++i) {
    if (!caught[i]) continue;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(QUIT_SIGNALS[i], &action, nullptr);
    caught[i] = false;
  }
  quit_signal = 0;
}
