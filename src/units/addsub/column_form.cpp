#include "units/addsub/column_form.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/addsub/written_common.h"
#include "units/kit/click_sound.h"
#include "units/kit/erase.h"

namespace sora::units::addsub {

using platform::kNoFill;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;

namespace {

constexpr double kCounterAspect = 1.2;
constexpr int kCounterRadius = 14;
constexpr int kPieceRowY = 360;  // the top of the ten blocks in a sum's row

// A box filled with colour 0, by a corner and its extent.
void blackBox(int x, int y, int dx, int dy) { pf().screen().boxBy(x, y, dx, dy, 0, kSameAsEdge); }

// Text of the column form, over cells cleared first where the form asks for it.
void writeFormText(int col, int row, int color, const std::string& text, bool clearFirst, int cells) {
  if (clearFirst) kit::eraseCells(col, row, cells);
  kit::printAt(col, row, color, text);
}

// Slot i (from 1) of a sum's row begins at this x.
int slotX(int i, int shift) { return 14 + 34 * (i - 1) + shift; }

// Counter i of the first ten leaves its place and lands on the pile, 6 pixels above the last one.
void moveCounterToPile(int i, int shift) {
  auto& s = pf().screen();
  blackBox(34 * i - 18 + shift, 360, 30, 36);
  s.disc(240, 301 - 6 * i, kCounterRadius, 0, kSameAsEdge, kCounterAspect);
  s.disc(240, 300 - 6 * i, kCounterRadius, 13, kSameAsEdge, kCounterAspect);
  s.graphicText(232, 284 - 6 * i, "1", 1);
  kit::playClick(7, 8);
}

}  // namespace

void writeQuestionAndOnes(const ColumnForm& form, int row, int first, int second, int onesFirst,
                          int onesSecond) {
  writeFormText(2, row, 4, rt::formatUsing(" ## ", {double(first)}), form.clearFirst, 4);
  writeFormText(6, row, 5, rt::formatUsing(form.sign + " ## ", {double(second)}), form.clearFirst, 7);
  writeFormText(18, 1, 7, "一のくらいのけいさん", form.clearFirst, 14);
  if (form.clearFirst) kit::eraseCells(17, 2, 14);
  writeOnesSum(17, 2, onesFirst, halfWidthSign(form.sign), onesSecond);
}

void writeWhole(int row, int first, const std::string& sign, int second, int result) {
  const std::string mask = "  ## " + sign + " ## = ## ";
  kit::printAt(1, row, 7, rt::formatUsing(mask, {double(first), double(second), double(result)}));
}

void writeCheckHeading(const ColumnForm& form, int first, int second, int result) {
  if (form.clearFirst) kit::eraseCells(1, 1, 14);
  writeWhole(1, first, form.sign, second, result);
  writeFormText(2, 2, 6, "    ↓     ", form.clearFirst, 14);
  writeFormText(18, 7, 6, "たしざんで たしかめ", form.clearFirst, 14);
}

void drawCounter(int x, int y, int color) {
  auto& s = pf().screen();
  s.disc(x, y, kCounterRadius, color, kSameAsEdge, kCounterAspect);
  s.graphicText(x - 8, y - 17, "1", 3);
}

void drawTenBlock(int x, int y, int color, int labelDx) {
  auto& s = pf().screen();
  s.boxBy(x, y, 30, 36, color, kSameAsEdge);
  s.graphicText(x + labelDx, y, "10", 3);
}

void drawOnesCounters(int first, int second, int shift) {
  kit::eraseBox(0, 340, 639, 448);
  for (int i = 1; i <= first; ++i) drawCounter(34 * i - 2 + shift, 377, 9);
  for (int i = first + 1; i <= first + second; ++i) drawCounter(34 * i - 2 + shift, 377, 11);
}

void drawTenBlocks(int first, int second, bool carried, int shift, int labelDx) {
  for (int i = 1; i <= first; ++i) drawTenBlock(slotX(i, shift), kPieceRowY, 9, labelDx);
  for (int i = first + 1; i <= first + second; ++i) drawTenBlock(slotX(i, shift), kPieceRowY, 11, labelDx);
  if (carried) drawTenBlock(slotX(first + second + 1, shift), kPieceRowY, 13, labelDx);
}

void drawSmallOne(int x) { pf().screen().polyline({{x, 146}, {x + 4, 142}, {x + 4, 160}}, 13); }

void runCarryAnimation(const CarryAnimation& animation) {
  auto& s = pf().screen();
  const int shift = animation.shift;
  kit::printAt(18, 3, 7, "十に一くりあがって");
  // The program folder's click, else (for KA21) the records folder's.
  kit::openClick(animation.clickFromRecordsFolder);
  for (int i = 1; i <= 10; ++i) moveCounterToPile(i, shift);
  pf().wait(40);
  kit::closeClick();
  // The dotted ten-frame becomes a solid empty frame, and the pile a ten block inside it.
  blackBox(14 + shift, 355, 340, 42);
  s.boxBy(14 + shift, 355, 340, 43, 0, kNoFill);
  s.boxBy(14 + shift, 355, 340, 43, 13, kNoFill, LineStyle::Solid);
  kit::eraseBox(226, 222, 258, 312);
  drawTenBlock(174 + shift, kPieceRowY, 13, -1);
  drawSmallOne(kCarryMarkX);
  pf().beep();
  pf().wait(50);
}

}  // namespace sora::units::addsub
