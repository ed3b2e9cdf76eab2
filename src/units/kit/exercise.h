#pragma once
// An exercise number as every unit takes it apart, and the question-count strings that units keep
// as two characters per exercise.
#include <cstddef>
#include <string_view>

namespace sora::units::kit {

inline constexpr int kTimedRunExercise = 33;

// Exercise n (1..32, 33 the timed run) as the question header and the units' branches read it:
// index 8 - (n - 1) \ 4 (8 for caption 1 .. 1 for caption 8; 0 for the timed run), caption 9 - index,
// level n MOD 4 with 0 read as 4.
struct Exercise {
  int number = 0;
  int index = 0;
  int caption = 0;
  int level = 0;
  bool timedRun() const { return number == kTimedRunExercise; }
};
Exercise exerciseOf(int number);

// Field n (characters 2n - 1 and 2n) of a two-character table such as a question-count string; 0
// outside the table. A table whose last field has one character only reads that one.
int countField(std::string_view counts, int exercise);

// A two-character table written out as a template argument (see countTable).
template <size_t N>
struct CountFields {
  char text[N]{};
  consteval CountFields(const char (&fields)[N]) {
    for (size_t i = 0; i < N; ++i) text[i] = fields[i];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

// A unit's count per exercise (the questions of a run, the steps of a question) as a function of the
// exercise, made from its table: a unit's header says
//   inline constexpr auto questionCount = kit::countTable<" 5 6 7 8 ...">;
// and its run and its tests call questionCount(n). A field below `least` counts as `least` (a table
// of steps where 0 stands for one step).
template <CountFields Fields, int least = 0>
int countTable(int exercise) {
  const int field = countField(Fields.view(), exercise);
  return field < least ? least : field;
}

}  // namespace sora::units::kit
