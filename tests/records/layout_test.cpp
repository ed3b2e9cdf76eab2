// The byte layouts and text lines as pure functions.
#include <gtest/gtest.h>

#include "records/layout.h"
#include "runtime/cp932.h"

namespace sora::records {
namespace {

Bytes hexBytes(std::initializer_list<int> values) {
  Bytes b;
  for (int v : values) b.push_back(static_cast<uint8_t>(v));
  return b;
}

// Exercise n is character n - 1 of the 32, so the numbers given must lie within 1 to 32.
std::string statusWith(std::initializer_list<int> passed) {
  std::string s(32, '0');
  for (int n : passed) s[static_cast<size_t>(n - 1)] = '1';
  return s;
}

TEST(RecordWords, SixteenBitIntegersAreSignedAndHighByteFirst) {
  const std::pair<int16_t, Bytes> cases[] = {
      {0, {0x00, 0x00}},       {1, {0x00, 0x01}},      {256, {0x01, 0x00}},     {32767, {0x7F, 0xFF}},
      {-1, {0xFF, 0xFF}},      {-2, {0xFF, 0xFE}},     {-256, {0xFF, 0x00}},    {-32768, {0x80, 0x00}},
      {16384, {0x40, 0x00}},   {-32767, {0x80, 0x01}},
  };
  for (const auto& [value, bytes] : cases) {
    // The 0xAA bytes on both sides show that exactly two bytes are written, and offset 1 that a
    // word need not start at an even place.
    Bytes record(4, 0xAA);
    putInt16(record, 1, value);
    EXPECT_EQ(record, (Bytes{0xAA, bytes[0], bytes[1], 0xAA})) << value;
    EXPECT_EQ(getInt16(record, 1), value);
  }
}

TEST(RecordSlot, BlocksOfFiftyPerGradeAndThreeHundredPerClass) {
  // The class is passed counted from 0 and the grade from 1. Grade 2 of the third class, number 1,
  // is 2 * 300 + (2 - 1) * 50 + 1 = 651; slotKey gives that class back as 3.
  EXPECT_EQ(recordSlot(1, 0, 12), 12);
  EXPECT_EQ(recordSlot(2, 2, 1), 651);
  EXPECT_EQ(blockEnd(2, 2), 700);
  EXPECT_EQ(blockEnd(6, 19), 6000);
  const SlotKey k = slotKey(651);
  EXPECT_EQ(k.grade, 2);
  EXPECT_EQ(k.classNo, 3);
  EXPECT_EQ(k.number, 1);
  // The last record of a block still belongs to it: 700 is number 50, not number 0 of the next
  // block.
  EXPECT_EQ(slotKey(700).number, 50);
}

struct FlagCase {
  std::initializer_list<int> passed;
  Bytes firstFour;
};

// Exercises 1 to 16 fill the first word from its top bit down and 17 to 32 the second. Exercise 5
// is the fifth bit from the top, 0x0800, which is stored as 08 00.
TEST(UnitRecordLayout, ExerciseOneIsTheSignBitOfEachHalf) {
  const FlagCase cases[] = {
      {{1}, hexBytes({0x80, 0x00, 0x00, 0x00})},
      {{16}, hexBytes({0x00, 0x01, 0x00, 0x00})},
      {{17}, hexBytes({0x00, 0x00, 0x80, 0x00})},
      {{5}, hexBytes({0x08, 0x00, 0x00, 0x00})},
      {{2, 32}, hexBytes({0x40, 0x00, 0x00, 0x01})},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, hexBytes({0xFF, 0xFF, 0x00, 0x00})},
  };
  for (const FlagCase& c : cases) {
    UnitRecord r;
    r.status = statusWith(c.passed);
    const Bytes b = encodeUnitRecord(r);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), c.firstFour) << r.status;
    EXPECT_EQ(decodeUnitRecord(b).status, r.status);
  }
}

TEST(UnitRecordLayout, CountsAndPaceShareTheirWordsByThousands) {
  UnitRecord r;
  r.study = 37;
  r.passes = 1;
  r.fails = 6;
  r.pace = 20;
  r.best = 123;
  // The words after the flags are study 37 = 0x0025, passes and fails 1 * 1000 + 6 = 1006 =
  // 0x03EE, and pace and best 20 * 1000 + 123 = 20123 = 0x4E9B.
  EXPECT_EQ(encodeUnitRecord(r),
            hexBytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x25, 0x03, 0xEE, 0x4E, 0x9B}));
  EXPECT_EQ(decodeUnitRecord(encodeUnitRecord(r)), r);
}

// A damaged word reads as the nearest value in use, so that a booking never makes it worse: the
// flag words take any value, everything else is held within its range (the pace on its steps of 5).
TEST(UnitRecordLayout, DamagedFieldsAreBroughtIntoTheirRangesOnReading) {
  // In the largest case the run word 32767 splits into 32 passes and 767 fails, and the fails are
  // held at 765, giving 32765 = 0x7FFD. The pace word splits into 32 and 767, and the pace is held
  // at 25, giving 25767 = 0x64A7. In the last case pace 7 goes to its step 5 and the best of 12
  // stays.
  struct Case {
    const char* name;
    Bytes stored;
    Bytes reads;  // encoded again after reading
  } cases[] = {
      {"every word most negative", hexBytes({0x12, 0x34, 0xAB, 0xCD, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00}),
       hexBytes({0x12, 0x34, 0xAB, 0xCD, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
      {"every word -1", hexBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
       hexBytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
      {"-143 failed runs", hexBytes({0, 0, 0, 0, 0, 10, 0xFF, 0x71, 0, 5}),
       hexBytes({0, 0, 0, 0, 0, 10, 0x00, 0x00, 0, 5})},
      {"largest words", hexBytes({0, 0, 0, 0, 0x7F, 0xFF, 0x7F, 0xFF, 0x7F, 0xFF}),
       hexBytes({0, 0, 0, 0, 0x7F, 0xFF, 0x7F, 0xFD, 0x64, 0xA7})},  // 32 / 765, pace 25 best 767
      {"pace off its steps", hexBytes({0, 0, 0, 0, 0, 0, 0, 0, 0x1B, 0x64}),  // 7012
       hexBytes({0, 0, 0, 0, 0, 0, 0, 0, 0x13, 0x94})},                       // 5012
  };
  // Decoding does the repair and encoding makes it visible, so one comparison covers all the
  // fields. A damaged word must not disturb its neighbours: with -143 failed runs the study of 10
  // and the best of 5 stay.
  for (const Case& c : cases) EXPECT_EQ(encodeUnitRecord(decodeUnitRecord(c.stored)), c.reads) << c.name;
}

// The record that lost a pass when it was re-encoded: it now gains one.
TEST(UnitRecordLayout, APassOnADamagedRunWordCountsOnePass) {
  // 0xFF71 is -143. Adding 1000 for a pass to the raw word would give 857, which reads as no pass
  // and 857 fails; reading it as 0 first gives 1000, one pass and no fail.
  const Bytes damaged = hexBytes({0, 0, 0, 0, 0, 0, 0xFF, 0x71, 0, 0});
  RecordChange pass;
  pass.passedExercise = 2;
  const UnitRecord after = decodeUnitRecord(encodeUnitRecord(applyBooking(decodeUnitRecord(damaged), pass)));
  EXPECT_EQ(after.passes, 1);
  EXPECT_EQ(after.fails, 0);
}

TEST(Booking, FailedRunsRaiseThePaceToTwentyFiveAndAPassLowersIt) {
  UnitRecord r;
  RecordChange fail;
  fail.failed = true;
  // The pace has its top at 25 while the fails count on to 6. The pass below then takes one step
  // of 5 off the pace and leaves the fails alone.
  for (int i = 0; i < 6; ++i) r = applyBooking(r, fail);
  EXPECT_EQ(r.pace, 25);
  EXPECT_EQ(r.fails, 6);
  RecordChange pass;
  pass.passedExercise = 3;
  r = applyBooking(r, pass);
  EXPECT_EQ(r.pace, 20);
  // One pass and six fails share the word as 1 * 1000 + 6.
  EXPECT_EQ(getInt16(encodeUnitRecord(r), 6), 1006);
}

TEST(Booking, CountsStopAtTheirCapsAndPaceStaysWithinItsRange) {
  UnitRecord r;
  // These caps keep the shared word within 16 signed bits: 32 * 1000 + 765 = 32765 fits under
  // 32767, whereas a 33rd pass would not.
  r.passes = 32;
  r.fails = 765;
  RecordChange pass;
  pass.passedExercise = 1;
  RecordChange fail;
  fail.failed = true;
  EXPECT_EQ(applyBooking(r, pass).passes, 32);
  // The pace is already 0 here, so a pass must not take it below.
  EXPECT_EQ(applyBooking(r, pass).pace, 0);
  r.pace = 25;
  const UnitRecord failed = applyBooking(r, fail);
  EXPECT_EQ(failed.fails, 765);
  EXPECT_EQ(failed.pace, 25);
  EXPECT_EQ(getInt16(encodeUnitRecord(failed), 6), 32765);
}

TEST(Booking, StudySecondsAreRoundedHalfToEvenAndHeldAt32767) {
  struct Case {
    int16_t before;
    double seconds;
    int16_t after;
  } cases[] = {{0, 37, 37}, {10, 2.5, 12}, {10, 3.5, 14}, {32700, 600, 32767}, {32767, 1, 32767}};
  for (const Case& c : cases) {
    UnitRecord r;
    r.study = c.before;
    RecordChange run;
    run.seconds = c.seconds;
    EXPECT_EQ(applyBooking(r, run).study, c.after) << c.before << "+" << c.seconds;
  }
}

TEST(Booking, ABestKeepsTheLargerScore) {
  UnitRecord r;
  r.best = 40;
  RecordChange run;
  run.best = 35;
  EXPECT_EQ(applyBooking(r, run).best, 40);
  run.best = 52;
  EXPECT_EQ(applyBooking(r, run).best, 52);
  // A change that sets no best leaves the stored one as it is.
  EXPECT_EQ(applyBooking(r, RecordChange{}).best, 40);
}

TEST(Booking, AnExerciseOutsideOneToThirtyTwoBooksNoPass) {
  UnitRecord r;
  RecordChange run;
  // 33 would be character 32 of the status, one past its end. The whole pass is dropped, its count
  // too, but the seconds of the run are still booked.
  run.passedExercise = 33;
  run.seconds = 60;
  const UnitRecord after = applyBooking(r, run);
  EXPECT_EQ(after.status, std::string(32, '0'));
  EXPECT_EQ(after.passes, 0);
  EXPECT_EQ(after.study, 60);
}

TEST(Marker, HoldsThePreviousPupilInThePaceWord) {
  EXPECT_EQ(markerRecord(0), Bytes(10, 0));
  // The number 12 fills the last two bytes as a plain word, without the thousands that a pace
  // would add.
  EXPECT_EQ(markerRecord(12), hexBytes({0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x0C}));
}

TEST(NameRecordLayout, NameInEighteenBlankPaddedBytesThenTheExtraTime) {
  const Bytes b = encodeNameRecord("やまだ", 30);
  ASSERT_EQ(b.size(), 20u);
  const std::string cp = rt::toCp932("やまだ");
  // The field is measured in CP932 bytes, two for each of these kana: 6 bytes of name leave 12
  // blanks, and the extra seconds follow at byte 18, high byte first.
  EXPECT_EQ(std::string(b.begin(), b.begin() + 6), cp);
  EXPECT_EQ(std::string(b.begin() + 6, b.begin() + 18), std::string(12, ' '));
  EXPECT_EQ(b[18], 0x00);
  EXPECT_EQ(b[19], 0x1E);
  EXPECT_EQ(blankNameRecord(), [] {
    Bytes blank(18, ' ');
    blank.resize(20, 0);
    return blank;
  }());
  // The extra time is signed, so a negative one has to come back unchanged.
  EXPECT_EQ(decodeNameRecord(encodeNameRecord("ab", -5)).extra, -5);
}

TEST(NameRecordLayout, LongNamesAreCutOnCharacterBoundaries) {
  struct Case {
    std::string name;
    std::string stored;
  } cases[] = {
      {"abcdefghijklmnopqrst", "abcdefghijklmnopqr"},
      {"あいうえおかきくけこ", "あいうえおかきくけ"},          // 20 bytes: 18 fit exactly
      {"aあいうえおかきくけこ", "aあいうえおかきく"},         // the 18th byte would split け
      {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂ"},  // half-width kana are one byte
  };
  for (const Case& c : cases) {
    const Bytes b = encodeNameRecord(c.name, 0);
    const std::string field(b.begin(), b.begin() + 18);
    std::string expected = rt::toCp932(c.stored);
    // A cut that would split a character leaves a blank in its place: "a" and eight kana take 17
    // bytes, and the 18th is padding.
    expected.resize(18, ' ');
    EXPECT_EQ(field, expected) << c.name;
    EXPECT_EQ(cutToBytes(c.name, 18), c.stored);
  }
  EXPECT_EQ(cutToBytes("あいうえおかきくけ", 16), "あいうえおかきく");
  // One byte and seven kana make 15; an eighth kana would need bytes 16 and 17, so the result is
  // shorter than the limit.
  EXPECT_EQ(cutToBytes("aあいうえおかきくけ", 16), "aあいうえおかき");
}

// A "+" starts the seconds only from the fifth byte on: a short name keeps its "+".
TEST(NameEntry, APlusFromTheFifthByteOnStartsTheSeconds) {
  // Bytes count as in CP932, not as in the UTF-8 of this source: けん is four bytes there and its
  // "+" the fifth. Once the "+" is found, text after it that is no number gives 0 and is not put
  // back into the name. 12.5 goes up to 13, unlike the study seconds, where a half goes to the
  // even number.
  struct Case {
    std::string text;
    std::string name;
    int extra;
  } cases[] = {
      {"やまだ+30", "やまだ", 30},
      {"けん+30", "けん", 30},      // four bytes, the "+" is the fifth
      {"AB+5", "AB+5", 0},          // the "+" is the third byte: part of the name
      {"ABCD+5", "ABCD", 5},
      {"+30", "+30", 0},
      {"A+B", "A+B", 0},
      {"C++", "C++", 0},
      {"A+BCD+30", "A+BCD", 30},    // the first "+" from the fifth byte on
      {"やまだ", "やまだ", 0},
      {"やまだ+", "やまだ", 0},
      {"やまだ+くん", "やまだ", 0},  // "+" followed by no digits is 0 seconds
      {"ＡＢ＋", "ＡＢ＋", 0},        // only the half-width "+" counts
      {"やまだ+-20", "やまだ", -20},
      {"やまだ+12.5", "やまだ", 13},
      {"やまだ+14443", "やまだ", 14443},
      {"やまだ+-14683", "やまだ", -14683},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    const auto e = splitNameEntry(c.text);
    // Refused text gives an empty optional, so this has to stop the test before e is read.
    ASSERT_TRUE(e.has_value()) << c.text;
    EXPECT_EQ(e->name, c.name) << c.text;
    EXPECT_EQ(e->extra, c.extra) << c.text;
  }
}

TEST(NameEntry, SecondsThatWouldOverflowTheTimeLimitAreRefused) {
  // 14444 and -14684 lie one beyond the largest values accepted in the test above. The entry is
  // refused as a whole, with no value held at the limit.
  for (const char* text : {"やまだ+14444", "やまだ+-14684", "abcd+40000", "abcd+99999999999", "abcd+&H7FFF"})
    EXPECT_FALSE(splitNameEntry(text).has_value()) << text;
}

TEST(NameList, ExportLineHasKeyTrimmedNameAndExtraWhenNotZero) {
  // The key is one digit of grade, two of class and two of number, all worked out from the record:
  // 651 is grade 2, class 03, number 01.
  EXPECT_EQ(nameListLine(1, {"やまだ" + std::string(12, ' '), 30}), "10101=やまだ+30");
  EXPECT_EQ(nameListLine(49, {std::string(18, ' '), 0}), "10149=");
  // The blanks on both sides are trimmed first; "ab" is then filled out to four bytes again
  // because seconds follow.
  EXPECT_EQ(nameListLine(651, {"  ab  ", -20}), "20301=ab  +-20");
  EXPECT_EQ(nameListLine(5999, {"x", 0}), "62049=x");
  // A name of fewer than four bytes with seconds is filled out with blanks before the "+", so that
  // an import does not take the "+" into the name.
  EXPECT_EQ(nameListLine(1, {"ﾀﾛｳ", 30}), "10101=ﾀﾛｳ +30");
  EXPECT_EQ(nameListLine(1, {"けん", 30}), "10101=けん+30");
  EXPECT_EQ(nameListLine(1, {"", -5}), "10101=    +-5");
  // A name that would be read with seconds gets its own, "+0" too; one with a separator or a quote is
  // a quoted cell after its key.
  EXPECT_EQ(nameListLine(1, {"ABCDEFGHIJKLMN＋１", 0}), "10101=ABCDEFGHIJKLMN＋１+0");
  EXPECT_EQ(nameListLine(1, {"ＡＢ＋１２", 0}), "10101=ＡＢ＋１２+0");
  EXPECT_EQ(nameListLine(1, {"ＡＢ＋", 0}), "10101=ＡＢ＋");
  EXPECT_EQ(nameListLine(1, {"田中,太郎", 30}), "10101=\"田中,太郎+30\"");
  // A quote inside a quoted cell is written twice.
  EXPECT_EQ(nameListLine(1, {"ケン\"K\"", 0}), "10101=\"ケン\"\"K\"\"\"");
  EXPECT_EQ(nameListLine(1, {"a=b", 0}), "10101=\"a=b\"");
}

TEST(NameList, ItemsAreTakenIgnoredOrSkipped) {
  using V = NameListItem::Verdict;
  struct Case {
    std::string item;
    // Ignored is for blank lines and headings, Skipped for an item whose key names no pupil or
    // whose seconds are out of range. A key needs exactly five digits with grade 1 to 6, class 1
    // to 20 and number 1 to 49; number 50 is refused although each block has a fiftieth record.
    V verdict;
    // 30205 is grade 3, class 2, number 5: 1 * 300 + 2 * 50 + 5 = 405.
    int64_t record;
    std::string name;
    int extra;
  } cases[] = {
      {"30205=さとう+30", V::Taken, 405, "さとう", 30},
      {"３０２０５＝サトウ", V::Taken, 405, "サトウ", 0},
      {"10101=ＡＢ+12", V::Taken, 1, "ＡＢ", 12},
      {"10101=けん+30", V::Taken, 1, "けん", 30},
      {"10101=AB+12", V::Taken, 1, "AB+12", 0},
      {" 10101 =x", V::Taken, 1, "x", 0},
      {"62049=y", V::Taken, 5999, "y", 0},
      {"10101=a=b", V::Taken, 1, "a=b", 0},
      {"年組番 名前(８字)+延長時間(半角)", V::Ignored, 0, "", 0},
      {"", V::Ignored, 0, "", 0},
      {"=name", V::Skipped, 0, "", 0},
      {"70101=x", V::Skipped, 0, "", 0},
      {"00101=x", V::Skipped, 0, "", 0},
      {"12101=x", V::Skipped, 0, "", 0},
      {"10001=x", V::Skipped, 0, "", 0},
      {"10150=x", V::Skipped, 0, "", 0},
      {"10100=x", V::Skipped, 0, "", 0},
      {"1010=x", V::Skipped, 0, "", 0},
      {"101011=x", V::Skipped, 0, "", 0},
      {"1a101=x", V::Skipped, 0, "", 0},
      {"10101=xxxx+99999", V::Skipped, 0, "", 0},
      // A full-width minus after "＋" (CP932's, and the minus sign of other editors) is the seconds'.
      {"10101=たろう＋－１０", V::Taken, 1, "たろう", -10},
      {"10101=たろう＋−１０", V::Taken, 1, "たろう", -10},
      // A key or a name in quotes, as a spreadsheet saves a cell with "=" as its separator.
      {"40101=\"青木　はると\"", V::Taken, 151, "青木　はると", 0},
      {"40102=\"髙橋　たくみ+60\"", V::Taken, 152, "髙橋　たくみ", 60},
      {"\"40103\"=\"森\"", V::Taken, 153, "森", 0},
      {"\"40104\"=", V::Taken, 154, "", 0},
      {"40105=\"\"\"X\"\"\"", V::Taken, 155, "\"X\"", 0},
      {"40106=\"a=b\"=", V::Taken, 156, "a=b", 0},
      {"40107=よし==", V::Taken, 157, "よし", 0},
      {"40108=\"よし", V::Taken, 158, "\"よし", 0},
      {"40101=\"青木,はると\"=", V::Taken, 151, "青木,はると", 0},
      {"40101= \"青木,はると\"", V::Taken, 151, "青木,はると", 0},
      // Column heads, and a heading a spreadsheet filled out with "=".
      {"年組番=名前", V::Ignored, 0, "", 0},
      {"\"年組番 名前(８字)+延長時間(半角)\"=", V::Ignored, 0, "", 0},
      {"年組番 名前(８字)+延長時間(半角)==", V::Ignored, 0, "", 0},
  };
  for (const Case& c : cases) {
    const NameListItem got = parseNameListItem(c.item);
    EXPECT_EQ(got.verdict, c.verdict) << c.item;
    // The record and the entry are compared only for items that are taken; the zeros and empty
    // names in the other rows are just fillers.
    if (c.verdict != V::Taken) continue;
    EXPECT_EQ(got.record, c.record) << c.item;
    EXPECT_EQ(got.entry.name, c.name) << c.item;
    EXPECT_EQ(got.entry.extra, c.extra) << c.item;
  }
}

// The cells of a line as a spreadsheet writes them, opened with "=" or commas as separators: a cell in
// quotes whole, a line written as one cell the line it holds, the empty cells of a shorter row none,
// the last cell with "=" running to the line's end.
TEST(NameList, ALineGivesItsItemsAsASpreadsheetWroteItsCells) {
  using Items = std::vector<std::string>;
  // A quoted cell that holds a whole line loses its outer quotes and the "=" after it, but
  // "40104"= keeps both, since there the "=" parts a key from an empty name. A comma inside a
  // quoted name must not split the item, even where the line was itself cut at that comma and
  // quoted again in two cells.
  const std::pair<std::string, Items> cases[] = {
      {"40105=田中,太郎+30", {"40105=田中,太郎+30"}},
      {"40105=\"田中,太郎+30\"", {"40105=\"田中,太郎+30\""}},
      {"\"30105=田中,太郎+30\"", {"30105=田中,太郎+30"}},
      {"\"40105=\"\"田中\",\"太郎+30\"\"\"", {"40105=\"田中,太郎+30\""}},
      {"\"40106=\"\"\"\"\"\"X\"\"\"\"\"\"\",", {"40106=\"\"\"X\"\"\""}},
      {"10101,やまだ,30,10101=やまだ+30", {"10101", "やまだ", "30", "10101=やまだ+30"}},
      {"10101=a,10102=b", {"10101=a", "10102=b"}},
      {"30101=青木,", {"30101=青木"}},
      {"\"30101=青木\"=", {"30101=青木"}},
      {"\"40104\"=", {"\"40104\"="}},
      {"10103,すずき,30", {"10103", "すずき", "30"}},
      // A name in quotes after "=" holds its commas, the sheet's empty third column after it or not.
      {"40101=\"青木,はると\"=", {"40101=\"青木,はると\"="}},
      {"40101=\"青木,はると\",40102=\"森\"", {"40101=\"青木,はると\"", "40102=\"森\""}},
      {"40101= \"青木,はると\",", {"40101= \"青木,はると\""}},
      {"", {""}},
  };
  for (const auto& [line, items] : cases) EXPECT_EQ(nameListItems(line), items) << line;
}

TEST(NameList, ExportThenImportGivesBackNamesAndExtraTimes) {
  // The names are chosen for what could be lost on the way: a "+" of the name's own, full-width
  // signs and digits, separators, quotes, and short or empty names with seconds.
  const NameRecord names[] = {{"AB", 0},     {"やまだ たろう", 0}, {"ｻﾄｳｻﾝ", -10}, {"ＡＢ", 14443},
                              {"x", 0},      {"けん", 30},          {"A+B", 0},       {"C++", 0},
                              {"ＡＢ＋", 0}, {"A+BCD", 30},        {"ﾀﾛｳ", 30},       {"AB", 12},
                              {"", 45},      {"X+", 7},            {"ABCDEFGHIJKLMN＋１", 0},
                              {"ＡＢ＋１２", 0}, {"ＡＢ＋１２", 9}, {"たろう", -10},   {"田中,太郎", 30},
                              {"\"X\"", 0}, {"a=b", 0},          {"ケン\"K\",", 5}, {"0012", 0}};
  // Each name takes the next record of the first block. The list has to stay within 49 names,
  // because an import refuses number 50.
  int64_t r = 1;
  for (const NameRecord& n : names) {
    const Bytes stored = encodeNameRecord(n.name, n.extra);
    const std::vector<std::string> items = nameListItems(nameListLine(r, decodeNameRecord(stored)));
    // A comma in a name must not make a second item, and front() needs at least one.
    ASSERT_EQ(items.size(), 1u) << n.name;
    const NameListItem back = parseNameListItem(items.front());
    ASSERT_EQ(back.verdict, NameListItem::Taken) << n.name;
    EXPECT_EQ(back.record, r);
    // The stored bytes are compared rather than the text, because the padding blanks are trimmed
    // on export and come back only with encoding.
    EXPECT_EQ(encodeNameRecord(back.entry.name, back.entry.extra), stored) << n.name;
    ++r;
  }
}

TEST(GridTime, SecondsPerFortyRightCellsAtMost240) {
  EXPECT_DOUBLE_EQ(gridTime(100, 40), 100);
  EXPECT_NEAR(gridTime(100, 37), 108.108, 0.001);
  EXPECT_EQ(timingByte(gridTime(100, 37)), 108);
  // 150 * 40 / 20 = 300 is over the top and held at 240; with no right cell there is nothing to
  // divide by, and the result is 240 too.
  EXPECT_EQ(timingByte(gridTime(150, 20)), 240);
  EXPECT_EQ(timingByte(gridTime(95, 38)), 100);
  EXPECT_EQ(timingByte(gridTime(30, 0)), 240);
  // A half goes up here; rounding to the even number would give 100.
  EXPECT_EQ(timingByte(100.5), 101);
}

TEST(GridTime, ARunAcrossMidnightCountsItsRealSeconds) {
  EXPECT_DOUBLE_EQ(runSeconds(100, 50), 50);
  // The end comes first and the start second. 30 - 86370 is negative, so a day of 86400 seconds is
  // added and 60 are left.
  EXPECT_DOUBLE_EQ(runSeconds(30, 86370), 60);
  EXPECT_EQ(timingByte(gridTime(runSeconds(30, 86370), 40)), 60);
}

TEST(DiagRecordLayout, BlankIsNinetySixZerosAndFourZeroBytes) {
  const Bytes b = blankDiagRecord();
  ASSERT_EQ(b.size(), 100u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 96), std::string(96, '0'));
  EXPECT_EQ(Bytes(b.begin() + 96, b.end()), Bytes(4, 0));
}

TEST(DiagRecordLayout, MarksArePaddedOrCutAndThePassesFollow) {
  const Bytes shortMarks = encodeDiagRecord("12", 1);
  // Short marks are filled out with blanks, not with the digit '0' of a blank record.
  EXPECT_EQ(std::string(shortMarks.begin(), shortMarks.begin() + 3), "12 ");
  EXPECT_EQ(shortMarks[96], 0);
  EXPECT_EQ(shortMarks[97], 1);
  EXPECT_EQ(Bytes(shortMarks.begin() + 98, shortMarks.end()), Bytes(2, 0));
  const Bytes longMarks = encodeDiagRecord(std::string(120, '3'), 0);
  // The marks are cut at 96 so that the passes keep their place at bytes 96 and 97.
  EXPECT_EQ(std::string(longMarks.begin(), longMarks.begin() + 96), std::string(96, '3'));
  Bytes odd = blankDiagRecord();
  // A byte that is no plain character is read as one '?', which keeps each mark at its own index.
  odd[4] = 0x82;
  EXPECT_EQ(decodeDiagRecord(odd).marks[4], '?');
}

TEST(DiagMarks, OnlyTheRunsWrongAnswersAreAddedToTheDisk) {
  const std::string zeros(96, '0');
  std::string loaded = zeros, now = zeros, disk = zeros;
  now[2] = '1';
  now[57] = '2';
  disk[10] = '4';   // another machine's count meanwhile
  disk[57] = '1';
  disk[70] = 0x7F;  // a damaged byte the run does not touch
  const std::string merged = mergeMarks(disk, loaded, now);
  EXPECT_EQ(merged[2], '1');
  // The run added 2 - 0 to the 1 on disk. Copying the current marks over would give 2 and lose the
  // other machine's count.
  EXPECT_EQ(merged[57], '3');
  EXPECT_EQ(merged[10], '4');
  EXPECT_EQ(merged[70], 0x7F);
  now[3] = '9';
  disk[3] = '8';
  // 8 + 9 is held at '9', the most one digit can show.
  EXPECT_EQ(mergeMarks(disk, loaded, now)[3], '9');
  // With no marks from the start there is no difference to work out: the current marks are taken
  // as they are, and the counts on disk are not added.
  EXPECT_EQ(mergeMarks(disk, "", now), now);
}

TEST(ClassLog, GoldenLine) {
  const std::string line =
      classLogLine("26/12/13", "10:05", "3", "2", 45, 7230, "3", "かけ算 ３年生");
  // 7230 seconds are 120 and a half minutes and are written as 120. The title takes 13 bytes in
  // CP932 and is filled out to 14, hence the blank at the end.
  EXPECT_EQ(line, "26/12/13 10:05 3年  2組   45回 120分 / 3年 かけ算 ３年生 ");
  EXPECT_EQ(rt::toCp932(line).size(), 57u);
}

TEST(ClassLog, ATitleIsCutBeforeADoubleByteCharacterThatWouldBeSplit) {
  const std::string line =
      classLogLine("26/12/13", "10:05", "3", "2", 45, 7230, "3", "か け 算 (3年生)");
  // Up to "年" the title takes 13 bytes; 生 would need the 14th and 15th, so a blank fills the
  // field. The tail is measured in UTF-8 bytes because line is still UTF-8.
  EXPECT_EQ(line.substr(line.size() - std::string("か け 算 (3年 ").size()), "か け 算 (3年 ");
  EXPECT_EQ(rt::toCp932(line).size(), 57u);
}

TEST(ClassLog, WideNumbersAreWrittenInFullAfterAPercentSign) {
  const std::string line = classLogLine("26/12/13", "10:05", "3", "12", 123456, 0, "3", "t");
  // The count is too wide for its field, so the line grows rather than losing digits, and the "%"
  // marks the place.
  EXPECT_NE(line.find("12組%123456回"), std::string::npos) << line;
}

TEST(ClassLog, FileNamesTakeGradeAndClassAsHeldButOnlyDigits) {
  EXPECT_EQ(classLogName("3", "2"), "3N2.txt");
  EXPECT_EQ(classLogName("3", "12"), "3N12.txt");
  // A value without a digit becomes 0, and the other characters are dropped, so dots and
  // backslashes do not get into the file name.
  EXPECT_EQ(classLogName("3", "..\\x"), "3N0.txt");
  EXPECT_EQ(classLogName("1\\..", "2"), "1N2.txt");
}

}  // namespace
}  // namespace sora::records
