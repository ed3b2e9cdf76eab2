// ひきざん (1): differences within ten, told with fruit that is eaten, given away and taken, as plain
// differences, on the race track and in the timed run.
#include "units/addsub/Gen11.h"

#include <array>
#include <string>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/zu_icons.h"
#include "units/registry.h"

namespace sora::units {

using platform::pf;
using namespace addsub;
using kit::drawIcon;

namespace gen11 {

int orderIndex(int q) { return q <= 10 ? q : int(rt::imod(q, 9)) + 1; }

TenOperands question(int E, int L, int q, const Order& B, const Order& C) {
  return tenOperandsAt(E, L, orderIndex(q), B, C);
}

namespace {

constexpr std::array<const char*, 4> kStoryQuestions = {
    "のこりは いくつ ？", "あげると いくつ ？", "とると いくつ ？", "ちがいは いくつ ？"};

constexpr int kObjectTop = 200;
constexpr int kGivenAwayTop = 140;

const kit::TrackLook kTrack = {.startTop = 340, .startSize = 68, .left = 40, .length = 480, .top = 340,
                          .size = 68, .sourceSize = 34, .clearsStrip = false,
                          .pole = platform::rectByCorners(560, 360, 562, 410),
                          .flag = platform::rectByCorners(562, 362, 574, 374)};

std::string fullWidthNumber(int n) { return rt::toFullWidth(std::to_string(n)); }

class Run : public TenDrill {
  int orderIndex(int q) const override { return gen11::orderIndex(q); }
  int ordersAtEleven() const override { return 9; }
  int answerOf(const TenOperands& ops) const override { return ops.total - ops.part; }

  void drawStory() override {
    clearQuestionArea();
    frame(4, 330);
    auto& s = pf().screen();
    s.locate(6, 3);
    s.print(kStoryQuestions[size_t(caption() - 1)]);
    switch (caption()) {
      case 1: eatScene(); break;
      case 2: giveAwayScene(); break;
      case 3: takeAwayScene(); break;
      default: comparisonScene(); break;
    }
  }

  void drawPlain() override {
    clearQuestionArea();
    frame(4, 330);
    drawSentence(total(), " － ", taken());
  }

  void drawObjects() override {
    if (E() <= 2) {
      for (int d = 1; d <= total(); ++d) drawBall(50 + 48 * d, 218, 11, 3);
    } else {
      drawFruit(total(), kObjectTop);
    }
    pf().wait(10);
    strikeOutTaken();
  }

  // The second try numbers the places of the marks under the row, unless the marks would run past
  // the twelfth; caption 4 numbers each mark itself.
  void illustrate(double typed, bool) override {
    pf().screen().color(int(shared::vars().SYMBOL_COLOR));
    const bool helps = caption() != 4 && E() != 1 && E() != 3 && L() != 4;
    if (helps && typed < 12 && shared::vars().MISS_COUNT == 1) drawNumberRow();
  }

  void countTyped(double typed) override {
    pf().screen().color(int(shared::vars().SYMBOL_COLOR));
    if (caption() == 4)
      countBesideLowerRow(typed);
    else
      drawTriangles(typed, 12);
  }

  QRect timedGridArea() const override { return platform::rectByCorners(0, 33, 638, 478); }

  int drawTimedQuestion(const TimedPair& pair, int column, int row) override {
    auto& s = pf().screen();
    s.locate(column, row);
    s.printUsing("## ##=", {double(pair.first + pair.second), double(pair.second)});
    drawMinusSign(16 * column + 48, 33 * row + 16, 6, 1);
    return pair.first;
  }

  void pauseAfterQuestion() override {
    pf().wait(30);
    kit::eraseMessageArea();
  }
  bool pausesOnTrack() const override { return true; }
  kit::TrackLook trackLook() const override { return kTrack; }

  int total() const { return ops().total; }
  int taken() const { return ops().part; }
  int left() const { return ops().total - ops().part; }
  // One fruit per level: apple, orange, banana, watermelon.
  int fruit() const { return L() + 1; }

  void clearQuestionArea() const { pf().screen().box(0, 0, 638, 330, 0, platform::kSameAsEdge); }

  void drawFruit(int count, int top) const {
    for (int d = 1; d <= count; ++d) drawIcon(0, fruit(), 30 + 48 * d, top);
  }

  // Ten lines over the last `taken` objects.
  void strikeOutTaken() const {
    auto& s = pf().screen();
    const int x = 74 + 48 * left();
    for (int e = 0; e <= 9; ++e) s.line(x, 200 + 4 * e, x + 48 * taken(), 200 + 4 * e, 14);
  }

  void eatScene() const {
    drawFruit(total(), kObjectTop);
    pf().beep();
    strikeOutTaken();
  }

  void drawBasket() const {
    drawFruit(total(), kObjectTop);
    pf().screen().boxBy(60, 184, 48 * (total() + 1) - 16, 68, 14);
  }

  // The fruit that is given away or taken is cleared from its left edge, so none of it stays behind.
  void giveAwayScene() const {
    drawBasket();
    shared::TIMER0(5);
    pf().screen().box(78 + 48 * left(), 200, 80 + 48 * total(), 240, 0, platform::kSameAsEdge);
    for (int d = left() + 1; d <= total(); ++d) drawIcon(0, fruit(), 30 + 48 * d, kGivenAwayTop);
    shared::PI0();
  }

  void takeAwayScene() const {
    drawBasket();
    shared::TIMER0(2);
    for (int d = left() + 1; d <= total(); ++d) {
      pf().screen().boxBy(30 + 48 * d, kObjectTop, 44, 40, 0, platform::kSameAsEdge);
      drawIcon(0, fruit(), 30 + 48 * d, kGivenAwayTop);
      shared::PI0();
      pf().wait(5);
    }
  }

  // Two rows of different objects: the upper row of `total`, the lower of `taken`.
  void comparisonScene() const {
    for (int d = 1; d <= total(); ++d) drawIcon(0, 2 * L() + 1, 30 + 48 * d, 172);
    for (int d = 1; d <= taken(); ++d) drawIcon(0, 2 * L() + 2, 30 + 48 * d, 232);
  }

  // The empty places after the lower row, counted with numbers above the marks: full-width digits,
  // and from 10 on half-width ones, which keep to the two cells of their mark where a full-width 10
  // would run into the 11 beside it. The marks end with the last that stands within the frame: one
  // further would be cut by its right edge.
  void countBesideLowerRow(double typed) const {
    auto& s = pf().screen();
    for (int d = 1; d <= typed; ++d) {
      const int x = 3 * d + 3 * taken() + 2;
      if (16 * (x + 2) > kFrameRight) break;
      s.locate(x, 8);
      s.print("▲");
      s.locate(x, 7);
      s.print(d < 10 ? fullWidthNumber(d) : std::to_string(d));
      if (shared::vars().MISS_COUNT == 1) {
        s.locate(x, 9);
        s.print(fullWidthNumber(d % 10));
      }
    }
  }
};

}  // namespace
}  // namespace gen11

const UnitInfo GEN11_INFO = {
    .code = "GEN11",
    .slot = 8,
    .title = "    ひきざん (1)",
    .captions = {"[1] の こ り は  -------", "[2] あ げ る と  -------",
                 "[3] と  る   と  -------", "[4] ち が い は  -------",
                 "[5] ５ － ２ ＝  -------", "[6] ７ － ４ ＝  -------",
                 "[7] れんしゅう(1) ------", "[8] れんしゅう(2) ------"},
    .mode = "33",
    .helpTopic = "ひきざん (1)"};

void GEN11T() { describe(GEN11_INFO); }

void GEN11M() { gen11::Run().run(); }

}  // namespace sora::units
