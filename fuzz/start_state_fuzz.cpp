// The decoded replay record under libFuzzer: each input changes fields of a real start state,
// seals it again, and plays what the checks accept (fuzz/start_state_harness.h). Built with the
// address and undefined-behaviour sanitizers by scripts/fuzz-start-state.
#include <cstdio>
#include <cstdlib>

#include "../fuzz/start_state_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static StartStateHarness harness;
  std::string why;
  if (!harness.run(data, size, why)) {
    fprintf(stderr, "%s\n", why.c_str());
    abort();
  }
  return 0;
}
