#pragma once
// REKISI6, the history quiz: which of three statements about a topic is wrong (captions 1-6), and
// the years of five events of a timeline (captions 7, 8). Its records (Rekisi6_data.cpp) and the
// questions, right numbers and hints as plain functions of the random orders.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sora::units::rekisi6 {

inline constexpr int kStatementRecords = 81;
inline constexpr int kTimelinePairs = 65;
extern const std::array<std::string_view, kStatementRecords> kStatements;
extern const std::array<std::string_view, kTimelinePairs> kTimeline;

inline constexpr int kQuestions = 5;
inline constexpr int kStatementsRead = 11;  // records s .. s + 10; questions come from s .. s + 8
inline constexpr int kPairsRead = 16;       // pairs t .. t + 15, rows 0 .. 15

struct Statement {
  std::string topic;
  std::array<std::string, 3> said;  // statement 1 (the wrong one, where there is one), 2, 3
  std::string mark;                 // "1": statement 1 is wrong; "0": none is
};
struct Event {
  std::string text;
  std::string year;  // decimal digits, three or four
};

// Exercises 1..24 ask statements, 25..32 years.
bool asksYears(int exercise);
// The first statement record (1..81) or timeline pair (1..65) an exercise reads.
int firstRecordOf(int exercise);
std::vector<Statement> readStatements(int first);  // kStatementsRead records from `first`
std::vector<Event> readTimeline(int first);        // kPairsRead pairs from `first`

using Order = std::array<int16_t, 101>;

// --- Wrong-statement questions.

// The statements shown at (1), (2), (3) for arrangement a (1..3): (1,3,2), (2,3,1), (3,1,2).
std::array<int, 3> arrangement(int a);
// The number to type: where statement 1 stands, or 0 when all three are right.
int statementRight(const std::array<int, 3>& shown, const std::string& mark);
// The arrangement of a question after one of arrangement `previous` (0 before the first): the
// generator restarted from -1, then its next numbers until one differs from `previous`.
int drawArrangement(int previous);
// The record row (0..10) question q asks.
int statementRow(const Order& b, int q);

// --- Year questions.

// The event rows r(0) .. r(5): r(0) from the ninth element of ORDER_A as earlier orders left it,
// each next row 1 to 3 further by ORDER_A(i).
std::array<int, kQuestions + 1> eventRows(const Order& a);
// The first hint of question q: five rows whose years are shown, the asked row at position d.
struct Hint {
  std::array<int, 5> rows{};  // h(1) .. h(5)
  int d = 0;                  // 1..5
};
Hint firstHint(const Order& b, int q, int askedRow);
// The second hint: the asked year and the candidates three and two places after it, in the order
// ORDER_C(q) picks.
std::array<int, 3> secondHint(const Hint& hint, const Order& c, int q);

}  // namespace sora::units::rekisi6
