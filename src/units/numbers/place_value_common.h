#pragma once
// What the numbers to 1000 (SU1000) and to 10000 (SU10000) share beyond their pictures: the draws
// of their questions (plain functions of the random source), the screens and answers of the
// sequence, of the three numbers and of the number-line questions, and one run, with each unit's
// values as a constant table (PlaceValueDesign) and its own screens (counting the picture, the
// places, the kanji numeral) in its own source.
#include <array>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "units/kit/answer_loop.h"
#include "units/kit/drill.h"
#include "units/numbers/number_pictures.h"

namespace sora::rt {
class Rng;
}

namespace sora::units::numbers {

// INT(RND * m) + base.
int drawn(rt::Rng& random, int m, int base);

// Caption 1's number from r = INT(RND * m) + base by the level's rule, drawn again while it is the
// number of the question before.
int drawHowMany(rt::Rng& random, int level, int previous, int m, int base,
                int (*numberOf)(int level, int r));

// The last n characters of the number text of v (" 75" for 75 and 3).
std::string lastCharacters(int v, size_t n);

// A sequence of six members start + i * step (i = 0..5), member `hidden` (1..5) asked.
struct Sequence {
  int start = 0;
  int step = 0;
  int hidden = 1;
  int member(int i) const { return start + i * step; }
  int expected() const { return member(hidden); }
};
// The hidden member from ORDER_A(q): never the first.
inline int hiddenMember(int orderA) { return orderA % 5 + 1; }

// Three numbers a < b < c, a = INT(RND * spread) + base and each next one INT(RND * gap) + 1 above
// the last; shown in an order drawn place by place (each number put at the first drawn place
// INT(RND * 3) + 1 still free).
struct ThreeNumbers {
  std::array<int, 3> sorted{};
  std::array<int, 3> shown{};
};
ThreeNumbers drawThree(rt::Rng& random, int base, int spread, int gap);

// Captions 7 and 8: a value read off the zoomed line, or a step of 100 or 10 from a start. `unit`
// is 1 to 1000 and 10 to 10000: the values drawn are that much larger, the steps the same.
struct LineQuestion {
  int value = 0;            // drawn on the zoomed line
  bool stepping = false;    // a step from the value is asked
  bool blankStart = false;  // the start is shown as "□"
  int step = 0;
  bool more = false;        // "大きい数は"
  bool answerBox = false;   // the box under the zoom marker
  int expected = 0;
};
LineQuestion drawLineQuestion(rt::Rng& random, int caption, int level, int unit);

// The answer typed in the numeric field of `width` at (col, row).
kit::Answer fieldAnswer(int right, int col, int row, int width);

// The largest and the smallest of three: the three numbers in their shown order at (10,2) in colour
// 6, the number line with its end labels and a marker at each, the prompt of the largest. The
// answers, the largest at (30,5) and then the smallest at (30,7) under its prompt, are marked on the
// number line.
void showThree(const NumberDesign& d, const ThreeNumbers& three);
kit::Answer threeAnswer(const NumberDesign& d, const ThreeNumbers& three, int width, bool largest);

// The number-line question: its prompt in `textColor` from row 2 and the zoomed line of its value
// (labels in colour 7); answered at its field of `width`, marked on the number line.
kit::Answer showLineQuestion(const NumberDesign& d, const LineQuestion& q, int level,
                             int textColor, int width);

// --- The run of both units.

// What a caption asks: one of the unit's own screens or a shared one.
enum class PlaceScreen { HowMany, Places, Kanji, Sequence, LargestAndSmallest, NumberLine };

// The sequence: six members from column `firstColumn` on, six apart, in `digits` characters (the
// hidden one " ?" a row above), the prompt in `promptColor`; under them a bar of each member from
// (barX, barY + 24i), `perOne` pixels to one, `barHeight` high in barColor. A try is outlined over
// the hidden member's row from `typedY`, `typedHeight` high, in the colour of the try less
// `typedBelowTry`, in `typedStyle`. The screen below `clearTop` is cleared first.
struct SequenceLook {
  int clearTop = 0;
  int firstColumn = 0;
  int digits = 0;
  int promptColor = 0;
  int barX = 0, barY = 0, barHeight = 0, barColor = 0;
  float perOne = 0;
  int typedY = 0, typedHeight = 0, typedBelowTry = 0;
  platform::LineStyle typedStyle = platform::LineStyle::Solid;
};

// The three numbers: drawn from `base` with `spread` and `gap` (drawThree), typed in `width`; the
// area cleared first.
struct ThreeLook {
  int base = 0, spread = 0, gap = 0, width = 0;
  int clearX2 = 0, clearY1 = 0, clearY2 = 0;
};

// The number line: values `unit` times those to 1000, the prompt in `textColor`, typed in `width`.
struct LineLook {
  int unit = 0, textColor = 0, width = 0;
};

// The place-value table beside the picture of captions 2 and 3: the heads of its places from (x, y)
// on, each in its colour, highest place first; a box 48 pixels wide for each place from (boxX, boxY),
// `boxHeight` high, and a line across them at lineY, in colour 1.
struct PlaceHead {
  int color = 0;
  const char* text = "";
};
struct PlaceTableLook {
  int x = 0, y = 0;
  std::array<PlaceHead, 4> heads{};
  int places = 0;
  int boxX = 0, boxY = 0, boxHeight = 0;
  int lineY = 0;
};

struct PlaceValueDesign {
  const NumberDesign* numbers = nullptr;
  int (*questionCount)(int exercise) = nullptr;
  int (*stepCount)(int exercise) = nullptr;
  std::array<PlaceScreen, 8> screens{};  // by caption
  int orders = 0;                        // the count RND0 draws the orders with
  bool clearsAtStart = false;
  bool headerEveryStep = false;          // else at a question's first step only
  bool picturePerQuestion = false;       // every question's first picture draws its shadows
  bool linesRunToTheEnd = false;         // captions 7 and 8 go on to their last question
  void (*onRight)() = nullptr;           // the cue of a right answer; the chime when none
  bool keyEndsRest = false;              // after the rest of a question, a pause that a key ends
  PlaceTableLook placeTable;
  SequenceLook sequence;
  ThreeLook three;
  LineLook line;
};

// The run of EXERCISE_NO. A unit derives its run from it and draws its own screens; the others, the
// frame of each step and the rests come from the design.
class PlaceValueRun : public kit::Drill {
public:
  explicit PlaceValueRun(const PlaceValueDesign& design) : d_(design) {}

protected:
  // The unit's own screens.
  virtual kit::Step howMany() = 0;
  virtual kit::Step places() = 0;
  virtual kit::Step kanji() = 0;
  // The sequence of the current question, from the random source and ORDER_A(q) (and the other
  // orders the unit reads).
  virtual Sequence drawSequence(int orderA) = 0;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  // The answer typed in the numeric field of `width` at (col, row), with the design's cue.
  kit::Answer answer(int right, int col, int row, int width) const;
  void picture(int value, PictureStyle style) { drawPlaceValue(*d_.numbers, value, style, shown_); }
  void placeTable() const;

  int previous = 0;      // caption 1's number of the question before
  int n = 0;             // the number of the question
  bool noInput = false;  // the question ended at a step that takes no input

private:
  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;
  kit::Step sequence();
  kit::Step largestAndSmallest();
  kit::Step numberLine();

  const PlaceValueDesign& d_;
  bool shown_ = false;  // the picture flag: a picture drawn in this question
  ThreeNumbers three_;
};

}  // namespace sora::units::numbers
