#include "units/kit/size_hint.h"

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"

namespace sora::units::kit {

namespace {

// Where the hint stands, and the cells erased under it: those of "大きい", or of a longer hint.
constexpr int kHintColumn = 30;
constexpr int kHintCells = 6;
// The message area that the shared mark clears and writes.
constexpr int kMessageCells = 10;

// The hint this mark wrote last: the question's miss count after it, and its cells. At the next
// miss it still stands, and a narrower hint erases all of it ("もういちど", then "小さい", would leave
// "小さいちど").
struct Written {
  float misses = -1;
  int cells = 0;
};
Written lastWritten;

// The cells of the hint a mark wrote since the answer loop last asked (takeHintCells).
int hintCells = 0;

}  // namespace

void noteHintCells(int cells) { hintCells = std::max(hintCells, cells); }

int takeHintCells() { return std::exchange(hintCells, 0); }

HintWord sizeWord(std::optional<double> typed, double right) { return sizeWord<double>(typed, right); }

std::string hintText(HintWord word) {
  switch (word) {
    case HintWord::Larger: return "大きい";
    case HintWord::Smaller: return "小さい";
    case HintWord::Again: return "もういちど";
    case HintWord::AgainInKanji: return "もう一度";
  }
  return {};
}

namespace {

// The hint in the colour of the question's miss `miss` (from 1). The question's
// misses were `before` when the hint was asked: a hint written at that count still stands.
void writeHint(HintWord word, float before, int miss, int firstMissColor, int laterMissColor = 2) {
  auto& v = shared::vars();
  const std::string text = hintText(word);
  const int standing = lastWritten.misses == before ? lastWritten.cells : 0;
  const int cells = std::max({kHintCells, rt::width(text), standing});
  eraseCells(kHintColumn, 0, cells);
  printAt(kHintColumn, 0, miss == 1 ? firstMissColor : laterMissColor, text);
  lastWritten = {v.MISS_COUNT, rt::width(text)};
  noteHintCells(cells);
}

}  // namespace

void markWrongWith(HintWord word, int firstMissColor, int laterMissColor) {
  auto& v = shared::vars();
  shared::BU0();
  const float before = v.MISS_COUNT;
  v.MISS_COUNT += 1;
  writeHint(word, before, int(v.MISS_COUNT), firstMissColor, laterMissColor);
}

void markAgainUncounted() {
  const float misses = shared::vars().MISS_COUNT;
  shared::BU0();
  writeHint(HintWord::Again, misses, int(misses) + 1, 6);
}

void markWrongBySize(std::optional<double> typed, double right, int firstMissColor) {
  markWrongWith(sizeWord(typed, right), firstMissColor);
}

void markWrongShared(std::optional<double> typed, double right) {
  if (shared::vars().HINT_MODE == 0 && sizeWord(typed, right) == HintWord::Again)
    shared::markMiss(hintText(HintWord::Again));
  else
    shared::NG0(typed.value_or(0), right);
  noteHintCells(kMessageCells);
}

}  // namespace sora::units::kit
