// The codes of the two prompts and the ways of working they start: individual, everyone and trial
// mode, grid units, the rename, the records codes and the pointer at the exercise menu.
#include "platform/program_end.h"
#include "support/printing.h"
#include "visit_fixture.h"

namespace sora::test {
namespace {

using shell::shellState;

// Grade 1, class 1, with KA11 at slot 6 run through the test's own title and run, which leave what
// they saw in g_play. A test queues its steps as screen, keys and action, then runVisit() plays
// them in order; two steps at the same prompt mean that the prompt has to come again.
class KA11Visit : public VisitTest {
protected:
  KA11Visit() : unit_("KA11", testUnitTitle, testUnitRun) { settings(1, "1", 6); }
  // Pupil 12 asks for the rename ("88") `renames` times at the exercise menu, then leaves the menu
  // ("0"; `leaving` runs as he does) and the unit ("55").
  void renameVisit(int renames = 1, std::function<void()> leaving = {}) {
    // This plays the whole visit, so a test must queue its dialog answers before it calls here,
    // one for each time the dialog is to open.
    enterUnit().when(atNumberPrompt, "12\r");
    for (int i = 0; i < renames; ++i) pupil.when(atExercisePrompt, "88\r");
    pupil.when(atExercisePrompt, "0\r", std::move(leaving)).when(atNumberPrompt, "55\r");
    runVisit();
  }
  shell::ScopedUnitEntries unit_;
};

// Where an entry at the pupil-number prompt leads: the prompt again, the contents or the menu.
struct NumberEntry {
  const char* entry;
  // One of "prompt", "contents" or "menu"; the test compares these words to choose its extra step.
  const char* next;
};
// Printed in test names and messages.
inline void PrintTo(const NumberEntry& c, std::ostream* os) {
  *os << readable(c.entry) << " to the " << c.next;
}

class NumberPromptEntries : public KA11Visit, public ::testing::WithParamInterface<NumberEntry> {};

TEST_P(NumberPromptEntries, LeadTo) {
  // A std::string, so that the comparisons below look at the text and not at pointers.
  const std::string next = GetParam().next;
  enterUnit().when(atNumberPrompt, GetParam().entry);
  // Each destination needs its own step to get back to the number prompt, where "55" ends the
  // visit: Enter at the contents enters the unit again, Esc at the menu leaves it. For "prompt" no
  // step is added, as the prompt is there already.
  if (next == "contents") pupil.when(atContents, "\r");
  if (next == "menu") pupil.when(atExercisePrompt, "\x1b");
  pupil.when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(g_play.runs, 0);
}

// "5." counts as a pupil's number but ".5" does not. "98" only brings the prompt again here; in
// the multiplication unit further down it opens a screen.
INSTANTIATE_TEST_SUITE_P(Visit, NumberPromptEntries,
                         ::testing::Values(NumberEntry{"50\r", "prompt"}, NumberEntry{"98\r", "prompt"},
                                           NumberEntry{"ab\r", "contents"}, NumberEntry{"00\r", "contents"},
                                           NumberEntry{".5\r", "contents"}, NumberEntry{"\x1b", "contents"},
                                           NumberEntry{"0\r", "contents"}, NumberEntry{"5.\r", "menu"},
                                           NumberEntry{"12\r", "menu"}));

TEST_F(KA11Visit, IndividualModeEndsWithANumberOutsideTheClass) {
  // Esc after "66" leaves individual mode on with pupil number 0; the next unit asks again
  // instead of loading a record of no pupil.
  enterUnit()
      .when(atNumberPrompt, "66\r")
      .when(atNumberPrompt, "\x1b")
      .when(atContents, "\r")
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(shellState().INDIVIDUAL, 0);
  EXPECT_FALSE(platform::files::exists("c:\\qx\\Rfn\\KA11.RF")) << "no record was loaded";
}

// "77" stands for everyone and here takes the place of a pupil's number. The script meets the
// number prompt straight after the run, so the mode does not carry 77 on to another exercise.
TEST_F(KA11Visit, EveryoneInIndividualModeEndsIndividualModeAfterTheRun) {
  enterUnit()
      .when(atNumberPrompt, "66\r")
      .when(atNumberPrompt, "77\r")
      .when(atExercisePrompt, "5\r")
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(g_play.pupil, 77);
  EXPECT_EQ(shellState().INDIVIDUAL, 0);
}

// After "00" the script goes from the contents straight to the exercise menu with no number typed:
// individual mode has kept pupil 8. Without the mode the number prompt would come first and the
// script would not fit.
TEST_F(KA11Visit, DoubleZeroKeepsIndividualModeIntoTheNextUnit) {
  enterUnit()
      .when(atNumberPrompt, "66\r")
      .when(atNumberPrompt, "8\r")
      .when(atExercisePrompt, "00\r")
      .when(atContents, "\r")
      .when(atExercisePrompt, "\x1b")
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(shellState().INDIVIDUAL, 0) << "Esc at the exercise prompt ends it";
}

// The step types nothing, so the click alone must choose the exercise. Text rows are 33 pixels
// high, which puts y = 3 * 33 + 8 = 107 inside row 3, counted from 0. Exercise 6 is status[5], as
// the status string counts from 0 too.
TEST_F(KA11Visit, AClickOnAnExerciseCellRunsIt) {
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "", [&] { w.host.click(485, 3 * 33 + 8); })
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(g_play.exercise, 6);
  EXPECT_TRUE(record("KA11", 1, 1, 12)->status[5] == '1');
}

// y = 370 lies in row 11, which begins at 11 * 33 = 363.
TEST_F(KA11Visit, AClickOnTheWayBackLeavesTheMenu) {
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "", [&] { w.host.click(200, 370); })
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(g_play.runs, 0);
}

TEST_F(KA11Visit, NinetyNineShowsTheClassScreenAndThePromptAgain) {
  enterUnit()
      .when(atNumberPrompt, "99\r")
      .when(shows("[ き ろ く ]"), "0\r")
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_TRUE(platform::files::exists("c:\\qx\\REC")) << "the visit is in the class log";
  EXPECT_EQ(g_play.runs, 0);
}

// The typed digits are full-width and still count as 60 seconds. The head row is read while the
// menu stands, because later screens replace it. The stored name is padded to 18 bytes: six for
// three kana and twelve blanks.
TEST_F(KA11Visit, RenameStoresNameAndExtraTime) {
  w.host.answerDialog("たろう+６０");
  std::string head;
  renameVisit(1, [&] { head = w.screen().rowText(0); });
  ASSERT_EQ(w.host.dialogs.size(), 1u);
  EXPECT_EQ(w.host.dialogs[0].title, "名前をかえます");
  EXPECT_EQ(w.host.dialogs[0].prompt, "８字まで「○○くん,さん」");
  EXPECT_EQ(head, "  1の1     [ たろう ]      180 びょう");
  EXPECT_EQ(records::session().PUPIL_NAME, "たろう" + rt::spaces(12));
}

// The text typed in the rename dialog, and the name and extra time it stores: a "+" starts the
// seconds from the fifth byte on (after the text is made half-width), and a rename without one
// takes an extra time given before away.
struct RenameCase {
  const char* name;
  const char* typed;
  const char* stored;
  int extra;
};
void PrintTo(const RenameCase& c, std::ostream* out) { *out << c.name; }

class Rename : public KA11Visit, public ::testing::WithParamInterface<RenameCase> {};

// The first rename leaves a name and 30 seconds behind, so the second has something to replace:
// without that, a plain name that failed to clear the extra time would go unnoticed. In "abcd+5"
// the plus is the fifth byte and splits off 5 seconds; in "ab+60" it is the third, so the whole
// text is the name and the extra time is 0.
TEST_P(Rename, StoresWhatTheFifthByteRuleSplits) {
  const RenameCase& c = GetParam();
  w.host.answerDialog("まえの+30");
  w.host.answerDialog(c.typed);
  renameVisit(2);
  EXPECT_EQ(rt::trim(records::session().PUPIL_NAME), c.stored);
  EXPECT_EQ(records::session().EXTRA_TIME, c.extra);
}

INSTANTIATE_TEST_SUITE_P(
    Visit, Rename,
    ::testing::Values(RenameCase{"FullWidthPlusAndDigits", "あいうえお＋６０", "あいうえお", 60},
                      RenameCase{"WithoutPlus", "あいうえお", "あいうえお", 0},
                      RenameCase{"PlusInTheFirstFourBytes", "ab+60", "ab+60", 0},
                      RenameCase{"FourLettersThenPlus", "abcd+5", "abcd", 5},
                      RenameCase{"NamesWithPlus", "C++", "C++", 0},
                      RenameCase{"LongerThanEighteenBytes", "abcdefghijklmnopqrst", "abcdefghijklmnopqr", 0}),
    [](const ::testing::TestParamInfo<RenameCase>& info) { return std::string(info.param.name); });

// A comma would cut the name in two in the name list: the dialog comes again and says why.
TEST_F(KA11Visit, RenameRefusesACommaAndAsksAgain) {
  // Both the half-width and the full-width comma are refused. Each refusal opens the dialog again
  // with the text exactly as typed, the full-width comma unconverted, so two refusals and one good
  // name make three dialogs.
  w.host.answerDialog("た,ろう");
  w.host.answerDialog("た，ろう");
  w.host.answerDialog("たろう");
  renameVisit();
  ASSERT_EQ(w.host.dialogs.size(), 3u);
  EXPECT_EQ(w.host.dialogs[1].prompt, "「,」は なまえに つかえません");
  EXPECT_EQ(w.host.dialogs[1].defaultText, "た,ろう") << "what was typed, to mend";
  EXPECT_EQ(w.host.dialogs[2].defaultText, "た，ろう");
  EXPECT_EQ(rt::trim(records::session().PUPIL_NAME), "たろう");
}

TEST_F(KA11Visit, EscAfterARefusedCommaStoresNothing) {
  w.host.answerDialog("た,ろう");
  w.host.answerDialog("\x1b");
  renameVisit();
  EXPECT_EQ(w.host.dialogs.size(), 2u);
  EXPECT_EQ(rt::trim(records::session().PUPIL_NAME), "") << "as loaded again from the name file";
}

// The entry is refused as a whole: the name in front of the plus is not stored either.
TEST_F(KA11Visit, RenameRefusesAnExtraTimeNoLimitCouldHold) {
  w.host.answerDialog("たろう+99999");
  renameVisit();
  EXPECT_GE(w.host.beeps, 1);
  EXPECT_EQ(rt::trim(records::session().PUPIL_NAME), "");
  EXPECT_EQ(records::session().EXTRA_TIME, 0);
}

// Everyone is no single pupil, so there is no name record to write and the name file is not even
// created. The head row still shows the group's name when the menu comes back.
TEST_F(KA11Visit, RenameInEveryoneModeWritesNothingAndKeepsTheMenu) {
  w.host.answerDialog("たろう");
  std::string head;
  enterUnit()
      .when(atNumberPrompt, "77\r")
      .when(atExercisePrompt, "88\r")
      .when(atExercisePrompt, "0\r", [&] { head = w.screen().rowText(0); })
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_NE(head.find("[ みなさん ]"), std::string::npos);
  EXPECT_FALSE(platform::files::exists("c:\\qx\\name.RF"));
}

// Trial mode goes from the contents straight to the exercise menu, with no number prompt and so no
// "55" to leave by. These tests therefore attach the pupil themselves and end by closing the
// window, which leaves runProgram() as WindowClosed.
class TrialVisit : public VisitTest {
protected:
  TrialVisit() : unit_("KA11", testUnitTitle, testUnitRun) { settings(1, "1", 6, {"08MODE=trial"}); }
  shell::ScopedUnitEntries unit_;
};

TEST_F(TrialVisit, ARunThatLeftZeroInTheAnswerComesBackToTheMenu) {
  // "0" typed at the menu would leave it, so this checks that a "0" left over from the run is not
  // taken for such an entry. The menu must stand twice, before the run and after it.
  g_play.answer = "0";
  int menus = 0;
  pupil.when(atContents, "\r")
      .when(atExercisePrompt, "5\r", [&] { ++menus; })
      .when(atExercisePrompt, "\x1b", [&] { ++menus; })
      .when(atContents, "", [&] { w.host.closeWindow(); });
  pupil.attach(w);
  EXPECT_THROW(shell::runProgram(), platform::WindowClosed);
  EXPECT_EQ(menus, 2);
  EXPECT_EQ(g_play.runs, 1);
  EXPECT_EQ(g_play.pupil, 77);
  EXPECT_EQ(g_play.timeLimit, 400) << "no pupil number was ever typed";
}

TEST_F(TrialVisit, AClickOnTheWayBackLeadsToTheContents) {
  pupil.when(atContents, "\r")
      .when(atExercisePrompt, "", [&] { w.host.click(200, 370); })
      .when(atContents, "", [&] { w.host.closeWindow(); });
  pupil.attach(w);
  EXPECT_THROW(shell::runProgram(), platform::WindowClosed);
  EXPECT_EQ(pupil.left(), 0u);
}

// --- Grid units

class GridVisit : public VisitTest {
protected:
  // Slot 13 is M_TOBI2.
  GridVisit() : unit_("M_TOBI2", testGridTitle, testUnitRun) { settings(1, "1", 13); }
  shell::ScopedUnitEntries unit_;
};

// Slots 1 and 2 are passed, so the run starts at 3 whatever was typed: even "00", which leads to
// the contents from an ordinary unit's menu, starts it here.
TEST_F(GridVisit, AnyEntryButTheWayBackStartsTheRunAtTheFirstOpenSlot) {
  putRecord("M_TOBI2", 1, 1, 12, records::UnitRecord{"11" + std::string(30, '0')});
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "00\r")
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(g_play.exercise, 3);
  EXPECT_EQ(g_play.runModeOnEntry, "M_4d");
  EXPECT_EQ(g_play.resultOnEntry, "合");
  EXPECT_EQ(record("M_TOBI2", 1, 1, 12)->status.substr(0, 4), "1110");
  const std::string times = fileBytes(platform::files::resolve("c:\\qx\\Rfn\\M_TOBI2.RF3"));
  // Each pupil has 32 bytes, one for each slot. Pupil 12's begin at 11 * 32 = 352 and slot 3 is
  // byte 354; the size is asserted first so that the read below stays inside the string.
  ASSERT_GE(times.size(), size_t(12 * 32));
  EXPECT_EQ(uint8_t(times[11 * 32 + 2]), 30) << "30 seconds for 40 right cells, in slot 3";
}

// Three ways back in one visit, each to the number prompt: Esc, a click at column 9 of row 11 (16
// by 33 pixels a cell), and "0".
TEST_F(GridVisit, EscAndAClickOnItsWayBackGoBack) {
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "\x1b")
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "", [&] { w.host.click(9 * 16 + 2, 11 * 33 + 10); })
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "0\r")
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(g_play.runs, 0);
}

// Everyone has no record, so no slot counts as passed: the run starts at 1 and its time is not
// written to a file.
TEST_F(GridVisit, EveryoneSeesAnEmptyChartAndStartsAtSlotOne) {
  int bar = -1;
  enterUnit()
      .when(atNumberPrompt, "77\r")
      .when(atExercisePrompt, "\r", [&] { bar = w.screen().point(30, 300); })
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(g_play.exercise, 1);
  EXPECT_NE(bar, 11);
  EXPECT_FALSE(platform::files::exists("c:\\qx\\Rfn\\M_TOBI2.RF3"));
}

// --- The multiplication unit's records code

class JYOU31Visit : public VisitTest {
protected:
  JYOU31Visit() : unit_("JYOU31", testUnitTitle, testUnitRun) { settings(3, "1", 41); }
  shell::ScopedUnitEntries unit_;
};

// The hint is read at the prompt itself, before the diagnosis screen covers it. Its 28 columns are
// the full text, with each kana taking two.
TEST_F(JYOU31Visit, NinetyEightOpensTheDiagnosisScreenAndThePromptComesAgain) {
  std::string hint;
  enterUnit()
      .when(atNumberPrompt, "98\r", [&] { hint = w.screen().textAt(7, 12, 28); })
      .when(shows("[ 個 人 記 録 ]"), "0\r")
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(hint, "(きろく じぶん:98 みんな:99)");
}

// No diagnosis file exists at first, so the run receives 96 marks of '0'; the file is there once
// the run has been booked.
TEST_F(JYOU31Visit, TheDiagnosisIsLoadedForTheRunAndStoredAfterIt) {
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "5\r")
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(g_play.tableMarks, std::string(96, '0'));
  EXPECT_TRUE(platform::files::exists("c:\\qx\\Rfn\\JYOU31.RF2"));
}

// Each run adds its own wrong answers once, and the passes after its booking stand beside them.
TEST_F(JYOU31Visit, EachRunAddsItsWrongAnswersOnce) {
  // Each run raises the mark at index 2 by one. The second run starts from 1 and ends at 2, and
  // only the difference may be booked: adding its whole mark to the stored 1 would give 3 instead
  // of the 2 expected below.
  g_play.raiseMark = 2;
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "5\r")
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "6\r")
      .when(atNumberPrompt, "55\r");
  runVisit();
  EXPECT_EQ(g_play.runs, 2);
  EXPECT_EQ(g_play.tableMarks.substr(0, 4), "0010") << "the second run began with the first's mark";
  platform::RecordFile file("c:\\qx\\Rfn\\JYOU31.RF2", records::kDiagRecordLength);
  const platform::Bytes rec = file.read(records::recordSlot(3, 0, 12));
  // The marks are stored as digit characters in bytes 0 to 95; the passes follow as plain numbers
  // in bytes 96 and 97.
  EXPECT_EQ(std::string(rec.begin(), rec.begin() + 4), "0020");
  EXPECT_EQ(rec[96], 0);
  EXPECT_EQ(rec[97], 2) << "two passes booked";
}

}  // namespace
}  // namespace sora::test
