// A pupil's whole visit from the start of the program: login, table of contents, pupil number,
// exercise, the run of a test unit, its booking in the record file and the screen that follows.
#include <chrono>
#include <vector>

#include "platform/files/calls.h"
#include "records/namefile.h"
#include "support/printing.h"
#include "visit_fixture.h"

namespace sora::test {
namespace {

using records::UnitRecord;

class VisitOutcomeTest : public VisitTest {
protected:
  // Grade 1, class 1: slot 6 is KA11 on the first page (kana labels).
  VisitOutcomeTest() : ka11_("KA11", testUnitTitle, testUnitRun) { settings(1, "1", 6); }
  shell::ScopedUnitEntries ka11_;
};

TEST_F(VisitOutcomeTest, PassOfPupil12SetsTheFlagAndShowsThePassScreen) {
  std::vector<std::string> menu, passScreen;
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "5\r", snapshot(menu))
      .when(shows("です"), "", snapshot(passScreen))
      .when(atNumberPrompt, "55\r");
  runVisit();

  EXPECT_EQ(g_play.runs, 1);
  EXPECT_EQ(g_play.exercise, 5);
  EXPECT_EQ(g_play.pupil, 12);
  EXPECT_EQ(g_play.timeLimit, 120);
  EXPECT_EQ(g_play.resultOnEntry, "合");
  EXPECT_EQ(g_play.nextActionOnEntry, "");
  // Flags 1..16 (exercise 5 is 2^11) | flags 17..32 | 30 seconds | 1 pass, 0 failed | pace 0, best 0.
  const platform::Bytes expected = {0x08, 0x00, 0x00, 0x00, 0x00, 0x1E, 0x03, 0xE8, 0x00, 0x00};
  EXPECT_EQ(recordBytes("KA11", 1, 1, 12), expected);

  EXPECT_EQ(menu[0], "  1の1  [ １２ばんさん ]   120 びょう");
  EXPECT_EQ(menu[1], "       「てすと」          (1)(2)(3)(4)");
  EXPECT_EQ(menu[3], "  [2] れんしゅう---------   5, 6, 7, 8,");
  EXPECT_EQ(menu[10], "  あなたに ちょうせん ---- 33(  0)");
  EXPECT_EQ(menu[11], "  なんばん (0:もどる 88:名)    _");
  EXPECT_EQ(passScreen[3], "                5  ばん");
  EXPECT_EQ(passScreen[5], "             [１２ばんさん]");
  EXPECT_EQ(passScreen[7], "              ごうかくです");
  EXPECT_EQ(passScreen[9], "                30  びょう");
}

// Every file-system call is a round trip when the records folder lies on a file server. A run of a
// pupil costs twelve once his class's names are kept: the load when he types his number (his record in
// four: the unit's file opened, his record locked and read, the file closed; his name in one look at
// the name file) and the booking of the run (seven). The first runs read the names whole.
TEST_F(VisitOutcomeTest, ARunCostsTwelveRoundTripsOnceTheNamesAreKept) {
  namespace files = platform::files;
  const records::NamesSettleForTests settled(std::chrono::milliseconds(0));
  std::vector<files::CallCounts> at;
  const auto note = [&] { at.push_back(files::fileSystemCalls()); };
  enterUnit();
  constexpr int kRuns = 4;
  for (int run = 0; run < kRuns; ++run)
    pupil.when(atNumberPrompt, "12\r", note).when(atExercisePrompt, std::to_string(5 + run) + "\r", note);
  pupil.when(atNumberPrompt, "55\r", note);
  runVisit();
  ASSERT_EQ(at.size(), size_t(2 * kRuns + 1));
  for (int run = 2; run < kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run + 1));
    const files::CallCounts start = at[size_t(2 * run + 1)] - at[size_t(2 * run)];
    const files::CallCounts booking = at[size_t(2 * run + 2)] - at[size_t(2 * run + 1)];
    EXPECT_LE(start.total() + booking.total(), run == 2 ? 16u : 12u);
    EXPECT_LE(booking.total(), 7u);
    if (run == kRuns - 1) {
      EXPECT_EQ(start.total(), 5u);
      EXPECT_EQ(start.of(files::CallKind::Open), 1u) << "the unit's file only";
      EXPECT_EQ(start.of(files::CallKind::Lookup), 1u) << "the look at the name file";
    }
  }
  EXPECT_EQ(record("KA11", 1, 1, 12)->passes, kRuns);
}

// How each way a run can end is booked for pupil 12, whose record held one pass, two failed runs,
// pace 5, best score 10 and 100 seconds before.
struct Outcome {
  const char* name;
  const char* exercise;
  const char* result;
  const char* request;
  int best;
  bool timeUp;
  const char* endScreenText;  // a text of the end screen or of the screen left standing; "" none
  UnitRecord after;
};
void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }

class BookingTable : public VisitOutcomeTest, public ::testing::WithParamInterface<Outcome> {};

UnitRecord withFlags(std::string flags, int16_t study, int16_t passes, int16_t fails, int16_t pace, int16_t best) {
  flags.resize(32, '0');
  return UnitRecord{flags, study, passes, fails, pace, best};
}

const UnitRecord kBefore = withFlags("1", 100, 1, 2, 5, 10);

TEST_P(BookingTable, RecordAndEndScreen) {
  const Outcome& o = GetParam();
  putRecord("KA11", 1, 1, 12, kBefore);
  g_play.result = o.result;
  g_play.request = o.request;
  g_play.best = o.best;
  g_play.timeUp = o.timeUp;
  g_play.seconds = o.timeUp ? 200 : 30;
  bool sawEndText = false;
  std::string endScreenSeen;  // an end screen seen while the pupil waits for the prompt
  const Pupil::Look promptAgain = [&](const platform::Canvas& c) {
    for (const char* text : {"ごうかくです", "がんばりました", "また がんばろう"})
      if (endScreenSeen.empty() && showsText(c, text)) endScreenSeen = text;
    return atNumberPrompt(c);
  };
  enterUnit().when(atNumberPrompt, "12\r").when(atExercisePrompt, std::string(o.exercise) + "\r");
  if (*o.endScreenText) pupil.when(shows(o.endScreenText), "", [&] { sawEndText = true; });
  pupil.when(promptAgain, "55\r");
  runVisit();

  EXPECT_EQ(g_play.runs, 1);
  if (*o.endScreenText)
    EXPECT_TRUE(sawEndText) << o.endScreenText;
  else
    EXPECT_EQ(endScreenSeen, "") << "no end screen";
  const auto r = record("KA11", 1, 1, 12);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(*r, o.after);
}

INSTANTIATE_TEST_SUITE_P(
    Visit, BookingTable,
    ::testing::Values(
        Outcome{"Pass", "5", "合", "", -1, false, "ごうかくです", withFlags("10001", 130, 2, 2, 0, 10)},
        Outcome{"NotPassed", "5", "不", "", -1, false, "また がんばろう", withFlags("1", 130, 1, 3, 10, 10)},
        Outcome{"BrokenOff", "5", "合", "\x1b", -1, false, "", withFlags("1", 130, 1, 3, 10, 10)},
        Outcome{"TimeUp", "5", "合", "", -1, true, "時間です", withFlags("1", 300, 1, 3, 10, 10)},
        Outcome{"TimedRun", "33", "不", "RF0S", 17, false, "がんばりました", withFlags("1", 130, 1, 2, 5, 17)},
        Outcome{"TimedRunLeftWithoutRequest", "33", "合", "", 12, false, "がんばりました",
                withFlags("1", 130, 1, 2, 5, 12)},
        // A timed run that ends without a request: answered to the end it is the timed run's end,
        // ended on misses a failed run, left with no result nothing at all.
        Outcome{"TimedRunNotPassedWithoutRequest", "33", "不", "", -1, false, "がんばりました",
                withFlags("1", 130, 1, 3, 10, 10)},
        Outcome{"TimedRunLeftWithEmptyResult", "33", "", "", 3, false, "", kBefore},
        Outcome{"NothingToBook", "5", "", "", -1, false, "", withFlags("1", 100, 1, 2, 5, 10)},
        Outcome{"TimedRunWithoutNewBest", "33", "不", "esc", 3, false, "", withFlags("1", 130, 1, 3, 10, 10)}),
    [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

TEST_F(VisitOutcomeTest, BrokenOffRunComesBackToThePromptWithoutPause) {
  g_play.request = kEsc;
  double promptAt = 0;
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "5\r")
      .when(atNumberPrompt, "55\r", [&] { promptAt = w.host.clock(); });
  runVisit();
  EXPECT_LT(promptAt - (g_play.startClock + g_play.seconds), 0.5);
}

TEST_F(VisitOutcomeTest, PassOfPupil12PausesTwiceBeforeThePrompt) {
  double promptAt = 0;
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "5\r")
      .when(atNumberPrompt, "55\r", [&] { promptAt = w.host.clock(); });
  runVisit();
  EXPECT_GE(promptAt - (g_play.startClock + g_play.seconds), 2.0);
}

// A pupil still typing when his run ends: what he typed does not reach the prompt after the end
// screen, whichever end screen it is.
struct EndScreen {
  const char* name;
  const char* result;
};
void PrintTo(const EndScreen& e, std::ostream* out) { *out << e.name; }

class KeysAtTheEnd : public VisitOutcomeTest, public ::testing::WithParamInterface<EndScreen> {};

TEST_P(KeysAtTheEnd, AreDroppedWhenTheEndScreenAppears) {
  g_play.result = GetParam().result;
  g_play.keysLeft = std::string(40, '4');
  std::string promptField = "?";
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "5\r")
      .when(atNumberPrompt, "55\r", [&] { promptField = w.screen().textAt(31, 10, 2); });
  runVisit();
  EXPECT_EQ(promptField, "_ ");
  EXPECT_EQ(g_play.runs, 1);
}

INSTANTIATE_TEST_SUITE_P(EndScreens, KeysAtTheEnd,
                         ::testing::Values(EndScreen{"Pass", "合"}, EndScreen{"NotPassed", "不"}),
                         [](const ::testing::TestParamInfo<EndScreen>& info) { return std::string(info.param.name); });

TEST_F(VisitOutcomeTest, EveryoneModeShowsThePassScreenAndWritesNothing) {
  std::vector<std::string> menu, passScreen;
  enterUnit()
      .when(atNumberPrompt, "77\r")
      .when(atExercisePrompt, "5\r", snapshot(menu))
      .when(shows("です"), "", snapshot(passScreen))
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(g_play.pupil, 77);
  EXPECT_EQ(g_play.timeLimit, 520);
  EXPECT_EQ(menu[0], "  1の1    [ みなさん ]     520 びょう");
  EXPECT_EQ(menu[2].substr(menu[2].size() - 12), " 1, 2, 3, 4,");
  EXPECT_EQ(passScreen[5], "               [みなさん]");
  EXPECT_FALSE(record("KA11", 1, 1, 77).has_value());
  EXPECT_FALSE(platform::files::exists("c:\\qx\\Rfn\\KA11.RF")) << "no record file is even opened";
}

TEST_F(VisitOutcomeTest, EveryoneModeNotPassedShowsNoScreen) {
  g_play.result = "不";
  bool sawFail = false;
  const Pupil::Look promptAgain = [&](const platform::Canvas& c) {
    sawFail = sawFail || showsText(c, "がんばろう");
    return atNumberPrompt(c);
  };
  enterUnit().when(atNumberPrompt, "77\r").when(atExercisePrompt, "5\r").when(promptAgain, "55\r");
  runVisit();
  EXPECT_EQ(g_play.runs, 1);
  EXPECT_FALSE(sawFail);
  EXPECT_FALSE(platform::files::exists("c:\\qx\\Rfn\\KA11.RF"));
}

// Some pixel of a star's glyph box in the star colour.
bool starAt(const platform::Canvas& c, int x, int y) {
  for (int dy = 0; dy < 32; ++dy)
    for (int dx = 0; dx < 32; ++dx)
      if (c.point(x + dx, y + dy) == 13) return true;
  return false;
}

TEST_F(VisitOutcomeTest, TheRingCountsThePassesBeforeThisRunAndOneMore) {
  putRecord("KA11", 1, 1, 12, withFlags("1", 0, 1, 0, 0, 0));
  bool second = false, third = false;
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "5\r")
      .when(shows("です"), "",
            [&] {
              second = starAt(w.screen(), 340, 22);
              third = starAt(w.screen(), 372, 32);
            })
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_TRUE(second);
  EXPECT_FALSE(third);
}

// "03年=7" is no grade: the login cannot be left with "0"; the pass of pupil 5 lands in his record
// of the class chosen then, and the file ends with that class's block.
TEST_F(VisitOutcomeTest, AGradeOutsideItsRangeIsAskedForUntilAGoodOneIsChosen) {
  putSettings("c:\\QX\\menu.ini", {"[基本設定]", "01記録=c:\\qx", "03年=7", "04組=1", "05組mx=20",
                                      "[動作設定]", "03単元No=6  6  "});
  int loginsSeen = 0;
  pupil.when(atLogin, "0", [&] { ++loginsSeen; })
      .when(atLogin, "21\r", [&] { ++loginsSeen; })
      .when(atContents, "\r")
      .when(atNumberPrompt, "5\r")
      .when(atExercisePrompt, "5\r")
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(loginsSeen, 2);
  const auto size = std::filesystem::file_size(platform::files::resolve("c:\\qx\\Rfn\\KA11.RF"));
  EXPECT_EQ(size, 100u * 10) << "grows to the end of grade 2, class 1 only";
  ASSERT_TRUE(record("KA11", 2, 1, 5).has_value());
  EXPECT_EQ(record("KA11", 2, 1, 5)->passes, 1);
}

// The records menu may leave another grade and class: one outside the ranges brings the login back
// before any record is read.
TEST_F(VisitOutcomeTest, ALoginGoneOutOfRangeIsAskedAgainBeforeTheRecordsAreRead) {
  pupil.when(atLogin, "0")
      .when(atContents, "\r", [] { records::session().CLASS = "100000"; })
      .when(atNumberPrompt, "12\r")
      .when(atLogin, "13\r")
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "5\r")
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(records::session().CLASS, "3");
  EXPECT_EQ(record("KA11", 1, 3, 12)->passes, 1);
  EXPECT_EQ(std::filesystem::file_size(platform::files::resolve("c:\\qx\\Rfn\\KA11.RF")), 650u * 10);
}

TEST_F(VisitOutcomeTest, RunAcrossMidnightCountsSixtySeconds) {
  g_play.startClock = 23 * 3600 + 59 * 60 + 50;
  g_play.seconds = 30;
  std::vector<std::string> passScreen;
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "5\r")
      .when(shows("です"), "", snapshot(passScreen))
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(passScreen[9], "                60  びょう");
  EXPECT_EQ(record("KA11", 1, 1, 12)->study, 60);
}

TEST_F(VisitOutcomeTest, PupilWhoFinishedEveryExerciseGetsTheFinishedScreen) {
  putRecord("KA11", 1, 1, 12, withFlags(std::string(32, '1'), 0, 32, 0, 0, 0));
  std::vector<std::string> finished;
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(shows("おわりました"), "", snapshot(finished))
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(g_play.runs, 0);
  EXPECT_EQ(finished[3], "                あなたの");
  EXPECT_EQ(finished[5], "              がくしゅうは");
}

TEST_F(VisitOutcomeTest, IndividualModeComesBackToTheMenuOfTheSamePupil) {
  std::string name, cell5;
  enterUnit()
      .when(atNumberPrompt, "66\r")
      .when(atNumberPrompt, "7\r")
      .when(atExercisePrompt, "5\r")
      .when(atExercisePrompt, "0\r",
            [&] {
              name = w.screen().textAt(9, 0, 14);
              cell5 = w.screen().textAt(27, 3, 2);
            })
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(g_play.runs, 1);
  EXPECT_EQ(name, "[ ７ばんさん ]");
  EXPECT_EQ(cell5, "★") << "the pass just booked is marked";
  EXPECT_EQ(shell::shellState().INDIVIDUAL, 0) << "\"0\" at the exercise prompt ends it";
}

TEST_F(VisitOutcomeTest, PassedExerciseAsksAgainAndTheRandomPickTakesAnOpenOne) {
  g_play.mode = "";
  putRecord("KA11", 1, 1, 12, withFlags(std::string(31, '1'), 0, 31, 0, 0, 0));
  std::vector<std::string> afterRetry;
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "1\r")
      .when(atExercisePrompt, "44\r", snapshot(afterRetry))
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(afterRetry[10], " もういちど えらんでください");
  EXPECT_EQ(g_play.exercise, 32) << "the only open exercise";
}

TEST_F(VisitOutcomeTest, TheRetryMessageReplacesTheWholeTimedRunLine) {
  putRecord("KA11", 1, 1, 12, withFlags("1", 0, 1, 0, 0, 0));
  std::vector<std::string> afterRetry;
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "1\r")
      .when(atExercisePrompt, "\x1b", snapshot(afterRetry))
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(afterRetry[10], " もういちど えらんでください");
}

TEST_F(VisitOutcomeTest, NumbersAboveThirtyTwoAreRefusedWithoutTheTimedRun) {
  g_play.mode = "";
  std::vector<std::string> refused;
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "33\r")
      .when(atExercisePrompt, "\x1b", snapshot(refused))
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(g_play.runs, 0);
  EXPECT_NE(refused[11].find(" えらべません"), std::string::npos);
}

}  // namespace
}  // namespace sora::test
