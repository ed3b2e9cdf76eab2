// The records of a computer room lie in a network folder, where every folder listing is a round
// trip. Names that are spelt as their folders were made are found without listing; the records
// folder, which the settings spell "c:\qx" while the first run made "QX", is listed once a session.
#include "visit_fixture.h"

namespace sora::test {
namespace {

namespace files = platform::files;

class FolderListingTest : public VisitTest {
protected:
  // Grade 1, class 1: slot 6 is KA11 on the first page; the records folder is c:\qx, made as QX.
  FolderListingTest() : ka11_("KA11", testUnitTitle, testUnitRun) { settings(1, "1", 6); }
  shell::ScopedUnitEntries ka11_;
};

TEST_F(FolderListingTest, ABookingListsNoFolderAndAVisitListsOnlyTheRecordsFolderOnce) {
  // An earlier start of the program prepared the records: pupil 12 passed exercise 5.
  enterUnit().when(atNumberPrompt, "12\r").when(atExercisePrompt, "5\r").when(atNumberPrompt, "55\r");
  runVisit();

  // The next start knows nothing yet of how the folders are spelt on disk.
  resetProgramState();
  files::forgetFoundNames();
  const uint64_t atStart = files::folderListings();
  uint64_t beforeRun = 0, afterBooking = 0;
  enterUnit()
      .when(atNumberPrompt, "12\r")
      .when(atExercisePrompt, "6\r", [&] { beforeRun = files::folderListings(); })
      .when(atNumberPrompt, "55\r", [&] { afterBooking = files::folderListings(); });
  runVisit();
  const uint64_t atEnd = files::folderListings();

  ASSERT_GT(afterBooking, 0u) << "the pupil came back to the prompt";
  EXPECT_EQ(afterBooking - beforeRun, 0u) << "the run, its booking, the pass screen and the pauses";
  EXPECT_EQ(atEnd - atStart, 1u) << "settings, sounds, login, contents, load and booking";
  const auto booked = record("KA11", 1, 1, 12);
  ASSERT_TRUE(booked);
  EXPECT_EQ(booked->passes, 2) << "both passes are in the record";
}

TEST_F(FolderListingTest, ANameFoundByListingIsListedAgainOnlyWhenItIsGone) {
  const std::filesystem::path c = w.driveC();
  std::filesystem::create_directories(c / "QX" / "RFn");
  files::forgetFoundNames();
  const uint64_t before = files::folderListings();
  EXPECT_EQ(files::resolve("c:\\qx\\RFn"), c / "QX" / "RFn");
  EXPECT_EQ(files::resolve("c:\\qx\\RFn"), c / "QX" / "RFn");
  EXPECT_EQ(files::folderListings() - before, 1u);

  // Renamed behind the program's back: the next call that finds the kept path gone lists again and
  // finds the new spelling.
  std::filesystem::rename(c / "QX", c / "Qx");
  EXPECT_TRUE(files::folderExists("c:\\qx\\RFn"));
  EXPECT_EQ(files::resolve("c:\\qx\\RFn"), c / "Qx" / "RFn");
  EXPECT_EQ(files::folderListings() - before, 2u);

  // An entry spelt exactly as asked, made later beside it, wins from the next session on: within a
  // session the folder found stays the records' folder.
  std::filesystem::create_directories(c / "qx");
  EXPECT_EQ(files::resolve("c:\\qx"), c / "Qx");
  files::forgetFoundNames();
  EXPECT_EQ(files::resolve("c:\\qx"), c / "qx");
  EXPECT_EQ(files::folderListings() - before, 2u);
}

}  // namespace
}  // namespace sora::test
