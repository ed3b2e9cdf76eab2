#pragma once
// What the answer fields share about keys (internal to the shared routines).
#include <string>

#include "shared/fields.h"

namespace sora::shared::fieldkeys {

constexpr int kEnter = 13;
constexpr int kEsc = 27;

// The key's character code: its byte for a single-byte key, its two-byte code for a double-byte one.
int code(const std::string& key);
bool isDoubleByte(const std::string& key);

// The first key that arrives, calling the timer display after each look at the keyboard when asked:
// one look at once, then sleeps until a key or the timer display's next second.
std::string pollKey(bool withTimerDisplay);

// Full-width form of a key the fields accept.
std::string fullWidth(const std::string& key);

// A colour 0 strip that removes the cursor's underline.
void removeUnderline(int x, int y, int w, int h);

// showInField() for the fields of each source: the lines, the columns, the one-key fields.
bool showInLine(const FieldPlace& place, const std::string& text);
bool showInColumn(const FieldPlace& place, const std::string& text);
bool showInKey(const FieldPlace& place, const std::string& text);

}  // namespace sora::shared::fieldkeys
