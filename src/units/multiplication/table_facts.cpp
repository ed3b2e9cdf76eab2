/*
 * Turns a copy of the shared random orders into numbered times-table facts, lays each out as text
 * with its answer column, and closes the timed run.
 */
#include "units/multiplication/table_facts.h"

#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/timed_run.h"

namespace sora::units::multiplication {

namespace {

constexpr int kEveryone = 77;

std::string digit(int n) { return std::to_string(n % 10); }

}  // namespace

Orders Orders::fromShared() {
  const auto& v = shared::vars();
  Orders o;
  for (size_t j = 1; j <= 9; ++j) {
    o.A[j] = v.ORDER_A[j];
    o.C[j] = v.ORDER_C[j];
  }
  return o;
}

// The i / 9 term moves C on by one every nine questions, so A(1) meets C(2) at question 9 and C(3)
// at question 18.
Fact timedFact(const Orders& orders, int i) {
  return {orders.A[size_t(i % 9 + 1)], orders.C[size_t((i + i / 9) % 9 + 1)]};
}

TimedLine productLine(Fact f) { return {digit(f.a) + "x" + digit(f.b) + "=", 6, f.product()}; }

TimedLine spacedProductLine(Fact f) { return {digit(f.a) + "x" + digit(f.b) + " =", 7, f.product()}; }

// Three blanks fill columns 3 to 5, so the two-character field at 4 ends right before the "=".
TimedLine missingFactorLine(Fact f) {
  return {digit(f.a) + "x   =" + rt::numText(float(f.product())), 4, f.b};
}

TimedLine shortMissingFactorLine(Fact f) {
  return {digit(f.a) + "x  =" + rt::numText(float(f.product())), 3, f.b};
}

void finishTimedRun(kit::TimedRun& timed, bool byTime) {
  if (shared::vars().PUPIL_NO != kEveryone) {
    timed.finish(kit::TimedEnd::AlwaysSave, byTime);
    return;
  }
  if (byTime) timed.showTimeUp();
}

}  // namespace sora::units::multiplication
