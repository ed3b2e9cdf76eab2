#pragma once
// A pupil at the written-multiplication units (JYOU32, JYOU33, JYOU34, JYOU4): whenever a field shows
// its cursor ("_", or "＿" in full width), he works out from the screen what is asked there, the way
// the unit's reader says, and types it: lowest place first where "下の位から" is shown, then Enter
// (which a one-key field does not take and lets pass).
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
using Reader = std::function<std::optional<Asked>(const platform::Canvas&, Cursor)>;

// The cursor of any field: "_" (half width) or "＿" (full width), the first found.
inline std::optional<Cursor> anyCursor(const platform::Canvas& s) {
  for (int row = 0; row < 14; ++row)
    for (int col = 0; col < 40; ++col)
      if (s.cellAt(col, row).ch == "_" || s.cellAt(col, row).ch == "＿") return Cursor{col, row};
  return std::nullopt;
}

// The caption of exercise 1..32: four exercises, one for each level, to a caption.
inline int captionOf(int exercise) { return (exercise - 1) / 4 + 1; }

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

// A number of the same digits that is not the right one: its last digit changed.
inline int64_t wrongOf(int64_t right) { return right - right % 10 + (right % 10 + 1) % 10; }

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

// One field the pupil answered.
struct Answered {
  Cursor at;
  int64_t right = 0;
  std::string typed;
};

class WrittenUnit : public UnitTest {
protected:
  // How the pupil answers: what he types for a field (nullopt: the right answer).
  using Choice = std::function<std::optional<std::string>(int fieldNumber, const Answered&)>;

  // Seats a pupil who reads every field with `read` and types the right answer unless `choose`
  // says otherwise (Esc breaks off). A field the reader does not know fails the test and breaks off.
  void seatPupil(Reader read, Choice choose = {}) {
    w.host.setResponder([this, read, choose](platform::fake::FakeHost& host) {
      const std::optional<Cursor> at = anyCursor(screen());
      if (!at) return;
      const std::optional<Asked> right = read(screen(), *at);
      if (!right) {
        ADD_FAILURE() << "no question read at (" << at->col << "," << at->row << ")\n" << rows();
        host.type(kEscKey);
        return;
      }
      Answered a{*at, right->value, std::to_string(right->value)};
      if (choose) {
        if (const std::optional<std::string> other = choose(int(answered.size()) + 1, a)) a.typed = *other;
      }
      answered.push_back(a);
      if (thinking > 0) host.after(thinking);
      if (a.typed == kEscKey) {
        host.type(kEscKey);
        return;
      }
      const bool lowestFirst = screen().textAt(20, 0, 10) == "下の位から";
      const std::string keys = lowestFirst ? std::string(a.typed.rbegin(), a.typed.rend()) : a.typed;
      host.type(right->oneKey ? keys : keys + "\r");
    });
  }

  // The screen's rows, for messages.
  std::string rows() {
    std::string all;
    for (int r = 0; r < 14; ++r) all += screen().rowText(r) + "\n";
    return all;
  }

  // Runs exercise n of `code` with a pupil who answers every field right, and books it.
  void passExercise(const std::string& code, int n, Reader read) {
    prepareRun(code, n);
    seatPupil(std::move(read));
    run();
    EXPECT_EQ(v.RESULT, "合") << code << " exercise " << n << "\n" << rows();
    EXPECT_EQ(v.NEXT_ACTION, "") << code << " exercise " << n;
    const int seconds = book();
    EXPECT_EQ(record(code), passRecord(n, seconds)) << code << " exercise " << n;
  }

  // Runs exercise n of `code` with a pupil who answers right until he types Esc at field `escField`.
  void breakOffAt(const std::string& code, int n, Reader read, int escField) {
    prepareRun(code, n);
    seatPupil(std::move(read), [escField](int field, const Answered&) -> std::optional<std::string> {
      if (field == escField) return kEscKey;
      return std::nullopt;
    });
    run();
  }

  // Runs exercise n with a pupil who types every answer wrong: the first question is given up at its
  // third miss, "答は" shows what was asked, and the failed run is booked.
  void failExercise(const std::string& code, int n, Reader read) {
    prepareRun(code, n);
    seatPupil(std::move(read), [](int, const Answered& a) { return std::to_string(wrongOf(a.right)); });
    run();
    ASSERT_EQ(answered.size(), 3u) << rows();
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(soundsOf(kBuzzerMs), 3);
    const std::string top = screen().rowText(0);
    const int answerRight = int(answered.back().right);
    // The message area is cleared after the question: "答は" was seen while the program paused.
    EXPECT_TRUE(std::any_of(gaveUp.begin(), gaveUp.end(), [&](const std::string& row) {
      return row.find("答は " + std::to_string(answerRight)) != std::string::npos;
    })) << top;
    const int seconds = book();
    EXPECT_EQ(record(code), failRecord(seconds));
  }

  // Watches row 0 for "答は" and " まちがい " while the program shows them.
  void watchMessages() {
    w.host.onPresent = [this](const platform::Canvas& s) {
      const std::string top = s.rowText(0);
      if ((top.find("答は") != std::string::npos || top.find("まちがい") != std::string::npos) &&
          (gaveUp.empty() || gaveUp.back() != top))
        gaveUp.push_back(top);
      const std::string message = rt::trim(s.textAt(30, 0, 10));
      if (message != lastMessage_ && !message.empty()) {
        hints.push_back(message);
        hintColors.push_back(s.cellAt(30, 0).color);
      }
      lastMessage_ = message;
    };
  }

  void SetUp() override { watchMessages(); }

  std::vector<Answered> answered;
  std::vector<std::string> gaveUp;  // row 0 when it showed "答は" or " まちがい "
  std::vector<std::string> hints;   // the message area each time something new was shown there
  std::vector<int> hintColors;      // the colour each of them was written in
  double thinking = 0;              // virtual seconds before each answer

private:
  std::string lastMessage_;
};

}  // namespace sora::test
