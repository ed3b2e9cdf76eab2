#pragma once
// The steps that take their answer through the fraction entry editor (fraction_editor.h), as kit
// answers: the kit's answer loop takes the tries, counts the misses and gives the question up
// (" まちがい ") after the third; an EditorStep says what the entry's checks are.
//
// The checks of an entry, in this order:
//   0. a zero in a field that the entry divides by, where the step says so: "できない" in the text
//      colour that stands, no miss, the entry again;
//   1. a required field not filled: "入力不足", no miss, the entry again;
//   2. a required field that holds no whole number, or a wrong value: NG0 (a miss, "もういちど");
//   3. a right value: the chime, then, where the step asks for it, the test that the products of the
//      numerator and of the denominator fields have no common factor but 1: else "約分を", no miss,
//      the entry again;
//   4. accepted: the step's `accepted` is told the slots.
// After a message the entry comes back where the step says (Resume); the fields keep what they hold.
//
// The closing steps every unit ends its questions with are built here from the profile's places:
// the single fraction, the mixed number and the whole number.
#include <cstdint>
#include <functional>
#include <vector>

#include "units/fractions/fraction_editor.h"
#include "units/kit/answer_loop.h"
#include "units/kit/fraction.h"

namespace sora::units::fractions {

// The colour the typed digits are echoed in.
enum class EchoColor {
  Seven,             // 7 at every try
  SevenThenMessage,  // 7 at the first try and after a restart; else the colour of the last message
};

// What an entry's checks require and compare, apart from the screen.
struct EntryCheck {
  // The slots that must hold a whole number; a 0 among them is "入力不足".
  std::vector<int> required;
  // The value check, on the slots as they stand.
  std::function<bool(const Slots&)> right;
  // The slots whose products must be in lowest terms; empty: no such test.
  std::vector<int> numerators, denominators;
  // The slots whose 0 makes the entry impossible ("できない") rather than incomplete.
  std::vector<int> impossibleAtZero;
  // An entry the check takes, in the required slots: how a pupil may hand in the right answer.
  Slots entry{};
};

// A check of the value alone, with no lowest-terms test; `entry` is one it takes.
EntryCheck valueCheck(std::vector<int> required, std::function<bool(const Slots&)> right, const Slots& entry);
// The fractions of the numerator and denominator slots (taken in pairs: 1/2, 3/4, 5/6) as one product
// equal to `value`, in lowest terms; every slot named is required.
EntryCheck productCheck(const std::vector<int>& numerators, const std::vector<int>& denominators,
                        const kit::Fraction& value);
// The same for the first `factors` fractions of a group (slots 1 to 2 * factors).
EntryCheck productCheck(int factors, const kit::Fraction& value);
// A product check whose layout shows only the slots `shown`, the others holding 1: those alone are
// required, and the entry's factors stand in them.
EntryCheck shownOnly(EntryCheck check, std::vector<int> shown);

enum class Judgement { Impossible, Missing, Wrong, Unreduced, Accepted };
// The checks in their order: a slot divided by that holds 0, a required slot not filled, then one
// that holds no whole number or a wrong value, then a right value not in lowest terms.
Judgement judge(const EntryCheck& check, const Slots& values);

// The improper numerators of two mixed numbers, in slots 1 and 3: both exactly.
EntryCheck improperNumeratorsCheck(int first, int second);

struct EditorStep {
  int layout = 1;
  Cell base;
  int width = 4;
  int startSlot = 2;
  EntryCheck check;
  Resume afterMissing = Resume::Here;
  Resume afterWrong = Resume::AtStart;
  Resume afterUnreduced = Resume::AtStart;
  // Drawn at Resume::Restart: the step's line.
  std::function<void()> restart;
  // The chime as soon as the value is right, before the lowest-terms test; false: when accepted.
  bool chimeOnRightValue = true;
  bool chimeWhenUnreduced = false;  // PIPO0 after "約分を"
  bool clickAfterMissing = false;   // PI0 after "入力不足"
  bool clearsBoxOnReturn = false;   // the right-or-wrong box cleared each time the editor returns,
                                    // before the checks
  EchoColor echo = EchoColor::Seven;
  int colorAfterMissing = 0;    // the text colour after "入力不足" (0: the message's own)
  int colorAfterUnreduced = 0;  // the same after "約分を"
  // Drawn when the entry has passed the checks of its fields, before its value is marked (the
  // answer drawn over the question's picture).
  std::function<void(const Slots&)> showTried;
  int giveUpColor = 0;        // the colour of " まちがい " (0: the colour NG0 left)
  // The entry passed every check.
  std::function<void(const Slots&)> accepted;
};

// How an entry is marked: as the run marks an answer (the chime once the entry is accepted, the
// cursor where it stood after "入力不足"), or by the step itself (the chime as soon as the value is
// right, the step's starting field after "入力不足"). Either way a message or a wrong try's
// "もういちど" stands while the pupil types his next try, until a mark or message replaces it.
enum class Marking { ByRun, ByStep };
void markAs(EditorStep& step, Marking marking);

// The product of some slots.
int64_t productOf(const Slots& values, const std::vector<int>& which);
// The fraction of two slots (none for a zero denominator).
std::optional<kit::Fraction> fractionOf(const Slots& values, int numerator, int denominator);
// The fraction of the products of the numerator and the denominator slots.
std::optional<kit::Fraction> productFraction(const Slots& values, const std::vector<int>& numerators,
                                             const std::vector<int>& denominators);

// The entry as a kit answer on the unit's editor state; the state is put at the step's starting
// field. Its try is the editor's input (entryInput), and its right number the one the check's
// entry holds at the starting field. `state` and `profile` must outlive the answer.
kit::Answer editorAnswer(const Profile& profile, EditorState& state, const EditorStep& step);

// The right-or-wrong box of the question header cleared.
void clearMarkBox();

// A number typed into the full-width field of `width` characters at a cell: right when its value is
// `right`. The digits echo in 7 at the first try and in the colour of the last message after it;
// the give-up shows " まちがい ".
kit::Answer numberAnswer(int64_t right, Cell field, int width);

// --- The closing steps.

// The single fraction of `value` in lowest terms.
EntryCheck singleFractionCheck(const kit::Fraction& value);
// The mixed number of `improper`: its whole part, the remainder and the denominator itself.
EntryCheck mixedNumberCheck(const kit::Fraction& improper);

// The single fraction of `value`, in lowest terms: layout 1 from base cell (1,7), three digits.
// Its line, drawn by `restart` at the step's start and at each restart, is the profile's with the
// bar across the three digits.
EditorStep singleFractionStep(const Profile& profile, const kit::Fraction& value);
// The improper fraction `improper` as a mixed number with the same denominator: layout 2 from base
// cell (1,7), two digits. Its line is the profile's with the bar across the numerator's and the
// denominator's two digits and clear of the whole part's.
EditorStep mixedNumberStep(const Profile& profile, const kit::Fraction& improper);
// The whole number `value` in the full-width field; no try limit.
kit::Answer wholeNumberAnswer(const Profile& profile, int64_t value);

}  // namespace sora::units::fractions
