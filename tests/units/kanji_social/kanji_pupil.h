#pragma once
// The kanji units as the tests meet them: their member rows, the blocks an exercise may read, and a
// pupil who reads each question off the screen (a choice's question at (10,4) and its answers on rows
// 6, 8 and 10; a stroke count's kanji on the row of its field; the dialog's text line) and knows the
// bank of the exercise.
#include <optional>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "support/unit_harness.h"
#include "units/kanji_social/Kanji1.h"
#include "units/kanji_social/Kanji2.h"
#include "units/kanji_social/Kanji3.h"
#include "units/kanji_social/Kanji4.h"
#include "units/kanji_social/Kanji5.h"
#include "units/kanji_social/Kanji6.h"
#include "units/kanji_social/kanji_quiz.h"
#include "units/registry.h"

namespace sora::test::kanji {

using units::kanji::Block;
using units::kanji::Kind;
using units::kanji::Member;
using units::kanji::Record;

struct KanjiUnit {
  const char* code;
  void (*title)();
  const Member& (*member)();
  // Where exercises 21 to 32 each draw one of their candidate blocks (KANJI6): the block of candidate
  // k of an exercise. Unset, exercise n reads block n.
  int (*candidateBlock)(int exercise, int k) = nullptr;
};
inline void PrintTo(const KanjiUnit& u, std::ostream* os) { *os << u.code; }

inline const KanjiUnit kKanji1 = {"KANJI1", units::KANJI1T, units::kanji1::member};
inline const KanjiUnit kKanji2 = {"KANJI2", units::KANJI2T, units::kanji2::member};
inline const KanjiUnit kKanji3 = {"KANJI3", units::KANJI3T, units::kanji3::member};
inline const KanjiUnit kKanji4 = {"KANJI4", units::KANJI4T, units::kanji4::member};
inline const KanjiUnit kKanji5 = {"KANJI5", units::KANJI5T, units::kanji5::member};
inline const KanjiUnit kKanji6 = {"KANJI6", units::KANJI6T, units::kanji6::member,
                                  units::kanji6::candidateBlock};

inline constexpr int kFirstDrawnExercise = 21;

inline Kind kindOf(const KanjiUnit& unit, int exercise) {
  return units::kanji::kindOf(unit.member(), units::kit::exerciseOf(exercise));
}
// The blocks exercise n may read: block n, or each of its candidates.
inline std::vector<int> blocksOf(const KanjiUnit& unit, int exercise) {
  if (!unit.candidateBlock || exercise < kFirstDrawnExercise) return {exercise};
  std::vector<int> blocks;
  for (int k = 1; k <= units::kanji6::kCandidates; ++k) blocks.push_back(unit.candidateBlock(exercise, k));
  return blocks;
}
inline Block readBlockOf(const KanjiUnit& unit, int exercise, int block) {
  return units::kanji::readBlock(unit.member(), block, kindOf(unit, exercise));
}
// What the pupil knows of exercise n: the records of its block, or of all its candidates.
inline Block blockOf(const KanjiUnit& unit, int exercise) {
  Block known;
  for (const int b : blocksOf(unit, exercise)) {
    const Block one = readBlockOf(unit, exercise, b);
    known.records.insert(known.records.end(), one.records.begin(), one.records.end());
    known.count = one.count;
  }
  return known;
}

// Where the fields of the three kinds wait.
inline bool choiceField(Field f) { return f.col == 26 && f.row == 1; }
inline bool strokeField(Field f) { return f.col == 22 && f.row >= 5 && f.row <= 10; }

// What a question on the screen asks, as the pupil reads it.
struct Seen {
  std::string question;             // field 1
  std::vector<std::string> choices;  // a choice's answers, by number
};
inline Seen readChoice(const platform::Canvas& s) {
  Seen seen{trimmedAt(s, 10, 4, 30), {}};
  for (int k = 1; k <= 3; ++k) seen.choices.push_back(trimmedAt(s, 10, 4 + 2 * k, 24));
  return seen;
}
inline std::string readStroke(const platform::Canvas& s, Field f) { return trimmedAt(s, 14, f.row, 4); }

inline const Record* find(const Block& block, const std::string& question) {
  for (const Record& r : block.records)
    if (r.field[0] == question) return &r;
  return nullptr;
}

// The pupil of one run: answers right (or, with `wrong`, always wrong) at every field and in every
// dialog, and notes each question he was asked (at its first try).
struct KanjiPupil {
  Block block;
  bool wrong = false;
  std::vector<std::string> asked;  // field 1 of each question, as it came
  std::vector<int> rightNumbers;   // of the choices
  std::vector<std::string> unread;

  static bool firstTry() { return shared::vars().MISS_COUNT == 0; }

  std::optional<std::string> atField(const platform::Canvas& s, Field f) {
    if (choiceField(f)) {
      const Seen seen = readChoice(s);
      const Record* r = find(block, seen.question);
      if (!r) return unread.push_back(seen.question), "9";
      int right = 0;
      for (int k = 1; k <= 3; ++k)
        if (seen.choices[size_t(k - 1)] == r->field[1]) right = k;
      if (firstTry()) {
        asked.push_back(seen.question);
        rightNumbers.push_back(right);
      }
      return std::to_string(wrong ? right % 3 + 1 : right);
    }
    if (strokeField(f)) {
      const std::string kanji = readStroke(s, f);
      const Record* r = find(block, kanji);
      if (!r) return unread.push_back(kanji), "99";
      if (firstTry()) asked.push_back(kanji);
      return wrong ? std::to_string(int(rt::val(r->field[1])) + 1) : r->field[1];
    }
    unread.push_back("a field at " + std::to_string(f.col) + "," + std::to_string(f.row));
    return std::nullopt;
  }

  std::string atDialog(const platform::fake::FakeHost::DialogCall& call) {
    const Record* r = find(block, call.prompt);
    if (!r) return unread.push_back(call.prompt), "?";
    if (firstTry()) asked.push_back(call.prompt);
    return wrong ? r->field[1] + "x" : r->field[1];
  }
};

}  // namespace sora::test::kanji
