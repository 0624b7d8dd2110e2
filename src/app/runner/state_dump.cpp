/*
 * Appends one iteration's game state to a string as a single JSON object, without a line end.
 * dump_state opens the object and the dump_ helpers add their keys to it in a fixed order through
 * one shared Json, so each helper must close the brackets it opens. Values come from the global
 * game record, side, config and the replay watch, while the sounds, music name and results are
 * handed in by the caller. Enemy, group and item lists leave out empty slots, so each entry
 * carries its slot number.
 */
#include "app/runner/state_dump.h"

#include <cmath>
#include <cstdio>

#include "frontend/side_screens.h"
#include "platform/platform.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/play_results.h"
#include "session/replay_watch.h"
#include "shared/assets.h"
#include "shared/settings.h"

namespace {

// A tiny writer that puts the commas where they belong.
class Json {
 public:
  explicit Json(std::string& out) : out_(out) {}

  // Marks the writer fresh so that the value after the colon gets no comma: key a, num 1, key b,
  // num 2 gives "a":1,"b":2. The name goes in unescaped, so it must hold no quote or backslash.
  Json& key(const char* name) {
    comma();
    out_ += '"';
    out_ += name;
    out_ += "\":";
    fresh_ = true;
    return *this;
  }
  Json& num(long long v) {
    comma();
    char buf[24];
    snprintf(buf, sizeof buf, "%lld", v);
    out_ += buf;
    return *this;
  }
  Json& num(double v) {
    comma();
    // JSON has no NaN or infinity.
    if (!std::isfinite(v)) {
      out_ += "null";
      return *this;
    }
    char buf[32];
    // 17 significant digits let a double be read back exactly, so 0.1 appears as
    // 0.10000000000000001.
    snprintf(buf, sizeof buf, "%.17g", v);
    out_ += buf;
    return *this;
  }
  // Without this overload an int would convert equally well to long long and double, and the call
  // would not compile.
  Json& num(int v) { return num(static_cast<long long>(v)); }
  Json& str(const char* s) {
    comma();
    if (s == nullptr) {
      out_ += "null";
    } else {
      // Words from a file (a replay's reason) may hold anything: quoted as JSON wants.
      out_ += '"';
      for (const char* c = s; *c != '\0'; ++c) {
        // Where char is signed, the bytes of non-ASCII UTF-8 text are negative and would be taken
        // for control characters below; unsigned, they go through unchanged.
        const unsigned char u = static_cast<unsigned char>(*c);
        if (u == '"' || u == '\\') {
          out_ += '\\';
          out_ += *c;
        } else if (u < 0x20) {
          char hex[8];
          snprintf(hex, sizeof hex, "\\u%04x", u);
          out_ += hex;
        } else {
          out_ += *c;
        }
      }
      out_ += '"';
    }
    return *this;
  }
  Json& open(char bracket) {
    comma();
    out_ += bracket;
    fresh_ = true;
    return *this;
  }
  Json& close(char bracket) {
    out_ += bracket;
    // A closed list or object is itself an element, so even after an empty one the next key needs
    // a comma, as in [],"x".
    fresh_ = false;
    return *this;
  }

 private:
  void comma() {
    if (!fresh_) out_ += ',';
    fresh_ = false;
  }
  std::string& out_;
  bool fresh_ = true;
};

// Counts the records in use; the comparison adds 1 for any non-zero flag, so a flag of 2 still
// counts once.
template <typename Table>
int live(const Table& table) {
  int n = 0;
  for (const auto& record : table) n += record.flag != 0;
  return n;
}

void dump_player(Json& j) {
  const Player& p = g.player;
  j.key("player").open('{');
  j.key("state").num(p.state).key("cnt").num(p.cnt).key("x").num(p.x).key("y").num(p.y);
  j.key("hp").num(p.hp).key("bombs").num(p.bombs).key("lives").num(p.lives);
  j.key("power").num(p.power).key("graze").num(p.graze).key("invincible").num(p.invincible);
  j.key("extend_done").num(p.extend_done).key("image").num(p.image);
  j.key("shot_cnt").num(p.shot_cnt).key("hp_warned").num(p.hp_warned);
  j.close('}');
}

void dump_enemies(Json& j) {
  j.key("enemies").open('[');
  for (int i = 0; i < ENEMY_MAX; ++i) {
    const Enemy& e = g.enemy[i];
    if (e.flag == 0) continue;
    j.open('{').key("slot").num(i).key("x").num(e.x).key("y").num(e.y).key("hp").num(e.hp);
    j.key("cnt").num(e.cnt).key("pattern").num(e.pattern).key("image").num(e.image);
    j.key("bullet_pattern").num(e.bullet_pattern).key("bullet_color").num(e.bullet_color);
    j.close('}');
  }
  j.close(']');
  int bullets_total = 0;
  j.key("groups").open('[');
  for (int i = 0; i < BULLET_GROUP_MAX; ++i) {
    const BulletGroup& group = g.bullet_group[i];
    // Counted before the flag test, so bullets in a group whose flag is 0 still reach
    // enemy_bullets: groups with flags 1 and 0 holding 10 and 4 live bullets list only the first
    // but total 14.
    const int bullets = live(group.bullet);
    bullets_total += bullets;
    if (group.flag == 0) continue;
    j.open('{').key("slot").num(i).key("flag").num(group.flag).key("pattern").num(group.pattern);
    j.key("cnt").num(group.cnt).key("owner").num(group.owner).key("bullets").num(bullets);
    j.close('}');
  }
  j.close(']');
  j.key("enemy_bullets").num(bullets_total);
}

void dump_boss(Json& j) {
  j.key("boss").open('{');
  j.key("active").num(g.boss_active).key("phase").num(g.boss_phase).key("state").num(g.boss_state);
  j.key("hp").num(g.boss_hp).key("hp_max").num(g.boss_hp_max);
  j.key("x").num(g.boss_x).key("y").num(g.boss_y).key("cnt").num(g.boss_cnt);
  j.key("time").num(g.boss_time).key("wait").num(g.boss_wait).key("moving").num(g.boss_moving);
  j.key("defeats").num(g.boss_defeats).key("defeat_frame").num(g.boss_defeat_frame);
  j.close('}');
  j.key("boss_bullets").num(live(g.boss_group.bullet));
}

void dump_field(Json& j) {
  j.key("items").open('[');
  for (int i = 0; i < ITEM_MAX; ++i) {
    const Item& item = g.item[i];
    if (item.flag == 0) continue;
    j.open('{').key("slot").num(i).key("kind").num(item.kind).key("x").num(item.x);
    j.key("y").num(item.y).key("homing").num(item.homing).close('}');
  }
  j.close(']');
  j.key("effects").num(live(g.effect));
  j.key("bursts").num(live(g.enemy_burst) + live(g.boss_burst));
  j.key("hp_gauge_y").num(g.hp_gauge_y);
  j.key("bomb").open('{').key("active").num(g.bomb_active).key("cnt").num(g.bomb_cnt).close('}');
  j.key("shake").open('{').key("active").num(g.shake_active);
  j.key("dx").num(g.shake_dx).key("dy").num(g.shake_dy).close('}');
}

// Only the counters that are running, keyed by scan code or bit.
template <size_t N>
void dump_holds(Json& j, const char* name, const int (&hold)[N]) {
  j.key(name).open('{');
  char code[8];
  for (size_t i = 0; i < N; ++i) {
    if (hold[i] == 0) continue;
    snprintf(code, sizeof code, "%zu", i);
    // key copies the text at once, so the buffer can serve the next index.
    j.key(code).num(hold[i]);
  }
  j.close('}');
}

}  // namespace

// A track that failed to load reports 0, not playing, like one that has stopped.
const char* music_playing() {
  // Asked in this order, the first track playing wins. A negative answer counts as not playing,
  // and with none playing the null result ends up as JSON null in the dump.
  if (pf->IsSoundPlaying(assets.bgm_title) > 0) return "title";
  if (pf->IsSoundPlaying(assets.bgm_stage) > 0) return "stage";
  if (pf->IsSoundPlaying(assets.bgm_boss) > 0) return "boss";
  return nullptr;
}

// The keys up to pad_hold are written on every call. The blocks after them depend on the screen or
// mode, so a reader must accept lines without them. results may be null, which leaves its block
// out.
void dump_state(std::string& out, int iter, const std::vector<int>& sounds, const char* music,
                const PlayResults* results) {
  Json j(out);
  j.open('{');
  j.key("iter").num(iter).key("global_frame").num(g.global_frame);
  j.key("func_state").num(g.func_state).key("stage_frame").num(g.stage_frame);
  j.key("difficulty").num(g.difficulty).key("game_over").num(g.game_over);
  j.key("bright_level").num(static_cast<int>(g.bright_level));
  j.key("menu_cursor").num(g.menu_cursor).key("title_cnt").num(g.title_cnt);
  dump_player(j);
  j.key("shots").num(live(g.player_shot));
  dump_enemies(j);
  dump_boss(j);
  dump_field(j);
  j.key("sounds").open('[');
  for (int id : sounds) j.num(id);
  j.close(']');
  j.key("music").str(music);
  j.key("pause").open('{').key("cursor").num(g.pause_cursor).key("slide").num(g.pause_slide);
  j.key("confirm_open").num(g.confirm_open).key("confirm_cursor").num(g.confirm_cursor);
  j.close('}');
  j.key("clear_cnt").num(g.clear_cnt);
  j.key("config").open('{').key("pad").open('[');
  // Position carries the meaning here: entry 0 is left, 4 is shot and 8 is spare, so reordering
  // would change what a reader of the dump sees.
  for (int bit :
       {config.pad.left, config.pad.up, config.pad.right, config.pad.down, config.pad.shot,
        config.pad.bomb, config.pad.slow, config.pad.pause, config.pad.spare})
    j.num(bit);
  j.close(']').key("bgm_volume").num(config.bgm_volume).key("se_volume").num(config.se_volume);
  j.close('}');
  dump_holds(j, "key_hold", g.key_hold);
  dump_holds(j, "pad_hold", g.pad_hold);
  // Only on these screens, so every other run's lines stay as they were.
  if (g.func_state == SCENE_REPLAYS && !replay_watch_active()) {
    // This block and the watch block do not share a line: the list is written only while no replay
    // is being watched.
    j.key("replay_list").open('{').key("cursor").num(side.replay_cursor);
    j.key("top").num(side.replay_top);
    j.key("delete_open").num(side.delete_open ? 1 : 0).key("entries").open('[');
    for (const ReplayEntry& e : side.replays) {
      // Any state but the first three named here reads as damaged.
      const char* state = e.state == ReplayState::Playable       ? "playable"
                          : e.state == ReplayState::OtherVersion ? "other version"
                          : e.state == ReplayState::Differs      ? "does not play as recorded"
                                                                 : "damaged";
      j.open('{').key("when").str(e.when.c_str()).key("state").str(state);
      // An entry that cannot be played keeps the key with empty text, so the entries share one
      // shape.
      j.key("end").str(e.state == ReplayState::Playable ? replay_end_name(e.end) : "");
      // As the row says it, in the run's language.
      char how[200] = "";
      if (e.state == ReplayState::Playable) replay_ending_text(e, how, sizeof how);
      j.key("how").str(how);
      // The cast picks the long long overload whatever type the counter has.
      j.key("iterations").num(static_cast<long long>(e.iterations));
      j.key("played").num(static_cast<long long>(e.played));
      j.key("reason").str(e.reason.c_str()).close('}');
    }
    j.close(']').close('}');
  }
  if (replay_watch_active()) {
    const WatchView w = replay_watch_view();
    j.key("watch").open('{').key("done").num(static_cast<long long>(w.done));
    j.key("iterations").num(static_cast<long long>(w.iterations));
    j.key("speed").num(w.speed).key("paused").num(w.paused ? 1 : 0);
    j.key("ended").num(w.ended ? 1 : 0).key("differs").num(w.differs ? 1 : 0).close('}');
  }
  // Only while practising, so every other run's lines stay as they were.
  if (side.practice_active) {
    j.key("practice").open('{').key("part").num(side.practice.part);
    j.key("power").num(side.practice.power).key("result").num(side.practice_result).close('}');
  }
  // Only with the results on (--results): the log of the play under way or last ended.
  if (results != nullptr) {
    const PlayLog& log = results->log();
    j.key("results").open('{').key("showing").num(results->showing() ? 1 : 0);
    j.key("cursor").num(results->cursor());
    j.key("frames").num(static_cast<long long>(log.frames_played));
    // A pair of stage frame and boss phase, the shape also used in hits.
    j.key("reached").open('[').num(log.reached.stage_frame).num(log.reached.boss_phase).close(']');
    j.key("ships_lost").num(log.ships_lost).key("bombs_used").num(log.bombs_used);
    j.key("graze").num(log.graze).key("hits").open('[');
    // Only the first hits_kept entries are written: hits at frame 300 in phase 0 and frame 950 in
    // phase 2 give [[300,0],[950,2]].
    for (int i = 0; i < log.hits_kept; ++i)
      j.open('[').num(log.hits[i].stage_frame).num(log.hits[i].boss_phase).close(']');
    j.close(']').key("captured").num(static_cast<long long>(log.phases_captured)).close('}');
  }
  j.close('}');
}
