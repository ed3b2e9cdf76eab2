#pragma once
// The run that the two grade-4 units SYOSU41 and SYOSU42 share: decimals of one place as counts of
// tenths. Their captions clear the window where they need and draw the question header themselves,
// so the frame draws none; every asking step clears the message area and the right half of row 0
// first. A typed answer is right when its tenths are those of the right answer (2.35 for 2.3); a
// key answer (a marker, a bar, a pointer or a cup moved with the arrow keys) when its position is
// the count of tenths asked. A wrong try is told "大きい" or "小さい" by the tenths, in colour 3 at
// the question's first miss, whatever HINT_MODE stands (the units never touch it); a right one
// clears the message area before its chime (OK0). At the third miss the unit shows the answer
// itself, "答は" and the number (" まちがい" where the answer was a position), and the run ends at
// the next question. After a question answered right a short plain pause; at the end of the run the
// text colour is 7 on 0.
#include <string>
#include <string_view>

#include "runtime/exact_decimal.h"
#include "units/decimals/decimal_judge.h"
#include "units/kit/drill.h"
#include "units/kit/exercise.h"
#include "units/kit/key_input.h"
#include "units/kit/slider.h"

namespace sora::units::decimals {

// v tenths as a decimal.
inline rt::ExactDecimal tenths(int v) { return rt::ExactDecimal(v, 1); }

// The question counts of both units: 4 to 7 for captions 1 to 6, 3 to 6 for captions 7 and 8.
inline constexpr auto tenthsQuestionCount =
    kit::countTable<" 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 3 4 5 6 3 4 5 6 ">;

// The key answers' positions, a tenth a key (kit/slider.h: Esc breaks off, any other key hands the
// position in).
extern const kit::Slider kAlongTheLine;  // → and ←, 0..50: a marker or a bar on the number line
extern const kit::Slider kUpTheCup;      // ↑ and ↓, 0..30: a pointer or the water of the big cup

// The prompt of a key answer: the two arrow keys in colour 13 at (arrowX, 66) and 40 pixels to the
// right, "キーで " in colour 7, the amount asked in colour 4 (its cells cleared first) with the
// decilitre sign in colour 9 where it has one, and "(きまったら ↵ )" with the Enter key.
struct KeyPrompt {
  int arrowX = 64;
  bool upDown = false;  // ↑ and ↓, else ← and →
  int textColumn = 10;  // of "キーで "; the amount 7 cells on
  int amountCells = 0;
  const char* amountMask = "";
  int signX = 0;  // the decilitre sign after the amount; 0 for none
  int doneColumn = 0, doneRow = 0, doneColor = 3;
  int enterX = 0, enterY = 0, enterColor = 13;
};
void drawKeyPrompt(const KeyPrompt& prompt, int tenths);

// The bar of a key answer along the number line from x = 16, 12 pixels a tenth: moved from
// `before` tenths to `after`, the tenth it gained filled in colour 3 or the tenth it lost erased.
void moveBar(int before, int after);

// The value of a question by its draw `draw` (a count of tenths): drawn again while it is a whole
// number of units, at most nine draws, the ninth kept whatever it is.
int questionValue(const std::function<int()>& draw);

// The answer a give-up names after "答は", and its field shows: the right answer with one place
// ("2.3"); a count of tenths too wide for that, whole ("48"). An answer that names none (a position)
// leaves `shown` empty, and the give-up shows " まちがい".
std::string givenUpAnswer(const rt::ExactDecimal& right);

// The colours of an answer outline by the misses of the question so far.
struct OutlineColors {
  int none, one, two;
  int now() const;
};
// The third try's outline is purple, as a third try's text is, never the red of "答は" beside it.
inline constexpr OutlineColors kWhiteMagentaPurple{15, 13, 6};
inline constexpr OutlineColors kWhiteGreyPurple{15, 7, 6};

class TenthsDrill : public kit::Drill {
protected:
  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  void questionHeader() const;
  // The message area and the right half of row 0, cleared at the start of every asking step.
  static void clearTopRight();

  // The unit's pictures, made before the screen is cleared at the run start.
  virtual void makePictures() = 0;
  // The steps of every question.
  virtual int stepsPerQuestion() const { return 1; }
  // SYOSU41 clears the message area again once an answer is typed.
  bool clearsHintAfterTyping = false;

  // A typed answer at a field of `width` bytes at (col, row), right when its tenths are those of
  // `right` (a decimal, or a count of tenths). `outline` draws the typed value, for a try that is a
  // number ("0.3*", told "もういちど", draws none). Its give-up shows "答は" and
  // givenUpAnswer(right), unless the unit empties `shown` for " まちがい".
  kit::Answer typedAnswer(int col, int row, int width, const rt::ExactDecimal& right,
                          std::function<void(double)> outline);
  // A key answer by `slider` from the position keyPosition, right at `tenths`; `show` draws a move
  // from one position to the next, `beforeKeys` what stands at the start of every try. Its give-up
  // shows " まちがい".
  kit::Answer keyAnswer(const kit::Slider& slider, int tenths, std::function<void(int, int)> show,
                        std::function<void()> beforeKeys = {});
  int keyPosition = 0;

private:
  void setUp() final;
  void header() const final {}
  void afterQuestion(kit::Outcome outcome) override;
};

}  // namespace sora::units::decimals
