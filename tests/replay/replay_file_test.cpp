/*
 * Encodes a small known replay, decodes it, and checks that the fields survive and that broken
 * input is refused with a fitting reason. Cases are built in two ways: a change to the Replay
 * before encoding gives a file whose checksum holds but whose content disagrees with itself, while
 * a change to the encoded bytes needs reseal afterwards, or the checksum check answers before the
 * one under test. Older formats are made by cutting header fields out of current bytes. The last
 * test goes through read_replay_file, where the kind and size of the path matter too.
 */
#include "files/replay_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "fakes/temp_dir.h"
#include "replay/replay_fixture.h"

namespace {

// Uses EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
// After a failed decode the caller therefore still gets a Replay and runs on, so the first failure
// reported is the one to read.
Replay decoded(const std::vector<unsigned char>& bytes, std::string& error) {
  Replay out;
  EXPECT_TRUE(decode_replay(bytes.data(), bytes.size(), out, error)) << error;
  return out;
}

// The sample as a practice of `part` at half power, started in boss phase 3 (index 2).
Replay practice_replay(int part, ReplayEnd end, int result) {
  // The start state is edited in place inside the byte vector, so the steps are ordered: change
  // the state, then hash it. The power of 150 goes into both the state and the practice mark
  // because the decoder refuses a replay where the two differ. The end's boss phase stays the
  // sample's 2, the phase the practice starts in.
  Replay r = sample_replay();
  Game& s = *reinterpret_cast<Game*>(r.start_state.data());
  s.boss_active = 1;
  s.boss_phase = 2;
  s.player.power = 150;
  // Must follow the edits above: a start hash that is not the state's own is refused, and the
  // practice checks would not be what the tests see.
  r.start_hash = digest_bytes(r.start_state.data(), r.start_state.size());
  r.practice = PracticeMark{part, 150};
  r.end = end;
  r.practice_result = result;
  return r;
}

}  // namespace

TEST(ReplayFileTest, EncodedReplayReadsBackTheSame) {
  const Replay r = sample_replay();
  const std::vector<unsigned char> bytes = encode_replay(r);
  // The start state is mostly zeros: the file stays small.
  EXPECT_LT(bytes.size(), 1024u);
  std::string error;
  const Replay back = decoded(bytes, error);
  EXPECT_STREQ(back.game_version, GAME_VERSION);
  EXPECT_EQ(back.date, r.date);
  EXPECT_EQ(back.difficulty, 1);
  EXPECT_TRUE(back.god);
  EXPECT_EQ(back.end, ReplayEnd::GameOver);
  EXPECT_EQ(back.settings.pad.shot, 14);
  EXPECT_EQ(back.rng_state, r.rng_state);
  EXPECT_EQ(back.iterations, 700u);
  EXPECT_EQ(back.start_hash, r.start_hash);
  EXPECT_EQ(back.final_hash, r.final_hash);
  EXPECT_EQ(back.format_version, REPLAY_FORMAT_VERSION);
  EXPECT_TRUE(back.end_place_known);
  EXPECT_EQ(back.end_stage_frame, 4321);
  EXPECT_EQ(back.end_boss_phase, 2);
  EXPECT_TRUE(back.played_known);
  // The sample's played length, 640, differs from its 700 iterations, so a decoder that mixed up
  // the two would fail here.
  EXPECT_EQ(back.played, 640u);
  EXPECT_EQ(back.checkpoints, r.checkpoints);
  EXPECT_EQ(back.start_state, r.start_state);
  ASSERT_EQ(back.runs.size(), r.runs.size());
  for (size_t i = 0; i < r.runs.size(); ++i) {
    EXPECT_EQ(back.runs[i].count, r.runs[i].count) << i;
    EXPECT_TRUE(back.runs[i].input == r.runs[i].input) << i;
  }
  // Played out one iteration at a time, and not one past the play's end.
  ReplayInput input(back);
  // The first run holds key 44 for 300 iterations. These 299 calls leave its last one for the next
  // line, so call 300 still shows the key and call 301 is the first of the pad run. The loop after
  // them makes the remaining 399 calls, 700 in all.
  for (int i = 0; i < 299; ++i) ASSERT_NE(input.next(), nullptr);
  EXPECT_TRUE(input.next()->key_down(44));
  EXPECT_EQ(input.next()->pad1, 1u << 14 | 1u << 27);
  for (int i = 301; i < 700; ++i) ASSERT_NE(input.next(), nullptr) << i;
  EXPECT_EQ(input.next(), nullptr);
  // Asked twice: the end has to stay the end, not wrap round to the first run.
  EXPECT_EQ(input.next(), nullptr);
}

TEST(ReplayFileTest, FilesOfThePreviousFormatsStillRead) {
  const Replay r = sample_replay();
  for (uint32_t version : {2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(version);
    // Each helper takes bytes of the current format and cuts from there, so they are not chained
    // here; handing one the output of another would cut at the wrong offsets.
    const std::vector<unsigned char> old = version == 2   ? as_version_2(encode_replay(r))
                                           : version == 3 ? as_version_3(encode_replay(r))
                                           : version == 4 ? as_version_4(encode_replay(r))
                                                          : as_version_5(encode_replay(r));
    std::string error;
    const Replay back = decoded(old, error);
    EXPECT_EQ(back.format_version, version);
    EXPECT_EQ(back.end_place_known, version >= 3) << "version 2 did not record where it ended";
    EXPECT_EQ(back.end_boss_phase, version >= 3 ? 2 : -1);
    EXPECT_EQ(back.played_known, version >= 5);
    // Version 5 carries the 640. Versions 2 to 4 have no such field, so the reader falls back on
    // the iteration count, 700.
    EXPECT_EQ(back.played, version >= 5 ? r.played : 700u)
        << "without its own length, the whole of it";
    EXPECT_FALSE(back.practice.taken_over);
    EXPECT_EQ(back.practice.part, NOT_PRACTICE);
    EXPECT_EQ(back.end, ReplayEnd::GameOver);
    EXPECT_EQ(back.iterations, 700u);
    EXPECT_EQ(back.final_hash, r.final_hash);
    EXPECT_EQ(back.checkpoints, r.checkpoints);
    EXPECT_EQ(back.start_state, r.start_state);
    // Stops one byte short of the whole file, which was read above. A shorter old header must not
    // let a cut file pass as complete.
    for (size_t size = 0; size < old.size(); ++size) {
      Replay out;
      EXPECT_FALSE(decode_replay(old.data(), size, out, error)) << size;
    }
  }
}

TEST(ReplayFileTest, APracticeKeepsItsPartPowerAndResult) {
  const Replay r = practice_replay(PART_PHASE_FIRST + 2, ReplayEnd::PracticeEnd, RESULT_TIMED_OUT);
  std::string error;
  const Replay back = decoded(encode_replay(r), error);
  EXPECT_EQ(back.practice.part, PART_PHASE_FIRST + 2);
  EXPECT_EQ(back.practice.power, 150);
  EXPECT_EQ(back.practice_result, RESULT_TIMED_OUT);
  // Version 3 kept no part: it is worked out from where the practice starts and ends.
  const struct {
    // The practice starts in boss phase 2 in all four rows. Ending in 3 or 2 fits a practice of
    // that phase alone; ending with no phase (-1), or in 5, which lies beyond the next one, does
    // not, and is read as the longer practice from the first appearance.
    int end_boss_phase;
    int part;
  } older[] = {{3, PART_PHASE_FIRST + 2},  // the next phase began: that phase alone
               {2, PART_PHASE_FIRST + 2},  // a ship lost inside it
               {-1, PART_FIRST_APPEARANCE},
               {5, PART_FIRST_APPEARANCE}};
  for (const auto& c : older) {
    Replay v3 = r;
    // Set before the conversion, because version 3 keeps the end's boss phase and loses only the
    // header fields after it.
    v3.end_boss_phase = static_cast<int8_t>(c.end_boss_phase);
    const Replay read = decoded(as_version_3(encode_replay(v3)), error);
    EXPECT_EQ(read.practice.part, c.part) << c.end_boss_phase;
    // Version 3 has no power in its header, so the 150 can only come from the player in the start
    // state. The result has no such second source and reads as RESULT_NONE.
    EXPECT_EQ(read.practice.power, 150) << c.end_boss_phase;
    EXPECT_EQ(read.practice_result, RESULT_NONE) << c.end_boss_phase;
  }
  // A practice taken over from a replay says so; only a practice can be, and the mark is 0 or 1.
  Replay taken = r;
  taken.practice.taken_over = true;
  EXPECT_TRUE(decoded(encode_replay(taken), error).practice.taken_over) << error;
  // Version 5 has no byte for the mark, so the same replay comes back without it.
  EXPECT_FALSE(decoded(as_version_5(encode_replay(taken)), error).practice.taken_over);
  const struct {
    int part;
    uint8_t mark;
    const char* error;
  } refused[] = {{PART_PHASE_FIRST + 2, 2, "its header is damaged"},
                 {NOT_PRACTICE, 1, "its practice does not match its end"}};
  for (const auto& c : refused) {
    Replay bad = sample_replay();
    // The first row puts a mark of 2 on a true practice, so only the value is wrong. The second
    // puts a valid mark of 1 on the plain sample, so only the pairing is wrong.
    if (c.part != NOT_PRACTICE) bad = r;
    std::vector<unsigned char> bytes = encode_replay(bad);
    // Patched in the bytes because the field is a bool in Replay and could not hold a 2.
    bytes[TAKEN_OVER_AT] = c.mark;
    reseal(bytes);
    Replay out;
    EXPECT_FALSE(decode_replay(bytes.data(), bytes.size(), out, error)) << c.part;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  // A practice starts with the power chosen for it: a header that says another is refused.
  for (const int power : {0, 1, 149, 151, 299, 300}) {
    // Only the header's mark changes. The start state still says 150 and its hash still matches,
    // which leaves the power as the sole disagreement; 149 and 151 show that being one off is
    // enough.
    Replay other = r;
    other.practice.power = power;
    Replay out;
    const std::vector<unsigned char> bytes = encode_replay(other);
    EXPECT_FALSE(decode_replay(bytes.data(), bytes.size(), out, error)) << power;
    EXPECT_EQ(error, "its practice's shot power does not match its game state") << power;
  }
}

TEST(ReplayFileTest, KeysAreListedOrMappedWhicheverTheCount) {
  // Covers no key, few keys, and the counts around 255, where a count stops fitting in one byte.
  // At 256 all codes from 0 to 255 are down; at 255 only code 0 is up.
  for (int down : {0, 1, 200, 254, 255, 256}) {
    Replay r = sample_replay();
    InputFrame in{};
    for (int code = 0; code < down; ++code) in.set_key(255 - code);
    // One run of 700 replaces the sample's four, so the run total still equals the iteration
    // count.
    r.runs = {{700, in}};
    std::string error;
    const Replay back = decoded(encode_replay(r), error);
    ASSERT_EQ(back.runs.size(), 1u) << down;
    EXPECT_TRUE(back.runs[0].input == in) << down;
  }
}

TEST(ReplayFileTest, EveryCutShortFileIsRefused) {
  const std::vector<unsigned char> bytes = encode_replay(sample_replay());
  for (size_t size = 0; size < bytes.size(); ++size) {
    Replay out;
    // Declared inside the loop so that a reason left by a shorter cut cannot stand in for a
    // missing one.
    std::string error;
    EXPECT_FALSE(decode_replay(bytes.data(), size, out, error)) << size;
    EXPECT_FALSE(error.empty()) << size;
  }
}

TEST(ReplayFileTest, BadFilesAreRefusedWithTheirReason) {
  struct Case {
    const char* name;
    std::function<void(Replay&)> change_replay;
    // Runs after encoding, and may be null. The change to the Replay is called without a test, so
    // rows that do not need it pass `none`: calling an empty std::function throws.
    std::function<void(std::vector<unsigned char>&)> change_bytes;
    const char* reason;
  };
  const auto none = [](Replay&) {};
  // The first two rows leave the checksum alone on purpose, as they test the checks that come
  // first. The later rows that change bytes reseal them to get past it.
  const Case cases[] = {
      {"garbage", none, [](auto& b) { b.assign(5000, 0xA5); }, "not a replay"},
      {"one byte flipped", none, [](auto& b) { b[200] ^= 0x10; }, "damaged"},
      {"another format version", none,
       [](auto& b) {
         put_u32(b, VERSION_AT, 9);
         reseal(b);
       },
       "format version 9"},
      {"the format before replays were kept", none,
       [](auto& b) {
         put_u32(b, VERSION_AT, 1);
         reseal(b);
       },
       "format version 1"},
      {"an end no game knows", none,
       [](auto& b) {
         b[END_AT] = 0x40;
         reseal(b);
       },
       "header is damaged"},
      {"a boss phase the boss does not have", [](Replay& r) { r.end_boss_phase = 7; }, nullptr,
       "header is damaged"},
      {"a negative stage clock at the end", [](Replay& r) { r.end_stage_frame = -5; }, nullptr,
       "header is damaged"},

      {"another game version", [](Replay& r) { std::strcpy(r.game_version, "0.99"); }, nullptr,
       "recorded by version 0.99 of the game"},
      {"absurd iteration count", none,
       [](auto& b) {
         put_u32(b, ITERATIONS_AT, 0xFFFFFFFFu);
         reseal(b);
       },
       "iterations"},
      {"absurd checkpoint count", none,
       [](auto& b) {
         put_u32(b, CHECKPOINT_COUNT_AT, 0xFFFFFFFFu);
         reseal(b);
       },
       "checkpoints"},
      {"absurd run count", none,
       [](auto& b) {
         // Skips the 4 bytes of the checkpoint count and the sample's two 8-byte checkpoints to
         // reach the run count. It then claims 600 runs where four follow, so the reader runs out
         // of bytes. The offset depends on the sample having exactly two checkpoints.
         put_u32(b, CHECKPOINT_COUNT_AT + 4 + 2 * 8, 600);
         reseal(b);
       },
       "cut short"},
      {"runs that do not add up", [](Replay& r) { r.runs[0].count += 1; }, nullptr, "iterations"},
      {"an empty run",
       [](Replay& r) {
         // Run 3 held 50 iterations. Taking them off the total as well, 700 to 650, keeps the sum
         // right (300 + 250 + 100), so the empty run itself is what gets refused.
         r.runs[3].count = 0;
         r.iterations -= 50;
       },
       nullptr, "input"},
      {"a checkpoint missing", [](Replay& r) { r.checkpoints.pop_back(); }, nullptr, "checkpoints"},
      {"difficulty not the state's", [](Replay& r) { r.difficulty = 0; }, nullptr,
       "does not match"},
      {"start hash not the state's", [](Replay& r) { r.start_hash ^= 1; }, nullptr,
       "does not match"},
      {"a state of another size", [](Replay& r) { r.start_state.resize(4096); }, nullptr,
       "4096 bytes"},
      {"settings out of range", [](Replay& r) { r.settings.se_volume = 205; }, nullptr, "settings"},
      {"a practice part no menu offers", [](Replay& r) { r.practice.part = PRACTICE_PARTS; },
       nullptr, "practice"},
      {"a practice power above the most", [](Replay& r) { r.practice.power = POWER_MAX + 1; },
       nullptr, "practice"},
      {"a practice's end without a practice", [](Replay& r) { r.end = ReplayEnd::PracticeEnd; },
       nullptr, "practice"},
      {"a practice ended by a game over",
       [](Replay& r) { r = practice_replay(PART_STAGE, ReplayEnd::GameOver, RESULT_NONE); },
       nullptr, "practice"},
      {"a practice's end without its result",
       [](Replay& r) { r = practice_replay(PART_STAGE, ReplayEnd::PracticeEnd, RESULT_NONE); },
       nullptr, "practice"},
      {"a result for a practice left from its pause",
       [](Replay& r) { r = practice_replay(PART_STAGE, ReplayEnd::Retry, RESULT_LOST); }, nullptr,
       "practice"},
      {"a result no practice has",
       [](Replay& r) { r = practice_replay(PART_STAGE, ReplayEnd::PracticeEnd, RESULT_LAST + 1); },
       nullptr, "practice"},
      {"bytes after the end", none,
       [](auto& b) {
         // The last 8 bytes are the checksum. The extra byte goes in front of them, and reseal
         // then writes the new sum over the same last 8, leaving one byte that belongs to no
         // field.
         b.insert(b.end() - 8, 0);
         reseal(b);
       },
       "after its end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Replay r = sample_replay();
    c.change_replay(r);
    std::vector<unsigned char> bytes = encode_replay(r);
    if (c.change_bytes) c.change_bytes(bytes);
    Replay out;
    std::string error;
    EXPECT_FALSE(decode_replay(bytes.data(), bytes.size(), out, error));
    // Looks for the reason anywhere in the message, so the wording around it may change without
    // breaking the table.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(ReplayFileTest, FilesThatCannotBeRepliesAreRefusedBeforeReading) {
  TempDir dir;
  // Sparse: larger than any replay without taking the disk space.
  const std::string huge = dir.file("huge.zrp");
  // Has to come first: truncate only resizes a file that exists. It then grows this empty one to a
  // single byte over the limit.
  dir.write_text("huge.zrp", "");
  ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(REPLAY_MAX_FILE_SIZE) + 1), 0);
  dir.write_text("notes.zrp", "my notes");
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {{dir.file("missing.zrp"), "cannot be read"},
               {dir.path(), "neither a regular file nor a pipe"},
               {"/dev/zero", "neither a regular file nor a pipe"},
               {dir.file("notes.zrp"), "not a replay file"},
               {huge, "too large"}};
  for (const auto& c : cases) {
    Replay out;
    std::string error;
    EXPECT_FALSE(read_replay_file(c.path, out, error)) << c.path;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // The counterpart to the refusals: an intact file in the same folder is read, so the cases above
  // fail for what they are and not for where they lie.
  const std::vector<unsigned char> bytes = encode_replay(sample_replay());
  dir.write("good.zrp", bytes);
  Replay out;
  std::string error;
  EXPECT_TRUE(read_replay_file(dir.file("good.zrp"), out, error)) << error;
}
