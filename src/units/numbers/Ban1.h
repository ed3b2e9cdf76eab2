#pragma once
// Ordinals (BAN1): the questions and the pointer, apart from the screen.
#include <string>

#include "units/kit/key_input.h"

namespace sora::units::ban1 {

// One character per exercise, at position 2n of the count string.
int questionCount(int exercise);

// The place that captions 1 to 6 ask, with b = ORDER_B(q) the place of the question picture
// counted from the left or the top: b where the caption counts from there (captions 1 and 3,
// captions 5 and 6 at levels 1 and 2), 11 - b where it counts from the right or the bottom.
int placeAsked(int caption, int level, int orderB);

// Captions 7 and 8: six consecutive numbers counted up (7) or down (8), the one in box p missing.
struct Sequence {
  int p = 1;  // the empty box, 1..6
  int s = 0;  // the start offset, 0..3
  bool down = false;
  int value(int i) const { return down ? 10 - s - i : s + i; }
  int missing() const { return value(p); }
};
Sequence sequenceOf(int caption, int orderA, int orderC);
// A typed number above 10 counts as 11, for its strokes and for the comparison.
double heldTyped(double typed);

// The pointer of captions 1 to 4: k = 0 before the first picture, 1..10 on picture k (from the left
// or the top), 11 after the last; value = the place it names as the caption counts (k, or 11 - k in
// captions 2 and 4), unchanged until it moves.
struct Pointer {
  int k = 0;
  int value = 0;
  bool operator==(const Pointer&) const = default;
};
// Where the pointer waits at the start of a question: before the side the caption counts from.
int pointerStart(int caption);
// The right arrow (row) or down arrow (column) moves on up to picture 10, the other way moves back
// down to picture 1; once on a picture the pointer never leaves the row or column again. Enter
// hands the value in; the other keys do nothing.
kit::Keyed<Pointer> pointerKey(const Pointer& pointer, const std::string& key, int caption);

}  // namespace sora::units::ban1
