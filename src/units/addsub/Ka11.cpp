// たしざん (1): sums up to ten, told with umbrellas to count, as plain sums, on the race track and in
// the timed run.
#include "units/addsub/Ka11.h"

#include <array>
#include <string>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/zu_icons.h"
#include "units/registry.h"

namespace sora::units {

using platform::pf;
using namespace addsub;
using kit::drawIcon;

namespace ka11 {

// From question 10 on the index is the remainder by 10 plus one, so it stays within 1..10: 10
// gives 1, 11 gives 2, 19 gives 10 and 20 gives 1 again. Index 10 is therefore first reached at
// question 19.
int orderIndex(int q) { return q <= 9 ? q : int(rt::imod(q, 10)) + 1; }

TenOperands question(int E, int L, int q, const Order& B, const Order& C) {
  return tenOperandsAt(E, L, orderIndex(q), B, C);
}

namespace {

// The question of each picture story (captions 1 to 4) and the word between its two groups.
struct Story {
  const char* question;
  const char* connector;
};
// In the order of the menu's first four captions, because drawStory looks an entry up by caption
// minus one.
constexpr std::array<Story, 4> kStories = {{{"みんなで いくつ ？", "と"},
                                            {"あわせて いくつ ？", "と"},
                                            {"たして いくつ ？", "＋"},
                                            {"ふえると いくつ ？", "に"}}};

constexpr int kObjectTop = 200;

const kit::TrackLook kTrack = {.startTop = 338, .startSize = 68, .left = 20, .length = 480, .top = 338,
                          .size = 68, .sourceSize = 34, .clearsStrip = false,
                          .pole = platform::rectByCorners(560, 350, 562, 400),
                          .flag = platform::rectByCorners(562, 352, 574, 364)};

// The first group are blue umbrellas, the second red ones; on the track both are balls.
void firstGroupObject(int d) { drawIcon(0, 11, 40 + 48 * d, kObjectTop); }
// Takes a pixel position, not a place in the group as firstGroupObject does, since closeUpGroups
// puts one umbrella off the regular 48-pixel grid.
void secondGroupObjectAt(int x) { drawIcon(1, 11, x, kObjectTop); }

class Run : public TenDrill {
  // The qualifier is needed: a bare orderIndex(q) would find this member and call itself without
  // end.
  int orderIndex(int q) const override { return ka11::orderIndex(q); }
  int ordersAtEleven() const override { return 10; }
  int answerOf(const TenOperands& ops) const override { return ops.total; }

  // Valid for captions 1 to 4 only; any other caption would index past the end of kStories.
  void drawStory() override {
    clearQuestionArea(400);
    frame(8, 330);
    auto& s = pf().screen();
    s.locate(6, 3);
    s.print(kStories[size_t(caption() - 1)].question);
    drawUmbrellas(kStories[size_t(caption() - 1)].connector);
  }

  void drawPlain() override {
    // On the track the clearing stops at 330, above the strip that starts at 338, so a new
    // question leaves the track standing.
    clearQuestionArea(onTrack() ? 330 : 400);
    frame(8, 330);
    drawSentence(part(), " ＋ ", second());
  }

  void drawObjects() override {
    if (onTrack())
      drawBalls();
    else
      drawUmbrellas("＋");
    pf().wait(40);
  }

  // The two groups close up to one row; the second try numbers the places of the marks.
  void illustrate(double, bool first) override {
    auto& v = shared::vars();
    if (first) closeUpGroups();
    pf().screen().color(int(v.SYMBOL_COLOR));
    // The number row comes only while the miss count is exactly 1, and not for E 1 or 3 or at
    // level 4. The symbol colour is set either way.
    const bool helps = E() != 1 && E() != 3 && L() != 4;
    if (helps && v.MISS_COUNT == 1) drawNumberRow();
  }

  // A triangle for each counted object.
  void countTyped(double typed) override {
    pf().screen().color(int(shared::vars().SYMBOL_COLOR));
    drawTriangles(typed, 12);
  }

  QRect timedGridArea() const override { return platform::rectByCorners(0, 34, 638, 478); }

  int drawTimedQuestion(const TimedPair& pair, int column, int row) override {
    auto& s = pf().screen();
    s.locate(column, row);
    s.printUsing("##  ##=", {double(pair.first), double(pair.second)});
    // The format leaves two blank cells after the first number. At 16 pixels a cell they span 32
    // to 64, so 48 centres the plus sign between the numbers.
    drawPlusSign(16 * column + 48, 33 * row + 16);
    return pair.first + pair.second;
  }

  void pauseAfterQuestion() override {
    shared::TIMER0(3);
    kit::eraseMessageArea();
  }
  bool pausesOnTrack() const override { return false; }
  kit::TrackLook trackLook() const override { return kTrack; }

  int part() const { return ops().part; }
  // Derived from the total, so the two groups always add up to the answer: total 7 with part 5
  // leaves 2.
  int second() const { return ops().total - ops().part; }
  bool onTrack() const { return E() <= 2; }

  void clearQuestionArea(int bottom) const {
    pf().screen().box(0, 0, 638, bottom, 0, platform::kSameAsEdge);
  }

  // The second group starts 32 pixels further right than an unbroken row would, which makes room
  // for the connector. With 5 and 2, the first group ends at x 280, the connector stands at text
  // column 20 (x 320) and the second group at 360 and 408.
  void drawUmbrellas(const char* connector) const {
    for (int d = 1; d <= part(); ++d) firstGroupObject(d);
    auto& s = pf().screen();
    s.locate(5 + 3 * part(), 6);
    s.print(connector);
    for (int d = 1; d <= second(); ++d) secondGroupObjectAt(72 + 48 * (part() + d));
  }

  void drawBalls() const {
    for (int d = 1; d <= part(); ++d) drawBall(50 + 48 * d, 216, 11, 3);
    for (int d = 1; d <= second(); ++d) drawBall(98 + 48 * (part() + d), 216, 7, 5);
    auto& s = pf().screen();
    s.locate(5 + 3 * part(), 6);
    s.print("＋");
  }

  // The last object of the second group moves over the connector word.
  void closeUpGroups() const {
    pf().screen().boxBy(72 + 48 * ops().total, kObjectTop, 48, 40, 0, platform::kSameAsEdge);
    if (onTrack())
      drawBall(98 + 48 * part(), 216, 7, 5);
    else
      secondGroupObjectAt(80 + 48 * part());
  }
};

}  // namespace
}  // namespace ka11

const UnitInfo KA11_INFO = {
    .code = "KA11",
    .slot = 6,
    .title = "    たしざん (1)",
    .captions = {"[1] み ん な で   ------", "[2] あ わ せ て   ------",
                 "[3] た  し   て   ------", "[4] ふ え る と   ------",
                 "[5] ５ ＋ ２ ＝   ------", "[6] ６ ＋ ３ ＝   ------",
                 "[7] れんしゅう(1) ------", "[8] れんしゅう(2) ------"},
    .mode = "33",
    .helpTopic = "たしざん (1)"};

void KA11T() { describe(KA11_INFO); }

// Each start builds a fresh Run, so nothing held in the object carries over to the next start.
void KA11M() { ka11::Run().run(); }

}  // namespace sora::units
