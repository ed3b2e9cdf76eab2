/*
 * Prints text and draws signs behind it, so call order decides the layout.
 */
#include "units/measurement/texts.h"

#include "platform/platform.h"
#include "shared/drill.h"

namespace sora::units::measurement {

void printHere(int col, int row, const std::string& text) {
  auto& s = platform::pf().screen();
  s.locate(col, row);
  s.print(text);
}

void signHere(void (*symbol)()) {
  // The symbol takes no position argument, so PT0 must run first.
  shared::PT0();
  symbol();
}

}  // namespace sora::units::measurement
