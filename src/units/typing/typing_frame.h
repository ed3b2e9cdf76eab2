#pragma once
// The frame that every typing unit runs in. A typing unit reads the keyboard itself, one key at a
// time, with the input method off for the whole run: the characters arrive as the keys give them and
// nothing is remapped, so a kana or a full-width letter (a kana lock, an input method that ignores
// the switch) is a wrong key like any other. Each key is tried until it is right: a right key
// clicks, a wrong one is marked and counted as a miss, Backspace takes one miss back, Esc breaks the
// run off, and too many misses give the key up. The click sound is opened once for the run and
// closed, with the text colour set back to 7 on 0, on every way out.
//
// The units are kit drills (kit/drill.h): a question is a key, a line of keys or a kana and its
// romaji, and each key of it one step whose answer is the key expected.
#include <functional>
#include <string>
#include <string_view>

#include "units/kit/answer_loop.h"
#include "units/kit/drill.h"
#include "units/typing/keyboard.h"

namespace sora::units::typing {

// The click of a right key: "pi.wav" under PROGRAM_FOLDER, opened under the alias "wave1" when the
// run begins. A file that cannot be opened leaves the run without a click.
class Click {
public:
  Click();
  // The end of every run: text colour 7 on 0 and "close wave1".
  ~Click();
  Click(const Click&) = delete;
  Click& operator=(const Click&) = delete;
  // The click, waited for ("play wave1 from 0 to 10 notify wait").
  void play() const;
};

// How a key is shown where it is typed.
enum class Echo {
  FullWidth,  // cursor "＿"; the key in full width over two cells
  HalfWidth,  // cursor "_" on a blanked cell; the key as it stands
};
struct KeyCell {
  int col = 0;
  int row = 0;
  Echo echo = Echo::HalfWidth;
};

// `cells` cells from (col, row) blanked within their own pixels, not from the pixel left of them
// as the shared blanking starts: the kana typed in the cell before (a voiced mark at its right
// edge) stays whole as the next key's cell is blanked.
void eraseKeyCells(int col, int row, int cells);

// One key read at a cell: the cursor, the keyboard read until a key comes (`everyPoll` run at each
// empty look: at once, then at every whole second), the key folded to the case and kept in ANSWER; unless it is Backspace or Esc it is
// shown at the cell in the text colour set before. False for Esc.
bool readKey(const KeyCell& cell, Case fold, const std::function<void()>& everyPoll = {});

// The same read, watched by a clock in whole seconds: `runOver` is asked after every look at the
// keyboard (at once, at each key and at every whole second), the one that finds a key included; once
// it says the run is over the read ends at once, without a key.
// False for Esc and for such an end.
bool readKeyUntil(const KeyCell& cell, Case fold, const std::function<bool()>& runOver);

// What one key does to the key awaited.
enum class KeyDoes {
  Right,       // the key expected, letter case aside
  Wrong,       // any other key: a miss
  TakeBack,    // Backspace: one miss taken back
  ToUpper,     // the up arrow as the first key of the run: upper case
  ToLower,     // the down arrow as the first key of the run: lower case
  ToRightHand,  // the right arrow where the hand is chosen by the arrows: the right hand
  ToLeftHand,   // the left arrow there: the left hand
};
// The rule of a key, as a plain function of what was typed (ANSWER) and what is expected.
// `firstOfRun`: the up and down arrows switch the letter case instead of being misses.
// `handArrows`: the right and left arrows choose the hand (at any key) instead of being misses.
KeyDoes keyDoes(std::string_view typed, std::string_view expected, bool firstOfRun, bool handArrows = false);

// The tries at one key, as the kit's answer loop takes them.
struct KeyTry {
  std::string expected;  // one key
  int missesAllowed = 2;
  // Where the key is typed and shown, the place of the try: a give-up leaves it empty, or the key
  // expected where the give-up shows it.
  KeyCell cell;
  // Reads the key there (readKey, readKeyUntil).
  std::function<bool(const KeyCell&)> read;
  // Done after every key read (a message cleared), before the key is judged.
  std::function<void()> afterRead;
  // Only at the first key of the run: the letter case was switched; the unit shows its lesson
  // again in the new case. Not set: the arrows are misses.
  std::function<void()> caseSwitched;
  // A right or left arrow chose the hand (true: the right hand); the key awaited stays as it was.
  // Not set: the arrows are misses.
  std::function<void(bool rightHand)> handSwitched;
  // Asked when `read` returned false: the run ended while the key was awaited (see kit::Answer).
  std::function<bool()> endedRun;
  // Done before the key is compared (a colour mode chosen).
  std::function<void()> beforeCompare;
  // The marking of a wrong key; it counts the miss.
  std::function<void(const std::string& typed)> markWrong;
  // After the click of a right key.
  std::function<void()> afterRight;
  // Asked after a wrong key has been marked: true passes the question over (a test drops its item
  // without a word). Not set: the miss after missesAllowed gives up with " まちがい " and "不".
  std::function<bool()> dropsQuestion;
};

class TypingDrill : public kit::Drill {
protected:
  // The run begins with the input method off: the frame reads raw keys.
  TypingDrill();

  // The tries at a key as an answer of the kit's loop.
  kit::Answer keyAnswer(const KeyTry& key) const;

  // The end of the timed run: "［時間です］" when the minute ran out; unless the pupil is everyone
  // (77) the count, BEST_RECORD raised and the request "RF0S". The same when every question was
  // done in time, so that the count is kept.
  void finishTimedRun(bool byTime) override;
  // After each question of the timed run the result is left open again (a key given up leaves
  // none): the run is booked by its request.
  void leaveTimedQuestion() const;
  // The cells the count takes at (28, record row).
  static constexpr int kCountCells = 4;
  // How the end of the timed run is written: the cells the count takes.
  int countCells = kCountCells;

  Click click;
  Keyboard keyboard;
};

// The marking of a wrong key in the alphabet units: the "BS" label lit in colour 2, the box on the
// struck key (none for a key off the grid), HINT_MODE 1 and the shared "もういちど" with the buzzer.
void markWrongLetterKey(const std::string& typed);

// The note "「BS」なおし " that a wrong key leaves at (16,0) in the romaji and one-handed kana units
// (not in their timed runs), in the expected key's finger colour. It stands until the next key is
// read, which erases it, so that it never stands over a later key or kana.
void showBackspaceNote(int color);
void eraseBackspaceNote();

// The guidance label of a key, "(fエフ)人さし指", written in colour 1 beside the arrow "↓ " at
// (col, row): after the arrow while col is at most `lastBefore`, else ending just before it.
void drawArrowAndLabel(const Key& key, int col, int row, int lastBefore = 16);

// The reminder at (2,12) in colour (n MOD 7) + 1; with `caseHint`, the letter-case hint follows.
void drawHomeReminder(int n, bool caseHint);

}  // namespace sora::units::typing
