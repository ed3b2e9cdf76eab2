#pragma once
// Using expressions (SIKI41): the numbers of its word problems, the judging of a typed number to
// tenths and where a typed number is drawn to scale, apart from the screen.
#include <string>
#include <vector>

#include "units/kit/exercise.h"

namespace sora::units::siki41 {

inline constexpr auto questionCount =
    kit::countTable<" 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 5 5 3 4 5 6 3 4 5 6 3 4 5 6">;

// A typed answer is right when it agrees with the right whole number to the tenth, read exactly:
// INT(10 t + 0.1) = INT(10 r + 0.1), so 58.0 and 57.99 are 58 and 57.9 is not. A text that is no
// number is wrong.
bool rightToTenths(const std::string& typed, int right);

// The colour a typed number is drawn in, by the misses of the question before it.
int markColor(int caption, int level, int misses);

// --- Captions 1 to 4: tables that grow a row a question.

// The counts of one row: weights in steps of 50 g (captions 1, 2), prices in steps of 10 yen and
// items (3, 4).
struct Row {
  int thing = 0, container = 0;
  int price = 0, items = 0;
};
// The counts of the first question's orders; one of them grows by one a question.
struct Table {
  int caption = 0, level = 0;
  Row base;
  Row at(int q) const;
  // The number the pupil types into row q: grams, yen or items.
  int rightAt(int q) const;
};
Table tableOf(int caption, int level, int orderA1, int orderC1);

// Caption 3's typed total drawn as the width at the price of one: (2v) \ u, both rounded first.
int totalWidth(double typed, int price);

// --- Captions 5 and 6: a + b with one addend in the box.

struct AdditionBox {
  int form = 1;      // 1: the container's weight asked, 2: the thing's
  int a = 0, b = 0;  // drawn 10..99: a known, b asked
  int scale = 1;     // 10 at levels 2 and 4
  int known() const { return a * scale; }
  int asked() const { return b * scale; }
  // The typed weight's bar in the lower row, 3 pixels a unit of a and b: from x = typedFrom() to
  // typedTo(v).
  int typedFrom() const { return form == 1 ? 20 + 3 * a : 20; }
  int typedTo(double typed) const;
};
// rnd1 and rnd2: the two random draws of the question, in this order.
AdditionBox additionBox(int caption, int level, int orderB, double rnd1, double rnd2);

// --- Captions 7 and 8: price × number = total with one factor in the box.

struct MultiplicationBox {
  bool countAsked = true;  // the number bought asked, else the price of one
  int u = 0, c = 0;        // u 2..9, c items 2..19
  int scale = 1;           // 10 at levels 2 and 4
  int price() const { return u * scale; }
  int total() const { return price() * c; }
  int right() const { return countAsked ? c : price(); }
};
MultiplicationBox multiplicationBox(int caption, int level, int orderA, int orderB, double rnd);

// Marks of a typed count: the x of one mark at each item boundary up to it, from x0 every `step`
// pixels, the count held at `most` (none for a negative count).
std::vector<int> countMarks(double typed, int x0, int step, int most);
// The typed price's bar in pixels, at the scale of the price bar: 20 a unit of u.
int priceBarHeight(const MultiplicationBox& box, double typed);

}  // namespace sora::units::siki41
