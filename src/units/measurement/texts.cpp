#include "units/measurement/texts.h"

#include "platform/platform.h"

namespace sora::units::measurement {

void printHere(int col, int row, const std::string& text) {
  auto& s = platform::pf().screen();
  s.locate(col, row);
  s.print(text);
}

}  // namespace sora::units::measurement
