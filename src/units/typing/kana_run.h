#pragma once
// The run of the one-handed kana units (kana_keys.h): questions typed key by key with the hand of
// KATATE, each key over the hint picture of what the keys give at that step, with an arrow over the
// key's cell and the finger to use, the outline of the hand, the finger's mark and the key's label on
// its cap. The arrow keys choose the hand at any key; the kana under way keeps its keys and the next
// one is typed with the new hand. A wrong key is marked with the buzzer, the finger's mark and a box
// on its cap; Backspace takes a miss back. The misses of a whole exercise count together and the
// third (net) gives it up; the timed run asks up to 200 questions against one minute, its misses
// counting per question.
//
// The clock is watched while a key is awaited: once the time is over, "［時間です］" is written,
// the count kept and the run ends with "RF0S" (the everyone pupil, 77, finishes the question under
// way first, and nothing is asked of the shell). Between questions the shared time check ends an
// exercise with "END9"; the timed run's minute found there ends it as the minute does.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "units/typing/item_order.h"
#include "units/typing/kana_keyboard.h"
#include "units/typing/typing_frame.h"

namespace sora::units::typing {

// A question: what the pupil reads and the keys he types for it.
struct KanaQuestion {
  std::string text;
  std::string keys;
};

inline constexpr std::string_view kHomeHint = "「ホームポジションにかえって」";
inline constexpr int kTimedNameFlag = 20;

class KanaDrill : public TypingDrill {
protected:
  KanaDrill();

  // --- The unit's part.

  // The exercise's questions for the hand in use and the question count; called once the run has
  // begun (KATATE known), after which the first question is taken.
  virtual void start() = 0;
  // The hand changed at a key: the questions are read again for it (the question under way keeps
  // its keys).
  virtual void handChanged() = 0;
  // Question q for the hand in use.
  virtual KanaQuestion question(int q) = 0;
  // The question row, at the first key of question q.
  virtual void showQuestion(int q) = 0;
  // Where the arrow "↓ " over key k stands, and the cell where the key is typed.
  virtual int arrowColumn(int q, int k) const = 0;
  virtual int inputColumn(int q, int k) const = 0;
  // After the right key k: what is typed so far written over its keys.
  virtual void showTyped(int q, int k) = 0;
  // The layout on the caps at key k.
  virtual std::string_view layoutAt(int k) const { return layoutAtKey(current_.keys, k); }
  // The hint line at row 12.
  virtual std::string hint() const { return std::string(kHomeHint); }
  // The finger's mark and the key's label on the cap of the key expected.
  virtual bool labelsShown() const { return !timedRun(); }
  virtual bool stepLabelsShown() const { return true; }

  // --- What the unit sets in start().

  // The key-name flag of the exercise: 0 leaves the key's name out of the finger hint.
  int keyNameFlag = 1;
  // The right edge of the area cleared at every key.
  int clearedRight = 590;

  Hand hand() const { return hand_; }
  const KanaQuestion& current() const { return current_; }
  // Question q's text, which the question row and the typed kana show.
  void writeTyped(int col, const std::string& text) const;

private:
  void setUp() final;
  kit::Step step() final;
  void afterQuestion(kit::Outcome outcome) final;
  bool goesOn() const final;
  void header() const final {}

  void drawFingerHint(const KanaKey& key, int arrowCol) const;
  bool readAt(const KeyCell& cell);
  bool timeUp();
  void switchHand(bool rightHand);
  void markWrong(const KanaKey& expected, const std::string& typed);
  void takeQuestion(int q);

  KanaKeyboard kanaKeyboard_;
  HandOutline outline_;
  Hand hand_ = Hand::Left;
  KanaQuestion current_;
  bool stopMark_ = false;
};

// --- The kana units of one kana a question (SHIP31, SHIP32): key records 0..89 asked by question
// patterns.

struct KanaCaption {
  std::string_view title;  // "=== " + title + " ===" at (6,1)
  std::string_view hint;   // the hint line
};

struct KanaLessonUnit {
  std::string_view nameFlags;  // the key-name flag of exercise n: its field n
  std::array<KanaCaption, 8> captions;
  // The record numbers asked in exercise n (1..32).
  std::vector<int> (*questions)(int exercise);
  // The finger's mark and the key's label shown in the timed run too.
  bool labelsInTimedRun = true;
  // Caption 1 is the finger drill: one key a question.
  bool fingerDrill = false;
};

void runKanaLessons(const KanaLessonUnit& unit);

// The record numbers of a pattern: digit i asks record base + digit i, the whole shuffled when asked.
std::vector<int> kanaPatternQuestions(std::string_view pattern, int base, bool shuffled);
// A row's exercise at a level: levels 1 to 3 by their patterns, level 4 the first pattern shuffled;
// `mixed` (a voiced row after its plain row) asks at level 4 the row, the plain row before it and the
// row again, shuffled.
std::vector<int> kanaRowQuestions(int level, int base, bool mixed);
// The base of exercise index E in a string of two-character fields.
int kanaBase(std::string_view bases, int index);
// The timed run's order: the forty kana of records 0..39 three times over, shuffled, and then the
// same again freshly shuffled as long as the run asks.
ItemOrder kanaTimedOrder();

}  // namespace sora::units::typing
