// BUNSU41, BUNSU42 and BUNSU51, whose fractions and devices are keyed an entry at a time: Esc typed
// at any kind of entry (the number field, the cup, the tape, the arrow, the kind's number field, the
// fraction digit entry and each waiting stage of the mixed-number entry) breaks the run off, booked
// as a failed run. Where an entry takes a first Esc as "again" (the fraction digit entry's
// numerator, the mixed number's hand-in), the second breaks off.
#include <string>
#include <utility>
#include <vector>

#include "measures_pupil.h"

namespace sora::test {
namespace {

using namespace fractions;

struct EscAtEveryEntry {
  const char* code;
  int grade;
  std::vector<std::pair<int, std::string>> cases;  // an exercise, and the keys of its first entry
};
void PrintTo(const EscAtEveryEntry& e, std::ostream* os) { *os << e.code; }

const EscAtEveryEntry kUnits[] = {
    {"BUNSU41", 4, {{1, kEscKey}, {9, kUp + kEscKey}, {13, kLeft + kEscKey}, {17, kRight + kEscKey},
                    {29, "3" + kEscKey + kEscKey}}},
    {"BUNSU42", 4, {{1, kUp + kEscKey}, {5, kLeft + kEscKey}, {21, kRight + kEscKey}, {17, kEscKey},
                    {27, "9" + kEscKey}, {29, "5" + kEscKey}, {31, "4x" + kEscKey}, {25, "993" + kEscKey + kEscKey}}},
    {"BUNSU51", 5, {{1, kEscKey}, {5, "3" + kEscKey}, {13, "31" + kEscKey}, {17, kEscKey}, {29, "1" + kEscKey}}},
};

class EscAtEveryEntryOf : public OneKeyFractionTest, public ::testing::WithParamInterface<EscAtEveryEntry> {
protected:
  EscAtEveryEntryOf() : OneKeyFractionTest(GetParam().grade) {}
};

TEST_P(EscAtEveryEntryOf, BreaksTheRunOff) {
  const EscAtEveryEntry& unit = GetParam();
  for (const auto& [exercise, keys] : unit.cases) {
    SCOPED_TRACE(exercise);
    runWith(unit.code, exercise, 9, [&keys](const platform::Canvas&) { return std::vector<std::string>{keys}; });
    EXPECT_EQ(v.NEXT_ACTION, kEscKey);
    EXPECT_EQ(bookedFor(unit.code), failRecord(book()));
    removeRecordFile(unit.code);
  }
}

INSTANTIATE_TEST_SUITE_P(Units, EscAtEveryEntryOf, ::testing::ValuesIn(kUnits),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace sora::test
