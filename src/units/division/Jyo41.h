#pragma once
// The rules of division (JYO41): its question pools, the numbers and answers of a question, apart
// from the screen.
#include <array>
#include <string>
#include <vector>

#include "units/kit/exercise.h"

namespace sora::units::jyo41 {

// The four caption families: which numbers of two related divisions stay and which change.
enum class Family { SameDividend, SameDivisor, SameQuotient, TensAndHundreds };
// Captions 1-2, 3-4, 5-6 and 7-8.
Family familyOf(int caption);

// Records in the pool of a family, and record r (1..) as its five numbers (the tens-and-hundreds
// pool has two; the others are 0).
int poolSize(Family family);
std::array<int, 5> poolRecord(Family family, int record);

// The two divisions of captions 1 to 6: a ÷ b, then c ÷ d, tied by the factor f.
struct Divisions {
  int a = 0, b = 0, c = 0, d = 0, f = 0;
  bool operator==(const Divisions&) const = default;
};
Divisions divisionsOf(Family family, int record, bool forward);
// Whether question q of exercise n shows its record's divisions in forward order: odd captions
// forward and even ones reversed, level 4 changing from question to question.
bool forwardOrder(int exercise, int q);

// Captions 7 and 8: a sheets shared among b people, bundled s to a bundle.
struct Sheets {
  int a = 0, b = 0, s = 0;
};
Sheets sheetsOf(int caption, int record);

// "x3" or "÷3": times or divided by f.
std::string relationText(bool times, int f);

// What steps 4, 3, 2 and 1 of a question of `caption` on `record` ask, as the answers that are right
// ("6", "2", "x3", "÷3"; "60÷3", "6÷3", "1", "10").
std::array<std::string, 4> answersOf(int caption, int record, bool forward);

// Questions of exercise 1..32.
inline constexpr auto questionCount =
    kit::countTable<" 2 3 4 5 2 3 4 5 2 3 4 5 2 3 4 5 2 3 4 5 2 3 4 5 2 3 4 5 2 3 4 5">;

// The order in which a run takes the records 1..n: each place exchanged in turn with a place drawn
// from all of them.
std::vector<int> recordOrder(int n);

// The sheets of caption 7 (a of them, in columns of ten) or caption 8 (thin sheets in columns of
// twenty, a hundred to a bundle's width).
void drawSheets(int caption, int a);

}  // namespace sora::units::jyo41
