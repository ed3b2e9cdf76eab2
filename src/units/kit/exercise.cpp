#include "units/kit/exercise.h"

#include "runtime/number.h"

namespace sora::units::kit {

Exercise exerciseOf(int number) {
  Exercise e;
  e.number = number;
  e.index = 8 - int(rt::idiv(number - 1, 4));
  e.caption = 9 - e.index;
  e.level = int(rt::imod(number, 4));
  if (e.level == 0) e.level = 4;
  return e;
}

// A last field cut short after one character is read as far as it goes, as a string's middle is
// taken: a table of 63 characters ending in "6" gives 6 for its field 32.
int countField(std::string_view counts, int exercise) {
  const size_t at = size_t(2 * exercise - 2);
  if (exercise < 1 || at >= counts.size()) return 0;
  return int(rt::val(counts.substr(at, 2)));
}

}  // namespace sora::units::kit
