// Start-up always ends. The window system may never answer (a busy or stuck window manager leaves
// SDL waiting for the window to be mapped): a watch on a thread of its own gives up after a limit
// and ends the program with one sentence. SIGTERM and SIGINT keep their default meaning until the
// window is on screen, so they end a start stuck anywhere; from then on they close the game as
// closing its window does, through its own shut-down.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class StartGuard {
 public:
  ~StartGuard() { stop(); }
  // Ends the program with status 1 and `sentence` on stderr unless stop() comes within limit_ms.
  void start(int limit_ms, const std::string& sentence);
  void stop();

 private:
  std::thread watch_;
  std::mutex lock_;
  std::condition_variable wake_;
  bool stopped_ = false;
};

// From now on SIGTERM and SIGINT (unless the program was started with them ignored) only note
// that the player's session wants the game closed; quit_signal_received() says so.
void catch_quit_signals();
bool quit_signal_received();
// Both back to their default meaning.
void release_quit_signals();
