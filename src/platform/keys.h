#pragma once
// Keys as the keyboard reading delivers them: control codes for the special keys, every other key as
// its character (one or two CP932 bytes, held here as UTF-8).
#include <string>

namespace sora::platform::key {
constexpr char kBackspace = 8;
constexpr char kHome = 11;
constexpr char kShiftHome = 12;
constexpr char kEnter = 13;
constexpr char kInsert = 18;
constexpr char kPageUp = 19;
constexpr char kPageDown = 20;
constexpr char kEnd = 21;
constexpr char kEsc = 27;
constexpr char kRight = 28;
constexpr char kLeft = 29;
constexpr char kUp = 30;
constexpr char kDown = 31;
constexpr char kDelete = 127;

inline std::string str(char code) { return std::string(1, code); }
inline const std::string kEnterStr = str(kEnter);
inline const std::string kEscStr = str(kEsc);
}  // namespace sora::platform::key
