// The screens of the multiplication-table units as a pupil sees them, with what must stand on each;
// a failing test saves them as pictures under <build>/test-shots/.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "support/unit_harness.h"
#include "units/multiplication/table_readers.h"
#include "units/registry.h"

namespace sora::test {
namespace {

class TableScreens : public UnitTest {
protected:
  // Runs exercise n of a unit with a reading pupil; `look` sees field k (1, 2, ...) before it is
  // answered and may type something else.
  void runLooking(const char* code, int exercise, std::function<tables::Typed(int k)> look, int pupilNo = 12) {
    prepareRun(code, exercise, pupilNo);
    pupil.fieldsSeen = 0;
    pupil.answer = [&, code, look](const platform::Canvas& s, Field f) -> tables::Typed {
      if (look)
        if (tables::Typed other = look(pupil.fieldsSeen)) return other;
      const tables::Typed right = std::string(code) == "JYOU31" ? tables::jyou31(s, f) : tables::timesTable(s, f);
      return right.value_or("99");
    };
    seat(pupil);
    run();
  }
  // Runs exercise n as runLooking does and saves the screen at the fields named, under their names.
  void shotsAt(const char* code, int exercise, std::map<int, std::string> names) {
    runLooking(code, exercise, [this, names](int k) -> tables::Typed {
      if (const auto name = names.find(k); name != names.end()) shot(name->second);
      return std::nullopt;
    });
  }
  void shot(const std::string& name) { w.keepScreen("tables-" + name); }
  Pupil pupil;
};

TEST_F(TableScreens, Jyou31HintAndMissedFacts) {
  seed(3);
  bool looked = false;
  runLooking("JYOU31", 3, [&](int k) -> tables::Typed {
    if (k == 2) return std::string("0");                     // question 2 once wrong
    if (k >= 5 && k <= 7) return std::string("0");           // question 4 given up
    if (k == 8) {
      looked = true;
      EXPECT_FALSE(rt::trim(text(1, 3, 10)).empty());         // the reading of question 2
      EXPECT_FALSE(rt::trim(text(1, 5, 10)).empty());         // and of question 4
      shot("jyou31_hint");
    }
    return std::nullopt;
  });
  EXPECT_TRUE(looked);
  EXPECT_EQ(text(15, 0, 10), "練習しよう");
  EXPECT_FALSE(screen().rowText(2).empty());
  EXPECT_TRUE(screen().rowText(3).empty());
  shot("jyou31_missed_facts");
}

TEST_F(TableScreens, TimedGrids) {
  for (const char* code : {"JYOU31", "QQ22", "QQ23"}) {
    seed(33);
    pupil.thinking = 1;
    runLooking(code, 33, [&](int k) -> tables::Typed {
      if (k == 25) {
        EXPECT_EQ(text(4, 1, 18), "［あなたのきろくは");
        shot(std::string("timed_") + code);
      }
      return std::nullopt;
    });
  }
}

// Caption 1 of QQ21: the counters gathered column by column (B odd) and row by row (B even).
TEST_F(TableScreens, Qq21GatheringBothWays) {
  std::set<int> ways;
  for (int s = 1; s <= 10 && ways.size() < 2; ++s) {
    seed(s);
    runLooking("QQ21", 2, [&](int k) -> tables::Typed {
      const int q = (k + 1) / 2;
      const int way = v.ORDER_B[size_t(q)] % 2;
      if (k % 2 == 0 && !ways.count(way)) {
        ways.insert(way);
        EXPECT_EQ(tables::countersIn(screen(), 0, 300), 0);  // every counter left the scatter field
        shot(way == 1 ? "qq21_gathered_by_columns" : "qq21_gathered_by_rows");
      }
      return std::nullopt;
    });
  }
  EXPECT_EQ(ways.size(), 2u);
  // Levels 3 and 4: from the grid to the right.
  seed(4);
  runLooking("QQ21", 4, [&](int k) -> tables::Typed {
    if (k == 1) shot("qq21_counter_grid");
    if (k == 2) {
      EXPECT_EQ(tables::countersIn(screen(), 0, 300), 0);
      shot("qq21_counters_scattered");
    }
    return std::nullopt;
  });
}

TEST_F(TableScreens, Qq21GroupsAdditionAndMultiplication) {
  seed(13);
  runLooking("QQ21", 13, [&](int k) -> tables::Typed {
    if (k == 1) shot("qq21_groups");
    if (k == 4) {
      EXPECT_EQ(text(2, 11, 4), "[｢×");
      shot("qq21_multiplication");
    }
    return std::nullopt;
  });
  EXPECT_EQ(text(4, 11, 6), "こたえ");
  shot("qq21_answer_line");
}

TEST_F(TableScreens, TablePictures) {
  seed(1);
  shotsAt("QQ22", 1, {{2, "qq22_learn_multiplication"}});
  seed(2);
  shotsAt("QQ22", 4, {{1, "qq22_split_icons"}, {8, "qq22_split_circles"}});
  seed(3);
  shotsAt("QQ23", 8, {{12, "qq23_test_missing_multiplier"}});
  seed(4);
  // After the answer the picture is cut both ways: dotted lines between the columns and the rows.
  bool crossed = false;
  pupil.onWait = [&] {
    if (pupil.fieldsSeen != 1 || crossed) return;
    int upright = 0, across = 0;
    for (int y = 300; y < 419; ++y) upright += pixel(126, y) == 14 ? 1 : 0;
    for (int x = 83; x < 170; ++x) across += pixel(x, 380) == 14 ? 1 : 0;
    crossed = upright > 10 && across > 10;
    if (crossed) shot("qq23_rules_crossed");
  };
  shotsAt("QQ23", 20, {{2, "qq23_rules_icons"}, {8, "qq23_rules_circles"}});
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_TRUE(crossed);
}

TEST_F(TableScreens, ProductTable) {
  seed(5);
  runLooking("QQ23", 21, [&](int k) -> tables::Typed {
    if (k == 5) {
      EXPECT_EQ(text(3, 1, 10), "<かける数>");
      shot("qq23_line_of_a_multiplier");
    }
    return std::nullopt;
  });
  seed(6);
  shotsAt("QQ23", 27, {{4, "qq23_hidden_line"}});
  seed(7);
  shotsAt("QQ23", 32, {{2, "qq23_expressions"}});
  EXPECT_EQ(v.RESULT, "合");
}

}  // namespace
}  // namespace sora::test
