// KEN5 worked by a pupil who reads the map and the lists as a pupil does: the number standing on the
// named prefecture (labels are text cells), the row of the starred prefecture's name, the row of the
// capital of the prefecture under the double circle (the ★ and ◎ are graphic text on the map). He
// passes every exercise on every view; a third miss on a question ends the run with " まちがい ".
#include <map>
#include <optional>
#include <string>

#include "support/answer_pupil.h"
#include "support/unit_harness.h"
#include "units/kanji_social/Ken5.h"
#include "units/registry.h"

namespace sora::test {
namespace {

namespace ken5 = units::ken5;

std::string trimmed(const std::string& s) { return rt::rtrim(s); }

// What the pupil knows of the map: where each name's label stands, and which name lies under a
// glyph and what its capital is.
class MapReader {
public:
  explicit MapReader(int exercise) : row_(ken5::exerciseRow(exercise)) {
    const int count = ken5::questionCount(exercise);
    for (bool circles : {false, true})
      for (const ken5::MapRecord& r : ken5::readBlock(ken5::blockOf(row_.area, circles), count))
        (circles ? circles_ : stars_)[{r.glyphX, r.glyphY}] = r;
    for (const ken5::MapRecord& r : ken5::readBlock(ken5::blockOf(row_.area, false), count)) labels_[r.name] = r;
  }

  // The answer to the field at f, read off the screen; nullopt when he cannot read the question.
  std::optional<int> answer(const platform::Canvas& s, Field f) {
    const int c = row_.column;
    if (row_.kind == ken5::Kind::Label) {
      // " 3:岩手県は": the name between ":" and "は" on the field's row.
      const std::string prompt = trimmed(s.textAt(c, f.row, 14));
      const size_t from = prompt.find(':') + 1, to = prompt.rfind("は");
      if (from == 0 || to == std::string::npos) return std::nullopt;
      const auto it = labels_.find(prompt.substr(from, to - from));
      if (it == labels_.end()) return std::nullopt;
      ++asked;
      return numberAt(s, it->second.labelCol, it->second.labelRow, 2);
    }
    const std::optional<ken5::MapRecord> marked = underGlyph(s, row_.kind == ken5::Kind::Capital ? "◎" : "★");
    if (!marked) return std::nullopt;
    if (f.row == 1) {  // the starred name, in the list at column c
      ++asked;
      return rowOf(s, c, 8, marked->name);
    }
    // Its capital: in the list beside the names (two-part) or the numbered list at column c.
    if (row_.kind == ken5::Kind::TwoPart) return rowOf(s, c + 10, 10, marked->capital);
    ++asked;
    for (int row = 3; row < 14; ++row)
      if (trimmed(s.textAt(c + 3, row, 10)) == trimmed(marked->capital)) return numberAt(s, c, row, 3);
    return std::nullopt;
  }

  int asked = 0;

private:
  // The record under the one glyph of that kind on the map.
  std::optional<ken5::MapRecord> underGlyph(const platform::Canvas& s, const std::string& glyph) const {
    std::optional<ken5::MapRecord> found;
    for (const platform::GraphicText& t : s.graphicTexts()) {
      if (t.text != glyph) continue;
      const auto& table = glyph == "★" ? stars_ : circles_;
      const auto it = table.find({t.topLeft.x(), t.topLeft.y()});
      if (it == table.end() || found) return std::nullopt;  // none, or more than one on the map
      found = it->second;
    }
    return found;
  }
  // The number in column c + 8 of the list row whose text at (col, row) is `text`.
  std::optional<int> rowOf(const platform::Canvas& s, int col, int width, const std::string& text) const {
    for (int row = 3; row < 14; ++row)
      if (trimmed(s.textAt(col, row, width)) == trimmed(text)) return numberAt(s, row_.column + 7, row, 3);
    return std::nullopt;
  }

  const ken5::ExerciseRow& row_;
  std::map<std::pair<int, int>, ken5::MapRecord> stars_, circles_;
  std::map<std::string, ken5::MapRecord> labels_;
};

class Ken5Run : public UnitTest {
protected:
  // Exercise n by pupil 12; `wrongAt` says for each field (1, 2, ...) whether he types a wrong number.
  void runWith(int exercise, MapReader& reader, std::function<bool(int field)> wrongAt = {}) {
    units::KEN5T();
    prepareRun("KEN5", exercise);
    pupil.fieldsSeen = 0;
    pupil.answer = [&, wrongAt](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      fields.push_back(f);
      const std::optional<int> right = reader.answer(s, f);
      if (!right) return unread.push_back(s.rowText(f.row)), std::optional<std::string>("0");
      if (wrongAt && wrongAt(pupil.fieldsSeen)) return std::to_string(*right % 9 + 1);
      return std::to_string(*right);
    };
    seat(pupil);
    run();
  }
  Pupil pupil;
  std::vector<Field> fields;
  std::vector<std::string> unread;
};

TEST(Ken5Counts, TheCountLiteralIsReadOneCharacterAtTwiceTheExercise) {
  const int byArea[8] = {9, 7, 7, 9, 7, 5, 4, 8};
  for (int n = 1; n <= 32; ++n) {
    EXPECT_EQ(ken5::questionCount(n), byArea[(n - 1) % 8]) << n;
    EXPECT_EQ(ken5::partsOf(n), n > 24 ? 2 : 1) << n;
  }
}

// The right numbers follow the orders: each label 1..Q stands on one area, and the answers are the
// rows the lists give the asked record.
TEST(Ken5Answers, RightNumbersAreTheLabelsAndRowsOfTheAskedRecord) {
  ken5::Order a{}, b{}, c{};
  const int perm[3][7] = {{3, 1, 7, 2, 6, 4, 5}, {5, 7, 1, 4, 2, 3, 6}, {2, 6, 4, 7, 1, 5, 3}};
  for (int j = 1; j <= 7; ++j) {
    a[size_t(j)] = int16_t(perm[0][j - 1]);
    b[size_t(j)] = int16_t(perm[1][j - 1]);
    c[size_t(j)] = int16_t(perm[2][j - 1]);
  }
  const ken5::Orders orders{a, b, c};
  for (int q = 1; q <= 7; ++q) {
    const int asked = ken5::askedRecord(orders, 7, q);
    EXPECT_EQ(b[size_t(asked)], q);
    // The label printed on the asked area is the j with ORDER_A(j) = q.
    EXPECT_EQ(ken5::rightNumber(ken5::Kind::Label, 1, orders, 7, q), ken5::recordWhere(a, 7, q));
    EXPECT_EQ(ken5::rightNumber(ken5::Kind::Star, 1, orders, 7, q), c[size_t(asked)]);
    EXPECT_EQ(ken5::rightNumber(ken5::Kind::Capital, 1, orders, 7, q), a[size_t(asked)]);
    EXPECT_EQ(ken5::rightNumber(ken5::Kind::TwoPart, 2, orders, 7, q), a[size_t(asked)]);
  }
}

class Ken5EveryExercise : public Ken5Run, public ::testing::WithParamInterface<int> {};

TEST_P(Ken5EveryExercise, APupilWhoReadsTheMapPassesWithItsQuestionCount) {
  const int n = GetParam();
  seed(500 + n);
  MapReader reader(n);
  runWith(n, reader);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_TRUE(unread.empty()) << unread.front();
  EXPECT_EQ(reader.asked, ken5::questionCount(n));
  EXPECT_EQ(int(fields.size()), ken5::questionCount(n) * ken5::partsOf(n));
  EXPECT_FALSE(sawInRowZero("もう"));
  const ken5::ExerciseRow& row = ken5::exerciseRow(n);
  for (size_t i = 0; i < fields.size(); ++i) {
    const int q = int(i) / ken5::partsOf(n) + 1;
    const bool part2 = ken5::partsOf(n) == 2 && i % 2 == 1;
    const ken5::Cell at = part2 ? row.capitalInput : row.input;
    EXPECT_EQ(fields[i], (Field{at.col, at.row == 0 ? q : at.row})) << "field " << i + 1;
  }
  const int seconds = book();
  EXPECT_EQ(record("KEN5"), passRecord(n, seconds));
}

INSTANTIATE_TEST_SUITE_P(Ken5, Ken5EveryExercise, ::testing::Range(1, 33),
                         [](const auto& info) { return "Exercise" + std::to_string(info.param); });

TEST_F(Ken5Run, AThirdMissEndsTheRunWithoutTheAnswer) {
  for (int n : {2, 9, 21}) {
    seed(7 + n);
    fields.clear();
    forgetRowZero();
    MapReader reader(n);
    // Question 1 right, question 2 wrong three times.
    runWith(n, reader, [](int field) { return field >= 2; });
    EXPECT_EQ(v.RESULT, "不") << n;
    EXPECT_EQ(v.NEXT_ACTION, "") << n;
    EXPECT_EQ(fields.size(), 4u) << n;
    EXPECT_TRUE(sawInRowZero("もういちど")) << n;
    EXPECT_TRUE(sawInRowZero("まちがい")) << n;
    EXPECT_FALSE(sawInRowZero("答")) << n;
  }
  expectFailBooked("KEN5");
}

// The unit sets the hint mode 1 itself and never shows the right number: in every caption a question
// given up (in either part of a two-part question) shows " まちがい " and takes the last try away,
// whatever the unit before left.
TEST_F(Ken5Run, EveryCaptionGivesUpWithMachigaiAndTheTryTakenAway) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 8; ++caption)
    cases.push_back({exerciseOf(caption, 1 + caption % 4), 1 + caption % 2, 0, GiveUpShows::Mistake});
  expectGiveUps(w, cases, [this](int exercise) {
    units::KEN5T();
    prepareRun("KEN5", exercise);
    run();
  });
}

// Exercise 26: part 1 is exercise 10's star question (answered at (10,1)), part 2 asks
// "県庁所在地は" at (14,2); the misses of both parts count together.
TEST_F(Ken5Run, Exercise26CountsTheMissesOfBothParts) {
  seed(26);
  MapReader reader(26);
  std::vector<std::string> prompts;
  pupil.onField = [&](int field) { prompts.push_back(trimmed(screen().textAt(0, 2, 14))); };
  // Part 1: wrong, then right; part 2: wrong twice.
  runWith(26, reader, [](int field) { return field != 2; });
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[0], (Field{10, 1}));
  EXPECT_EQ(fields[1], (Field{10, 1}));
  EXPECT_EQ(fields[2], (Field{14, 2}));
  EXPECT_EQ(prompts[2], "県庁所在地は");
  EXPECT_EQ(text(0, 1, 10), "★の県名は");
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_TRUE(sawInRowZero("まちがい"));
}

TEST_F(Ken5Run, TheRegionsAskForARegionAndItsCity) {
  seed(25);
  MapReader reader(25);
  std::vector<std::string> rows1, rows2;
  pupil.onField = [&](int) {
    rows1.push_back(trimmed(screen().textAt(0, 1, 12)));
    rows2.push_back(trimmed(screen().textAt(0, 2, 12)));
  };
  runWith(25, reader);
  ASSERT_GE(rows1.size(), 2u);
  EXPECT_EQ(rows1[0], "★は何地方");
  EXPECT_EQ(rows2[1], "都市は");
  EXPECT_EQ(v.RESULT, "合");
}

}  // namespace
}  // namespace sora::test
