#pragma once
// The keys a pupil presses, as the keyboard reading delivers them, and runs of them.
#include <string>

namespace sora::test {

inline const std::string kEscKey = "\x1b";
inline const std::string kEnter = "\r";
inline const std::string kBackspace = "\b";
inline const std::string kRight = "\x1c";
inline const std::string kLeft = "\x1d";
inline const std::string kUp = "\x1e";
inline const std::string kDown = "\x1f";

// A key pressed n times.
inline std::string repeated(const std::string& key, int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += key;
  return keys;
}

// From place `from` to place `to`: one key `on` for each step on, one key `back` for each step back.
inline std::string moves(int from, int to, const std::string& on, const std::string& back) {
  return from < to ? repeated(on, to - from) : repeated(back, from - to);
}

}  // namespace sora::test
