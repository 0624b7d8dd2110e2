// A small reader of the runner's JSON dump lines, for tests.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Turns JSON text into a tree of values that tests read by key or index. The reader is recursive
// descent over one string with a single position that only moves forward: value() picks a branch
// from what comes next and calls itself for nested values, then document() accepts nothing but
// whitespace after it. Bad text throws from fail(), while look-ups in the finished tree fall back
// to a shared null. In a dump, each line that begins with a brace is parsed on its own.
struct JsonValue {
  enum Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Null;
  double number = 0;
  bool boolean = false;
  std::string text;
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;

  bool is_null() const { return kind == Null; }
  bool has(const std::string& key) const { return find(key) != nullptr; }
  // A missing key or index reads as null, so chained look-ups never throw.
  const JsonValue& operator[](const std::string& key) const {
    const JsonValue* v = find(key);
    return v != nullptr ? *v : null_value();
  }
  const JsonValue& operator[](size_t i) const { return i < items.size() ? items[i] : null_value(); }
  size_t size() const { return kind == Object ? members.size() : items.size(); }
  // Drops any fraction. A missing field gives 0, so use has() where absent and zero must differ.
  int as_int() const { return static_cast<int>(number); }

 private:
  const JsonValue* find(const std::string& key) const {
    // With duplicate keys the first one wins.
    for (const auto& [name, value] : members)
      if (name == key) return &value;
    return nullptr;
  }
  static const JsonValue& null_value() {
    static const JsonValue null;
    return null;
  }
};

class JsonReader {
 public:
  // Keeps a reference, so the text must outlive the reader.
  explicit JsonReader(const std::string& text) : s_(text) {}
  JsonValue document() {
    JsonValue v = value();
    space();
    if (i_ != s_.size()) fail("trailing text");
    return v;
  }

 private:
  [[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string("bad JSON (") + what + ") at " + std::to_string(i_) +
                             ": " + s_);
  }
  void space() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r' || s_[i_] == '\n'))
      ++i_;
  }
  // Skips whitespace even when the character does not match, so it fits only between tokens;
  // string_body() reads s_ directly to keep the spaces in a string.
  bool take(char c) {
    space();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  bool word(const char* w) {
    const std::string sw(w);
    if (s_.compare(i_, sw.size(), sw) != 0) return false;
    i_ += sw.size();
    return true;
  }
  std::string string_body() {
    std::string out;
    while (i_ < s_.size() && s_[i_] != '"') {
      if (s_[i_] == '\\') {
        if (++i_ >= s_.size()) fail("escape");
        const char e = s_[i_];
        out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
      } else {
        out += s_[i_];
      }
      ++i_;
    }
    if (i_ >= s_.size()) fail("unterminated string");
    ++i_;
    return out;
  }
  JsonValue value() {
    space();
    JsonValue v;
    if (i_ >= s_.size()) fail("end of text");
    if (take('{')) {
      v.kind = JsonValue::Object;
      if (take('}')) return v;
      do {
        if (!take('"')) fail("key");
        std::string key = string_body();
        if (!take(':')) fail("colon");
        v.members.emplace_back(std::move(key), value());
      } while (take(','));
      if (!take('}')) fail("object end");
    } else if (take('[')) {
      v.kind = JsonValue::Array;
      if (take(']')) return v;
      do v.items.push_back(value());
      while (take(','));
      if (!take(']')) fail("array end");
    } else if (take('"')) {
      v.kind = JsonValue::String;
      v.text = string_body();
    } else if (word("null")) {
      v.kind = JsonValue::Null;
    } else if (word("true") || word("false")) {
      v.kind = JsonValue::Bool;
      // The position is just past the word, so the letter before the final e tells them apart: u
      // in "true", s in "false".
      v.boolean = s_[i_ - 1] == 'e' && s_[i_ - 2] == 'u';
    } else {
      const char* start = s_.c_str() + i_;
      char* end = nullptr;
      v.number = strtod(start, &end);
      if (end == start) fail("value");
      v.kind = JsonValue::Number;
      // Moves past just what strtod used: for "12,5" that is 2 characters, and the comma is left
      // for the caller's take().
      i_ += static_cast<size_t>(end - start);
    }
    return v;
  }

  const std::string& s_;
  size_t i_ = 0;
};

inline JsonValue parse_json(const std::string& text) {
  return JsonReader(text).document();
}

// Every line of a dump that holds an object.
inline std::vector<JsonValue> parse_dump_lines(const std::string& text) {
  std::vector<JsonValue> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (!line.empty() && line[0] == '{') out.push_back(parse_json(line));
    // Also ends the loop when the last line has no newline: for "{}\n{}" (5 characters) start goes
    // 0, 3, 6.
    start = end + 1;
  }
  return out;
}
