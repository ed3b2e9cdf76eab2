// The unit dispatch: each code reaches exactly its own two entries, through the one table.
#include "shell/dispatch.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "runtime/failure.h"
#include "shell_test.h"
#include "support/screen.h"

namespace sora::test {
namespace {

using shell::dispatchTable;

// Every call of a test entry, as (row index, 'T' or 'M').
std::vector<std::pair<int, char>> g_calls;

template <int I>
void titleEntry() {
  g_calls.emplace_back(I, 'T');
  shared::vars().UNIT_MODE += "33";
}
template <int I>
void runEntry() {
  g_calls.emplace_back(I, 'M');
}

// Test entries for every row of the table, each knowing its own row.
class AllRegistered {
public:
  AllRegistered() { add(std::make_integer_sequence<int, shell::kUnitCodes>{}); }

private:
  template <int... I>
  void add(std::integer_sequence<int, I...>) {
    (rows_.push_back(std::make_unique<shell::ScopedUnitEntries>(dispatchTable()[I].code, &titleEntry<I>, &runEntry<I>)),
     ...);
  }
  std::vector<std::unique_ptr<shell::ScopedUnitEntries>> rows_;
};

class DispatchTest : public ShellTest {
protected:
  DispatchTest() { g_calls.clear(); }
  std::string& code = records::session().CUR_UNIT_CODE;
};

TEST_F(DispatchTest, EveryCodeCallsItsOwnEntries) {
  ASSERT_EQ(dispatchTable().size(), size_t(shell::kUnitCodes));
  AllRegistered registered;
  for (int i = 0; i < shell::kUnitCodes; ++i) {
    g_calls.clear();
    code = std::string(dispatchTable()[size_t(i)].code);
    EXPECT_TRUE(shell::unitAvailable(code));
    shell::dispatchTitle();
    shell::dispatchRun();
    EXPECT_EQ(g_calls, (std::vector<std::pair<int, char>>{{i, 'T'}, {i, 'M'}})) << code;
  }
}

TEST_F(DispatchTest, GridAndMultiplicationCodesOfDifferentListOrderReachTheirOwn) {
  AllRegistered registered;
  for (const char* c : {"M_JYOU1", "M_JYO1", "JYOU4"}) {
    g_calls.clear();
    code = c;
    shell::dispatchTitle();
    shell::dispatchRun();
    ASSERT_EQ(g_calls.size(), 2u) << c;
    EXPECT_EQ(dispatchTable()[size_t(g_calls[0].first)].code, c);
    EXPECT_EQ(dispatchTable()[size_t(g_calls[1].first)].code, c);
  }
}

TEST_F(DispatchTest, CodesAreComparedByteForByte) {
  AllRegistered registered;
  for (const char* c : {"ka11", "KA11 ", " KA11", "KA1", "", "-", "KASA2"}) {
    g_calls.clear();
    code = c;
    shared::vars().UNIT_MODE = "33";
    shell::dispatchTitle();
    shell::dispatchRun();
    EXPECT_TRUE(g_calls.empty()) << '"' << c << '"';
    EXPECT_EQ(shared::vars().UNIT_MODE, "") << "a code that matches nothing leaves no timed run";
    EXPECT_FALSE(shell::unitAvailable(c));
  }
}

TEST_F(DispatchTest, TitleDispatchClearsUnitModeBeforeTheEntry) {
  AllRegistered registered;
  shared::vars().UNIT_MODE = "33_1m";
  code = "KA11";
  shell::dispatchTitle();
  EXPECT_EQ(shared::vars().UNIT_MODE, "33");  // cleared, then the entry's own "33"
}

TEST_F(DispatchTest, RunDispatchFollowsTheCodeAtTheTimeOfTheRun) {
  AllRegistered registered;
  code = "KA11";
  shell::dispatchTitle();
  code = "GEN11";
  g_calls.clear();
  shell::dispatchRun();
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(dispatchTable()[size_t(g_calls[0].first)].code, "GEN11");
}

TEST_F(DispatchTest, ARegistrationEndsWithItsScope) {
  const shell::UnitEntries before = *shell::findUnit("SU7");
  {
    shell::ScopedUnitEntries su7("SU7", &titleEntry<0>, &runEntry<0>);
    EXPECT_TRUE(shell::unitAvailable("SU7"));
  }
  EXPECT_EQ(shell::findUnit("SU7")->title, before.title);
  EXPECT_EQ(shell::findUnit("SU7")->run, before.run);
  EXPECT_THROW(shell::ScopedUnitEntries("NOPE", &titleEntry<0>, &runEntry<0>), std::invalid_argument);
}

TEST_F(DispatchTest, AUnitWithoutItsRunEntryIsNotAvailable) {
  shell::ScopedUnitEntries titleOnly("KA12", &titleEntry<1>, nullptr);
  EXPECT_FALSE(shell::unitAvailable("KA12"));
}

// A unit that sets everything it may draw with, and stops as a run stops or fails.
void drawingRun(bool fails) {
  platform::Canvas& s = platform::pf().screen();
  s.setDrawingColor(4, 80, 255, 0);
  s.color(2, 5, 9, 0);
  s.setPenWidth(3);
  s.setLineStyle(platform::LineStyle::Dotted);
  s.setFillPattern(platform::FillPattern::Cross);
  s.setTextSize(48);
  s.setFontName(platform::kSheetFontName);
  s.locate(20, 9);
  if (fails) rt::fail(rt::err::kSubscript, "test unit");
}
void drawingRunThatEnds() { drawingRun(false); }
void drawingRunThatFails() { drawingRun(true); }

// What one unit sets to draw with never reaches the next: after its run entry, however that ended,
// the canvas draws as before it, and so do the pictures that share its drawing table.
TEST_F(DispatchTest, WhatARunSetsToDrawWithEndsWithIt) {
  platform::Canvas& s = w.screen();
  s.color(7, 0, 7, 4);
  s.locate(3, 4);
  const std::unique_ptr<platform::Picture> picture = s.newPicture(8, 8);
  const platform::DrawingState before = s.drawingState();
  code = "KA12";
  for (const shell::UnitEntry run : {&drawingRunThatEnds, &drawingRunThatFails}) {
    const shell::ScopedUnitEntries unit("KA12", &titleEntry<1>, run);
    try {
      shell::dispatchRun();
    } catch (const rt::Failure&) {
    }
    EXPECT_EQ(s.drawingState(), before);
    EXPECT_EQ(s.rgb(4), qRgb(128, 0, 0));
    picture->pset(0, 0, 4);
    EXPECT_EQ(picture->image().pixel(0, 0), qRgb(128, 0, 0));
  }
}

}  // namespace
}  // namespace sora::test
