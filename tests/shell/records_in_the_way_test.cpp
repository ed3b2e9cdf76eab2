// Something else where a record file or its folder belongs: a link (to a file, nowhere, a folder, a
// pipe, a device), a folder, a pipe, a file where the folder RFn should be. Nothing is read or written
// through it, nothing waits at it, and the program does not end: the two rows under the prompt name
// the file and what stands there until a key, then say what was not read or not recorded, and the
// pupil-number prompt comes again.
#include <filesystem>
#include <functional>
#include <fstream>

#include "records_wait/wait.h"
#include "support/planted.h"
#include "visit_fixture.h"

namespace sora::test {
namespace {

namespace fs = std::filesystem;

using Plant = std::function<void(const fs::path& at, const fs::path& elsewhere)>;

Plant planted(Planted what) {
  return [what](const fs::path& at, const fs::path& elsewhere) { plant(what, at, elsewhere); };
}
const Plant kLinkToDevice = [](const fs::path& at, const fs::path&) {
  fs::remove_all(at);
  fs::create_directories(at.parent_path());
  fs::create_symlink("/dev/zero", at);
};

class RecordsInTheWay : public VisitTest {
protected:
  // The records folder "c:\\qx" of the settings: the folder QX that the settings' own folder is.
  fs::path qx() const { return w.driveC() / "QX"; }
  // A path under c:\qx as the program names it ("RFn\KA11.RF").
  fs::path under(std::string_view winPath) const {
    fs::path path = qx();
    for (const std::string& part : platform::files::splitPath(winPath)) path /= part;
    return path;
  }
  fs::path elsewhere() const { return w.driveC() / "elsewhere"; }

  // Sets up what the planted things lead to, and a look that notes the rows that name what stands in
  // the way, then the rows of the give-up.
  void prepare() {
    fs::create_directories(elsewhere());
    std::ofstream(elsewhere() / "file") << "x";
  }
  Pupil::Look namesIt(const std::string& word) {
    return [this, word](const platform::Canvas& c) {
      if (c.rowText(13) != "  " + word) return false;
      named_ = {c.rowText(12), c.rowText(13)};
      w.keepScreen("records-in-the-way");
      return true;
    };
  }
  Pupil::Look saysNot(std::string_view words) {
    return [this, words = std::string(words)](const platform::Canvas& c) {
      if (c.rowText(12) != "  " + words) return false;
      givenUp_ = c.rowText(12);
      return true;
    };
  }

  std::vector<std::string> named_;
  std::string givenUp_;
};

struct LoadCase {
  const char* what;
  const char* at;  // under c:\qx
  Plant plant;
  const char* word;
};

// A pupil types his number: his records are read from the unit's file, the name file, in RFn. What
// stands at the records folder's own name (c:\qx a file or a pipe, planted as the number is typed and
// taken away after) is named as at every other name: no share that cannot be reached.
TEST_F(RecordsInTheWay, AtALoadNothingIsReadAndThePromptComesAgain) {
  const LoadCase cases[] = {
      {"a link to a file at the unit's records", "RFn\\KA11.RF", planted(Planted::LinkToFile), "リンクです"},
      {"a link that leads nowhere", "RFn\\KA11.RF", planted(Planted::Dangling), "リンクです"},
      {"a link to a device", "RFn\\KA11.RF", kLinkToDevice, "リンクです"},
      {"a folder", "RFn\\KA11.RF", planted(Planted::Folder), "フォルダです"},
      {"a pipe", "RFn\\KA11.RF", planted(Planted::Pipe), "パイプか装置です"},
      {"a link to a pipe at the name file", "name.RF", planted(Planted::LinkToPipe), "リンクです"},
      {"a link at the folder of the records", "RFn", planted(Planted::LinkToFolder), "リンクです"},
      {"a file at the folder of the records", "RFn", planted(Planted::PlainFile), "ファイルです"},
      {"a pipe at the folder of the records", "RFn", planted(Planted::Pipe), "パイプか装置です"},
      {"a file at the records folder", "", planted(Planted::PlainFile), "ファイルです"},
      {"a pipe at the records folder", "", planted(Planted::Pipe), "パイプか装置です"},
  };
  shell::ScopedUnitEntries ka11("KA11", testUnitTitle, testUnitRun);
  settings(1, "1", 6);
  prepare();
  const EndsWithin bounded;
  const fs::path kept = w.driveC() / "QX.kept";
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(qx() / "RFn");
    fs::remove_all(qx() / "name.RF");
    const fs::path where = under(c.at);
    const bool atTheFolder = where == qx();
    fs::file_type before{}, after{};
    named_.clear();
    givenUp_.clear();
    g_play = UnitPlay{};
    enterUnit()
        .when(atNumberPrompt, "12\r",
              [&] {
                if (atTheFolder) fs::rename(qx(), kept);
                c.plant(where, elsewhere());
                before = fs::symlink_status(where).type();
              })
        .when(namesIt(c.word), "x")
        .when(saysNot(records_wait::kRecordsNotRead), "",
              [&] {
                after = fs::symlink_status(where).type();
                if (!atTheFolder) return;
                fs::remove(qx());
                fs::rename(kept, qx());
              })
        .when(atNumberPrompt, "55\r");
    runVisit();
    const std::string named = "  c:\\qx" + std::string(atTheFolder ? "" : "\\") + c.at + " は";
    EXPECT_EQ(named_, (std::vector<std::string>{named, "  " + std::string(c.word)}));
    EXPECT_EQ(givenUp_, "  " + std::string(records_wait::kRecordsNotRead));
    EXPECT_EQ(g_play.runs, 0);
    EXPECT_EQ(after, before) << "left as it stands";
    EXPECT_EQ(fileBytes(elsewhere() / "file"), "x");
    EXPECT_FALSE(fs::exists(elsewhere() / "none"));
  }
}

struct BookingCase {
  const char* what;
  const char* code;
  int grade;
  int slot;
  const char* at;  // under c:\qx, planted while the run runs
  Plant plant;
  const char* word;
  std::string_view notRecorded;
  bool runBooked;  // the run itself is in the unit's records all the same
};

// Something comes to stand in the way while the pupil's run runs: what was written is said exactly.
TEST_F(RecordsInTheWay, AtABookingTheScreenSaysWhatWasNotRecorded) {
  const BookingCase cases[] = {
      {"a pipe at the unit's records", "KA11", 1, 6, "RFn\\KA11.RF", planted(Planted::Pipe), "パイプか装置です",
       records_wait::kRunNotRecorded, false},
      {"a link at the grid times", "M_TOBI2", 1, 13, "RFn\\M_TOBI2.RF3", planted(Planted::LinkToFile), "リンクです",
       records_wait::kTimeNotRecorded, true},
      {"a folder at the misses of the times tables", "JYOU31", 3, 41, "RFn\\JYOU31.RF2", planted(Planted::Folder),
       "フォルダです", records_wait::kMissesNotRecorded, true},
      // The booking opens its file in one call where no link stands on the way: a link at the folder
      // of the records is never followed there either.
      {"a link at the folder of the records", "KA11", 1, 6, "RFn", planted(Planted::LinkToFolder), "リンクです",
       records_wait::kRunNotRecorded, false},
      {"a link at the folder of the records, a grid unit", "M_TOBI2", 1, 13, "RFn", planted(Planted::LinkToFolder),
       "リンクです", records_wait::kRunNotRecorded, false},
  };
  prepare();
  const EndsWithin bounded;
  for (const BookingCase& c : cases) {
    SCOPED_TRACE(c.what);
    const bool grid = std::string_view(c.code).starts_with("M_");
    shell::ScopedUnitEntries unit(c.code, grid ? testGridTitle : testUnitTitle, testUnitRun);
    settings(c.grade, "1", c.slot);
    fs::remove_all(qx() / "RFn");
    const fs::path where = under(c.at);
    named_.clear();
    givenUp_.clear();
    g_play = UnitPlay{};
    enterUnit()
        .when(atNumberPrompt, "12\r")
        .when(atExercisePrompt, "1\r", [&] { c.plant(where, elsewhere()); })
        .when(namesIt(c.word), "x")
        .when(saysNot(c.notRecorded), "")
        .when(atNumberPrompt, "55\r");
    runVisit();
    EXPECT_EQ(named_, (std::vector<std::string>{"  c:\\qx\\" + std::string(c.at) + " は", "  " + std::string(c.word)}));
    EXPECT_EQ(givenUp_, "  " + std::string(c.notRecorded));
    EXPECT_EQ(g_play.runs, 1);
    if (c.runBooked) {
      const std::optional<records::UnitRecord> booked = record(c.code, c.grade, 1, 12);
      ASSERT_TRUE(booked);
      EXPECT_EQ(booked->passes, 1) << "the run itself is booked";
    }
    EXPECT_EQ(fileBytes(elsewhere() / "file"), "x");
    std::vector<std::string> madeElsewhere;
    for (const auto& e : fs::directory_iterator(elsewhere()))
      if (e.path().filename() != "file") madeElsewhere.push_back(e.path().filename().string());
    EXPECT_EQ(madeElsewhere, std::vector<std::string>{}) << "written through the link";
  }
}

}  // namespace
}  // namespace sora::test
