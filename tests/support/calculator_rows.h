#pragma once
// The help rows of the calculator field, one shape for every subject whose answers it reads (the
// geometry units' areas and volumes, the ratio units' shares), so that the field is held alike
// wherever it stands.
#include <utility>
#include <vector>

#include "support/caption_rows.h"

namespace sora::test::rows {

// The calculator a try types into, at its value cell (its display's), at every try of the step that
// reads it (0: every step): its title over the display in 8, the display in 9 on its block (3, of
// which nothing shows where digits fill it), the strip of its keys under it in 2.
inline std::vector<Help> calculatorHelp(HelpCell value, int step = 0) {
  const int x = 16 * value.col, y = 33 * value.row;
  return {drawnMatching(At::EveryTry, " *\\[ +電 +卓 +\\] *", {value.col, value.row - 1}, 12, {8}, step),
          drawnMatching(At::EveryTry, " *-?[0-9]+\\.[0-9]{2}", value, 12, {9}, step),
          picture(At::EveryTry, 3, {x, y, x + 191, y + 32}, step).mayBeDrawn(),
          picture(At::EveryTry, 2, {x - 1, y + 33, x + 191, y + 66}, step)};
}
// A caption's own helps with the calculator's after them.
inline std::vector<Help> withCalculator(HelpCell value, std::vector<Help> help, int step = 0) {
  for (Help& h : calculatorHelp(value, step)) help.push_back(std::move(h));
  return help;
}

}  // namespace sora::test::rows
