// JYOU32 "かけ算のひっ算": a two- or three-digit number times one digit, for grade 3. Caption 1
// multiplies tens, caption 2 splits 10..19 in two parts, captions 3 and 5 reason by places (each
// place times the multiplier, then the product digit by digit) and captions 4, 6, 7 and 8 work the
// column form digit by digit, with the carries as hints at levels 1 and 2. Every question shows its
// multiplication as rows of base-ten blocks, one row for each unit of the multiplier.
#include "units/multiplication/Jyou32.h"

#include <string_view>

#include "platform/platform.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/column_form.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/multiplication/written_pictures.h"
#include "units/registry.h"

namespace sora::units {

namespace jyou32 {

using kit::Entry;
using written::ask;
using written::finish;

namespace {

// The column form: the product's row, and the columns of its ones, tens, hundreds and thousands.
constexpr int kProductRow = 8;
constexpr int kPlaceColumn[4] = {9, 7, 5, 3};
// The reasoning: the parts are typed right-aligned at this column, the product's digits one key
// each from it leftwards.
constexpr int kPartColumn = 15;

int totalRow(int caption) { return caption == 5 ? 11 : 10; }

// The product digit by digit in the total row, from step `first` on: the ones, the tens, then the
// hundreds and thousands where the product has them.
void planTotal(written::Plan& steps, int first, int32_t p, int row, int afterOnes) {
  steps.push_back(ask(first, p % 10, {Entry::HalfKey, kPartColumn, row}, afterOnes));
  steps.push_back(ask(4, kit::digitAt(p, 1), {Entry::HalfKey, kPartColumn - 1, row}, 5));
  if (p < 100) {
    steps.push_back(finish(5));
    return;
  }
  steps.push_back(ask(5, kit::digitAt(p, 2), {Entry::HalfKey, kPartColumn - 2, row}, 6));
  if (p < 1000) {
    steps.push_back(finish(6));
    return;
  }
  steps.push_back(ask(6, kit::digitAt(p, 3), {Entry::HalfKey, kPartColumn - 3, row}, 0));
}

}  // namespace

Form formOf(int caption) {
  switch (caption) {
    case 1: return Form::Tens;
    case 2: return Form::Split;
    case 3:
    case 5: return Form::Reasoning;
    default: return Form::Column;
  }
}

Question pickQuestion(int caption, int level, int q, const Orders& A, const Orders& B, const Orders& C) {
  Question x;
  const size_t at = size_t(q), next = size_t(q + 1);
  switch (formOf(caption)) {
    case Form::Tens:
      x.b = B[at];
      x.m = (x.b + A[at]) % 8 + 2;
      return x;
    case Form::Split:
      x.b = 1;
      x.c = C[next];
      x.m = (1 + A[next]) % 8 + 2;
      return x;
    case Form::Reasoning:
      if (caption == 3) {
        x.b = B[next];
        x.c = C[next];
      } else {
        x.a = A[at];
        x.b = B[at];
        x.c = C[at];
      }
      break;
    case Form::Column:
      x.a = caption == 4 ? 0 : A[next];
      x.b = B[next];
      x.c = C[next];
      if (caption == 7) (level <= 2 ? x.c : x.b) = 0;
      if (caption == 8) {
        const int s = (A[next] + x.b + x.c) % 4;
        if (s == 1 || s == 3) x.c = 0;
        if (s == 2 || s == 3) x.b = 0;
      }
      break;
  }
  x.m = (x.a + x.b + x.c) % 8 + 2;
  return x;
}

Split splitOf(int level, int32_t multiplicand) {
  if (level <= 2) {
    const int first = int(multiplicand / 2 + 1);
    return {first, int(multiplicand) - first, true};
  }
  return {int(multiplicand) - 10, 10, false};
}

written::Plan plan(int caption, int level, const Question& q) {
  written::Plan steps;
  const int32_t p = q.product();
  const bool hints = level <= 2;
  const auto hint = [hints](int32_t carry) { return hints ? carry : written::kNone; };
  switch (formOf(caption)) {
    case Form::Tens:
      steps.push_back(ask(0, p, {Entry::Line, 16, 2, 3}, 0));
      break;
    case Form::Split: {
      const Split split = splitOf(level, q.multiplicand());
      steps.push_back(ask(0, split.hidden(), {Entry::HalfKey, 5, split.secondHidden ? 8 : 6}, 1));
      planTotal(steps, 1, p, 10, 4);
      break;
    }
    case Form::Reasoning: {
      steps.push_back(ask(0, q.c * q.m, {Entry::Pushed, kPartColumn, 5, 2}, 1));
      steps.push_back(ask(1, 10 * q.b * q.m, {Entry::Pushed, kPartColumn, 7, 3}, caption == 5 ? 2 : 3));
      if (caption == 5) steps.push_back(ask(2, 100 * q.a * q.m, {Entry::Pushed, kPartColumn, 9, 4}, 3));
      planTotal(steps, 3, p, totalRow(caption), 4);
      break;
    }
    case Form::Column: {
      const auto at = [](int place) { return kit::EntryField{Entry::FullKey, kPlaceColumn[place], kProductRow}; };
      steps.push_back(ask(0, p % 10, at(0), 1));
      steps.push_back(ask(1, kit::digitAt(p, 1), at(1), 2, hint(q.c * q.m / 10)));
      if (p < 100) {
        steps.push_back(finish(2));
        break;
      }
      steps.push_back(ask(2, kit::digitAt(p, 2), at(2), 3, hint((10 * q.b + q.c) * q.m / 100)));
      if (p < 1000) {
        steps.push_back(finish(3));
        break;
      }
      steps.push_back(ask(3, kit::digitAt(p, 3), at(3), 0, hint(p / 1000)));
      break;
    }
  }
  return steps;
}

namespace {

using platform::LineStyle;
using platform::pf;

class Run : public written::StepRun {
public:
  Run() : StepRun({.firstStep = 0, .steps = 7, .pauseAfterRight = true}) {}

private:
  Question q_;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }

  void setUp() override {
    keepHintModeThatStands();
    setUpSteps(questionCount(exercise().number));
    kit::eraseBox(0, 0, 639, 469);
  }

  written::Plan newQuestion() override {
    const auto& v = shared::vars();
    q_ = pickQuestion(caption(), level(), number(), v.ORDER_A, v.ORDER_B, v.ORDER_C);
    return jyou32::plan(caption(), level(), q_);
  }

  void startStep(int) override {
    kit::eraseCells(20, 0, 20);
    header();
  }

  void show(int s) override {
    switch (formOf(caption())) {
      case Form::Tens: showTens(); break;
      case Form::Split: showSplit(s); break;
      case Form::Reasoning: showReasoning(s); break;
      case Form::Column: showColumn(s); break;
    }
  }

  // --- What every form begins with.

  void newScreen(int col, std::string_view mask) {
    StepRun::newScreen();
    auto& s = pf().screen();
    s.color(7);
    s.locate(col, 2);
    s.printUsing(mask, {double(q_.multiplicand()), double(q_.m)});
  }

  void blocks(int x0) const { written::drawBlockRows(q_.a, q_.b, q_.c, q_.m, x0); }

  // A prompt for the place asked next, over the one before.
  static void placePrompt(int col, int row, std::string_view text) {
    kit::eraseCells(col, row, 8);
    kit::printAt(col, row, 7, std::string(text));
  }

  // A carry hint of the column form, its digit in the column of the place it goes to.
  void hintAt(int col, int s) const {
    const int32_t carry = planned(s).carry;
    if (carry == written::kNone) return;
    auto& screen = pf().screen();
    screen.color(1);
    screen.locate(col, 9);
    screen.printNumber(float(carry));
    screen.color(7);
  }

  // --- Caption 1.

  void showTens() {
    newScreen(4, "### × # =");
    shared::WAKU0(16);
    blocks(400);
  }

  // --- Caption 2.

  void showSplit(int s) {
    if (s == 0) {
      splitQuestion();
      return;
    }
    // The product digit by digit, as the reasoning types it: step 1 is its ones.
    showTotalStep(s == 1 ? 3 : s, 10);
  }

  void splitQuestion() {
    const Split split = splitOf(level(), q_.multiplicand());
    auto& s = pf().screen();
    newScreen(2, "### × #");
    kit::printAt(3, 4, 7, "２つに分けると");
    s.color(6);
    s.locate(4, 6);
    if (split.secondHidden)
      s.printUsing("## × # = ##", {double(split.first), double(q_.m), double(split.first * q_.m)});
    else
      s.printUsing("   × # = ##", {double(q_.m), double(split.first * q_.m)});
    s.box(20, 46, 200, 114, 14, platform::kNoFill, LineStyle::Dotted);
    written::drawPath({{30, 114}, {30, 244}, {44, 244}}, 14, LineStyle::Dotted);
    written::drawPath({{44, 244}, {64, 216}}, 14, LineStyle::Dotted);
    written::drawPath({{44, 244}, {64, 272}}, 14, LineStyle::Dotted);
    s.color(6);
    s.locate(4, 8);
    if (split.secondHidden)
      s.printUsing("   × # = ##", {double(q_.m), double(split.second * q_.m)});
    else
      s.printUsing("10 × # = ##", {double(q_.m), double(split.second * q_.m)});
    if (split.secondHidden)
      written::drawSplitRows(split.first, split.second, q_.m);
    else
      blocks(300);
    s.color(6);
    if (level() == 4) {
      pf().wait(50);
      kit::eraseBox(290, 0, 639, 479);
    }
  }

  // --- Captions 3 and 5.

  void showReasoning(int s) {
    auto& screen = pf().screen();
    const int sumRow = q_.m + 4;
    switch (s) {
      case 0:
        newScreen(2, "### × #");
        blocks(300);
        screen.box(20, 46, 200, 114, 14, platform::kNoFill, LineStyle::Dotted);
        bracketTo(181);
        partLine(6, 5, q_.c);
        break;
      case 1:
        sumEntry(34, sumRow, 6, q_.c * q_.m, "");
        bracketTo(244);
        partLine(4, 7, 10 * q_.b);
        break;
      case 2:
        sumEntry(26, sumRow, 4, 10 * q_.b * q_.m, " +");
        bracketTo(kHundredsBracketY);
        partLine(5, 9, 100 * q_.a);
        break;
      case 3:
        if (caption() == 5)
          sumEntry(17, sumRow, 5, 100 * q_.a * q_.m, "+");
        else
          sumEntry(26, sumRow, 4, 10 * q_.b * q_.m, " +");
        [[fallthrough]];
      default: showTotalStep(s, totalRow(caption()));
    }
  }

  // The hundreds row's bracket turns as far below the tens row's as that one lies below the ones
  // row's.
  static constexpr int kHundredsBracketY = 244 + (244 - 181);

  static void bracketTo(int y) {
    written::drawPath({{30, 114}, {30, y}, {50, y}}, 14, LineStyle::Dotted);
  }

  // "  3×4 =" in the part's colour on its row.
  void partLine(int color, int row, int part) const {
    auto& s = pf().screen();
    s.color(color);
    s.locate(3, row);
    s.printUsing("###×# =", {double(part), double(q_.m)});
  }

  // The part just found, added to the sum line below the blocks.
  static void sumEntry(int col, int row, int color, int32_t part, std::string_view plus) {
    auto& s = pf().screen();
    s.color(color);
    s.locate(col, row);
    s.printNumber(float(part));
    s.color(7);
    s.print(plus);
  }

  // Steps 3 to 6 of the reasoning: the product digit by digit in the total row.
  void showTotalStep(int s, int row) {
    switch (s) {
      case 3:
        pf().screen().line(40, row == 10 ? 308 : 340, 264, row == 10 ? 308 : 340, 14);
        placePrompt(1, row, "一の位は");
        break;
      case 4: placePrompt(1, row, "十の位は"); break;
      case 5:
        if (q_.product() >= 100) placePrompt(1, row, "百の位は");
        break;
      case 6:
        if (q_.product() >= 1000) placePrompt(1, row, "千の位は");
        break;
      default: break;
    }
  }

  // --- Captions 4, 6, 7 and 8.

  void showColumn(int s) {
    const int32_t p = q_.product();
    switch (s) {
      case 0: columnQuestion(); break;
      case 1:
        placePrompt(3, 11, "十の位は");
        hintAt(6, 1);
        break;
      case 2:
        if (p < 100) return;
        hintAt(4, 2);
        placePrompt(3, 11, "百の位は");
        break;
      case 3:
        if (p < 1000) return;
        hintAt(2, 3);
        placePrompt(3, 11, "千の位は");
        break;
      default: break;
    }
  }

  void columnQuestion() {
    auto& s = pf().screen();
    newScreen(2, "### × #");
    s.box(16, 46, 192, 116, 14, platform::kNoFill, LineStyle::Dotted);
    blocks(300);
    s.color(7);
    if (caption() == 4) {
      s.locate(5, 5);
      s.printUsing("&    &", {kit::fullWidthText(10 * q_.b + q_.c)});
      s.locate(3, 6);
      s.printUsing("×  &  &", {kit::fullWidthText(q_.m)});
    } else {
      s.locate(3, 5);
      s.printUsing("&      &", {kit::fullWidthText(q_.multiplicand())});
      s.locate(3, 6);
      s.printUsing("×  &   &", {kit::fullWidthText(q_.m)});
    }
    s.line(50, 240, 180, 240, 15);
    kit::printAt(3, 11, 7, "一の位は");
  }
};

}  // namespace

}  // namespace jyou32

const UnitInfo JYOU32_INFO = {
    .code = "JYOU32",
    .slot = 42,
    .title = "   かけ算のひっ算",
    .captions = {"[1] ４０ × ３ ---------", "[2] １２ × ４ ---------", "[3] 23 ×3(考え方)------",
                 "[4] 23 ×3(ひっ算)------", "[5] 213×3(考え方)------", "[6] 213×3(ひっ算)------",
                 "[7] ０のある計算 -------", "[8] 練　　　　習 -------"},
    .mode = "",
    .helpTopic = "かけ算のひっ算"};

void JYOU32T() { describe(JYOU32_INFO); }

void JYOU32M() { jyou32::Run().run(); }

}  // namespace sora::units
