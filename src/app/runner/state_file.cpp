#include "app/runner/state_file.h"

#include <cstring>
#include <vector>

#include "files/replay_file.h"
#include "platform/user_files.h"

namespace {

constexpr char MAGIC[8] = {'Z', 'S', 'T', 'A', 'T', 'E', '2', '\n'};

}  // namespace

// Layout: the magic, then the record as a replay keeps its start state.
bool write_state_file(const std::string& path, const Game& game) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&game);
  std::vector<unsigned char> out(MAGIC, MAGIC + sizeof MAGIC);
  const std::vector<unsigned char> state =
      encode_game_state(std::vector<unsigned char>(bytes, bytes + sizeof game));
  out.insert(out.end(), state.begin(), state.end());
  return write_file_atomically(path, out.data(), out.size());
}

bool read_state_file(const std::string& path, Game& game) {
  // A replay holds the record the same way, so no state is larger than the largest replay.
  std::vector<unsigned char> in;
  if (read_whole_file(path, REPLAY_MAX_FILE_SIZE, in) != FileRead::READ) return false;
  if (in.size() < sizeof MAGIC || std::memcmp(in.data(), MAGIC, sizeof MAGIC) != 0) return false;
  std::vector<unsigned char> record;
  if (!decode_game_state(in.data() + sizeof MAGIC, in.size() - sizeof MAGIC, record)) return false;
  std::memcpy(static_cast<void*>(&game), record.data(), sizeof game);
  return true;
}
