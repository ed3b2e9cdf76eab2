#pragma once
// Test parameters printed as a reader would name them: texts with their control keys spelt out, so
// that no raw bytes stand in a test's name or its failure message.
#include <ostream>
#include <string>
#include <string_view>

namespace sora::test {

// Control characters become \r, \n, \b, \t, Esc or \xNN.
inline std::string readable(std::string_view text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case 0x1b: out += "Esc"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          out += "\\x";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += ch;
        }
    }
  }
  return "\"" + out + "\"";
}

}  // namespace sora::test
