// Every exercise of the four multiplication-table units, worked by a pupil who reads each question off
// the screen (counting the counters, the objects and their groups, looking up the product table) and
// answers right at once: each run passes and no answer is shown.
#include "support/unit_harness.h"
#include "units/multiplication/table_readers.h"
#include "units/registry.h"

namespace sora::test {
namespace {

struct TableUnit {
  const char* code;
  tables::Typed (*read)(const platform::Canvas&, Field);
};
void PrintTo(const TableUnit& u, std::ostream* os) { *os << u.code; }

const TableUnit kTableUnits[] = {
    {"JYOU31", tables::jyou31},
    {"QQ21", tables::timesTable},
    {"QQ22", tables::timesTable},
    {"QQ23", tables::timesTable},
};

class TableUnitsEveryExercise : public UnitTest, public ::testing::WithParamInterface<TableUnit> {};

TEST_P(TableUnitsEveryExercise, APupilWhoReadsTheScreenPassesEachOne) {
  const TableUnit& unit = GetParam();
  for (int exercise = 1; exercise <= 32; ++exercise) {
    seed(exercise);
    prepareRun(unit.code, exercise, 77);
    Pupil pupil;
    std::string unread;
    pupil.answer = [&](const platform::Canvas& s, Field f) -> tables::Typed {
      const tables::Typed typed = unit.read(s, f);
      if (!typed && unread.empty()) unread = s.rowText(f.row) + " @" + std::to_string(f.col);
      return typed.value_or("99");
    };
    seat(pupil);
    run();
    EXPECT_EQ(v.RESULT, "合") << unit.code << " exercise " << exercise << " " << unread;
    EXPECT_EQ(v.NEXT_ACTION, "") << unit.code << " exercise " << exercise;
    EXPECT_EQ(soundsOf(kBuzzerMs), 0) << unit.code << " exercise " << exercise << " " << unread;
    EXPECT_TRUE(pupil.messages.empty()) << unit.code << " exercise " << exercise;
    if (HasFailure()) {
      w.keepScreen(std::string("tables-every-") + unit.code + "-" + std::to_string(exercise));
      return;
    }
    w.host.sounds.clear();
  }
}

INSTANTIATE_TEST_SUITE_P(Units, TableUnitsEveryExercise, ::testing::ValuesIn(kTableUnits),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace sora::test
