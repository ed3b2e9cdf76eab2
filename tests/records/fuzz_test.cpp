// Short, long and garbage files and lines: clear failures or skipped lines, never a crash, and never a
// changed byte outside the record written.
#include <gtest/gtest.h>

#include <random>

#include "records/layout.h"
#include "records/namelist.h"
#include "records_wait/pupil_records.h"
#include "runtime/cp932.h"
#include "runtime/failure.h"
#include "runtime/text.h"
#include "shell/booking.h"
#include "support/records_fixture.h"

namespace sora::test {
namespace {

using records::session;

class Garbage : public RecordsTest {
protected:
  Garbage() { session().SAVED_FONT_SIZE = 32; }

  Bytes randomBytes(size_t n) {
    Bytes b(n);
    for (auto& x : b) x = static_cast<uint8_t>(rng() & 0xFF);
    return b;
  }
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  void loginAtRandom() {
    session().GRADE = std::to_string(pick(1, 6));
    session().CLASS = std::to_string(pick(1, 20));
    shared::vars().PUPIL_NO = static_cast<int16_t>(pick(1, 49));
  }
  int64_t slot() const {
    return records::recordSlot(std::stoi(session().GRADE), std::stoi(session().CLASS) - 1,
                               shared::vars().PUPIL_NO);
  }
  // Every byte the file held before is unchanged but the record `written`; what the file gained is
  // blank records up to the end of the pupil's block.
  void expectOnlyRecordChanged(const Bytes& before, const Bytes& after, int length, int64_t written,
                               const Bytes& blank) {
    const int64_t end = records::blockEnd(std::stoi(session().GRADE), std::stoi(session().CLASS) - 1);
    const size_t expectedSize =
        std::max(before.size(), static_cast<size_t>(std::max<int64_t>(end, written) * length));
    ASSERT_EQ(after.size(), expectedSize);
    const auto lo = static_cast<size_t>((written - 1) * length);
    const auto hi = lo + static_cast<size_t>(length);
    for (size_t i = 0; i < before.size(); ++i)
      if (i < lo || i >= hi) ASSERT_EQ(after[i], before[i]) << "byte " << i;
    const int64_t firstNew = static_cast<int64_t>((before.size() + length - 1) / length) + 1;
    for (int64_t r = firstNew; r * length <= static_cast<int64_t>(after.size()); ++r)
      if (r != written) ASSERT_EQ(recordOf(after, r, length), blank) << "record " << r;
  }

  std::mt19937 rng{20260413};
};

size_t fuzzLength(int round, int length) {
  const size_t lengths[] = {0, 1, static_cast<size_t>(length) - 1, static_cast<size_t>(length),
                            static_cast<size_t>(length) + 1, 499, 3001, 12345, 60017};
  return lengths[static_cast<size_t>(round) % std::size(lengths)];
}

TEST_F(Garbage, UnitRecordFilesOfAnyLengthAndContent) {
  for (int round = 0; round < 40; ++round) {
    loginAtRandom();
    const Bytes before = randomBytes(fuzzLength(round, 10));
    writeBytes(unitFile(), before);
    records_wait::RFLOAD0();
    shared::vars().EXERCISE_NO = static_cast<int16_t>(pick(-3, 40));
    const shell::RunStart start = shell::noteRunStart();
    shared::vars().BEST_RECORD = static_cast<int16_t>(pick(-1000, 1000));
    const shell::FinishedRun run(start, static_cast<float>(pick(-100, 40000)));
    switch (round % 3) {
      case 0: run.RFPASS0(); break;
      case 1: run.RFMISS0(); break;
      default: run.RFSAVE0(); break;
    }
    expectOnlyRecordChanged(before, readBytes(unitFile()), 10, slot(), Bytes(10, 0));
    const records::UnitRecord r =
        records::decodeUnitRecord(recordOf(readBytes(unitFile()), slot(), 10));
    EXPECT_EQ(r.passes, session().PASS_COUNT);
    EXPECT_LE(r.passes, 32);
    EXPECT_LE(r.fails, 765);
  }
}

TEST_F(Garbage, NameFilesAndNamesOfAnyContent) {
  const std::string names[] = {"", "あいうえおかきくけこさしすせそ", std::string(300, 'x'),
                               "\xff\xfe\x80 broken utf-8", "a+b+c", "＋＋＋", "名前+-",
                               "ﾊﾝｶｸ+1e3", std::string(5000, '+')};
  for (int round = 0; round < 27; ++round) {
    loginAtRandom();
    const Bytes before = randomBytes(fuzzLength(round, 20));
    writeBytes(qx() / "name.RF", before);
    records_wait::NAMELOAD0();
    session().NEW_NAME = names[static_cast<size_t>(round) % std::size(names)];
    const bool stored = records_wait::NAMESTORE0();
    const Bytes after = readBytes(qx() / "name.RF");
    expectOnlyRecordChanged(before, after, 20, slot(), records::blankNameRecord());
    if (!stored) EXPECT_EQ(recordOf(after, slot(), 20), recordOf(before, slot(), 20));
  }
}

TEST_F(Garbage, TimingAndDiagnosisFilesOfAnyContent) {
  session().CUR_UNIT_CODE = "M_KA1";
  for (int round = 0; round < 18; ++round) {
    loginAtRandom();
    const Bytes timing = randomBytes(fuzzLength(round, 32));
    writeBytes(rfn() / "M_KA1.RF3", timing);
    records_wait::TIMINGLOAD0();
    shared::vars().EXERCISE_NO = static_cast<int16_t>(pick(1, 32));
    const shell::RunStart grid = shell::noteRunStart();
    shared::vars().RIGHT_COUNT = static_cast<int16_t>(pick(-5, 40));
    shared::vars().START_TIME = static_cast<float>(pick(0, 86399));
    shell::FinishedRun(grid, 0).TIMINGSAVE0();
    expectOnlyRecordChanged(timing, readBytes(rfn() / "M_KA1.RF3"), 32, slot(), Bytes(32, 0));

    const Bytes diag = randomBytes(fuzzLength(round, 100));
    writeBytes(rfn() / "JYOU31.RF2", diag);
    records_wait::DIAGLOAD0();
    EXPECT_EQ(shared::vars().TABLE_MARKS.size(), 96u);
    shared::vars().EXERCISE_NO = 1;
    const shell::RunStart run = shell::noteRunStart();
    std::string& marks = shared::vars().TABLE_MARKS;
    marks[static_cast<size_t>(pick(0, 95))] = '5';
    if (round % 2) marks = "short";
    shell::FinishedRun(run, 0).DIAGSAVE0();
    expectOnlyRecordChanged(diag, readBytes(rfn() / "JYOU31.RF2"), 100, slot(),
                            records::blankDiagRecord());
  }
}

// Lines of any text, saved in Shift-JIS and in UTF-8: each is taken, passed over for a later line of
// its key, or skipped, and no record but those the good lines name changes. The same list with a byte
// that no form of text has where it stands is no name list: nothing of it is read.
TEST_F(Garbage, NameListLinesOfAnyContentAreTakenOrSkipped) {
  // A character of any kind a text holds: ASCII, half-width kana, kana, kanji, and hangul, which the
  // name file cannot hold.
  const auto anyCharacter = [&] {
    switch (pick(0, 4)) {
      case 0: return rt::encodeUtf8(char32_t(pick(0x20, 0x7E)));
      case 1: return rt::encodeUtf8(char32_t(pick(0xFF61, 0xFF9F)));
      case 2: return rt::encodeUtf8(char32_t(pick(0x3041, 0x3093)));
      case 3: return rt::encodeUtf8(char32_t(pick(0x4E00, 0x9FA0)));
      default: return rt::encodeUtf8(char32_t(pick(0xAC00, 0xD7A3)));
    }
  };
  for (const bool utf8 : {false, true}) {
    SCOPED_TRACE(utf8 ? "UTF-8" : "Shift-JIS");
    std::filesystem::remove(qx() / "name.RF");
    std::string text;
    int good = 0;
    for (int i = 0; i < 300; ++i) {
      switch (i % 6) {
        case 0: {
          text += "x";
          for (int n = pick(0, 100); n > 0; --n) text += anyCharacter();
          break;
        }
        case 1: text += "x=" + std::string(static_cast<size_t>(pick(0, 20000)), 'y'); break;
        case 2: text += "99999=" + std::string(40, 'z'); break;
        case 3: text += "1010" + std::to_string(pick(1, 9)) + "=なまえ+" + std::to_string(pick(0, 99)); ++good; break;
        case 4: {
          // Taken up to the longest line the list reads (256 bytes); a longer one is not read.
          const size_t pluses = static_cast<size_t>(pick(0, 500));
          text += "10110=" + std::string(pluses, '+');
          if (6 + pluses <= 256) ++good;
          break;
        }
        default: text += "\x1a\r\r\n\n"; break;
      }
      text += "\r\n";
    }
    const std::string saved = utf8 ? text : rt::toCp932(text);
    writeBytes(qx() / "name.txt", Bytes(saved.begin(), saved.end()));
    const std::optional<records::NameListText> list = records::readNameList("c:\\QX");
    ASSERT_TRUE(list.has_value());
    ASSERT_FALSE(list->noText);
    const records::ImportCount n =
        records::importNameList(records::login("c:\\QX", "1", "1"), *list, [](int64_t, const std::string&) {});
    // Every good line is stored, or passed over for a later line of its key.
    EXPECT_GE(n.taken + n.repeated, good);
    EXPECT_LE(n.taken, 10) << "one record a key";
    EXPECT_GE(n.skipped, 100);
    const Bytes after = readBytes(qx() / "name.RF");
    EXPECT_EQ(after.size(), 50u * 20);
    for (int64_t r = 11; r <= 50; ++r) EXPECT_EQ(recordOf(after, r, 20), records::blankNameRecord()) << r;

    // A lead byte before a blank, at the start of any line, is neither Shift-JIS nor UTF-8.
    std::string broken = saved;
    size_t at = 0;
    for (int line = pick(0, 299); line > 0; --line) at = broken.find("\r\n", at) + 2;
    broken.insert(at, "\x81 ");
    writeBytes(qx() / "name.txt", Bytes(broken.begin(), broken.end()));
    const std::optional<records::NameListText> none = records::readNameList("c:\\QX");
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->noText);
    EXPECT_TRUE(none->lines.empty());
  }
}

TEST_F(Garbage, ARecordsFolderThatCannotBeReachedIsAClearFailure) {
  session().RECORDS_FOLDER = "q:\\QX";
  shared::vars().PUPIL_NO = 1;
  try {
    records_wait::RFLOAD0();
    FAIL() << "no failure";
  } catch (const rt::Failure& f) {
    EXPECT_EQ(f.number(), rt::err::kNoDrive);
  }
}

}  // namespace
}  // namespace sora::test
