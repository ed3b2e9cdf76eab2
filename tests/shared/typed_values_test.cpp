// Whatever a pupil types, the program goes on: every answer field takes negative, zero and huge
// entries, and what a unit then does with the value (compare it, divide by it, draw an angle of it,
// show it) ends nothing.
#include <ostream>

#include "runtime/number.h"
#include "shared_fixture.h"

namespace sora::test {
namespace {

using Field = void (*)();

// One field with the keys typed into it. The name becomes part of the test's name, so it must be
// unique and made of letters and digits only.
struct TypedCase {
  const char* name;
  Field field;
  std::string keys;
};
// GoogleTest finds this by argument type and prints the name in place of the raw members.
void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

// What a unit may do with the answer it read.
void useTheAnswer(platform::Canvas& screen) {
  shared::SharedVars& v = shared::vars();
  // Works on whatever the field left in ANSWER, which need not be the keys as typed.
  const double value = rt::val(v.ANSWER);
  const double right = 12;
  shared::NG0(value, right);
  // Whatever NG0 made of the answer, the steps below start with no misses counted.
  v.MISS_COUNT = 0;
  (void)rt::toInt16(value);
  (void)rt::roundCount(value);
  (void)rt::quotientOf(right, value);
  (void)rt::remainderOf(right, value);
  (void)rt::quotientOf(value, right);
  // At about 1e40 the added 0.25 is lost in a double, so the start and end angles become equal.
  screen.arc(320, 240, 60, 2, value, value + 0.25);
  screen.arc(320, 240, 60, 2, -value, right);
  screen.sector(320, 240, 60, 3, 3, value / 7, value / 3);
  // The remainder keeps the number within int but also keeps its sign, so a value of -5 asks for a
  // radius of -5. The column passed to locate below is made the same way.
  screen.circle(320, 240, int(rt::roundCount(value) % 100000), 4);
  screen.locate(int(rt::roundCount(value) % 100000), 3);
  screen.printNumberD(value);
  // Four places are fewer than the long entries need, so this also covers a number too wide for
  // its format.
  screen.print(rt::formatUsing("####", {value}));
}

// Forty nines are about 1e40, beyond both a 64-bit integer and a float.
const std::string kHuge(40, '9');

class TypedValues : public SharedTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedValues, NeitherTheFieldNorTheUseOfItsAnswerEndsTheProgram) {
  // The keys are queued before the field runs, as the field reads them while it waits.
  w.host.type(GetParam().keys);
  EXPECT_NO_THROW(GetParam().field()) << GetParam().name;
  // Must follow the field call in the same test, since it uses the ANSWER that call left.
  EXPECT_NO_THROW(useTheAnswer(screen())) << GetParam().name << " \"" << v.ANSWER << "\"";
}

// The lambda captures nothing, so it converts to the plain function pointer Field. The commas of
// the call sit inside its own parentheses, so the macro still sees one argument.
#define FIELD(call) [] { call; }
// Most rows end with Enter to confirm the entry; those for IN0S, IN0SZ and IN0SM send none, and
// the field must return without it.
INSTANTIATE_TEST_SUITE_P(
    EveryField, TypedValues,
    ::testing::Values(
        TypedCase{"In0Negative", FIELD(shared::IN0(5, 5, 8, "")), "-99999.9\r"},
        TypedCase{"In0Zero", FIELD(shared::IN0(5, 5, 8, "")), "0\r"},
        TypedCase{"In0Huge", FIELD(shared::IN0(5, 5, 40, "")), kHuge + "\r"},
        TypedCase{"In0Signs", FIELD(shared::IN0(5, 5, 8, "")), "-.:+-\r"},
        TypedCase{"In0ZNegative", FIELD(shared::IN0Z(5, 5, 8, "")), "-7/0\r"},
        TypedCase{"In0ZHuge", FIELD(shared::IN0Z(2, 5, 16, "")), std::string(16, '9') + "\r"},
        TypedCase{"In0GNegative", FIELD(shared::IN0G(30, 5, 5, "", "")), "-5\r"},
        TypedCase{"In0GZero", FIELD(shared::IN0G(30, 5, 5, "", "下位")), "0\r"},
        TypedCase{"In0GHuge", FIELD(shared::IN0G(38, 5, 30, "", "")), std::string(30, '9') + "\r"},
        TypedCase{"In0GZHuge", FIELD(shared::IN0GZ(30, 5, 12, "", "")), std::string(12, '9') + ".9\r"},
        TypedCase{"In0GMZero", FIELD(shared::IN0GM(20, 5, 3, "", "")), "000\r"},
        TypedCase{"In0SZero", FIELD(shared::IN0S(5, 5)), "0"},
        TypedCase{"In0SColon", FIELD(shared::IN0S(5, 5)), ":"},
        TypedCase{"In0SZNine", FIELD(shared::IN0SZ(5, 5, "こ")), "-9"},
        TypedCase{"In0SMZero", FIELD(shared::IN0SM(5, 5)), "0"},
        TypedCase{"In0CNegative", FIELD(shared::IN0C(10, 5)), "0-99999\r"},
        TypedCase{"In0CZero", FIELD(shared::IN0C(10, 5)), "5-5\r"},
        TypedCase{"In0CHuge", FIELD(shared::IN0C(10, 5)), "999999999" + std::string(40, '*') + "\r"},
        TypedCase{"In0CHuger", FIELD(shared::IN0C(10, 5)), [] {
                    // Builds 41 factors of nine digits each. Their product is near 1e369, more
                    // than a double can hold.
                    std::string k = "999999999";
                    for (int i = 0; i < 40; ++i) k += "*999999999";
                    return k + "\r";
                  }()},
        TypedCase{"In0KWord", FIELD(shared::IN0K(5, 2, 10)), "fgfg0\r"}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// A unit that divides by what was typed judges a zero divisor as a wrong answer.
TEST(TypedDivisor, AZeroDivisorGivesNoQuotient) {
  EXPECT_EQ(rt::quotientOf(7, 2), 3);
  EXPECT_EQ(rt::remainderOf(7, 2), 1);
  // The quotient is cut towards zero: -3.5 gives -3, not -4.
  EXPECT_EQ(rt::quotientOf(-7, 2), -3);
  EXPECT_EQ(rt::quotientOf(7, 0.4), std::nullopt) << "0.4 rounds to 0";
  EXPECT_EQ(rt::remainderOf(7, 0), std::nullopt);
  // Dividing by 1 must give the same count as rounding 1e300 directly, however large the number
  // is.
  EXPECT_EQ(rt::quotientOf(1e300, 1), rt::roundCount(1e300));
}

}  // namespace
}  // namespace sora::test
