#pragma once
// What the numbers to 1000 (SU1000) and to 10000 (SU10000) share beyond their pictures: the draws
// of their questions (plain functions of the random source) and the screens and answers of the
// three numbers and of the number-line questions.
#include <array>
#include <string>
#include <string_view>

#include "units/kit/answer_loop.h"
#include "units/numbers/number_pictures.h"

namespace sora::rt {
class Rng;
}

namespace sora::units::numbers {

// INT(RND * m) + base.
int drawn(rt::Rng& random, int m, int base);

// Field n of a table of answers per question, where 0 means one.
int stepsOf(std::string_view steps, int exercise);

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

}  // namespace sora::units::numbers
