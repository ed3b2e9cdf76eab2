/*
 * Builds the checks of fraction entries and turns an editing step into a kit::Answer. judge()
 * sorts the slot values by a step's check, and editorAnswer() maps that judgement to a verdict, a
 * message and the place where the entry resumes. Incomplete or unreduced entries are asked again,
 * while wrong values return Wrong. The closing steps at the end supply ready-made checks and looks
 * for a single fraction, a mixed number and a whole number. The answers of editorAnswer() refer to
 * the profile and the editor state, so both must outlive them.
 */
#include "units/fractions/editor_steps.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "platform/platform.h"
#include "shared/drill.h"
#include "units/kit/erase.h"

namespace sora::units::fractions {

using kit::Fraction;
using kit::Verdict;
using platform::pf;

// An empty list gives 1, so a check without slots on one side still has a neutral product.
int64_t productOf(const Slots& values, const std::vector<int>& which) {
  int64_t product = 1;
  for (int s : which) product *= values[size_t(s)];
  return product;
}

std::optional<Fraction> fractionOf(const Slots& values, int numerator, int denominator) {
  return Fraction::of(values[size_t(numerator)], values[size_t(denominator)]);
}

std::optional<Fraction> productFraction(const Slots& values, const std::vector<int>& numerators,
                                        const std::vector<int>& denominators) {
  return Fraction::of(productOf(values, numerators), productOf(values, denominators));
}

// With the numerator and denominator lists left empty, judge() accepts as soon as `right` holds
// and never reports Unreduced.
EntryCheck valueCheck(std::vector<int> required, std::function<bool(const Slots&)> right, const Slots& entry) {
  return {std::move(required), std::move(right), {}, {}, {}, entry};
}

namespace {

// `number` as a product of as many factors as there are slots in `which`, each as small as the split of its prime
// factors allows (largest first, each onto the smallest product so far), written into those slots.
void splitInto(Slots& entry, const std::vector<int>& which, int64_t number) {
  // Trial division collects the primes in ascending order: 12 gives 2, 2, 3. Whatever above 1
  // remains after the loop is itself prime.
  std::vector<int64_t> primes;
  for (int64_t p = 2; p * p <= number; ++p)
    for (; number % p == 0; number /= p) primes.push_back(p);
  if (number > 1) primes.push_back(number);
  for (const int slot : which) entry[size_t(slot)] = 1;
  // 12 into two slots: 3 goes to the first, 2 to the second, and the last 2 to the second again,
  // since 2 is below 3, leaving 3 and 4. Slots that get no prime stay 1. A number above 1 needs at
  // least one slot in `which`.
  for (auto p = primes.rbegin(); p != primes.rend(); ++p) {
    const auto smallest = std::min_element(which.begin(), which.end(),
                                           [&](int a, int b) { return entry[size_t(a)] < entry[size_t(b)]; });
    entry[size_t(*smallest)] *= int(*p);
  }
}

}  // namespace

EntryCheck productCheck(const std::vector<int>& numerators, const std::vector<int>& denominators,
                        const Fraction& value) {
  std::vector<int> required = numerators;
  required.insert(required.end(), denominators.begin(), denominators.end());
  Slots entry{};
  // The prepared entry is built from lowest terms, because judge() would report an entry whose
  // product can be reduced as Unreduced.
  const Fraction lowest = value.lowestTerms();
  splitInto(entry, numerators, lowest.numerator());
  splitInto(entry, denominators, lowest.denominator());
  return {required,
          [numerators, denominators, value](const Slots& s) {
            return productFraction(s, numerators, denominators) == value;
          },
          numerators, denominators, {}, entry};
}

// Factor k has its numerator in slot 2k + 1 and its denominator in slot 2k + 2, so two factors use
// numerators 1 and 3 and denominators 2 and 4. Slot 0 is not required.
EntryCheck productCheck(int factors, const Fraction& value) {
  std::vector<int> numerators, denominators;
  for (int k = 0; k < factors; ++k) {
    numerators.push_back(2 * k + 1);
    denominators.push_back(2 * k + 2);
  }
  return productCheck(numerators, denominators, value);
}

// Narrows a product check to the slots on show, moving the whole product of the prepared entry
// into them: numerators 3 and 4 with only the second shown become 1 and 12. `right` still
// multiplies the hidden slots too, so they must hold values that keep the product, such as 1.
EntryCheck shownOnly(EntryCheck check, std::vector<int> shown) {
  const auto among = [&shown](const std::vector<int>& of) {
    std::vector<int> kept;
    std::copy_if(of.begin(), of.end(), std::back_inserter(kept),
                 [&shown](int slot) { return std::find(shown.begin(), shown.end(), slot) != shown.end(); });
    return kept;
  };
  // Both products are taken before the slots are reset to 1, or the value to be spread again would
  // be lost.
  const int64_t numerator = productOf(check.entry, check.numerators);
  const int64_t denominator = productOf(check.entry, check.denominators);
  for (const int slot : check.required) check.entry[size_t(slot)] = 1;
  splitInto(check.entry, among(check.numerators), numerator);
  splitInto(check.entry, among(check.denominators), denominator);
  // `among` reads `shown` by reference, so it may be moved away only after both splits.
  check.required = std::move(shown);
  return check;
}

// Each numerator is compared on its own, and slots 0 and 2 are neither required nor looked at.
EntryCheck improperNumeratorsCheck(int first, int second) {
  return valueCheck({1, 3}, [first, second](const Slots& s) { return s[1] == first && s[3] == second; },
                    {0, first, 0, second});
}

// Decides where the chime sounds: in the judging as soon as the value is right, even if unreduced,
// or with ByRun only in onRight, once the answer is accepted.
void markAs(EditorStep& step, Marking marking) {
  const bool byRun = marking == Marking::ByRun;
  step.chimeOnRightValue = !byRun;
  step.afterMissing = byRun ? Resume::Here : Resume::AtStart;
}

// The order matters: a 0 that makes the entry impossible is reported before a 0 that merely counts
// as missing, and kNotWhole in a required slot is turned away before `right` calculates with it.
Judgement judge(const EntryCheck& check, const Slots& values) {
  for (int slot : check.impossibleAtZero)
    if (values[size_t(slot)] == 0) return Judgement::Impossible;
  for (int slot : check.required)
    if (values[size_t(slot)] == 0) return Judgement::Missing;
  for (int slot : check.required)
    if (values[size_t(slot)] == kNotWhole) return Judgement::Wrong;
  if (!check.right(values)) return Judgement::Wrong;
  if (check.numerators.empty()) return Judgement::Accepted;
  const std::optional<Fraction> product = productFraction(values, check.numerators, check.denominators);
  return product && !product->reduced() ? Judgement::Unreduced : Judgement::Accepted;
}

void clearMarkBox() { kit::eraseBox(480, 0, 639, 32); }

namespace {

// A message of the checks in the message area, in the colour its look says; the colour stays.
void showMessage(const MessageLook& look, const std::string& usualText) {
  if (look.clearsBox) clearMarkBox();
  int color = look.color;
  if (color == kColorOfMisses) {
    // SYMBOL_COLOR is read after CLE0, so the message takes the colour in force after that call.
    shared::CLE0();
    color = int(shared::vars().SYMBOL_COLOR);
  } else if (color == kTextColor) {
    color = pf().screen().textColor();
  }
  kit::eraseCells(30, 0, 10);
  kit::printAt(30, 0, color, look.text.empty() ? usualText : look.text);
}

// What an entry keeps from try to try.
struct Tries {
  bool fresh = true;  // no try yet since the step began or restarted
  int lastColor = 7;  // the text colour when the try began: the last message's
};

}  // namespace

kit::Answer editorAnswer(const Profile& profile, EditorState& state, const EditorStep& step) {
  startAt(profile, state, step.layout, step.base, step.width, step.startSlot);
  // Shared by the callbacks below, so that the colour noted before a try and the fresh flag reach
  // the read and the restart alike.
  auto tries = std::make_shared<Tries>();
  // Here leaves the cursor where it is; the other choices move it to the start slot. Restart also
  // redraws the step and makes the next try count as fresh, so its echo is in colour 7 again.
  const auto resume = [&profile, &state, step, tries](Resume where) {
    if (where == Resume::Here) return;
    moveTo(profile, state, step.startSlot);
    if (where == Resume::Restart) {
      if (step.restart) step.restart();
      tries->fresh = true;
    }
  };

  kit::Answer a;
  a.play.showsNoAnswer = "the fraction steps hint もういちど and give a question up with まちがい";
  a.judging.missesAllowed = 2;
  // The number that is right where the entry starts: the other fields are as the check's entry.
  a.right = step.check.entry[size_t(step.startSlot)];
  a.pictures.beforeTry = [tries] { tries->lastColor = pf().screen().textColor(); };
  a.read = entryInput(profile, state, step.startSlot, step.check.entry, step.check.required).before([step, tries] {
    // The first try echoes in 7. Later ones keep the colour of the last message, unless the step
    // asks for Seven throughout.
    const bool seven = step.echo == EchoColor::Seven || tries->fresh;
    pf().screen().color(seven ? 7 : tries->lastColor);
    tries->fresh = false;
  });
  a.judging.judge = [&profile, &state, step, resume, tries](const std::string&) {
    if (step.clearsBoxOnReturn) clearMarkBox();
    const Slots& s = state.values;
    const Judgement judgement = judge(step.check, s);
    if (judgement == Judgement::Impossible) {
      showMessage({false, kTextColor}, "できない");
      resume(step.afterMissing);
      return Verdict::Again;
    }
    if (judgement == Judgement::Missing) {
      showMessage(profile.missing, "入力不足");
      if (step.colorAfterMissing) pf().screen().color(step.colorAfterMissing);
      shared::TIMER0(1);
      if (step.clickAfterMissing) shared::PI0();
      resume(step.afterMissing);
      return Verdict::Again;
    }
    // Reached by wrong, unreduced and accepted entries alike, so showTried may be handed kNotWhole
    // in a slot but no 0 in a required one.
    if (step.showTried) step.showTried(s);
    if (judgement == Judgement::Wrong) {
      resume(step.afterWrong);
      return Verdict::Wrong;
    }
    if (step.chimeOnRightValue) shared::OK0();
    if (judgement == Judgement::Unreduced) {
      showMessage(profile.unreduced, "約分を");
      if (step.colorAfterUnreduced) pf().screen().color(step.colorAfterUnreduced);
      if (step.chimeWhenUnreduced) shared::PIPO0();
      resume(step.afterUnreduced);
      return Verdict::Again;
    }
    eraseCursorMarks(profile, state);
    if (step.accepted) step.accepted(s);
    return Verdict::Right;
  };
  // The counterpart of the chime in the judging: one right answer sounds OK0 in one of the two
  // places, not both.
  a.marks.onRight = [step] {
    if (!step.chimeOnRightValue) shared::OK0();
  };
  a.marks.beforeGiveUp = [step] {
    clearMarkBox();
    if (step.giveUpColor) pf().screen().color(step.giveUpColor);
  };
  return a;
}

// --- The closing steps.

namespace {

// A closing step's line with its bar across the step's fields.
LineLook lineAcross(const Profile& profile, LineLook line, const EditorStep& step) {
  // The bar is worked out from the step's layout, base and width, so these must be set before this
  // is called.
  line.bar = barAcross(profile, line.bar, step.layout, step.base, step.width);
  return line;
}

}  // namespace

EntryCheck singleFractionCheck(const Fraction& value) {
  return {{1, 2},
          [value](const Slots& s) { return fractionOf(s, 1, 2) == value; },
          {1},
          {2},
          {},
          {0, int(value.lowestTerms().numerator()), int(value.lowestTerms().denominator())}};
}

// 7/6 is 1 1/6, and 1 2/12 is wrong. An improper fraction in lowest terms leaves a remainder in
// lowest terms, so there is no lowest-terms test.
EntryCheck mixedNumberCheck(const Fraction& improper) {
  // 7/6 gives whole part 1, remainder 1 and denominator 6. As judge() takes a 0 in a required slot
  // as missing, the fraction must be above 1 and not a whole number.
  const int64_t n = improper.numerator(), d = improper.denominator();
  return valueCheck({0, 1, 2}, [n, d](const Slots& s) { return s[0] == n / d && s[1] == n % d && s[2] == d; },
                    {int(n / d), int(n % d), int(d)});
}

EditorStep singleFractionStep(const Profile& profile, const Fraction& value) {
  const ClosingLook& look = profile.closing;
  EditorStep step;
  step.layout = 1;
  step.base = {1, 7};
  step.width = 6;
  // The entry starts at the denominator, so the answer's `right` is the denominator too.
  step.startSlot = 2;
  step.check = singleFractionCheck(value);
  step.afterMissing = look.singleAfterMissing;
  step.afterWrong = look.singleAfterWrong;
  step.afterUnreduced = look.singleAfterUnreduced;
  step.restart = [line = lineAcross(profile, look.single, step)] { drawLine(line); };
  step.chimeWhenUnreduced = look.chimeWhenUnreduced;
  step.clickAfterMissing = look.clickAfterMissing;
  step.echo = look.singleKeepsMessageColor ? EchoColor::SevenThenMessage : EchoColor::Seven;
  return step;
}

EditorStep mixedNumberStep(const Profile& profile, const Fraction& improper) {
  const ClosingLook& look = profile.closing;
  EditorStep step;
  step.layout = 2;
  step.base = {1, 7};
  step.width = 4;
  step.startSlot = 0;
  step.check = mixedNumberCheck(improper);
  // One setting serves missing and wrong entries; no resume for unreduced ones is set, since the
  // mixed number's check never yields that judgement.
  step.afterMissing = look.mixedAfterMessage;
  step.afterWrong = look.mixedAfterMessage;
  step.restart = [line = lineAcross(profile, look.mixed, step)] { drawLine(line); };
  step.giveUpColor = look.mixedGiveUpColor;
  return step;
}

namespace {

// A full-width field whose echo takes its colour by `echo`, with "＝" in front where asked.
kit::Answer fullWidthAnswer(int64_t right, Cell field, int width, EchoColor echo,
                            std::optional<Cell> equals = std::nullopt) {
  kit::Answer a = kit::answerOf(double(right));
  a.shown.clear();
  a.play.showsNoAnswer = "the fraction steps hint もういちど and give a question up with まちがい";
  auto tries = std::make_shared<Tries>();
  a.pictures.beforeTry = [tries] { tries->lastColor = pf().screen().textColor(); };
  a.read = kit::fullWidthField(field.col, field.row, width).before([echo, equals, tries] {
    const bool seven = echo == EchoColor::Seven || tries->fresh;
    tries->fresh = false;
    pf().screen().color(seven ? 7 : tries->lastColor);
    // Printed after the colour is set, so the sign matches the echo of the try.
    if (equals) kit::printAt(equals->col, equals->row, pf().screen().textColor(), "＝");
  });
  a.marks.onRight = shared::OK0;
  return a;
}

}  // namespace

kit::Answer numberAnswer(int64_t right, Cell field, int width) {
  return fullWidthAnswer(right, field, width, EchoColor::SevenThenMessage);
}

kit::Answer wholeNumberAnswer(const Profile& profile, int64_t value) {
  const ClosingLook& look = profile.closing;
  const EchoColor echo = look.wholeKeepsMessageColor ? EchoColor::SevenThenMessage : EchoColor::Seven;
  kit::Answer a = fullWidthAnswer(value, look.wholeField, look.wholeWidth, echo, look.wholeEquals);
  if (!look.wholeRightWithOk) a.marks.onRight = shared::PIPO0;
  // Where wrong tries are marked, their number has no limit; otherwise the answer is handed to
  // askAgainUntilRight().
  if (look.wholeMarksWrong)
    a.judging.missesAllowed = kit::kNoMissLimit;
  else
    kit::askAgainUntilRight(a);
  return a;
}

}  // namespace sora::units::fractions
