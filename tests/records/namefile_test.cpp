// The pupil name file: loading and the rename.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/files/calls.h"
#include "platform/recordfile.h"
#include "records/layout.h"
#include "records/namefile.h"
#include "records_wait/pupil_records.h"
#include "runtime/cp932.h"
#include "runtime/failure.h"
#include "runtime/text.h"
#include "support/records_fixture.h"

namespace sora::test {
namespace {

using records::session;

class NameFile : public RecordsTest {
protected:
  std::filesystem::path nameFile() const { return qx() / "name.RF"; }
  static int64_t slotOf(int pupil) { return records::recordSlot(1, 0, pupil); }
  bool rename(int pupil, const std::string& text) {
    shared::vars().PUPIL_NO = static_cast<int16_t>(pupil);
    session().NEW_NAME = text;
    return records_wait::NAMESTORE0();
  }
  void load(int pupil) {
    shared::vars().PUPIL_NO = static_cast<int16_t>(pupil);
    records_wait::NAMELOAD0();
  }
};

TEST_F(NameFile, AFreshFileIsGrownToTheBlockWithBlankNames) {
  session().CLASS = "2";
  load(3);
  const Bytes file = readBytes(nameFile());
  ASSERT_EQ(file.size(), 350u * 20);
  for (int64_t r : {1, 303, 350}) EXPECT_EQ(recordOf(file, r, 20), records::blankNameRecord()) << r;
  EXPECT_EQ(session().PUPIL_NAME, std::string(18, ' '));
  EXPECT_EQ(session().EXTRA_TIME, 0);
}

TEST_F(NameFile, ARenameStoresNameAndSecondsAndALoadGivesThemBack) {
  ASSERT_TRUE(rename(12, "はなこ+30"));
  const Bytes rec = recordOf(readBytes(nameFile()), 12, 20);
  std::string expected = rt::toCp932("はなこ");
  expected.resize(18, ' ');
  EXPECT_EQ(std::string(rec.begin(), rec.begin() + 18), expected);
  EXPECT_EQ(rec[18], 0);
  EXPECT_EQ(rec[19], 30);
  session().PUPIL_NAME.clear();
  load(12);
  EXPECT_EQ(session().PUPIL_NAME, "はなこ" + std::string(12, ' '));
  EXPECT_EQ(session().EXTRA_TIME, 30);
}

TEST_F(NameFile, APlusInTheFirstFourBytesIsPartOfTheName) {
  struct Case {
    const char* typed;
    const char* name;
    int extra;
  } cases[] = {{"さくら+30", "さくら", 30}, {"ab+5", "ab+5", 0}, {"abcd+5", "abcd", 5}, {"+30", "+30", 0}};
  for (const Case& c : cases) {
    ASSERT_TRUE(rename(12, c.typed)) << c.typed;
    load(12);
    EXPECT_EQ(rt::trim(session().PUPIL_NAME), c.name) << c.typed;
    EXPECT_EQ(session().EXTRA_TIME, c.extra) << c.typed;
  }
}

TEST_F(NameFile, ARenameWithoutSecondsRemovesTheExtraTime) {
  ASSERT_TRUE(rename(12, "はなこ+30"));
  ASSERT_TRUE(rename(12, "はなこ"));
  load(12);
  EXPECT_EQ(session().EXTRA_TIME, 0);
}

TEST_F(NameFile, SecondsOutOfRangeChangeNothing) {
  ASSERT_TRUE(rename(12, "はなこ+30"));
  const Bytes before = readBytes(nameFile());
  EXPECT_FALSE(rename(12, "たろう+20000"));
  EXPECT_EQ(readBytes(nameFile()), before);
}

TEST_F(NameFile, EveryoneModeNeitherOpensNorWrites) {
  session().PUPIL_NAME = "x";
  EXPECT_TRUE(rename(77, "みんな+5"));
  load(77);
  EXPECT_FALSE(std::filesystem::exists(nameFile()));
  EXPECT_EQ(session().PUPIL_NAME, "x");
}

TEST_F(NameFile, ANameFileThatIsALinkIsRefused) {
  writeBytes(w.driveC() / "elsewhere", Bytes{'x'});
  std::filesystem::create_symlink(w.driveC() / "elsewhere", nameFile());
  EXPECT_THROW(load(12), rt::Failure);
  EXPECT_THROW(rename(12, "はなこ"), rt::Failure);
  EXPECT_EQ(readBytes(w.driveC() / "elsewhere"), Bytes{'x'});
}

// Every start reads the name of its pupil. Once the names of his class were read from a name file
// that stood unchanged for a while before, the next starts look at the file once (one round trip)
// and read nothing while it stands so; whatever changes it (another machine's teacher, a rename on
// this one, a file put in its place) is read at the next start. A pupil of another class is never
// given a name of this one.
TEST_F(NameFile, AStartLooksAtTheNameFileOnceWhileItStandsAsItStood) {
  namespace files = platform::files;
  namespace fs = std::filesystem;
  const records::NamesSettleForTests settled(std::chrono::milliseconds(0));
  const auto callsOf = [&](int pupil) {
    const files::CallCounts before = files::fileSystemCalls();
    load(pupil);
    return files::fileSystemCalls() - before;
  };
  ASSERT_TRUE(rename(12, "はなこ+30"));
  ASSERT_TRUE(rename(13, "じろう"));
  load(3);  // the file seen
  load(3);  // seen unchanged: its names kept
  for (const int pupil : {12, 13, 12}) {
    const files::CallCounts used = callsOf(pupil);
    EXPECT_EQ(used.total(), 1u) << pupil;
    EXPECT_EQ(used.of(files::CallKind::Lookup), 1u) << pupil;
  }
  EXPECT_EQ(session().PUPIL_NAME, "はなこ" + std::string(12, ' '));
  EXPECT_EQ(session().EXTRA_TIME, 30);

  // Another machine gives pupil 12 more time: read at the next start.
  {
    platform::RecordFile other("c:\\QX\\name.RF", records::kNameRecordLength);
    other.write(slotOf(12), records::encodeNameRecord("はなこ", 45));
  }
  fs::last_write_time(nameFile(), fs::last_write_time(nameFile()) + std::chrono::seconds(5));
  EXPECT_GT(callsOf(12).total(), 1u);
  EXPECT_EQ(session().EXTRA_TIME, 45);

  // A rename on this machine, at once.
  load(12);
  load(12);
  ASSERT_EQ(callsOf(13).total(), 1u);
  ASSERT_TRUE(rename(13, "さぶろう"));
  load(13);
  EXPECT_EQ(session().PUPIL_NAME, "さぶろう" + std::string(10, ' '));

  // Another class: its own names.
  load(13);
  session().CLASS = "2";
  load(13);
  EXPECT_EQ(session().PUPIL_NAME, std::string(18, ' '));
  session().CLASS = "1";

  // A link put in the file's place is refused, as at any start.
  load(13);
  load(13);
  ASSERT_EQ(callsOf(13).total(), 1u);
  writeBytes(w.driveC() / "elsewhere", readBytes(nameFile()));
  fs::remove(nameFile());
  fs::create_symlink(w.driveC() / "elsewhere", nameFile());
  EXPECT_THROW(load(13), rt::Failure);
}

// A name file that changed within the last moments is read at every start: a write within the same
// tick of the server's clock as the one before would leave its times as they were, and names kept
// from it could stay old until the file changed again.
TEST_F(NameFile, NamesOfAFileThatChangedJustNowAreNotKept) {
  namespace files = platform::files;
  ASSERT_TRUE(rename(12, "はなこ"));
  for (int start = 0; start < 3; ++start) {
    const files::CallCounts before = files::fileSystemCalls();
    load(12);
    EXPECT_GT((files::fileSystemCalls() - before).of(files::CallKind::Open), 0u) << start;
  }
}

TEST_F(NameFile, ProgressTextOfTheOpening) {
  load(1);
  EXPECT_EQ(w.screen().textAt(0, 11, 8), "nRF open");
}

}  // namespace
}  // namespace sora::test
