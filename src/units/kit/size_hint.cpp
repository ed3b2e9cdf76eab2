#include "units/kit/size_hint.h"

#include <algorithm>
#include <string>

#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"

namespace sora::units::kit {

namespace {

// Where the hint stands, and the cells erased under it: those of "大きい", or of a longer hint.
constexpr int kHintColumn = 30;
constexpr int kHintCells = 6;

std::string wordText(HintWord word) {
  switch (word) {
    case HintWord::Larger: return "大きい";
    case HintWord::Smaller: return "小さい";
    case HintWord::Again: return "もういちど";
    case HintWord::AgainInKanji: return "もう一度";
  }
  return {};
}

}  // namespace

HintWord sizeWord(double typed, double right) {
  return typed > right ? HintWord::Larger : HintWord::Smaller;
}

void markWrongWith(HintWord word, int firstMissColor) {
  auto& v = shared::vars();
  shared::BU0();
  v.MISS_COUNT += 1;
  const std::string text = wordText(word);
  eraseCells(kHintColumn, 0, std::max(kHintCells, rt::width(text)));
  printAt(kHintColumn, 0, v.MISS_COUNT == 1 ? firstMissColor : 2, text);
}

void markWrongBySize(double typed, double right, int firstMissColor) {
  markWrongWith(sizeWord(typed, right), firstMissColor);
}

}  // namespace sora::units::kit
