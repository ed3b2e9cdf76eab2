// REKISI6 worked by a pupil who reads the topic and the three statements, or the event beside the
// bracket, and knows his history: he passes every exercise; a question given up shows "答は" and
// the answer and fails the run, which still asks all five; the hints hold the year asked. Also the
// records against the list of topics and marks they were written to.
#include <optional>
#include <set>
#include <string>

#include "support/answer_pupil.h"
#include "support/unit_harness.h"
#include "units/kanji_social/Rekisi6.h"
#include "units/registry.h"

namespace sora::test {
namespace {

namespace r6 = units::rekisi6;

std::vector<r6::Statement> allStatements() {
  std::vector<r6::Statement> all;
  for (int first = 1; first <= r6::kStatementRecords; first += r6::kStatementsRead) {
    const int n = std::min(r6::kStatementsRead, r6::kStatementRecords - first + 1);
    auto part = r6::readStatements(std::min(first, r6::kStatementRecords - r6::kStatementsRead + 1));
    all.insert(all.end(), part.end() - n, part.end());
  }
  return all;
}

std::vector<r6::Event> allEvents() {
  std::vector<r6::Event> all;
  for (int first = 1; first <= r6::kTimelinePairs; first += r6::kPairsRead) {
    const int n = std::min(r6::kPairsRead, r6::kTimelinePairs - first + 1);
    auto part = r6::readTimeline(std::min(first, r6::kTimelinePairs - r6::kPairsRead + 1));
    all.insert(all.end(), part.end() - n, part.end());
  }
  return all;
}

// The pupil's knowledge and what he saw.
struct HistoryPupil {
  std::vector<r6::Statement> statements = allStatements();
  std::vector<r6::Event> events = allEvents();
  std::vector<int> rights;  // the right number of each question, at its first try
  std::vector<std::string> hints;  // row 11 at each try of a year question
  std::vector<std::string> unread;

  std::optional<int> answer(const platform::Canvas& s, Field f) {
    if (f.col == 32 && f.row == 3) {
      const std::string topic = trimmedAt(s, 9, 3, 23);
      for (const r6::Statement& r : statements) {
        if (r.topic != topic) continue;
        if (r.mark == "0") return 0;
        for (int i = 1; i <= 3; ++i)
          if (trimmedAt(s, 9, 4 + 2 * i, 30) == rt::trim(r.said[0])) return i;
      }
      unread.push_back(topic);
      return std::nullopt;
    }
    if (f.col == 7 && f.row % 2 == 1) {
      hints.push_back(trimmedAt(s, 1, 11, 39));
      const std::string event = trimmedAt(s, 13, f.row, 27);
      for (const r6::Event& e : events)
        if (e.text == event) return int(rt::val(e.year));
      unread.push_back(event);
      return std::nullopt;
    }
    unread.push_back("a field at " + std::to_string(f.col) + "," + std::to_string(f.row));
    return std::nullopt;
  }
};

class Rekisi6Run : public UnitTest {
protected:
  // Exercise n by pupil 12; `wrongAt` says for each field (1, 2, ...) whether he types a wrong
  // number; `typed` turns the right number into what he types.
  void runWith(int exercise, std::function<bool(int field)> wrongAt = {},
               std::function<std::string(int)> typed = {}) {
    units::REKISI6T();
    prepareRun("REKISI6", exercise);
    pupil.fieldsSeen = 0;
    pupil.answer = [this, wrongAt, typed](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      fields.push_back(f);
      headers.push_back(trimmedAt(s, 0, 0, 12));
      const std::optional<int> right = hp.answer(s, f);
      if (!right) return "9";
      if (v.MISS_COUNT == 0) hp.rights.push_back(*right);
      if (wrongAt && wrongAt(pupil.fieldsSeen)) return std::to_string(*right == 9 ? 8 : *right + 1);
      return typed ? typed(*right) : std::to_string(*right);
    };
    seat(pupil);
    run();
  }
  Pupil pupil;
  HistoryPupil hp;
  std::vector<Field> fields;
  std::vector<std::string> headers;
};

class Rekisi6EveryExercise : public Rekisi6Run, public ::testing::WithParamInterface<int> {};

TEST_P(Rekisi6EveryExercise, APupilWhoKnowsHisHistoryPasses) {
  const int n = GetParam();
  seed(300 + n);
  runWith(n);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_TRUE(hp.unread.empty()) << hp.unread.front();
  EXPECT_EQ(fields.size(), 5u);
  EXPECT_EQ(shownInRowZero("答は"), "");
  for (size_t q = 0; q < fields.size(); ++q) {
    if (r6::asksYears(n)) {
      EXPECT_EQ(fields[q], (Field{7, 2 * int(q) + 1}));
      EXPECT_EQ(headers[q], " [" + std::to_string(n) + "]1/5") << "the header keeps question 1";
    } else {
      EXPECT_EQ(fields[q], (Field{32, 3}));
      EXPECT_EQ(headers[q].find('['), std::string::npos) << "a statement's screen shows no question header";
    }
  }
  const int seconds = book();
  EXPECT_EQ(record("REKISI6"), passRecord(n, seconds));
}

INSTANTIATE_TEST_SUITE_P(Rekisi6, Rekisi6EveryExercise, ::testing::Range(1, 33),
                         [](const auto& info) { return "Exercise" + std::to_string(info.param); });

// Question 1 given up, 2 to 5 answered: all five are asked and the run is not passed.
TEST_F(Rekisi6Run, AQuestionGivenUpFailsTheRunThatGoesOnToTheEnd) {
  bool sawZero = false;
  for (int s = 1; s <= 12 && !sawZero; ++s) {
    seed(s);
    fields.clear();
    forgetRowZero();
    hp.rights.clear();
    runWith(2, [](int field) { return field <= 2; });
    ASSERT_EQ(fields.size(), 6u) << ::testing::PrintToString(hp.unread) << ::testing::PrintToString(hp.rights);
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    ASSERT_FALSE(hp.rights.empty());
    const std::string given = shownInRowZero("答は");
    EXPECT_EQ(rt::trim(rt::mid(given, 31)), "答は" + rt::numText(float(hp.rights[0])));
    sawZero = hp.rights[0] == 0;
  }
  EXPECT_TRUE(sawZero) << "a record marked 0 is given up as \"答は 0\"";
  expectFailBooked("REKISI6");
}

// A year question: the first hint holds the year asked among five, the second among three; the
// second miss shows "答は" and the year.
TEST_F(Rekisi6Run, TheHintsHoldTheYearAskedAndTheSecondMissShowsIt) {
  bool saw1192 = false;
  for (int s = 1; s <= 40 && !saw1192; ++s) {
    seed(s);
    fields.clear();
    forgetRowZero();
    hp.rights.clear();
    hp.hints.clear();
    runWith(26, [](int field) { return field <= 2; });
    ASSERT_EQ(hp.hints.size(), 6u);
    const std::string year = std::to_string(hp.rights[0]);
    EXPECT_TRUE(hp.hints[0].starts_with("(ﾋﾝﾄ)")) << hp.hints[0];
    EXPECT_EQ(numbersIn(hp.hints[0]).size(), 5u) << hp.hints[0];
    EXPECT_NE(hp.hints[0].find(year + ","), std::string::npos) << hp.hints[0];
    EXPECT_TRUE(hp.hints[1].starts_with("(ﾋﾝﾄ 2) ")) << hp.hints[1];
    EXPECT_EQ(numbersIn(hp.hints[1]).size(), 4u) << "the 2 and three years: " << hp.hints[1];
    EXPECT_NE(hp.hints[1].find(year + ","), std::string::npos) << hp.hints[1];
    EXPECT_EQ(rt::trim(rt::mid(shownInRowZero("答は"), 31)), "答は " + year);
    EXPECT_EQ(v.RESULT, "不");
    saw1192 = year == "1192";
  }
  EXPECT_TRUE(saw1192);
}

// A question given up shows its answer in its field, in the colour of the give-up, as "答は" shows
// it: the timeline keeps the year in its bracket to the end of the run, never the wrong one.
TEST_F(Rekisi6Run, AQuestionGivenUpShowsItsAnswerInItsField) {
  for (const int exercise : {2, 25}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(5);
    fields.clear();
    hp.rights.clear();
    const Field at = r6::asksYears(exercise) ? Field{7, 1} : Field{32, 3};
    const int cells = r6::asksYears(exercise) ? 4 : 1;
    std::string inFieldAtGiveUp;
    int colorAtGiveUp = -1;
    watching = [&](const platform::Canvas& s) {
      if (!inFieldAtGiveUp.empty() || s.rowText(0).find("答は") == std::string::npos) return;
      inFieldAtGiveUp = rt::trim(s.textAt(at.col, at.row, cells));
      colorAtGiveUp = s.cellAt(at.col, at.row).color;
    };
    runWith(exercise, [](int field) { return field <= 2; });
    watching = nullptr;
    ASSERT_FALSE(hp.rights.empty());
    const std::string right = std::to_string(hp.rights[0]);
    EXPECT_EQ(inFieldAtGiveUp, right);
    EXPECT_EQ(colorAtGiveUp, 2);
    if (r6::asksYears(exercise)) {
      w.keepScreen("rekisi6-timeline-given-up");
      EXPECT_EQ(rt::trim(text(at.col, at.row, cells)), right) << "at the end of the run";
      EXPECT_EQ(screen().cellAt(at.col, at.row).color, 2);
    }
    standUp();
  }
}

// The value is compared: a three-digit year typed with a leading zero is right.
TEST_F(Rekisi6Run, AYearWithALeadingZeroIsRight) {
  seed(4);
  runWith(25, {}, [](int year) { return year < 1000 ? "0" + std::to_string(year) : std::to_string(year); });
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(shownInRowZero("もう"), "");
}

// The one-key field reads a key by its number: "-" answers "0: なし", and is right where nothing is
// wrong.
TEST_F(Rekisi6Run, ANonDigitKeyAnswersNone) {
  bool sawZero = false;
  for (int s = 1; s <= 12 && !sawZero; ++s) {
    seed(s);
    hp.rights.clear();
    forgetRowZero();
    runWith(2, {}, [](int right) { return right == 0 ? std::string("-") : std::to_string(right); });
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(shownInRowZero("もう"), "");
    sawZero = std::find(hp.rights.begin(), hp.rights.end(), 0) != hp.rights.end();
  }
  EXPECT_TRUE(sawZero) << "a record marked 0 was asked";
}

TEST_F(Rekisi6Run, TheTimeLimitEndsTheRun) {
  units::REKISI6T();
  prepareRun("REKISI6", 9, 12, 5);
  pupil.thinking = 3;
  pupil.answer = [this](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    fields.push_back(f);
    const auto right = hp.answer(s, f);
    return std::to_string(right.value_or(9));
  };
  seat(pupil);
  run();
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(fields.size(), 2u);
}

// The run's first event row comes from the ninth element of ORDER_A as earlier runs left it.
TEST_F(Rekisi6Run, TheFirstEventRowFollowsTheNinthElementOfAnEarlierOrder) {
  r6::Order a{};
  for (int i = 1; i <= 5; ++i) a[size_t(i)] = int16_t(i);  // steps 2, 3, 1, 2, 3
  a[9] = 7;
  EXPECT_EQ(r6::eventRows(a), (std::array<int, 6>{3, 5, 8, 9, 11, 14}));
  a[9] = 0;
  EXPECT_EQ(r6::eventRows(a)[0], 0);

  seed(9);
  v.ORDER_A[9] = 6;  // r(0) = 2: the first event is at least row 3
  runWith(28);
  const auto events = r6::readTimeline(r6::firstRecordOf(28));
  const std::string first = trimmedAt(screen(), 13, 1, 27);
  int row = 0;
  for (size_t k = 0; k < events.size(); ++k)
    if (events[k].text == first) row = int(k);
  EXPECT_GE(row, 3) << first;
}

TEST(Rekisi6Arrangements, AlternateBetweenTheSameTwoInEveryRun) {
  std::vector<int> firstRun;
  for (int run = 0; run < 3; ++run) {
    World w;
    w.pf().rng().reseed(100.0 + run);  // whatever the generator held before
    std::vector<int> drawn;
    int previous = 0;
    for (int q = 1; q <= 5; ++q) drawn.push_back(previous = r6::drawArrangement(previous));
    EXPECT_NE(drawn[0], drawn[1]);
    for (size_t q = 2; q < 5; ++q) EXPECT_EQ(drawn[q], drawn[q - 2]);
    if (run == 0) firstRun = drawn;
    EXPECT_EQ(drawn, firstRun);
  }
}

TEST(Rekisi6Statements, TheRightNumberIsWhereStatementOneStands) {
  EXPECT_EQ(r6::arrangement(1), (std::array<int, 3>{1, 3, 2}));
  EXPECT_EQ(r6::arrangement(2), (std::array<int, 3>{2, 3, 1}));
  EXPECT_EQ(r6::arrangement(3), (std::array<int, 3>{3, 1, 2}));
  EXPECT_EQ(r6::statementRight(r6::arrangement(1), "1"), 1);
  EXPECT_EQ(r6::statementRight(r6::arrangement(2), "1"), 3);
  EXPECT_EQ(r6::statementRight(r6::arrangement(3), "1"), 2);
  for (int a = 1; a <= 3; ++a) EXPECT_EQ(r6::statementRight(r6::arrangement(a), "0"), 0);
}

TEST(Rekisi6Records, ExercisesReadTheirRecordsFromTheirStart) {
  const auto last = r6::readStatements(r6::firstRecordOf(24));
  ASSERT_EQ(last.size(), 11u);
  EXPECT_EQ(last.front().topic, "戦争中の国民生活");  // record 71
  EXPECT_EQ(last.back().topic, "東南アジア");         // record 81
  const auto pairs = r6::readTimeline(r6::firstRecordOf(32));
  ASSERT_EQ(pairs.size(), 16u);
  EXPECT_EQ(pairs.front().text, "日中戦争");  // pair 50
  EXPECT_EQ(pairs.front().year, "1937");
  EXPECT_EQ(pairs.back().text, "中国と平和友好条約");  // pair 65
  for (int n = 1; n <= 32; ++n)
    EXPECT_LE(r6::firstRecordOf(n) + (r6::asksYears(n) ? r6::kPairsRead : r6::kStatementsRead) - 1,
              r6::asksYears(n) ? r6::kTimelinePairs : r6::kStatementRecords)
        << n;
}

// The topics and marks the statements were written to; record 79's topic is "ソ連".
TEST(Rekisi6Records, TopicsAndMarksAsListedAndStatementsThatFitTheFrame) {
  const std::vector<std::pair<std::string, std::string>> listed = {
      {"縄文土器", "1"}, {"前方後円墳", "1"}, {"邪馬台国", "0"}, {"大和朝廷", "1"}, {"奈良の大仏", "1"},
      {"聖徳太子", "1"}, {"遣隋使", "0"}, {"平城京", "0"}, {"東大寺", "0"}, {"古事記", "0"},
      {"租庸調", "1"}, {"貴族", "1"}, {"藤原道長", "1"}, {"日本風の文化", "1"}, {"武士のおこり", "1"},
      {"武士", "1"}, {"いざ鎌倉", "1"}, {"鎌倉時代", "1"}, {"鎌倉時代の人々", "0"}, {"元寇", "1"},
      {"金閣", "1"}, {"銀閣", "1"}, {"お伽草紙", "1"}, {"室町時代の文化", "1"}, {"応仁の乱", "1"},
      {"織田信長", "1"}, {"鉄砲", "1"}, {"フランシスコ・ザビエル", "0"}, {"豊臣秀吉", "1"}, {"徳川家康", "1"},
      {"親藩", "1"}, {"大名行列", "1"}, {"武家諸法度", "0"}, {"士と農工商", "1"}, {"農民生活のきまり", "0"},
      {"農作業(道具)", "0"}, {"町民生活", "1"}, {"キリスト教の禁止", "1"}, {"鎖国", "1"}, {"歌舞伎", "1"},
      {"天下の台所", "0"}, {"伝統工業", "1"}, {"広がる文化", "0"}, {"百姓一揆", "0"}, {"国学", "1"},
      {"政治ひはん", "0"}, {"蘭学", "0"}, {"開国", "0"}, {"日本地図", "0"}, {"明治維新", "1"},
      {"長州藩", "1"}, {"明治天皇", "1"}, {"西南戦争", "1"}, {"自由民権運動", "0"}, {"国会開設", "1"},
      {"大日本帝国憲法", "1"}, {"不平等の条約", "0"}, {"条約改正", "0"}, {"日清戦争", "0"}, {"日露戦争", "1"},
      {"韓国を併合", "0"}, {"工業の発展", "0"}, {"伝染病", "0"}, {"第１次世界大戦", "1"}, {"民衆運動", "1"},
      {"普通選挙(大正)", "1"}, {"満州事変", "1"}, {"日中戦争", "0"}, {"第２次世界大戦", "1"},
      {"戦争中のアジアの人々", "0"}, {"戦争中の国民生活", "1"}, {"日本の敗戦", "0"}, {"戦争後の出発", "1"},
      {"日本国憲法", "1"}, {"２つの世界", "1"}, {"日本の独立", "1"}, {"明日の日本", "1"},
      {"中華人民共和国", "0"}, {"ソ連", "1"}, {"韓国", "0"}, {"東南アジア", "0"}};
  const auto all = allStatements();
  ASSERT_EQ(all.size(), listed.size());
  std::set<std::string> topics;
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].topic, listed[i].first) << "record " << i + 1;
    EXPECT_EQ(all[i].mark, listed[i].second) << "record " << i + 1;
    topics.insert(all[i].topic);
    std::set<std::string> said;
    for (const std::string& s : all[i].said) {
      EXPECT_FALSE(s.empty()) << "record " << i + 1;
      EXPECT_LE(rt::width(s), 28) << s << " runs past the dotted frame";
      said.insert(s);
    }
    EXPECT_EQ(said.size(), 3u) << "record " << i + 1;
  }
  EXPECT_EQ(topics.size(), all.size()) << "the pupil tells records apart by their topics";
  EXPECT_EQ(all[78].said[1], "漁業交渉");
}

// Every text as it is stored, split at its commas: none starts or ends with a blank (the reader would
// hide one; the data must not hold it), and none holds a wording that school books do not use or
// that fits another year.
TEST(Rekisi6Records, TextsAreStoredWithoutBlanksAtTheirEndsAndAsSchoolBooksWriteThem) {
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"降服", "school books write 降伏"},
      {"満洲", "school books write 満州"},
      {"関が原", "school books write 関ヶ原"},
      {"関ケ原", "school books write 関ヶ原"},
      {"国会を開くよう意見", "the memorial of 1874 asked for a parliament too"}};
  std::vector<std::string> texts;
  const auto splitInto = [&texts](std::string_view record) {
    for (size_t from = 0;;) {
      const size_t comma = record.find(',', from);
      texts.emplace_back(record.substr(from, comma == std::string_view::npos ? comma : comma - from));
      if (comma == std::string_view::npos) return;
      from = comma + 1;
    }
  };
  for (const std::string_view record : r6::kStatements) splitInto(record);
  for (const std::string_view record : r6::kTimeline) splitInto(record);
  ASSERT_EQ(texts.size(), size_t(5 * r6::kStatementRecords + 2 * r6::kTimelinePairs));
  for (const std::string& t : texts) {
    EXPECT_FALSE(t.empty());
    const bool blankAtAnEnd = rt::trim(t) != t || t.starts_with("　") || t.ends_with("　");
    EXPECT_FALSE(blankAtAnEnd) << "\"" << t << "\"";
    for (const auto& [wording, why] : refused)
      EXPECT_EQ(t.find(wording), std::string::npos) << t << ": " << why;
  }
}

TEST(Rekisi6Records, TheTimelineRunsInTimeOrder) {
  const auto events = allEvents();
  ASSERT_EQ(events.size(), size_t(r6::kTimelinePairs));
  EXPECT_EQ(events[0].text, "17条の憲法");
  EXPECT_EQ(events[0].year, "604");
  EXPECT_EQ(events[8].year, "1192");
  for (size_t k = 1; k < events.size(); ++k)
    EXPECT_LE(rt::val(events[k - 1].year), rt::val(events[k].year)) << events[k].text;
}

// The second miss gives a question up with "答は" and its right number (a year, a statement's number,
// 0 where none is wrong) in every caption, though the unit hints "もういちど".
TEST_F(Rekisi6Run, EveryCaptionGivesUpWithTheRightNumber) {
  expectGiveUps(w, giveUpsOfEveryCaption(GiveUpShows::Answer), [this](int exercise) {
    prepareRun("REKISI6", exercise);
    run();
  });
}

}  // namespace
}  // namespace sora::test
