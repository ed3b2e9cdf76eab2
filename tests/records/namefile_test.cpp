// The pupil name file: loading and the rename.
#include <gtest/gtest.h>

#include "record_screens/pupil_records.h"
#include "records/layout.h"
#include "records/namefile.h"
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
  bool rename(int pupil, const std::string& text) {
    shared::vars().PUPIL_NO = static_cast<int16_t>(pupil);
    session().NEW_NAME = text;
    return record_screens::NAMESTORE0();
  }
  void load(int pupil) {
    shared::vars().PUPIL_NO = static_cast<int16_t>(pupil);
    record_screens::NAMELOAD0();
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

TEST_F(NameFile, ProgressTextOfTheOpening) {
  load(1);
  EXPECT_EQ(w.screen().textAt(0, 11, 8), "nRF open");
}

}  // namespace
}  // namespace sora::test
