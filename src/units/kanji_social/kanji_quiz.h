#pragma once
// The kanji quiz that the kanji units run, one engine for all of them: each unit brings its member
// row (which kind of question each caption asks, the dialog's title, the level counts, how many
// records a block may hold, how an exercise finds its block) and its question bank.
//
// The bank is the unit's built-in records (kit/built_in_records.h), one block per exercise (or per
// candidate, where the member's blockOf chooses). A block is records of one kind:
//   choice        question, right answer, wrong answer, wrong answer   ("一つ,ひとつ,ふたつ,よっつ")
//   stroke count  kanji, its strokes                                   ("字,6")
//   typed answer  question, the exact text to type                     ("音(がく),おん")
// and ends with "**": a lone one asks every record read, a count record "3,**" asks that many.
// The records of a choice block stand one a line; a stroke-count or typed-answer block is one line.
// A choice exercise asks its block's count, the others the level count of their level.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "units/kit/built_in_records.h"
#include "units/kit/exercise.h"

namespace sora::units::kanji {

enum class Kind { Choice, StrokeCount, Typed };

struct Member {
  // The kind of question of each exercise index E = 1..8 (E = 1 is caption 8, E = 8 caption 1).
  std::array<Kind, 8> kindOfIndex{};
  std::string_view dialogTitle;  // the typed-answer dialog's title
  std::string_view strokeCounts;  // questions per level (two characters a level): stroke counts
  std::string_view typedCounts;   //                                              typed answers
  int recordsPerBlock = 11;       // the most records read of a block, its end marker's included
  kit::RecordBlocks bank;
  // The block of an exercise; unset, exercise n reads block n.
  std::function<int(const kit::Exercise&)> blockOf;
};

inline constexpr std::string_view kEndMarker = "**";

// The row of the units that ask as KANJI1 does: captions 1 to 5 choices, caption 6 stroke counts,
// captions 7 and 8 readings typed in the dialog, three to six questions by level (KANJI1, KANJI3 to
// KANJI6).
Member choicesStrokesReadings(std::string_view dialogTitle, kit::RecordBlocks bank,
                              int recordsPerBlock = 11,
                              std::function<int(const kit::Exercise&)> blockOf = {});

// What the kanji units of grades 3 to 6 show alike: the dialog's title and the captions of their
// exercise menus, all but the fifth.
inline constexpr std::string_view kReadingDialogTitle = "読み方を答えましょう";
constexpr std::array<std::string_view, 8> upperGradeCaptions(std::string_view caption5) {
  return {"[1] どの読み,漢字(1) --", "[2] どの読み,漢字(2) --", "[3] どの読み,漢字(3) --",
          "[4] どの読み,漢字(4) --", caption5, "[6] な ん 画 ----------",
          "[7] 読みは(1) ---------", "[8] 読みは(2) ---------"};
}

// Fields of one record of a kind.
int fieldsOf(Kind kind);
Kind kindOf(const Member& member, const kit::Exercise& exercise);

struct Record {
  std::array<std::string, 4> field;  // field[0] is the question (field 1)
};

struct Block {
  std::vector<Record> records;  // the records read before the end marker
  int count = 0;  // the end marker's count, held to 1 .. the records read
};

// Block `block` read as records of `kind`, up to the member's records per block: reading stops at
// the first "**", wherever it stands; the count is the number of records before it when it opens a
// record, else the number in that record's first field. Without a marker in the records read, every
// record read is asked. A block without a record is a fault of the bank (error 9).
Block readBlock(const Member& member, int block, Kind kind);

// Questions asked in a run of `exercise` over `block`: a choice block's count, or the member's level
// count of the exercise's level; never more than the records read.
int questionCount(const Member& member, const Block& block, const kit::Exercise& exercise);

// Arrangement a (1..3) of a choice question: the field shown at positions (1), (2), (3) and the
// number of the right one. No two arrangements have the same right number.
struct Arrangement {
  std::array<int, 3> fieldAt{};  // 2 .. 4
  int rightNumber = 0;
};
Arrangement arrangement(int a);
// An arrangement other than `previous` (0: none yet), drawn with the clock mixed into the random
// generator before each draw.
int drawArrangement(int previous);

// The run entry's work: exercise EXERCISE_NO of `member`.
void runQuiz(const Member& member);

}  // namespace sora::units::kanji
