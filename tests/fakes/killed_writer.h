// A writer killed at random moments: the test of a file that must survive a kill at any moment of
// its write. Each round forks a child that writes again and again until it is killed after a
// random delay; then the test looks at what the file holds.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

constexpr int KILLED_WRITER_ROUNDS = 200;

// `write(i)` is called in the child for i = 0, 1, 2, ... until the kill; `check(round)` after
// each kill, with gtest assertions. Stops at the first fatal failure; expects every child to have
// died by the kill.
template <class Write, class Check>
void kill_while_writing(unsigned seed, Write write, Check check) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delay_us(0, 3000);
  int kills = 0;
  for (int round = 0; round < KILLED_WRITER_ROUNDS; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) write(i);
    }
    usleep(delay_us(rng));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    kills += WIFSIGNALED(status) ? 1 : 0;
    check(round);
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_EQ(kills, KILLED_WRITER_ROUNDS);
}
