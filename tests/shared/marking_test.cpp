// NO0, CLE0, OK0, NG0 and X0LMT: the header, the colour of the next try, and the marks with their
// sounds.
#include <ostream>

#include "shared_fixture.h"

namespace sora::test {
namespace {

using shared::CLE0;
using shared::NG0;
using shared::NO0;
using shared::OK0;
using shared::X0LMT;

struct HeaderCase {
  double index, level, question, total;
  const char* shown;
};
std::ostream& operator<<(std::ostream& out, const HeaderCase& c) { return out << c.shown; }

class Header : public SharedTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(Header, ShowsExerciseQuestionAndTotal) {
  const HeaderCase& c = GetParam();
  NO0(c.index, c.level, c.question, c.total);
  const int n = int(std::string(c.shown).size());
  EXPECT_EQ(text(1, 0, n), c.shown);
  EXPECT_EQ(screen().cellAt(1, 0).color, 5);
}

INSTANTIATE_TEST_SUITE_P(Numbers, Header,
                         ::testing::Values(HeaderCase{8, 3, 2, 10, "[3]2/10"},
                                           HeaderCase{1, 4, 1, 5, "[32]1/5"},
                                           HeaderCase{7, 1, 12, 20, "[5]12/20"},
                                           HeaderCase{4, 2, 3, 0, "[18]3/1"}));

TEST_F(SharedTest, No0WritesATotalOfZeroBackAsOne) {
  float total = 0;
  NO0(8, 1, 1, total);
  EXPECT_EQ(total, 1);
  int16_t count = 0;
  NO0(8, 1, 1, count);
  EXPECT_EQ(count, 1);
  double untouched = 7;
  NO0(8, 1, 1, untouched);
  EXPECT_EQ(untouched, 7);
}

TEST_F(SharedTest, No0ClearsNineHeaderCellsForATotalOfZeroAndTwelveOtherwise) {
  screen().locate(0, 0);
  screen().print("XXXXXXXXXXXXXX");
  NO0(8, 1, 1, 0);
  EXPECT_EQ(text(0, 0, 14), " [1]1/1  XXXXX");
  NO0(8, 1, 1, 5);
  EXPECT_EQ(text(0, 0, 14), " [1]1/5     XX");
}

TEST_F(SharedTest, Cle0ChoosesTheColourOfTheNextTry) {
  const std::pair<float, float> misses[] = {{0, 5}, {1, 6}, {2, 3}, {3, 2}, {4, 9}, {-1, 9}};
  for (auto [count, color] : misses) {
    v.SYMBOL_COLOR = 9;
    v.MISS_COUNT = count;
    CLE0();
    EXPECT_EQ(v.SYMBOL_COLOR, color) << count;
  }
}

struct HintCase {
  float hintMode;
  double typed, right;
  const char* shown;  // the 10 cells of the message area
};
std::ostream& operator<<(std::ostream& out, const HintCase& c) {
  return out << c.hintMode << ": " << c.typed << " for " << c.right;
}

class WrongAnswer : public SharedTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(WrongAnswer, CountsTheMissGivesTheHintAndBuzzes) {
  const HintCase& c = GetParam();
  installCueSounds();
  v.HINT_MODE = c.hintMode;
  v.MISS_COUNT = 0;
  NG0(c.typed, c.right);
  EXPECT_EQ(v.MISS_COUNT, 1);
  EXPECT_EQ(text(30, 0, 10), c.shown);
  ASSERT_EQ(w.host.sounds.size(), 1u);
  EXPECT_EQ(w.host.sounds[0].fromMs, 0);
  EXPECT_EQ(w.host.sounds[0].toMs, kBuzzerMs);
  EXPECT_EQ(w.host.sounds[0].lengthMs, kBuzzerMs);
}

INSTANTIATE_TEST_SUITE_P(HintModes, WrongAnswer,
                         ::testing::Values(HintCase{0, 12, 15, "小さい    "},
                                           HintCase{0, 15, 12, "大きい    "},
                                           HintCase{0, 12, 12, "小さい    "},
                                           HintCase{1, 12, 15, "もういちど"},
                                           HintCase{2, 12, 15, "          "},
                                           HintCase{-1, 15, 12, "          "}));

TEST_F(SharedTest, Ng0WritesTheFirstMissInColourSixAndLaterOnesInTwo) {
  v.HINT_MODE = 1;
  NG0(0, 0);
  EXPECT_EQ(screen().cellAt(30, 0).color, 6);
  NG0(0, 0);
  EXPECT_EQ(screen().cellAt(30, 0).color, 2);
  EXPECT_EQ(screen().textColor(), 2);
  EXPECT_EQ(v.MISS_COUNT, 2);
}

TEST_F(SharedTest, Ok0ClearsTheMessageAreaAndChimes) {
  installCueSounds();
  v.HINT_MODE = 0;
  NG0(1, 2);
  OK0();
  EXPECT_EQ(text(30, 0, 10), "          ");
  int lit = 0;
  for (int y = 0; y < 33; ++y)
    for (int x = 480; x < 640; ++x) lit += pixel(x, y) != 0;
  EXPECT_EQ(lit, 0);
  ASSERT_EQ(w.host.sounds.size(), 2u);
  EXPECT_EQ(w.host.sounds[1].fromMs, 0);
  EXPECT_EQ(w.host.sounds[1].toMs, 400);
  EXPECT_EQ(w.host.sounds[1].lengthMs, kChimeMs);
}

// A unit may leave any colour set, one that shows reversed (8 to 15) too, where a blank is a block:
// the chime still sounds over a message area with nothing in it, and the colour stands after it.
TEST_F(SharedTest, Ok0LeavesTheMessageAreaClearInEveryColourAndKeepsTheColour) {
  for (int color = 0; color <= 15; ++color) {
    SCOPED_TRACE(color);
    screen().color(color);
    OK0();
    int lit = 0;
    for (int y = 0; y < 33; ++y)
      for (int x = 480; x < 640; ++x) lit += pixel(x, y) != 0;
    EXPECT_EQ(lit, 0);
    EXPECT_EQ(screen().textColor(), color);
  }
}

TEST_F(SharedTest, MarksGoOnSilentlyWithoutSoundFiles) {
  v.HINT_MODE = 0;
  NG0(1, 2);
  OK0();
  EXPECT_TRUE(w.host.sounds.empty());
  EXPECT_EQ(v.MISS_COUNT, 1);
}

struct GiveUpCase {
  float hintMode;
  const char* answer;
  int column;
  const char* shown;
};
std::ostream& operator<<(std::ostream& out, const GiveUpCase& c) {
  return out << c.hintMode << ": \"" << c.answer << "\"";
}

class GiveUp : public SharedTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(GiveUp, ShowsTheAnswerOrMistakeAndFailsTheQuestion) {
  const GiveUpCase& c = GetParam();
  v.HINT_MODE = c.hintMode;
  v.RESULT = "合";
  const double before = clock();
  X0LMT(c.answer);
  EXPECT_EQ(text(c.column, 0, 40 - c.column), c.shown);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_GE(clock() - before, 0.4);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, GiveUp,
    ::testing::Values(GiveUpCase{0, "12", 30, "答は12    "},
                      GiveUpCase{0, "123456", 30, "答は123456"},
                      // Seven bytes no longer fit the message area: they start where a long answer does.
                      GiveUpCase{0, "1234567", 24, "答は1234567     "},
                      GiveUpCase{0, "12345678", 24, "答は12345678    "},
                      GiveUpCase{0, "", 30, " まちがい "},
                      GiveUpCase{1, "12", 30, " まちがい "},
                      GiveUpCase{2, "12", 30, " まちがい "}));

TEST_F(SharedTest, X0LmtClearsWhatItWritesOver) {
  screen().locate(20, 0);
  screen().print("下の位から下の位");
  v.HINT_MODE = 0;
  X0LMT("12345678");
  EXPECT_EQ(text(20, 0, 20), "下の答は12345678    ");
}

// Answers of every width up to 16 bytes: the whole text "答は" and the answer is seen, its last byte
// in column 39 at the latest, and the cells it was moved left over are erased before it is written.
class GiveUpWidth : public SharedTest, public ::testing::WithParamInterface<int> {};

TEST_P(GiveUpWidth, EndsInsideTheWindowOverErasedCells) {
  const int bytes = GetParam();
  const std::string answer = std::string("1234567890ABCDEF").substr(0, size_t(bytes));
  const std::string given = "答は" + answer;
  const int width = 4 + bytes;
  screen().locate(0, 0);
  screen().print(std::string(40, '#'));
  v.HINT_MODE = 0;
  X0LMT(answer);

  const std::string row = text(0, 0, 40);
  const size_t at = row.find(given);
  ASSERT_NE(at, std::string::npos) << row;
  const int column = int(at);  // all that stands before it is one byte a cell
  const int last = column + width - 1;
  EXPECT_LE(last, 39) << row;
  EXPECT_EQ(text(last, 0, 1), answer.substr(answer.size() - 1)) << row;
  int lit = 0;
  for (int y = 0; y < 33; ++y)
    for (int x = 16 * last; x < 16 * last + 16; ++x) lit += pixel(x, y) != 0;
  EXPECT_GT(lit, 0) << "the last byte is drawn inside the window";
  EXPECT_EQ(text(0, 0, column), std::string(size_t(column), '#')) << "left of the text stays";
  if (last < 39) EXPECT_EQ(text(last + 1, 0, 39 - last), std::string(size_t(39 - last), ' ')) << row;
  // Nothing of the row's old text shows in the cells the text was moved over and left blank.
  for (int col = column; col < 40; ++col) {
    const platform::Cell& cell = screen().cellAt(col, 0);
    if (cell.continuation || !(cell.ch.empty() || cell.ch == " ")) continue;
    for (int y = 0; y < 33; ++y)
      for (int x = 16 * col; x < 16 * col + 16; ++x) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Bytes, GiveUpWidth, ::testing::Range(1, 17));

TEST_F(SharedTest, X0LmtWritesInTheColourTheMissLeft) {
  v.HINT_MODE = 0;
  v.MISS_COUNT = 2;
  NG0(3, 4);
  X0LMT("4");
  EXPECT_EQ(screen().cellAt(30, 0).color, 2);
}

}  // namespace
}  // namespace sora::test
