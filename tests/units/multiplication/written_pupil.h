#pragma once
// A pupil at the written-multiplication units (JYOU32, JYOU33, JYOU34, JYOU4): whenever a field shows
// its cursor ("_", or "＿" in full width), he works out from the screen what is asked there, the way
// the unit's reader says, and types it as the harness's reading pupil does (lowest place first where
// "下の位から" is shown, Enter unless the field takes one key). The fixture also notes the hints of the
// message area.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/unit_harness.h"
#include "units/multiplication/written_steps.h"

namespace sora::test {

// What a field asks, read off the screen, and whether it takes one key without Enter (the pupil
// knows the digit fields of a column form by their place).
struct Asked {
  int64_t value = 0;
  bool oneKey = false;
  Asked(int64_t v, bool key = false) : value(v), oneKey(key) {}  // NOLINT: a number is asked in a line
};
inline Asked oneKey(int64_t digit) { return {digit, true}; }
// nullopt for a field the reader does not know.
using WrittenReader = std::function<std::optional<Asked>(const platform::Canvas&, Cursor)>;

// The reading as the harness's pupil takes it: the number as typed, one key or with Enter.
inline Reader typedReader(WrittenReader read) {
  return [read](const platform::Canvas& s, Cursor c) -> std::optional<Typed> {
    const std::optional<Asked> asked = read(s, c);
    if (!asked) return std::nullopt;
    return Typed(std::to_string(asked->value), !asked->oneKey);
  };
}

// Digit `place` of a number (0 the ones).
inline int64_t placeDigit(int64_t value, int place) {
  for (int i = 0; i < place; ++i) value /= 10;
  return value % 10;
}

// The product of the first two numbers written in n cells from (col, row), and the third added when
// there is one ("3x5=" 15, "3x5+1=" 16, "40x 6 =" 240).
inline std::optional<int64_t> workedAt(const platform::Canvas& s, int col, int row, int n) {
  const std::vector<int> k = numbersIn(s.textAt(col, row, n));
  if (k.size() < 2) return std::nullopt;
  return int64_t(k[0]) * k[1] + (k.size() > 2 ? k[2] : 0);
}

// A plan as lines of a table: "S1 ask 5 at (9,8)", "S2 ask 7 at (7,8) carry 4", "S3 pass",
// "S4 finish"; " then N" where a right answer does not lead to the next step (0: the question is done).
inline std::vector<std::string> planTable(const units::written::Plan& plan) {
  using Kind = units::written::PlannedStep::Kind;
  std::vector<std::string> lines;
  for (const auto& p : plan) {
    std::string line = "S" + std::to_string(p.s);
    switch (p.kind) {
      case Kind::Pass: line += " pass"; break;
      case Kind::Finish: line += " finish"; break;
      case Kind::FinishRight: line += " finish right"; break;
      case Kind::Ask:
        line += " ask " + std::to_string(p.right) + " at (" + std::to_string(p.field.col) + "," +
                std::to_string(p.field.row) + ")";
        if (p.next != p.s + 1) line += " then " + std::to_string(p.next);
        break;
    }
    if (p.carry != units::written::kNone) line += " carry " + std::to_string(p.carry);
    lines.push_back(line);
  }
  return lines;
}

class WrittenUnit : public UnitTest {
protected:
  WrittenUnit() {
    watching = [this](const platform::Canvas& s) {
      const std::string message = rt::trim(s.textAt(30, 0, 10));
      if (message != lastMessage_ && !message.empty()) {
        hints.push_back(message);
        hintColors.push_back(s.cellAt(30, 0).color);
      }
      lastMessage_ = message;
    };
  }

  // Seats a pupil who reads every field with `read` and types the right answer unless `twist` says
  // otherwise (Esc breaks off). A field the reader does not know fails the test and breaks off.
  void seatPupil(WrittenReader read, Twist twist = {}) { seatReadingPupil(typedReader(std::move(read)), twist, thinking); }

  // Runs exercise n of `code` with a pupil who answers every field right, and books it.
  void passExercise(const std::string& code, int n, WrittenReader read) { passRun(code, n, typedReader(std::move(read))); }

  // Runs exercise n of `code` with a pupil who answers right until he types Esc at field `escField`.
  void breakOffAt(const std::string& code, int n, WrittenReader read, int escField) {
    prepareRun(code, n);
    seatPupil(std::move(read), [escField](int field, const Answered&) -> std::optional<std::string> {
      if (field == escField) return kEscKey;
      return std::nullopt;
    });
    run();
  }

  // Runs exercise n with a pupil who types every answer wrong: the first question is given up at its
  // third miss, "答は" shows what was asked, and the failed run is booked.
  void failExercise(const std::string& code, int n, WrittenReader read) { failRun(code, n, typedReader(std::move(read))); }

  std::vector<std::string> hints;   // the message area each time something new was shown there
  std::vector<int> hintColors;      // the colour each of them was written in
  double thinking = 0;              // virtual seconds before each answer

private:
  std::string lastMessage_;
};

}  // namespace sora::test
