/*
 * Packs a Replay into a little-endian byte format and reads it back, checking each part against
 * the others. A file holds the magic and format version, a header that grew with the versions,
 * checkpoint hashes, run-length coded input, the start state as non-zero spans, and a hash over
 * everything before it. Writer and Reader carry the bytes, and the order of calls on one side must
 * mirror the other. decode_replay checks the hash first and then shares decode_header with
 * read_replay_header, which looks at the start of a file alone. ReplayInput then hands the decoded
 * runs out one iteration at a time.
 */
#include "files/replay_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/little_endian.h"
#include "platform/user_files.h"
#include "record/game.h"

namespace {

constexpr unsigned char kMagic[8] = {'Z', 'T', 'K', 'R', 'P', 'L', 'Y', 0x1A};
// Where the header's first fields sit: the format version, then the game version, then the date.
constexpr size_t VERSION_AT = sizeof kMagic;
// 8 bytes of magic, 4 of format version and 16 of game version put the date at byte 28. The 16 has
// to equal the size of Replay's game_version, which encode_replay writes whole.
constexpr size_t DATE_AT = VERSION_AT + 4 + 16;
// Each run is at least its count, two words and a key count.
constexpr size_t MIN_RUN_BYTES = 4 + 4 + 4 + 1;
// Serves twice: as the least a stored span can take up, and as the gap length from which
// write_state starts a new span. Shorter gaps of zeros cost no more to store than the 8 bytes of
// another offset and length.
constexpr size_t MIN_SPAN_BYTES = 4 + 4 + 1;

// Grows a byte vector, with integers in little-endian order. The vector is public so that
// write_state can go back and fill in a count it did not know at first.
class Writer {
 public:
  std::vector<unsigned char> bytes;
  void raw(const void* p, size_t n) {
    const unsigned char* c = static_cast<const unsigned char*>(p);
    bytes.insert(bytes.end(), c, c + n);
  }
  void u8(unsigned v) { bytes.push_back(static_cast<unsigned char>(v)); }
  void u32(uint32_t v) {
    unsigned char b[4];
    write_le32(v, b);
    raw(b, sizeof b);
  }
  void u64(uint64_t v) {
    unsigned char b[8];
    write_le64(v, b);
    raw(b, sizeof b);
  }
};

// Reads forward through the bytes; every read past the end fails and sticks.
class Reader {
 public:
  Reader(const unsigned char* p, size_t n) : p_(p), n_(n) {}
  bool ok() const { return ok_; }
  size_t left() const { return n_ - at_; }
  size_t at() const { return at_; }
  bool raw(void* out, size_t n) {
    // Comparing n with what is left avoids an addition that could overflow, and keeps at_ from
    // passing n_, so left() cannot wrap. A failed read leaves the output as it was.
    if (!ok_ || n > left()) return ok_ = false;
    std::memcpy(out, p_ + at_, n);
    at_ += n;
    return true;
  }
  uint8_t u8() {
    uint8_t v = 0;
    raw(&v, 1);
    return v;
  }
  // The buffer starts as zeros, so a failed read gives 0. Callers can therefore read several
  // fields in a row and ask ok() once afterwards.
  uint32_t u32() {
    unsigned char b[4] = {};
    raw(b, sizeof b);
    return read_le32(b);
  }
  uint64_t u64() {
    unsigned char b[8] = {};
    raw(b, sizeof b);
    return read_le64(b);
  }

 private:
  const unsigned char* p_;
  size_t n_;
  size_t at_ = 0;
  bool ok_ = true;
};

// The keys down are listed by scan code, ascending; more than LISTED_KEYS_MAX of them are stored as
// the whole 256-bit map instead.
constexpr unsigned LISTED_KEYS_MAX = 254;
// Stands where the key count would be. Counts of 0 to 254 introduce a list, so 255 is free to
// announce the map.
constexpr unsigned KEY_MAP_FOLLOWS = 0xFF;

// Writes both pad words, then the keys. With no key down that is 9 bytes, with three keys 12;
// read_input takes them back in the same order.
void write_input(Writer& w, const InputFrame& in) {
  w.u32(in.pad_combined);
  w.u32(in.pad1);
  unsigned down = 0;
  for (int code = 0; code < KEY_COUNT; ++code) down += in.key_down(code) ? 1 : 0;
  // A list of 255 keys would need the count that marks the map, so from there on the map is
  // written.
  if (down > LISTED_KEYS_MAX) {
    w.u8(KEY_MAP_FOLLOWS);
    for (uint32_t word : in.keys) w.u32(word);
    return;
  }
  w.u8(down);
  for (int code = 0; code < KEY_COUNT; ++code)
    if (in.key_down(code)) w.u8(static_cast<unsigned>(code));
}

bool read_input(Reader& r, InputFrame& in) {
  in = InputFrame{};
  in.pad_combined = r.u32();
  in.pad1 = r.u32();
  const unsigned count = r.u8();
  // The map form is accepted for any number of keys, even though write_input uses it for very full
  // ones.
  if (count == KEY_MAP_FOLLOWS) {
    for (uint32_t& word : in.keys) word = r.u32();
    return r.ok();
  }
  // Starting below 0 lets scan code 0 be the first key. A list such as 4, 4 or 7, 4 is refused.
  int last = -1;
  for (unsigned i = 0; i < count && r.ok(); ++i) {
    const int code = r.u8();
    if (code <= last) return false;  // ascending, each once
    in.set_key(code);
    last = code;
  }
  return r.ok();
}

// The start state as runs of non-zero bytes: offset, length, the bytes.
void write_state(Writer& w, const std::vector<unsigned char>& state) {
  w.u32(static_cast<uint32_t>(state.size()));
  // The number of spans is known after the loop, so four zero bytes hold its place and are
  // overwritten at the end.
  const size_t count_at = w.bytes.size();
  w.u32(0);
  uint32_t spans = 0;
  size_t i = 0, end = 0;
  // With the bytes 0 0 5 0 7 followed by 20 zeros, this stores one span: offset 2, length 3, bytes
  // 5 0 7. The single zero is kept inside, and the long run of zeros ends the span.
  while (next_nonzero_span(state.data(), state.size(), MIN_SPAN_BYTES, i, end)) {
    w.u32(static_cast<uint32_t>(i));
    w.u32(static_cast<uint32_t>(end - i));
    w.raw(state.data() + i, end - i);
    ++spans;
    i = end;
  }
  for (int b = 0; b < 4; ++b) w.bytes[count_at + b] = static_cast<unsigned char>(spans >> (8 * b));
}

}  // namespace

// Finds the next stretch [begin, end) to store, searching from begin, which must not be beyond
// size. On success the stretch starts and ends with a non-zero byte, and each run of zeros inside
// it is shorter than short_gap. To go on, the caller sets begin to end.
bool next_nonzero_span(const unsigned char* bytes, size_t size, size_t short_gap, size_t& begin,
                       size_t& end) {
  while (begin < size && bytes[begin] == 0) ++begin;
  // Nothing but zeros was left; end is not set in this case.
  if (begin == size) return false;
  end = begin;
  while (end < size) {
    if (bytes[end] != 0) {
      ++end;
      continue;
    }
    size_t zeros = end;
    while (zeros < size && zeros - end < short_gap && bytes[zeros] == 0) ++zeros;
    // Zeros that reach the end of the buffer are left out however few they are, since the reader
    // starts from a zeroed state.
    if (zeros == size || zeros - end >= short_gap) break;
    end = zeros;
  }
  return true;
}

namespace {

// Rebuilds the full state from its spans. Where it returns false without setting error, the bytes
// ran out, and decode_replay then supplies its own message.
bool read_state(Reader& r, std::vector<unsigned char>& state, std::string& error) {
  const uint32_t size = r.u32();
  const uint32_t spans = r.u32();
  if (!r.ok()) return false;
  // The state is a plain image of Game, so one of another size cannot be laid over this build's
  // struct.
  if (size != sizeof(Game)) {
    error = "its game state has " + std::to_string(size) + " bytes, this game's has " +
            std::to_string(sizeof(Game));
    return false;
  }
  // A count that the remaining bytes could not hold is refused before any memory is set aside for
  // the state.
  if (spans > r.left() / MIN_SPAN_BYTES) return false;
  // Bytes that no span covers must come out as zero, as write_state dropped them for being zero.
  state.assign(size, 0);
  size_t end_of_last = 0;
  for (uint32_t k = 0; k < spans; ++k) {
    const uint32_t offset = r.u32();
    const uint32_t length = r.u32();
    // Spans must ascend without overlapping. offset is compared with size first, so that size -
    // offset cannot wrap: in a state of 100 bytes, offset 96 with length 5 fails because 5 > 4.
    if (!r.ok() || length == 0 || offset < end_of_last || offset > size || length > size - offset) {
      error = "its game state is damaged";
      return false;
    }
    if (!r.raw(state.data() + offset, length)) return false;
    end_of_last = static_cast<size_t>(offset) + length;
  }
  return true;
}

// Where a field of the game record sits in its bytes.
size_t offset_in_game(const void* field) {
  // The field must be a member of the global g, as its address is measured from the start of that
  // object.
  return static_cast<size_t>(static_cast<const unsigned char*>(field) -
                             reinterpret_cast<const unsigned char*>(&g));
}

// A field of the game record, read from a record's bytes.
template <class T>
T field_in(const std::vector<unsigned char>& state, const T& field) {
  T value;
  // The reference passed in gives the type and the place, while the value comes from the recorded
  // bytes. state must already hold sizeof(Game) bytes, which read_state sees to. Copying avoids
  // reading through a possibly misaligned pointer.
  std::memcpy(&value, state.data() + offset_in_game(&field), sizeof value);
  return value;
}

// Which practice a version 3 practice replay was: it starts inside its part, and one that ended
// with the boss gone or two phases on was the whole first appearance.
PracticeMark practice_of_version_3(const Replay& rp) {
  if (field_in(rp.start_state, g.boss_active) != 1) return {PART_STAGE, 0};
  const int phase = field_in(rp.start_state, g.boss_phase);
  const int power = field_in(rp.start_state, g.player.power);
  // A start in phase 2 that ended in phase 2 or 3 was practice of that one phase; an end in phase
  // 4, or at -1, makes it the first appearance.
  if (rp.end_boss_phase < 0 || rp.end_boss_phase > phase + 1) return {PART_FIRST_APPEARANCE, power};
  return {PART_PHASE_FIRST + phase, power};
}

// Whether the practice in the header fits the play's end: a practice ends with its part, from
// its pause menu or from outside, never with a game over or a clear; its result is there exactly
// when it ended with its part.
bool practice_fits(const Replay& rp) {
  const bool practice = rp.practice.part != NOT_PRACTICE;
  if (!practice)
    return rp.practice.power == 0 && rp.practice_result == RESULT_NONE &&
           rp.end != ReplayEnd::PracticeEnd && !rp.practice.taken_over;
  if (rp.practice.part < 0 || rp.practice.part >= PRACTICE_PARTS || rp.practice.power < 0 ||
      rp.practice.power > POWER_MAX || rp.practice_result < RESULT_NONE ||
      rp.practice_result > RESULT_LAST)
    return false;
  if (rp.end == ReplayEnd::GameOver || rp.end == ReplayEnd::StageClear) return false;
  // Before version 4 no result was stored and decode_header leaves it at RESULT_NONE, so the match
  // between end and result can be asked of newer files alone.
  return rp.format_version < 4 ||
         (rp.end == ReplayEnd::PracticeEnd) == (rp.practice_result != RESULT_NONE);
}

// The first `n` bytes of the file at `path` when it is a regular file (not a link) that starts
// with the magic.
bool read_head(const std::string& path, unsigned char* head, size_t n) {
  // O_NONBLOCK keeps the open from hanging on a pipe without a writer, and O_NOFOLLOW makes it
  // fail on a link. The type is then checked on the open descriptor, so it is the type of the very
  // file that gets read.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat st;
  const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  // A file with fewer than n bytes counts as a failure. n has to be at least the size of the magic
  // for the comparison below.
  const bool whole = regular && read(fd, head, n) == static_cast<ssize_t>(n);
  close(fd);
  return whole && std::memcmp(head, kMagic, sizeof kMagic) == 0;
}

// The header after the magic and the format version, up to the checkpoints: each field against
// its range, the settings, the iterations and the checkpoint interval.
bool decode_header(Reader& body, uint32_t version, Replay& rp, std::string& error) {
  // Keeps a more exact message if one is already there, so callers must pass in an empty error.
  const auto fail = [&error](const char* why) {
    if (error.empty()) error = why;
    return false;
  };
  rp.format_version = version;
  body.raw(rp.game_version, sizeof rp.game_version);
  // strcmp below needs a terminator inside the field.
  if (std::memchr(rp.game_version, 0, sizeof rp.game_version) == nullptr)
    return fail("its game version is damaged");
  if (std::strcmp(rp.game_version, GAME_VERSION) != 0) {
    // Another version may play differently (even a new spark draws from the play's generator).
    error = std::string("it was recorded by version ") + rp.game_version +
            " of the game, this is " + GAME_VERSION + ", which may play differently";
    return false;
  }
  rp.date = static_cast<int64_t>(body.u64());
  rp.difficulty = body.u8();
  const uint8_t god = body.u8();
  const uint8_t end = body.u8();
  unsigned char settings[CONFIG_FILE_SIZE];
  body.raw(settings, sizeof settings);
  rp.rng_state = body.u64();
  rp.iterations = body.u32();
  const uint32_t interval = body.u32();
  rp.start_hash = body.u64();
  rp.final_hash = body.u64();
  // Each later format added fields at this point: version 3 the place of the end, 4 the practice,
  // 5 the played count, 6 the taken_over flag. Older files get defaults, and a new field must be
  // read in the position where encode_replay writes it.
  rp.end_place_known = version >= 3;
  rp.end_stage_frame = 0;
  rp.end_boss_phase = -1;
  if (rp.end_place_known) {
    rp.end_stage_frame = static_cast<int32_t>(body.u32());
    // The phase is stored in one byte and read as signed, so 0xFF comes back as -1.
    rp.end_boss_phase = static_cast<int8_t>(body.u8());
  }
  rp.practice = PracticeMark{};
  rp.practice_result = RESULT_NONE;
  if (version >= 4) {
    // The part is stored plus one, so a byte of 0 means -1. The power follows low byte first:
    // 0x2C, 0x01 gives 300.
    rp.practice.part = body.u8() - 1;
    rp.practice.power = body.u8();
    rp.practice.power |= body.u8() << 8;
    rp.practice_result = body.u8();
  }
  rp.played_known = version >= 5;
  rp.played = version >= 5 ? body.u32() : 0;
  const uint8_t taken_over = version >= 6 ? body.u8() : 0;
  // One check covers all reads above, because a Reader that has failed once stays failed and
  // returns zeros.
  if (!body.ok()) return fail("it is cut short");
  if (taken_over > 1) return fail("its header is damaged");
  rp.practice.taken_over = taken_over == 1;
  if (rp.difficulty > 1 || god > 1 || end < 1 || end > REPLAY_END_LAST)
    return fail("its header is damaged");
  if (rp.end_stage_frame < 0 || rp.end_boss_phase < -1 || rp.end_boss_phase >= BOSS_PHASE_COUNT)
    return fail("its header is damaged");
  rp.god = god == 1;
  rp.end = static_cast<ReplayEnd>(end);
  rp.settings = decode_settings(settings, sizeof settings);
  // The settings are encoded again and compared with the stored bytes. Any value that decoding had
  // to change shows up as a difference, so no list of ranges is needed here.
  unsigned char again[CONFIG_FILE_SIZE];
  encode_settings(rp.settings, again);
  if (std::memcmp(settings, again, sizeof settings) != 0)
    return fail("its settings are out of range");
  if (rp.iterations == 0 || rp.iterations > REPLAY_MAX_ITERATIONS)
    return fail("its number of iterations is out of range");
  // Formats before 5 did not say how much was played, so the whole recording counts as played.
  if (!rp.played_known) rp.played = rp.iterations;
  if (rp.played > rp.iterations) return fail("its header is damaged");
  // decode_replay works out the expected number of checkpoints from this constant, so another
  // interval could not be followed.
  if (interval != REPLAY_CHECKPOINT_INTERVAL) return fail("its checkpoint interval is not 300");

  return true;
}

}  // namespace

std::vector<unsigned char> encode_game_state(const std::vector<unsigned char>& state) {
  Writer w;
  write_state(w, state);
  // A member is not moved out of a local by a plain return, so std::move saves copying the whole
  // vector.
  return std::move(w.bytes);
}

// Takes the form encode_game_state writes, with no header or hash. On false, state may already be
// partly filled.
bool decode_game_state(const unsigned char* bytes, size_t size, std::vector<unsigned char>& state) {
  Reader r(bytes, size);
  std::string error;
  return read_state(r, state, error) && r.ok();
}

const char* replay_end_name(ReplayEnd end) {
  switch (end) {
    case ReplayEnd::GameOver:
      return "game over";
    case ReplayEnd::StageClear:
      return "stage clear";
    case ReplayEnd::Title:
      return "back to the title";
    case ReplayEnd::Retry:
      return "retry";
    case ReplayEnd::WindowClosed:
      return "window closed";
    case ReplayEnd::Full:
      return "recording full";
    case ReplayEnd::RunEnd:
      return "end of the run";
    case ReplayEnd::PracticeEnd:
      return "practice part over";
  }
  return "unknown";
}

// WindowClosed, Full, RunEnd and values without a name give false.
bool replay_end_is_the_games(ReplayEnd end) {
  return end == ReplayEnd::GameOver || end == ReplayEnd::StageClear || end == ReplayEnd::Title ||
         end == ReplayEnd::Retry || end == ReplayEnd::PracticeEnd;
}

// Writes REPLAY_FORMAT_VERSION whatever replay.format_version says, with the fields in the order
// decode_header and decode_replay read them. The counts are not checked against each other here; a
// Replay whose runs do not add up to its iterations would be refused on reading.
std::vector<unsigned char> encode_replay(const Replay& replay) {
  Writer w;
  w.raw(kMagic, sizeof kMagic);
  w.u32(REPLAY_FORMAT_VERSION);
  w.raw(replay.game_version, sizeof replay.game_version);
  w.u64(static_cast<uint64_t>(replay.date));
  w.u8(static_cast<unsigned>(replay.difficulty));
  w.u8(replay.god ? 1 : 0);
  w.u8(static_cast<unsigned>(replay.end));
  unsigned char settings[CONFIG_FILE_SIZE];
  encode_settings(replay.settings, settings);
  w.raw(settings, sizeof settings);
  w.u64(replay.rng_state);
  w.u32(replay.iterations);
  w.u32(REPLAY_CHECKPOINT_INTERVAL);
  w.u64(replay.start_hash);
  w.u64(replay.final_hash);
  w.u32(static_cast<uint32_t>(replay.end_stage_frame));
  w.u8(static_cast<uint8_t>(replay.end_boss_phase));
  w.u8(static_cast<unsigned>(replay.practice.part + 1));
  w.u8(static_cast<unsigned>(replay.practice.power) & 0xFF);
  w.u8(static_cast<unsigned>(replay.practice.power) >> 8);
  w.u8(static_cast<unsigned>(replay.practice_result));
  w.u32(replay.played);
  w.u8(replay.practice.taken_over ? 1 : 0);
  w.u32(static_cast<uint32_t>(replay.checkpoints.size()));
  for (uint64_t h : replay.checkpoints) w.u64(h);
  w.u32(static_cast<uint32_t>(replay.runs.size()));
  for (const InputRun& run : replay.runs) {
    w.u32(run.count);
    write_input(w, run.input);
  }
  write_state(w, replay.start_state);
  // The hash is taken before its own 8 bytes are appended, so it covers the file up to that point.
  w.u64(hash_bytes(w.bytes.data(), w.bytes.size()));
  return std::move(w.bytes);
}

// Fills out as it goes, so after a false return it may hold part of a replay and should not be
// used.
bool decode_replay(const unsigned char* bytes, size_t size, Replay& out, std::string& error) {
  error.clear();
  const auto fail = [&error](const char* why) {
    if (error.empty()) error = why;
    return false;
  };
  if (size < sizeof kMagic || std::memcmp(bytes, kMagic, sizeof kMagic) != 0)
    return fail("it is not a replay file");
  if (size > REPLAY_MAX_FILE_SIZE) return fail("it is too large to be a replay");
  Reader r(bytes, size);
  unsigned char magic[sizeof kMagic];
  r.raw(magic, sizeof magic);
  const uint32_t version = r.u32();
  // The version is judged before the hash, so that a file of an unknown format is reported as such
  // and not as damaged. If the version itself was cut off, the length check below reports it.
  if (r.ok() && (version < REPLAY_OLDEST_FORMAT_VERSION || version > REPLAY_FORMAT_VERSION)) {
    error = "its format version " + std::to_string(version) + " is not one this game reads (" +
            std::to_string(REPLAY_OLDEST_FORMAT_VERSION) + " to " +
            std::to_string(REPLAY_FORMAT_VERSION) + ")";
    return false;
  }
  // The whole file is checked before anything in it is trusted.
  if (size < sizeof kMagic + 4 + 8) return fail("it is cut short");
  uint64_t stored_sum = 0;
  for (int b = 0; b < 8; ++b) stored_sum |= static_cast<uint64_t>(bytes[size - 8 + b]) << (8 * b);
  if (hash_bytes(bytes, size - 8) != stored_sum) return fail("it is cut short or damaged");
  // This second Reader stops before the stored hash, so no field can run into it. It steps over
  // the magic and version again to stand where decode_header begins.
  Reader body(bytes, size - 8);
  body.raw(magic, sizeof magic);
  body.u32();

  Replay& rp = out;
  if (!decode_header(body, version, rp, error)) return false;

  const uint32_t checkpoints = body.u32();
  // The count follows from the length: with an interval of 300, a replay of 1000 iterations has 3
  // checkpoints.
  if (checkpoints != rp.iterations / REPLAY_CHECKPOINT_INTERVAL)
    return fail("its checkpoints do not match its number of iterations");
  // Counts are held against the bytes left before each resize, so a wrong one cannot ask for a
  // huge allocation.
  if (checkpoints > body.left() / 8) return fail("it is cut short");
  rp.checkpoints.resize(checkpoints);
  for (uint64_t& h : rp.checkpoints) h = body.u64();

  const uint32_t runs = body.u32();
  if (!body.ok()) return fail("it is cut short");
  // Every run covers at least one iteration, so there cannot be more runs than iterations.
  if (runs == 0 || runs > rp.iterations) return fail("its input does not match its iterations");
  if (runs > body.left() / MIN_RUN_BYTES) return fail("it is cut short");
  rp.runs.resize(runs);
  // 64 bits keep the sum from wrapping: two runs of 0x80000000 would add up to 0 in 32.
  uint64_t total = 0;
  for (InputRun& run : rp.runs) {
    run.count = body.u32();
    if (!read_input(body, run.input)) return fail("its input is damaged");
    if (run.count == 0) return fail("its input is damaged");
    total += run.count;
  }
  if (total != rp.iterations) return fail("its input does not match its iterations");

  if (!read_state(body, rp.start_state, error) || !body.ok()) return fail("it is cut short");
  if (body.left() != 0) return fail("it has bytes after its end");

  // The header's own copies must agree with the state they describe.
  if (field_in(rp.start_state, g.difficulty) != rp.difficulty)
    return fail("its header's difficulty does not match its game state's");
  if (field_in(rp.start_state, g.rng_state) != rp.rng_state)
    return fail("its header's rng_state does not match its game state's");
  if (digest_bytes(rp.start_state.data(), rp.start_state.size()) != rp.start_hash)
    return fail("its game state does not match its hash");
  // Has to come after the state is read, which it draws on, and before practice_fits, which checks
  // the mark it sets.
  if (version < 4 && rp.end == ReplayEnd::PracticeEnd) rp.practice = practice_of_version_3(rp);
  if (!practice_fits(rp)) {
    const std::string why =
        "its practice does not match its end (practice part " + std::to_string(rp.practice.part) +
        ", power " + std::to_string(rp.practice.power) + ", result " +
        std::to_string(rp.practice_result) + ", end " + replay_end_name(rp.end) + ")";
    return fail(why.c_str());
  }
  // A practice starts with the shot power chosen for it (a version 3 file did not say which).
  if (version >= 4 && rp.practice.part != NOT_PRACTICE &&
      field_in(rp.start_state, g.player.power) != rp.practice.power)
    return fail("its practice's shot power does not match its game state");
  return true;
}

// Fills in the header fields of out and leaves its checkpoints, runs and start state alone. The
// hash at the end is not looked at, so true says nothing about the rest of the file;
// replay_file_whole tells that.
bool read_replay_header(const std::string& path, Replay& out, std::string& error) {
  error.clear();
  // More than the longest header: the newest format's, up to its checkpoints.
  unsigned char head[160];
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    error = "it cannot be read";
    return false;
  }
  struct stat st;
  const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ssize_t n = 0;
  if (regular && static_cast<uint64_t>(st.st_size) <= REPLAY_MAX_FILE_SIZE) {
    // A read interrupted by a signal is tried again.
    do {
      n = read(fd, head, sizeof head);
    } while (n < 0 && errno == EINTR);
  }
  close(fd);
  if (!regular) {
    error = file_read_failure(FileRead::NOT_A_FILE);
    return false;
  }
  if (static_cast<uint64_t>(st.st_size) > REPLAY_MAX_FILE_SIZE) {
    error = "it is too large to be a replay";
    return false;
  }
  // A failed read counts as no bytes and ends in the message below.
  const size_t have = n > 0 ? static_cast<size_t>(n) : 0;
  if (have < sizeof kMagic || std::memcmp(head, kMagic, sizeof kMagic) != 0) {
    error = "it is not a replay file";
    return false;
  }
  Reader r(head + VERSION_AT, have - VERSION_AT);
  const uint32_t version = r.u32();
  if (!r.ok()) {
    error = "it is cut short";
    return false;
  }
  if (version < REPLAY_OLDEST_FORMAT_VERSION || version > REPLAY_FORMAT_VERSION) {
    error = "its format version " + std::to_string(version) + " is not one this game reads";
    return false;
  }
  out.format_version = version;
  return decode_header(r, version, out, error);
}

bool read_replay_file(const std::string& path, Replay& out, std::string& error) {
  std::vector<unsigned char> bytes;
  // The magic is checked as soon as its bytes are in: nothing else is read of a foreign file.
  const FileRead read = read_whole_file(path, REPLAY_MAX_FILE_SIZE, bytes,
                                        std::string(kMagic, kMagic + sizeof kMagic));
  switch (read) {
    case FileRead::READ:
      return decode_replay(bytes.data(), bytes.size(), out, error);
    case FileRead::TOO_LARGE:
      error = "it is too large to be a replay";
      return false;
    case FileRead::FOREIGN:
      error = "it is not a replay file";
      return false;
    default:
      error = file_read_failure(read);
      return false;
  }
}

// Tells whether the file still matches its stored hash, without decoding it, and sets date when it
// does. The short look at the head comes first, so that files of another kind or format are turned
// away before the whole is loaded.
bool replay_file_whole(const std::string& path, int64_t& date) {
  unsigned char head[DATE_AT + 8];
  if (!read_head(path, head, sizeof head)) return false;
  const uint32_t version = Reader(head + VERSION_AT, 4).u32();
  if (version < REPLAY_OLDEST_FORMAT_VERSION || version > REPLAY_FORMAT_VERSION) return false;
  std::vector<unsigned char> bytes;
  if (read_whole_file(path, REPLAY_MAX_FILE_SIZE, bytes,
                      std::string(kMagic, kMagic + sizeof kMagic)) != FileRead::READ ||
      bytes.size() < sizeof head + 8)
    return false;
  // Every byte as it was written, whatever game version wrote it.
  if (hash_bytes(bytes.data(), bytes.size() - 8) !=
      Reader(bytes.data() + bytes.size() - 8, 8).u64())
    return false;
  // Taken from the bytes just checked and not from head, which came from a separate opening of the
  // file.
  date = static_cast<int64_t>(Reader(bytes.data() + DATE_AT, 8).u64());
  return true;
}

// True means the replay is of an unreadable format, with game_version left empty, or was recorded
// by another game version, which is then named. False covers the current version as well as a file
// that cannot be read or has a damaged version field.
bool replay_file_versions(const std::string& path, uint32_t& format, std::string& game_version) {
  unsigned char head[DATE_AT];
  if (!read_head(path, head, sizeof head)) return false;
  format = Reader(head + VERSION_AT, 4).u32();
  game_version.clear();
  if (format < REPLAY_OLDEST_FORMAT_VERSION || format > REPLAY_FORMAT_VERSION) return true;
  // Shown on the replay list: printable letters ended inside their field, or it is damaged.
  const char* version = reinterpret_cast<const char*>(head + VERSION_AT + 4);
  const size_t field = DATE_AT - VERSION_AT - 4;
  const size_t length = strnlen(version, field);
  // The field is 28 - 8 - 4 = 16 bytes, so a length of 16 means that no terminator was found.
  if (length == field || length == 0) return false;
  for (size_t i = 0; i < length; ++i)
    if (version[i] < ' ' || version[i] > '~') return false;
  game_version.assign(version, length);
  return game_version != GAME_VERSION;
}

// Returns the input for the next iteration, or null once all runs are used up. The pointer leads
// into the replay's own runs, so the replay must outlive it and its runs must stay unchanged.
const InputFrame* ReplayInput::next() {
  if (run_ == replay_->runs.size()) return nullptr;
  const InputRun& run = replay_->runs[run_];
  // A run with a count of 3 is returned three times; the third call moves on to the next run,
  // while the reference still names the old one.
  if (++used_ >= run.count) {
    ++run_;
    used_ = 0;
  }
  return &run.input;
}
