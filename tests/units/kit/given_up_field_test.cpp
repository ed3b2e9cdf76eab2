// What the field of a question given up shows: the right answer where the tries were typed, in the
// give-up's colour, or nothing where the give-up shows no answer; never the last wrong try as if it
// were so. The answer loop writes it for every field it reads, so a few units of different fields
// stand for all.
#include <optional>
#include <string>

#include "runtime/number.h"
#include "runtime/text.h"
#include "support/unit_harness.h"
#include "units/kit/answer_loop.h"

namespace sora::test {
namespace {

// What row 0 shows as the answer of a give-up: the text after "答は" or "答" (none for " まちがい").
std::optional<std::string> givenUpAnswer(const std::string& top) {
  for (const char* mark : {"答は", "答"}) {
    const size_t at = top.find(mark);
    if (at != std::string::npos) return rt::trim(top.substr(at + std::string(mark).size()));
  }
  if (top.find("まちがい") != std::string::npos) return std::string();
  return std::nullopt;
}

struct GivenUpCase {
  const char* code;
  int exercise;
  Typed wrong;  // at every try of the first field
  int tries;    // the tries a question allows
  int cells;    // the cells of the field from its cursor that a try fills
  const char* what;
};

class GivenUpField : public UnitTest {};

// At the give-up and, in the timed run, at the next question under it, the cells of the field hold
// the digits of the answer that row 0 shows, in colour 2, drawn alone in them (no glyph of the wrong
// try left under them), or nothing at all where row 0 shows " まちがい".
TEST_F(GivenUpField, ShowsTheRightAnswerOrNothingNeverTheWrongTry) {
  const GivenUpCase cases[] = {
      {"TANI3", 1, "98", 3, 3, "a number field"},
      {"NAGASA21", 1, "98", 3, 2, "a length step with its unit text"},
      {"KA21", 1, oneKey("9"), 3, 2, "a digit of a written sum, full width"},
      {"KANJI1", 13, "9", 2, 1, "the kanji choice field"},
      {"KA11", 33, "98", 3, 2, "the timed run, which asks on under the give-up"},
      {"TOKEI1", 1, "98", 3, 2, "a give-up that shows no answer"},
      {"SYOSU41", 17, "98", 3, 3, "a decimal named after 答は by the unit's own give-up"},
      {"SU4", 17, "98", 3, 6, "an amount whose unit word the step writes behind the field"},
      {"MENSEKI4", 29, "98", 3, 7, "a million, which 答は writes 1E+06 and the field as typed"},
  };
  Pupil p;  // seated for the whole test: the harness keeps him
  p.cursors = {"_", "＿"};
  for (const GivenUpCase& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.exercise) + ": " + c.what);
    seed(3);
    prepareRun(c.code, c.exercise);
    v.HINT_MODE = 0;
    std::optional<Field> at;
    std::optional<std::string> answer;
    int tries = 0, looksAfter = 0;
    const auto check = [&](const platform::Canvas& s, const std::string& when) {
      SCOPED_TRACE(when);
      w.keepScreen(std::string("given-up-field-") + c.code + "-" + when);
      const std::string digits = digitsAt(s, at->col, at->row, c.cells);
      if (answer->empty()) {
        EXPECT_EQ(litPixels(s, 16 * at->col, 33 * at->row, 16 * (at->col + c.cells) - 1, 33 * at->row + 32), 0)
            << rt::trim(s.textAt(at->col, at->row, c.cells));
        return;
      }
      // The answer as it is typed: a number that 答は writes in exponent form ("1E+06") in its digits.
      std::string typed = rt::toHalfWidth(*answer);
      if (typed.find('E') != std::string::npos) typed = rt::trim(rt::numTextD(rt::val(typed)));
      std::string answerDigits;
      for (const char d : typed)
        if (d >= '0' && d <= '9') answerDigits += d;
      EXPECT_EQ(digits, answerDigits);
      EXPECT_EQ(s.cellAt(at->col, at->row).color, 2);
      EXPECT_TRUE(cellsShowOnlyTheirText(s, at->col, at->row, c.cells));
    };
    watching = [&](const platform::Canvas& s) {
      if (answer || tries < c.tries) return;
      answer = givenUpAnswer(s.rowText(0));
      if (answer) check(s, "given-up");
    };
    p.answer = [&](const platform::Canvas& s, Field f) -> std::optional<Typed> {
      if (tries < c.tries) {
        if (at) EXPECT_EQ(f, *at) << "a wrong try is asked again at its field";
        at = f;
        ++tries;
        return c.wrong;
      }
      if (answer && ++looksAfter == 1) check(s, "next-question");
      return Typed(kEscKey);
    };
    seat(p);
    run();
    standUp();
    watching = nullptr;
    EXPECT_EQ(tries, c.tries);
    ASSERT_TRUE(answer) << screenText(screen());
    if (c.exercise == 33) EXPECT_EQ(looksAfter, 1) << "the timed run asks on";
  }
}

// A column field writes its unit text ("m") after each try, in the try's colour: given up, the
// unit stands with the answer in the give-up's colour, or goes with the try where no answer shows.
TEST_F(GivenUpField, AColumnsUnitTextGoesWithTheTry) {
  struct Case {
    int hintMode;
    const char* shown;  // the field's cells and its unit's, from the answer's first digit
  };
  for (const Case c : {Case{0, "12m"}, Case{1, ""}}) {
    SCOPED_TRACE("HINT_MODE " + std::to_string(c.hintMode));
    screen().cls();
    v.HINT_MODE = float(c.hintMode);
    v.MISS_COUNT = 0;
    units::kit::Answer a = units::kit::answerOf(12);
    a.read = units::kit::pushedField(15, 5, 2, "m");
    Pupil p;
    p.answer = [](const platform::Canvas&, Field) -> std::optional<Typed> { return Typed("98"); };
    seat(p);
    EXPECT_EQ(units::kit::askUntilRight(a).outcome, units::kit::Outcome::GivenUp);
    standUp();
    if (std::string(c.shown).empty()) {
      EXPECT_EQ(litPixels(screen(), 16 * 14, 33 * 5, 16 * 17 - 1, 33 * 5 + 32), 0) << screen().textAt(14, 5, 3);
      continue;
    }
    EXPECT_EQ(screen().textAt(14, 5, 3), c.shown);
    for (int col = 14; col <= 16; ++col) EXPECT_EQ(screen().cellAt(col, 5).color, units::kit::kGivenUpColor) << col;
    EXPECT_TRUE(cellsShowOnlyTheirText(screen(), 14, 5, 3));
  }
}

// A line shows a given-up number that 答は writes in exponent form ("1E+06", "4.2E+07") as the pupil
// types it, in its digits, where they fit; where they do not, the field stands empty (the message
// row shows the answer).
TEST_F(GivenUpField, ALineShowsAnAnswerInExponentFormInItsDigits) {
  struct Case {
    double right;
    int width;
    const char* shown;  // the field's cells and its unit's
  };
  for (const Case c : {Case{1000000, 8, "1000000㎡"}, Case{42000000, 8, "42000000㎡"}, Case{1000000, 5, ""}}) {
    SCOPED_TRACE(std::to_string(c.right) + " in a field of " + std::to_string(c.width));
    screen().cls();
    v.HINT_MODE = 0;
    v.MISS_COUNT = 0;
    units::kit::Answer a = units::kit::answerOf(c.right);
    a.shown += "㎡";
    a.read = units::kit::numberField(10, 5, c.width, "㎡");
    Pupil p;
    p.answer = [](const platform::Canvas&, Field) -> std::optional<Typed> { return Typed("98"); };
    seat(p);
    EXPECT_EQ(units::kit::askUntilRight(a).outcome, units::kit::Outcome::GivenUp);
    standUp();
    EXPECT_NE(screen().rowText(0).find("答は"), std::string::npos);
    const int cells = c.width + 2;
    if (std::string(c.shown).empty()) {
      EXPECT_EQ(litPixels(screen(), 160, 165, 16 * (10 + cells) - 1, 197), 0) << screen().textAt(10, 5, cells);
      continue;
    }
    EXPECT_EQ(rt::trim(screen().textAt(10, 5, cells)), c.shown);
    EXPECT_EQ(screen().cellAt(10, 5).color, units::kit::kGivenUpColor);
    EXPECT_TRUE(cellsShowOnlyTheirText(screen(), 10, 5, cells));
  }
}

}  // namespace
}  // namespace sora::test
