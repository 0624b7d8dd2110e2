// Makes a hostile replay from an honest one, as a stranger would share it: after the play's end
// its input walks on (title -> Replays -> delete the newest, twice), the file claims the play was
// cut off by closing the window, and the checkpoints it now needs are zero.
// Usage: doctor-replay IN.zrp OUT.zrp
#include <cstdio>
#include <string>

#include "files/replay_file.h"
#include "platform/key_codes.h"
#include "platform/user_files.h"

namespace {

void add(Replay& r, uint32_t count, std::initializer_list<int> keys) {
  InputFrame in{};
  for (int code : keys) in.set_key(code);
  r.runs.push_back(InputRun{count, in});
  r.iterations += count;
}

void press(Replay& r, int key) {
  add(r, 2, {key});
  add(r, 12, {});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: doctor-replay IN.zrp OUT.zrp\n");
    return 2;
  }
  Replay r;
  std::string why;
  if (!read_replay_file(argv[1], r, why)) {
    fprintf(stderr, "doctor-replay: %s\n", why.c_str());
    return 2;
  }
  add(r, 120, {});  // the title fades in
  for (int k = 0; k < 4; ++k) press(r, KEY_DOWN);
  press(r, KEY_Z);  // Replays
  add(r, 30, {});
  for (int k = 0; k < 2; ++k) {
    press(r, KEY_LSHIFT);  // delete?
    press(r, KEY_UP);      // yes
    press(r, KEY_Z);
  }
  add(r, 60, {});
  r.end = ReplayEnd::WindowClosed;
  r.checkpoints.resize(r.iterations / REPLAY_CHECKPOINT_INTERVAL, 0);
  const std::vector<unsigned char> bytes = encode_replay(r);
  if (!write_file_atomically(argv[2], bytes.data(), bytes.size(), &why)) {
    fprintf(stderr, "doctor-replay: %s\n", why.c_str());
    return 2;
  }
  return 0;
}
