// A clearing killed after it set its file aside (on an SMB client, which has no rename that replaces
// nothing) leaves the records at a name the teacher never sees. Every screen that reads the unit, or
// the name file, finishes that move first: the records go where the clearing promised (the old backup
// there kept under its date), and no blank file is read in their place while they wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/calls.h"
#include "platform/files/moves.h"
#include "record_screens/diagsheet.h"
#include "record_screens/menu_screens.h"
#include "record_screens/name_transfer.h"
#include "records/backup.h"
#include "records_tool/records_tool.h"
#include "records_wait/wait.h"
#include "screens_fixture.h"
#include "support/failure_number.h"

namespace sora::test {
namespace {

namespace fs = std::filesystem;
using records::session;

class StoppedClearing : public ScreensTest {
protected:
  StoppedClearing() {
    setUnit("JYOU31", 3, 2, 5, unitRecord(3, 1, 300, "0110"));
    setName(3, 2, 5, "ごろう");
    unitBytes = readBytes(unitFile("JYOU31"));
    names = readBytes(qx() / "name.RF");
    fs::create_directories(back());
    writeBytes(back() / "JYOU31.RF", oldBackup);
    writeBytes(qx() / "nameBack.RF", oldBackup);
  }
  fs::path back() const { return qx() / "RFnBack"; }

  // A clearing on an SMB client, killed the moment its first file was set aside (or after another
  // step of its move).
  void killedAfterTheSetAside(const std::function<void()>& clearing, std::string_view at = "set aside") {
    ASSERT_TRUE(killedAfter(clearing, at, false, platform::files::Fault::SmbClient))
        << "the clearing was not killed after " << at;
  }
  // The names a stopped move waits at, in a folder.
  static std::vector<std::string> setAside(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().filename().string().ends_with(".moving")) found.push_back(e.path().filename().string());
    return found;
  }
  // The dated backups beside a backup: the files of its folder named as it is, with more before the dot.
  static std::vector<Bytes> datedBackups(const fs::path& backup) {
    std::vector<Bytes> found;
    const std::string stem = backup.stem().string() + "_";
    for (const auto& e : fs::directory_iterator(backup.parent_path())) {
      const std::string name = e.path().filename().string();
      if (name.starts_with(stem) && e.path().extension() == backup.extension()) found.push_back(readBytes(e.path()));
    }
    return found;
  }

  // Whether a row of the screen holds the text.
  bool onScreen(std::string_view text) {
    for (int r = 0; r < w.screen().rows(); ++r)
      if (w.screen().rowText(r).find(text) != std::string::npos) return true;
    return false;
  }

  const Bytes oldBackup = Bytes(20, 'o');
  Bytes unitBytes, names;
};

struct ReadingScreen {
  const char* name;
  std::function<void()> screen;
  std::vector<std::string> keys;
  bool names;  // reads the name file (its clearing stopped), not the unit's records
};
void PrintTo(const ReadingScreen& s, std::ostream* os) { *os << s.name; }

class EveryScreenThatReadsRecords : public StoppedClearing, public ::testing::WithParamInterface<ReadingScreen> {};

TEST_P(EveryScreenThatReadsRecords, FinishesAClearingKilledAfterItsSetAsideBeforeItReads) {
  const ReadingScreen& s = GetParam();
  const fs::path file = s.names ? qx() / "name.RF" : unitFile("JYOU31");
  const fs::path backup = s.names ? qx() / "nameBack.RF" : back() / "JYOU31.RF";
  const Bytes before = s.names ? names : unitBytes;
  killedAfterTheSetAside(s.names ? record_screens::CLEARNAMES0 : record_screens::CLEARUNIT0);
  ASSERT_FALSE(fs::exists(file));
  ASSERT_FALSE(setAside(s.names ? qx() : rfn()).empty()) << "nothing was set aside";

  // A blank file made at the records' name while they still wait at their set-aside name.
  bool blankOverThem = false;
  run(s.screen, s.keys, [&](int) {
    blankOverThem = blankOverThem || (fs::exists(file) && !setAside(file.parent_path()).empty());
  });

  EXPECT_FALSE(blankOverThem) << "the screen read a blank file while the records waited at their set-aside name";
  EXPECT_EQ(setAside(rfn()), std::vector<std::string>{});
  EXPECT_EQ(setAside(back()), std::vector<std::string>{});
  EXPECT_EQ(setAside(qx()), std::vector<std::string>{});
  EXPECT_EQ(readBytes(backup), before) << "the records where the clearing said it would put them";
  EXPECT_EQ(datedBackups(backup), std::vector<Bytes>{oldBackup}) << "the backup before them, under its date";
  if (fs::exists(file)) {
    EXPECT_NE(readBytes(file), before) << "a file with the records at two names";
  }
}

// On a share that takes no writes the stopped clearing cannot be finished: every screen that reads
// shows the records where they stand, at their set-aside name, and never says they could not be read.
TEST_P(EveryScreenThatReadsRecords, OnAReadOnlyShareReadsTheSetAsideRecordsWhereTheyStand) {
  const ReadingScreen& s = GetParam();
  if (std::string_view(s.name) == "NameListExport") GTEST_SKIP() << "it writes the list: told read-only";
  const fs::path file = s.names ? qx() / "name.RF" : unitFile("JYOU31");
  killedAfterTheSetAside(s.names ? record_screens::CLEARNAMES0 : record_screens::CLEARUNIT0);
  const std::vector<std::string> waiting = setAside(file.parent_path());
  ASSERT_EQ(waiting.size(), 1u);
  bool notRead = false, named = false;
  {
    const platform::files::ShareFaultForTests readOnly(platform::files::Fault::ReadOnly, EROFS);
    run(s.screen, s.keys, [&](int) {
      notRead = notRead || onScreen(records_wait::kRecordsNotRead);
      named = named || onScreen("ごろう");
    });
  }
  EXPECT_FALSE(notRead) << "said the records could not be read";
  if (std::string_view(s.name) == "ClassTable" || s.names) EXPECT_TRUE(named) << "the pupil's name read where it waits";
  EXPECT_EQ(setAside(file.parent_path()), waiting);
  EXPECT_FALSE(fs::exists(file));
}

// RFnBack a file (or anything but a folder) where a stopped clearing's records wait set aside for it:
// they cannot be finished, and every screen that reads the unit shows them where they stand, as on a
// share that takes no writes, and never says they could not be read.
TEST_P(EveryScreenThatReadsRecords, WithRFnBackAFileReadsTheSetAsideRecordsWhereTheyStand) {
  const ReadingScreen& s = GetParam();
  if (s.names) GTEST_SKIP() << "the name file's backup lies beside it, in no RFnBack";
  fs::remove_all(back());
  writeBytes(back(), Bytes(10, 'f'));
  fs::rename(unitFile("JYOU31"), rfn() / ".JYOU31.RF.moving");
  bool notRead = false, named = false;
  run(s.screen, s.keys, [&](int) {
    notRead = notRead || onScreen(records_wait::kRecordsNotRead);
    named = named || onScreen("ごろう");
  });
  EXPECT_FALSE(notRead) << "said the records could not be read";
  if (std::string_view(s.name) == "ClassTable") EXPECT_TRUE(named);
  EXPECT_EQ(readBytes(rfn() / ".JYOU31.RF.moving"), unitBytes) << "the records wait where they are";
  EXPECT_FALSE(fs::exists(unitFile("JYOU31"))) << "a blank file made over them";
  EXPECT_EQ(readBytes(back()), Bytes(10, 'f'));
}

INSTANTIATE_TEST_SUITE_P(
    Records, EveryScreenThatReadsRecords,
    ::testing::Values(ReadingScreen{"ClassTable", record_screens::CLASSTABLE0, {"0"}, false},
                      ReadingScreen{"PassTable", record_screens::PROBLEMTABLE0, {"0"}, false},
                      ReadingScreen{"Graph", record_screens::UNITGRAPH0, {"0"}, false},
                      ReadingScreen{"TotalsByNumber", record_screens::NUMBERTOTALS0, {"0"}, false},
                      ReadingScreen{"SchoolTotals", record_screens::SCHOOLTOTALS0, {"0"}, false},
                      ReadingScreen{"Editor", record_screens::RECEDIT0, {"0"}, false},
                      ReadingScreen{"PersonalDiagnosis",
                                    [] {
                                      shared::vars().PUPIL_NO = 5;
                                      record_screens::PERSONALREC0();
                                    },
                                    {"5\r", "0\r"},
                                    false},
                      ReadingScreen{"ClassTableNames", record_screens::CLASSTABLE0, {"0"}, true},
                      ReadingScreen{"NameListExport", [] { record_screens::NAMEEXPORT0(); }, {"x"}, true}),
    [](const ::testing::TestParamInfo<ReadingScreen>& info) { return std::string(info.param.name); });

// The whole records folder, as the program's start and the terminal's tool finish it: every unit's
// stopped move, an old backup stopped on its way to its dated name, and the name file's; each move
// told as it was made, and nothing told where nothing waits.
TEST_F(StoppedClearing, TheWholeFolderIsFinishedAndEachMoveIsTold) {
  setUnit("KA11", 3, 2, 5, unitRecord(1, 0, 20, "01"));
  const Bytes ka11 = readBytes(unitFile("KA11"));
  writeBytes(back() / "KA11.RF", oldBackup);
  fs::rename(unitFile("KA11"), rfn() / ".KA11.RF.moving");
  fs::rename(back() / "KA11.RF", back() / ".KA11.RF.moving");  // its dating stopped too
  fs::rename(unitFile("JYOU31"), rfn() / ".JYOU31.RF.moving");
  fs::rename(qx() / "name.RF", qx() / ".name.RF.moving");

  const std::vector<records::FinishedMove> done = records::finishStoppedClearings("c:\\QX");

  std::vector<std::string> said;
  for (const records::FinishedMove& m : done) said.push_back(m.from + " -> " + m.to);
  // Each unit's and the name file's records to their backups, and each old backup to its dated name.
  EXPECT_EQ(said.size(), 6u) << ::testing::PrintToString(said);
  EXPECT_EQ(readBytes(back() / "JYOU31.RF"), unitBytes);
  EXPECT_EQ(readBytes(back() / "KA11.RF"), ka11);
  EXPECT_EQ(readBytes(qx() / "nameBack.RF"), names);
  EXPECT_EQ(datedBackups(back() / "JYOU31.RF"), std::vector<Bytes>{oldBackup});
  EXPECT_EQ(datedBackups(back() / "KA11.RF"), std::vector<Bytes>{oldBackup});
  EXPECT_EQ(datedBackups(qx() / "nameBack.RF"), std::vector<Bytes>{oldBackup});
  EXPECT_NE(std::find(said.begin(), said.end(), "c:\\QX\\RFn\\.KA11.RF.moving -> c:\\QX\\RFnBack\\KA11.RF"), said.end());
  EXPECT_NE(std::find(said.begin(), said.end(), "c:\\QX\\.name.RF.moving -> c:\\QX\\nameBack.RF"), said.end());
  EXPECT_EQ(setAside(rfn()), std::vector<std::string>{});
  EXPECT_EQ(setAside(back()), std::vector<std::string>{});
  EXPECT_EQ(setAside(qx()), std::vector<std::string>{});
  EXPECT_EQ(records::finishStoppedClearings("c:\\QX").size(), 0u) << "nothing waits any more";
}

// A clearing of JYOU31 killed once it had set the unit's records aside, before it came to the
// diagnosis marks booked with them: whoever finishes it (a screen that reads the unit, soramito-records
// finish, the program's start) moves the marks with the records, so that no marks of a cleared unit
// stay live; a record file booked since the clearing stays where it is, also where the clearing was
// killed once it had placed the records and the marks waited set aside.
TEST_F(StoppedClearing, TheMarksOfAUnitWhoseRecordsWereSetAsideGoWithThemWhenItIsFinished) {
  const Bytes marks(100 * 150, '3');
  enum By { Screen, Tool, Start };
  for (const std::string_view killedAt : {"set aside", "renamed"}) {
    for (const By by : {Screen, Tool, Start}) {
      for (const bool bookedSince : {false, true}) {
        SCOPED_TRACE(std::string(killedAt) + " " + std::to_string(by) + (bookedSince ? ", booked since" : ""));
        fs::remove_all(back());
        fs::create_directories(back());
        writeBytes(back() / "JYOU31.RF", oldBackup);
        for (const std::string& name : setAside(rfn())) fs::remove(rfn() / name);
        writeBytes(unitFile("JYOU31"), unitBytes);
        writeBytes(rfn() / "JYOU31.RF2", marks);
        session().CUR_UNIT_CODE = "JYOU31";
        killedAfterTheSetAside(record_screens::CLEARUNIT0, killedAt);
        if (killedAt == "set aside") {
          ASSERT_EQ(setAside(rfn()), std::vector<std::string>{".JYOU31.RF.moving"});
          ASSERT_TRUE(fs::exists(rfn() / "JYOU31.RF2"));
        } else {
          ASSERT_EQ(setAside(rfn()), std::vector<std::string>{".JYOU31.RF2.moving"});
          ASSERT_EQ(readBytes(back() / "JYOU31.RF"), unitBytes);
        }
        Bytes since;
        if (bookedSince) {
          setUnit("JYOU31", 3, 2, 7, unitRecord(1, 0, 5));
          since = readBytes(unitFile("JYOU31"));
        }
        switch (by) {
          case Screen: run(record_screens::CLASSTABLE0, {"0"}); break;
          case Tool: {
            std::ostringstream out, err;
            EXPECT_EQ(records_tool::run({"finish", "c:\\QX"}, out, err), 0) << out.str() << err.str();
            const std::string marksMoved = killedAt == "set aside"
                                               ? "c:\\QX\\RFn\\JYOU31.RF2 → c:\\QX\\RFnBack\\JYOU31.RF2\n"
                                               : "c:\\QX\\RFn\\.JYOU31.RF2.moving → c:\\QX\\RFnBack\\JYOU31.RF2\n";
            EXPECT_NE(out.str().find(marksMoved), std::string::npos) << out.str();
            if (killedAt == "set aside")
              EXPECT_NE(out.str().find("c:\\QX\\RFn\\.JYOU31.RF.moving → c:\\QX\\RFnBack\\JYOU31.RF\n"),
                        std::string::npos)
                  << out.str();
            break;
          }
          case Start: records::finishStoppedClearings("c:\\QX"); break;
        }
        EXPECT_FALSE(fs::exists(rfn() / "JYOU31.RF2")) << "the marks of a cleared unit left live";
        EXPECT_EQ(readBytes(back() / "JYOU31.RF2"), marks);
        EXPECT_EQ(readBytes(back() / "JYOU31.RF"), unitBytes);
        EXPECT_EQ(datedBackups(back() / "JYOU31.RF"), std::vector<Bytes>{oldBackup});
        EXPECT_EQ(setAside(rfn()), std::vector<std::string>{});
        if (bookedSince)
          EXPECT_EQ(recordOf(readBytes(unitFile("JYOU31")), slot(3, 2, 7), records::kUnitRecordLength),
                    recordOf(since, slot(3, 2, 7), records::kUnitRecordLength))
              << "the records booked since";
        else if (by != Screen) EXPECT_FALSE(fs::exists(unitFile("JYOU31")));
      }
    }
  }
}

// The same where no marks were booked that term: the blank marks go to the backup with the records
// they belong to, and the backups of the term before, records and marks, to their dated names under
// one date; RFnBack never holds this term's records beside the marks of the term before.
TEST_F(StoppedClearing, BlankMarksGoWithTheRecordsASetAsideWasFinishedWith) {
  Bytes blankMarks;
  for (int r = 0; r < 150; ++r) {
    const Bytes blank = records::blankDiagRecord();
    blankMarks.insert(blankMarks.end(), blank.begin(), blank.end());
  }
  const Bytes oldMarks(100 * 150, '4');
  writeBytes(back() / "JYOU31.RF2", oldMarks);
  writeBytes(rfn() / "JYOU31.RF2", blankMarks);
  session().CUR_UNIT_CODE = "JYOU31";
  killedAfterTheSetAside(record_screens::CLEARUNIT0);
  ASSERT_EQ(setAside(rfn()), std::vector<std::string>{".JYOU31.RF.moving"});
  run(record_screens::CLASSTABLE0, {"0"});
  EXPECT_EQ(readBytes(back() / "JYOU31.RF"), unitBytes);
  EXPECT_EQ(readBytes(back() / "JYOU31.RF2"), blankMarks) << "the term's own marks, none booked";
  EXPECT_EQ(datedBackups(back() / "JYOU31.RF"), std::vector<Bytes>{oldBackup});
  EXPECT_EQ(datedBackups(back() / "JYOU31.RF2"), std::vector<Bytes>{oldMarks});
  EXPECT_FALSE(fs::exists(rfn() / "JYOU31.RF2"));
}

// A clearing that copies the records to their backup (across file systems), killed once it had made
// its copy beside the backup, leaves that copy there with every record in it. The check names it, and
// finish removes it with the rest of that clearing; so does a screen that reads the unit as it
// finishes the move. Such a copy found with nothing else left (another machine's, here) is named by
// the check too, and the next clearing of those files removes it: only the program that has the
// records folder's turn copies, so none is at work then.
TEST_F(StoppedClearing, ACopyLeftBesideTheBackupIsNamedByTheCheckAndGoesWithTheFinishOrTheNextClearing) {
  const auto copiesIn = [](const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().filename().string().ends_with(".tmp")) found.push_back(e.path().filename().string());
    return found;
  };
  const auto check = [](std::string& said) {
    std::ostringstream out, err;
    const int status = records_tool::run({"check", "c:\\QX"}, out, err);
    said = out.str() + err.str();
    return status;
  };
  session().CUR_UNIT_CODE = "JYOU31";
  for (const bool byTheTool : {true, false}) {
    SCOPED_TRACE(byTheTool ? "soramito-records finish" : "a screen, then the next clearing");
    fs::remove_all(back());
    fs::create_directories(back());
    writeBytes(back() / "JYOU31.RF", oldBackup);
    writeBytes(unitFile("JYOU31"), unitBytes);
    ASSERT_TRUE(killedAfter(record_screens::CLEARUNIT0, "copied", true)) << "not killed once it had copied";
    std::vector<std::string> copies = copiesIn(back());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readBytes(back() / copies[0]), unitBytes) << "the copy holds every record";
    std::string said;
    if (byTheTool) {
      EXPECT_EQ(check(said), 1);
      EXPECT_NE(said.find("c:\\QX\\RFnBack\\" + copies[0] +
                          " は 止まった 記録消去が のこした 写しです(c:\\QX\\RFnBack\\JYOU31.RF への。finish で 消します)\n"),
                std::string::npos)
          << said;
      std::ostringstream out, err;
      EXPECT_EQ(records_tool::run({"finish", "c:\\QX"}, out, err), 0) << out.str() << err.str();
      EXPECT_NE(out.str().find("c:\\QX\\RFnBack\\" + copies[0] + " を 消しました(止まった 記録消去が のこした 写し)\n"),
                std::string::npos)
          << out.str();
    } else {
      run(record_screens::CLASSTABLE0, {"0"});
      EXPECT_EQ(readBytes(back() / "JYOU31.RF"), unitBytes) << "the move finished by the screen";
      EXPECT_EQ(copiesIn(back()), std::vector<std::string>{}) << "the copy left by the screen";
      // Another machine's copy, which this one's copies would not take for a temporary of its own.
      writeBytes(back() / ".JYOU31.RF.another-machine.4242.0.tmp", unitBytes);
      EXPECT_EQ(check(said), 1);
      EXPECT_NE(said.find(".JYOU31.RF.another-machine.4242.0.tmp は 止まった 記録消去が のこした 写しです"), std::string::npos)
          << said;
      run(record_screens::CLEARUNIT0, {"5", "x"});
    }
    EXPECT_EQ(copiesIn(back()), std::vector<std::string>{}) << "the copy left";
    if (byTheTool) EXPECT_EQ(readBytes(back() / "JYOU31.RF"), unitBytes);
    EXPECT_EQ(setAside(rfn()), std::vector<std::string>{});
    EXPECT_EQ(check(said), 0) << said;
  }
}

// What the finishing of a stopped clearing meets on its way, for a screen that reads the unit, the
// program's start and soramito-records finish alike: RFnBack missing (removed after the stop, the
// diagnosis marks still at their name) is made, as the clearing makes it, and the marks go with the
// records; a set-aside name in another case is found; RFnBack a plain file or a link is said as what
// it is by the start and the tool (never as a share that cannot be reached), while a screen shows the
// records where they stand; the records and marks wait where they are, never moved through the link
// out of the records folder.
TEST_F(StoppedClearing, WhatStandsOnTheWayOfTheFinishingIsMetAsTheClearingMeetsIt) {
  const Bytes marks(100 * 150, '2');
  fs::create_directories(qx() / "elsewhere");
  enum Situation { NoBackupFolder, OtherCase, BackupFolderAFile, BackupFolderALink };
  enum By { Screen, Start, Tool };
  for (const Situation situation : {NoBackupFolder, OtherCase, BackupFolderAFile, BackupFolderALink}) {
    for (const By by : {Screen, Start, Tool}) {
      SCOPED_TRACE(std::to_string(situation) + " by " + std::to_string(by));
      fs::remove_all(back());
      fs::remove_all(qx() / "elsewhere");
      fs::create_directories(qx() / "elsewhere");
      for (const std::string& name : setAside(rfn())) fs::remove(rfn() / name);
      writeBytes(unitFile("JYOU31"), unitBytes);
      writeBytes(rfn() / "JYOU31.RF2", marks);
      std::string aside = ".JYOU31.RF.moving";
      fs::rename(unitFile("JYOU31"), rfn() / aside);
      if (situation == OtherCase) {
        fs::create_directories(back());
        fs::rename(rfn() / aside, rfn() / ".jyou31.rf.MOVING");
        aside = ".jyou31.rf.MOVING";
      }
      if (situation == BackupFolderAFile) writeBytes(back(), Bytes{'f'});
      if (situation == BackupFolderALink) fs::create_directory_symlink(qx() / "elsewhere", back());
      const bool moves = situation == NoBackupFolder || situation == OtherCase;

      std::vector<std::string> said;
      switch (by) {
        case Screen:
          session().CUR_UNIT_CODE = "JYOU31";
          run(record_screens::CLASSTABLE0, {"0"}, [&](int) {
            for (int r = 0; r < w.screen().rows(); ++r)
              if (w.screen().rowText(r).find("RFnBack") != std::string::npos ||
                  w.screen().rowText(r).find(records_wait::kRecordsNotRead) != std::string::npos)
                said = {row(r), row(r + 1)};
          });
          EXPECT_EQ(said, std::vector<std::string>{}) << "the table not shown";
          break;
        case Start:
          if (moves) {
            EXPECT_EQ(records::finishStoppedClearings("c:\\QX").size(), 2u) << "the records and the marks";
          } else {
            EXPECT_EQ(failureNumber([] { records::finishStoppedClearings("c:\\QX"); }), rt::err::kAccessDenied);
          }
          break;
        case Tool: {
          std::ostringstream out, err;
          EXPECT_EQ(records_tool::run({"finish", "c:\\QX"}, out, err), moves ? 0 : 1) << out.str() << err.str();
          if (!moves) EXPECT_NE(out.str().find("c:\\QX\\RFnBack は"), std::string::npos) << out.str();
          break;
        }
      }
      if (moves) {
        EXPECT_EQ(readBytes(back() / "JYOU31.RF"), unitBytes);
        EXPECT_EQ(readBytes(back() / "JYOU31.RF2"), marks) << "the marks with the records";
        EXPECT_FALSE(fs::exists(rfn() / "JYOU31.RF2"));
        EXPECT_EQ(setAside(rfn()), std::vector<std::string>{});
      } else {
        EXPECT_EQ(readBytes(rfn() / aside), unitBytes) << "the records wait where they are";
        EXPECT_EQ(readBytes(rfn() / "JYOU31.RF2"), marks) << "and the marks";
        EXPECT_TRUE(fs::is_empty(qx() / "elsewhere")) << "nothing moved through the link";
      }
      if (!moves || by != Screen) EXPECT_FALSE(fs::exists(unitFile("JYOU31"))) << "no blank file made";
      fs::remove_all(back());
    }
  }
}

}  // namespace
}  // namespace sora::test
