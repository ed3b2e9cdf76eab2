#include "units/addsub/written_common.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"

namespace sora::units::addsub {

using platform::pf;

namespace {

// The answer is given up after the third miss of its question.
constexpr int kTriesAllowed = 2;

// An empty part of a line leaves the screen untouched.
void printPart(const std::string& text) {
  if (!text.empty()) pf().screen().print(text);
}

}  // namespace

Exercise exerciseOf(int number) {
  Exercise e;
  e.number = number;
  e.index = 8 - int(rt::idiv(number - 1, 4));
  e.caption = 9 - e.index;
  e.level = number % 4 == 0 ? 4 : number % 4;
  return e;
}

int countField(std::string_view counts, int exercise) {
  const size_t at = size_t(2 * exercise - 2);
  if (exercise < 1 || at + 2 > counts.size()) return 0;
  return int(rt::val(counts.substr(at, 2)));
}

TwoDigitSum twoDigitSum(bool carrying, int A, int B, int C) {
  TwoDigitSum d;
  if (carrying) {
    d.a0 = A;
    d.b0 = 9 - B % d.a0;
    d.b1 = (C + A) % 7 + 1;
    d.a1 = C % (8 - d.b1) + 1;
  } else {
    d.b0 = A;
    d.b1 = B % 8 + 1;
    d.a0 = (C + A) % (10 - d.b0);
    d.a1 = C % (9 - d.b1) + 1;
  }
  return d;
}

void describeUnit(const UnitDescription& unit) {
  auto& v = shared::vars();
  v.UNIT_TITLE = unit.title;
  v.UNIT_CODE = unit.code;
  for (int i = 0; i < 8; ++i) v.CAPTION[size_t(i) + 1] = unit.captions[i];
  v.UNIT_MODE = unit.mode;
  v.HELP_TOPIC = unit.helpTopic;
}

void printAt(int col, int row, int color, const std::string& text) {
  auto& s = pf().screen();
  s.locate(col, row);
  s.color(color);
  s.print(text);
}

void printAt(int col, int row, int color, const std::string& text, int background) {
  pf().screen().color(color, background);
  printAt(col, row, color, text);
}

void clearCells(int col, int row, int cells) {
  pf().screen().locate(col, row);
  shared::BOX0(cells, 0);
}

void fillBlack(int x1, int y1, int x2, int y2) {
  pf().screen().box(x1, y1, x2, y2, 0, platform::kSameAsEdge);
}

int tryFrameColor() { return int(2 * shared::vars().SYMBOL_COLOR + 1); }

void newQuestionScreen(int index, int level, int number, int count) {
  fillBlack(0, 0, 639, 479);
  shared::NO0(index, level, number, count);
}

void drawQuestionRules(int width) {
  const std::string rule(size_t(width), '=');
  printAt(2, 1, 7, rule);
  printAt(2, 3, 7, rule);
}

std::string halfWidthSign(const std::string& sign) { return sign == "－" ? "-" : "+"; }

void writeOnesSum(int col, int row, int first, const std::string& sign, int second) {
  auto& s = pf().screen();
  s.locate(col, row);
  s.color(4);
  s.printNumber(float(first));
  s.color(5);
  s.print(sign);
  s.printNumber(float(second));
}

void writeWorkingLine(int col, int row, const WorkingLine& line) {
  auto& s = pf().screen();
  s.locate(col, row);
  s.color(4);
  printPart(line.first);
  s.color(5);
  printPart(line.second);
  s.color(6);
  printPart(line.one);
  if (line.equals.empty()) return;
  s.color(7);
  s.print(line.equals);
}

Try takeTry(const std::string& answer, const std::function<bool()>& read) {
  auto& v = shared::vars();
  if (v.MISS_COUNT > kTriesAllowed) {
    shared::X0LMT(answer);
    return {TryEnd::GivenUp};
  }
  shared::CLE0();
  pf().screen().color(int(v.SYMBOL_COLOR));
  if (!read()) {
    v.NEXT_ACTION = rt::kEsc;
    return {TryEnd::BrokenOff};
  }
  return {TryEnd::Typed, typedNumber()};
}

Outcome outcomeOf(const Try& endedTry) {
  return endedTry.end == TryEnd::GivenUp ? Outcome::GivenUp : Outcome::BrokenOff;
}

bool readCell(int col, int row) {
  shared::IN0SZ(col, row, "");
  return shared::vars().ANSWER != rt::kEsc;
}

int typedNumber() { return int(rt::val(shared::vars().ANSWER)); }

}  // namespace sora::units::addsub
