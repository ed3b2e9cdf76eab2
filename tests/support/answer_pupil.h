#pragma once
// A pupil who learns every answer of a run from the answer loop (its observer) and types it as
// the kit names its tries (kit::rightTry, kit::wrongTries, through the keys of its input): right at
// once, but at the answers his plan names a number of misses first, or misses until the question is
// given up; after the plan's last answer he breaks the run off with Esc. He keeps what each answer
// said of itself to the loop and what the screen showed at its moments, so that a unit's test holds
// what the unit declares (an answer it shows none of, a hint mode it keeps, a tolerance, the pictures
// its right answer puts back) to what the unit's own rules show.
#include <QImage>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fake/fake_host.h"
#include "runtime/exact_decimal.h"
#include "runtime/text.h"
#include "shared/vars.h"
#include "support/keys.h"
#include "support/observing.h"
#include "support/unit_harness.h"
#include "support/world.h"
#include "units/kit/answer_loop.h"
#include "units/kit/try_pictures.h"

namespace sora::test {

// The characters of the 14 rows of 40 cells, row by row.
inline std::vector<std::string> charactersOf(const platform::Canvas& s) {
  std::vector<std::string> cells;
  for (int row = 0; row < 14; ++row)
    for (int col = 0; col < 40; ++col) cells.push_back(s.cellAt(col, row).ch);
  return cells;
}

// Row 0 from the column where a long "答は" begins holds the marks and the give-up's words.
inline constexpr int kRowHeight = 33;
inline constexpr int kMessageFrom = 24 * 16;

// What the pupil met at one answer of the run.
struct AnswerSeen {
  int number = 0;                  // of the run: 1, 2, ...
  int question = 0;                // the question of the run it belongs to, as its frame says
  int questions = 0;               // the run's questions, as its frame counts them
  std::string right;               // the right try as he types it (kit::rightTry)
  std::vector<std::string> typed;  // his tries, in order
  double hintMode = 0;             // HINT_MODE as the answer was asked
  // What the answer said of itself.
  std::string shown;  // what "答は" shows at its give-up
  std::string showsNoAnswer;
  bool ownAnswerMark = false;  // the unit shows the answer at the give-up by its own marks (showAnswer)
  bool keepsTryAtGiveUp = false;
  bool keepsTriesRecord = false;
  std::vector<units::kit::Room> builtPicture;
  std::vector<std::string> nearMisses;
  // How it ended: judged right (at which try, 1 the first), or given up.
  int rightAt = 0;
  bool givenUp = false;
  // Row 0 as the answer was asked (a question's own words there, "まちがいは 何番", are not the
  // give-up's), after each wrong try was marked, and as the give-up stood.
  std::string askedRowZero;
  std::vector<std::string> marks;
  std::string atGiveUp;
  // The screen as the answer was asked, as its first and its last try were marked, as its last try
  // began and was taken (what its input drew: the try's echo or setting), and as its give-up stood:
  // kept at the answers the plan names and at the answer after each.
  QImage askedScreen, firstTryScreen, lastTryScreen, tryBegunScreen, tryTakenScreen, givenUpScreen;
  QImage firstTryBegunScreen, firstTryTakenScreen;
  // The screen once the first wrong try was marked and the unit's own mark of it drawn.
  QImage firstMissedScreen;
  // The screen as the cue of its right try sounded, where the kit put back what its tries drew
  // (kit::rightTryPictureAlone) and drew the right one again: kept where the answer's screens are.
  QImage cueScreen;
  // The characters of the cells at those moments.
  std::vector<std::string> firstTryBegunCells, firstTryTakenCells, tryBegunCells, tryTakenCells, givenUpCells;
};

// What he does at an answer: misses before the right try (kGiveUp: until the question is given up),
// and the wrong tries he types, in turn (none: the kit's wrongTries; `wrongOf` reckons them from the
// right try as he types it).
struct AnswerPlay {
  static constexpr int kGiveUp = INT_MAX;
  int misses = 0;
  std::vector<std::string> wrong;
  std::function<std::vector<std::string>(const std::string& right)> wrongOf;
};

class AnswerPupil : private units::kit::AnswerObserver {
public:
  static constexpr int kBreaksOffAtOnce = -1;
  // `plan`: what he does at the answers it names (by their number in the run); every other answer he
  // types right at once. `lastAnswer`: after it he breaks the run off (0: he plays the run out;
  // kBreaksOffAtOnce: at the first answer).
  // `keepsEveryCue`: he keeps the screen as each answer's cue sounds, not only at the plan's answers.
  AnswerPupil(World& w, std::map<int, AnswerPlay> plan = {}, int lastAnswer = 0, bool keepsEveryCue = false)
      : w_(w), plan_(std::move(plan)), last_(lastAnswer), keepsEveryCue_(keepsEveryCue) {
    shownBefore_ = w.host.onPresent;
    w.host.onPresent = [this](const platform::Canvas& s) {
      if (shownBefore_) shownBefore_(s);
      if (!putBack_) return;
      putBack_ = false;
      if (!seen_.empty() && (keeps_ || keepsEveryCue_)) seen_.back().cueScreen = s.image().copy();
    };
    w.host.setResponder([this](platform::fake::FakeHost& host) { look(host); });
    // An answer typed in the dialog (the kanji units' readings): the try as text, without Enter.
    w.host.setDialogResponder([this](const platform::fake::FakeHost::DialogCall&) {
      if (!pending_ || seen_.empty()) return kEscKey;
      pending_ = false;
      idle_ = 0;
      if (thinking_ > 0) w_.host.advance(thinking_);
      return nextTry() == kEscKey ? kEscKey : seen_.back().typed.back();
    });
  }
  // The host's responder and the kit's observer call into this pupil: neither outlives it.
  ~AnswerPupil() override {
    w_.host.onPresent = shownBefore_;
    w_.host.setResponder(nullptr);
    w_.host.setDialogResponder(nullptr);
  }
  AnswerPupil(const AnswerPupil&) = delete;
  AnswerPupil& operator=(const AnswerPupil&) = delete;

  // He waits this many seconds of the test clock before each try he types.
  void thinkFor(double seconds) { thinking_ = seconds; }

  const std::vector<AnswerSeen>& answers() const { return seen_; }
  // Answer n of the run (1, 2, ...); fails the test where the run asked fewer.
  const AnswerSeen& answer(int n) const {
    static const AnswerSeen none;
    if (n < 1 || n > int(seen_.size())) {
      ADD_FAILURE() << "the run asked " << seen_.size() << " answers, not " << n;
      return none;
    }
    return seen_[size_t(n - 1)];
  }
  // The first answer given up, or none.
  const AnswerSeen* firstGivenUp() const {
    for (const AnswerSeen& a : seen_)
      if (a.givenUp) return &a;
    return nullptr;
  }

private:
  void picturesPutBack(bool begins) override { putBack_ = !begins; }
  void questionBegins(const units::kit::QuestionAt& at) override {
    question_ = at.number;
    questions_ = at.count;
  }
  void moment(units::kit::AnswerMoment m, const units::kit::Answer& a) override {
    using units::kit::AnswerMoment;
    const platform::Canvas& s = w_.screen();
    switch (m) {
      case AnswerMoment::KeyAwaited: awaited_ = a.play.typedRight; break;
      case AnswerMoment::Asked: {
        AnswerSeen seen;
        seen.number = int(seen_.size()) + 1;
        seen.question = question_;
        seen.questions = questions_;
        seen.right = units::kit::rightTry(a);
        seen.hintMode = shared::vars().HINT_MODE;
        seen.askedRowZero = s.rowText(0);
        seen.shown = a.shown;
        seen.showsNoAnswer = a.play.showsNoAnswer;
        seen.ownAnswerMark = bool(a.marks.showAnswer);
        seen.keepsTryAtGiveUp = a.play.keepsTryAtGiveUp;
        seen.keepsTriesRecord = a.play.keepsTriesRecord;
        seen.builtPicture = a.play.builtPicture;
        seen.nearMisses = a.play.nearMisses;
        keeps_ = plan_.count(seen.number) > 0 || plan_.count(seen.number - 1) > 0;
        if (keeps_) seen.askedScreen = s.image().copy();
        seen_.push_back(std::move(seen));
        keys_ = a.read.keys;
        wrong_ = units::kit::wrongTries(a);
        tries_ = 0;
        break;
      }
      case AnswerMoment::Try:
        pending_ = true;
        if (keeps_ && !seen_.empty()) {
          seen_.back().tryBegunScreen = s.image().copy();
          seen_.back().tryBegunCells = charactersOf(s);
          if (tries_ == 0) {
            seen_.back().firstTryBegunScreen = seen_.back().tryBegunScreen;
            seen_.back().firstTryBegunCells = seen_.back().tryBegunCells;
          }
        }
        break;
      case AnswerMoment::Taken:
        if (keeps_ && !seen_.empty()) {
          seen_.back().tryTakenScreen = s.image().copy();
          seen_.back().tryTakenCells = charactersOf(s);
          if (tries_ == 1) {
            seen_.back().firstTryTakenScreen = seen_.back().tryTakenScreen;
            seen_.back().firstTryTakenCells = seen_.back().tryTakenCells;
          }
        }
        break;
      case AnswerMoment::Marked:
        if (keeps_ && !seen_.empty()) {
          seen_.back().lastTryScreen = s.image().copy();
          if (tries_ == 1) seen_.back().firstTryScreen = seen_.back().lastTryScreen;
        }
        break;
      case AnswerMoment::Right:
        if (!seen_.empty()) seen_.back().rightAt = tries_;
        break;
      case AnswerMoment::Missed:
        if (seen_.empty()) break;
        seen_.back().marks.push_back(s.rowText(0));
        if (keeps_ && tries_ == 1) seen_.back().firstMissedScreen = s.image().copy();
        break;
      case AnswerMoment::GivenUp:
        if (seen_.empty()) break;
        seen_.back().givenUp = true;
        seen_.back().atGiveUp = s.rowText(0);
        if (keeps_) {
          seen_.back().givenUpScreen = s.image().copy();
          seen_.back().givenUpCells = charactersOf(s);
        }
        break;
      default: break;
    }
  }

  std::string keysOf(const std::string& value) const { return keys_ ? keys_(value) : value + kEnter; }

  // The try the plan asks at the answer in hand.
  std::string nextTry() {
    AnswerSeen& a = seen_.back();
    const auto planned = plan_.find(a.number);
    const bool stops = (last_ != 0 && a.number > std::max(last_, 0)) || tries_ > kMostTries;
    ++tries_;
    if (stops) return kEscKey;
    if (planned != plan_.end() && tries_ <= planned->second.misses) {
      // Another wrong try at each miss, of those his keys hand in (the nearest first: a device's
      // keys are found by trying its rule, so he looks no further than he needs).
      const AnswerPlay& play = planned->second;
      const std::vector<std::string> wrong = play.wrongOf ? play.wrongOf(a.right) : play.wrong.empty() ? wrong_ : play.wrong;
      std::vector<std::pair<std::string, std::string>> keyed;
      for (const std::string& value : wrong) {
        if (int(keyed.size()) == tries_) break;
        if (std::string keys = keysOf(value); !keys.empty()) keyed.emplace_back(value, std::move(keys));
      }
      if (keyed.empty()) {
        ADD_FAILURE() << "no wrong try is typed at answer " << a.number;
        return kEscKey;
      }
      const auto& [value, keys] = keyed[size_t(tries_ - 1) % keyed.size()];
      a.typed.push_back(value);
      return keys;
    }
    a.typed.push_back(a.right);
    return keysOf(a.right);
  }

  void look(platform::fake::FakeHost& host) {
    if (!awaited_.empty()) {
      host.type(awaited_);
      awaited_.clear();
      return;
    }
    if (pending_ && !seen_.empty()) {
      pending_ = false;
      idle_ = 0;
      if (thinking_ > 0) host.after(thinking_);
      host.type(nextTry());
      return;
    }
    // A wait outside the answers (a key to go on): Enter after a while, and not for ever.
    if (++idle_ % 300 == 0) {
      if (idle_ > 300 * kMostTries) throw platform::fake::ScriptDry("the pupil knows no key for this wait");
      host.type(kEnter);
    }
  }

  static constexpr int kMostTries = 16;
  World& w_;
  std::map<int, AnswerPlay> plan_;
  int last_ = 0;
  bool keepsEveryCue_ = false;
  std::vector<AnswerSeen> seen_;
  units::kit::Keys keys_;
  std::vector<std::string> wrong_;
  std::string awaited_;
  bool pending_ = false;
  bool keeps_ = false;
  bool putBack_ = false;
  std::function<void(const platform::Canvas&)> shownBefore_;
  int tries_ = 0;
  int idle_ = 0;
  int question_ = 0;
  int questions_ = 0;
  double thinking_ = 0;
  Observing observing_{*this};
};

// What of the last try of `a` the give-up left standing, outside the message area: the characters
// its input echoed (the cells whose characters changed as it was taken, where all of them show the
// try's pixels still), or where
// it echoed none (a device), the pixels it changed as it was taken, unlike the screen as the answer was
// asked (its setting; where it lit none, what it darkened: a tape cut back, a cup emptied) that the
// give-up left as the try had them. None where the give-up took the try away. A last try typed as
// the one before, where the input did not draw it anew, lies where the first try was taken.
// `drewNothing`, where given, is told that the try changed nothing where it was typed (a device set
// back where it stood) instead of a failure.
inline int partsOfTheTryStanding(const AnswerSeen& a, bool* drewNothing = nullptr) {
  for (const QImage* screen : {&a.askedScreen, &a.firstTryBegunScreen, &a.firstTryTakenScreen, &a.tryBegunScreen,
                               &a.tryTakenScreen, &a.givenUpScreen})
    if (screen->isNull()) {
      ADD_FAILURE() << "answer " << a.number << " was not kept or not given up";
      return -1;
    }
  const auto inMessageArea = [](int col, int row) { return row == 0 && col * 16 >= kMessageFrom; };
  // A cell of the echo stands where the give-up shows its pixels as the try had them, lit.
  const auto cellStands = [&a](int col, int row) {
    bool lit = false;
    for (int y = row * kRowHeight; y < (row + 1) * kRowHeight; ++y)
      for (int x = col * 16; x < (col + 1) * 16; ++x) {
        const QRgb tried = a.tryTakenScreen.pixel(x, y);
        if (a.givenUpScreen.pixel(x, y) != tried) return false;
        lit = lit || (tried & 0xFFFFFF) != 0;
      }
    return lit;
  };
  const auto echoStanding = [&](const std::vector<std::string>& before, const std::vector<std::string>& taken, int& echoed) {
    int standing = 0;
    for (size_t i = 0; i < taken.size(); ++i) {
      const int col = int(i % 40), row = int(i / 40);
      if (inMessageArea(col, row) || taken[i] == before[i] || rt::trim(taken[i]).empty()) continue;
      ++echoed;
      if (cellStands(col, row)) ++standing;
    }
    return standing;
  };
  // The echo stands whole, or has gone: a right answer shown in its place shares a digit with it.
  int echoed = 0;
  int standing = echoStanding(a.tryBegunCells, a.tryTakenCells, echoed);
  if (echoed == 0) standing = echoStanding(a.firstTryBegunCells, a.firstTryTakenCells, echoed);
  if (echoed > 0) return standing == echoed ? standing : 0;
  const auto pixelsStanding = [&](const QImage& before, const QImage& taken, bool lit, int& drawn) {
    int left = 0;
    for (int y = 0; y < taken.height(); ++y)
      for (int x = 0; x < taken.width(); ++x) {
        if (y < kRowHeight && x >= kMessageFrom) continue;
        const QRgb tried = a.tryTakenScreen.pixel(x, y);
        if (taken.pixel(x, y) == before.pixel(x, y) || tried == a.askedScreen.pixel(x, y) ||
            ((tried & 0xFFFFFF) != 0) != lit)
          continue;
        ++drawn;
        if (a.givenUpScreen.pixel(x, y) == tried) ++left;
      }
    return left;
  };
  int drawn = 0;
  for (const bool lit : {true, false}) {
    standing = pixelsStanding(a.tryBegunScreen, a.tryTakenScreen, lit, drawn);
    if (drawn == 0) standing = pixelsStanding(a.firstTryBegunScreen, a.firstTryTakenScreen, lit, drawn);
    if (drawn > 0) break;
  }
  if (drewNothing) *drewNothing = drawn == 0;
  else if (drawn == 0) ADD_FAILURE() << "the last try of answer " << a.number << " changed nothing where it was typed";
  return standing;
}

// What a question given up shows by a unit's own rules.
enum class GiveUpShows {
  Mistake,           // " まちがい " and no answer; the last try taken away
  MistakeBesideTry,  // " まちがい ", the last try standing as the pupil made it
  Answer,            // "答は" and the right answer
  Silent,            // no word at all; the last try taken away
  QuizAnswer,        // "答 " and the right answer by the rules (a quiz's own marks; `ruleAnswer`)
};

// One give-up of a unit: answer n of exercise e's run (the answers before it right at once), under
// the hint mode that the unit before left, and what its rules show there.
struct GiveUpCase {
  int exercise = 1;
  int answer = 1;
  double hintMode = 0;
  GiveUpShows shows = GiveUpShows::Answer;
};

// A unit that keeps the hint mode that stands (kit::Drill::keepHintModeThatStands): in each caption, at
// a level of its own and at answer 1 + caption % `spread` (the first, or the first few in turn), a
// give-up shows "答は" and the answer under the mode 0 of the program's start, and " まちがい " with the
// try taken away after a unit that left 1.
inline std::vector<GiveUpCase> giveUpsUnderTheHintModeThatStands(int spread = 1) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 8; ++caption)
    for (const double hintMode : {0.0, 1.0})
      cases.push_back({exerciseOf(caption, 1 + caption % 4), 1 + caption % spread, hintMode,
                       hintMode == 0 ? GiveUpShows::Answer : GiveUpShows::Mistake});
  return cases;
}

// In each caption, at a level of its own and at answer 1 + caption % `spread`, a give-up after a unit
// that left the hint mode 1 shows `shows`: a unit that sets the mode itself, or whose give-up shows the
// same whatever the mode.
inline std::vector<GiveUpCase> giveUpsOfEveryCaption(GiveUpShows shows, int spread = 2) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 8; ++caption)
    cases.push_back({exerciseOf(caption, 1 + caption % 4), 1 + caption % spread, 1, shows});
  return cases;
}

inline std::string describe(const GiveUpCase& c) {
  return "exercise " + std::to_string(c.exercise) + ", answer " + std::to_string(c.answer) + ", HINT_MODE " +
         std::to_string(int(c.hintMode));
}

// The answers of exercise e's run as a pupil plays them by `plan` and breaks the run off after
// `lastAnswer`, under `hintMode`; a failure where the run asked fewer than `needed`.
inline std::vector<AnswerSeen> answersPlayed(World& w, int exercise, std::map<int, AnswerPlay> plan, int lastAnswer,
                                             double hintMode, const std::function<void(int exercise)>& runExercise,
                                             int needed) {
  shared::vars().HINT_MODE = hintMode;
  AnswerPupil pupil(w, std::move(plan), lastAnswer);
  runExercise(exercise);
  if (int(pupil.answers().size()) < needed) ADD_FAILURE() << "the run asked " << pupil.answers().size() << " answers";
  return pupil.answers();
}

// Each case played by an AnswerPupil who gives its answer up and then breaks the run off
// (`runExercise`: the shell up to the run of the exercise, then the run). `ruleAnswer`: the answer
// that the unit's rules show for the question he met (what the screen asked), where it shows one.
inline void expectGiveUps(World& w, const std::vector<GiveUpCase>& cases,
                          const std::function<void(int exercise)>& runExercise,
                          const std::function<std::string(const GiveUpCase&, const AnswerSeen&)>& ruleAnswer = {}) {
  for (const GiveUpCase& c : cases) {
    SCOPED_TRACE(describe(c));
    const std::vector<AnswerSeen> seen =
        answersPlayed(w, c.exercise, {{c.answer, {AnswerPlay::kGiveUp}}}, c.answer, c.hintMode, runExercise, c.answer);
    if (int(seen.size()) < c.answer) continue;
    const AnswerSeen& a = seen[size_t(c.answer - 1)];
    ASSERT_TRUE(a.givenUp) << "not given up after " << a.typed.size() << " tries";
    const GiveUpShows shows = c.shows;
    const size_t answerAt = a.atGiveUp.find("答は");
    // The answer as the give-up writes it (1.08E+08 for 108000000, the quotient of a range).
    const auto isTheAnswer = [&a](const std::string& written) {
      return !rt::trim(a.shown).empty() && written.rfind(rt::trim(a.shown), 0) == 0;
    };
    // " まちがい " written by the give-up, beside any the question's words hold.
    const auto count = [](const std::string& text, const std::string& word) {
      int n = 0;
      for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++n;
      return n;
    };
    const bool mistake = count(a.atGiveUp, "まちがい") > count(a.askedRowZero, "まちがい");
    if (shows == GiveUpShows::QuizAnswer) {
      const size_t at = a.atGiveUp.find("答 ");
      EXPECT_FALSE(mistake) << a.atGiveUp;
      ASSERT_NE(at, std::string::npos) << "no answer shown: " << a.atGiveUp;
      ASSERT_TRUE(ruleAnswer) << "no rule says what the give-up shows";
      // A long answer is cut at the row's end.
      const std::string shown = rt::trim(a.atGiveUp.substr(at + std::string("答 ").size()));
      const std::string right = ruleAnswer(c, a);
      EXPECT_TRUE(!shown.empty() && right.rfind(shown, 0) == 0 && rt::width(shown) >= std::min(rt::width(right), 10))
          << "the answer is " << right << ": " << a.atGiveUp;
      continue;
    }
    if (shows == GiveUpShows::Answer) {
      EXPECT_FALSE(mistake) << a.atGiveUp;
      ASSERT_NE(answerAt, std::string::npos) << "no answer shown: " << a.atGiveUp;
      EXPECT_TRUE(isTheAnswer(rt::trim(a.atGiveUp.substr(answerAt + std::string("答は").size()))))
          << "the answer is " << a.shown << ": " << a.atGiveUp;
      continue;
    }
    EXPECT_EQ(mistake, shows != GiveUpShows::Silent) << a.atGiveUp;
    EXPECT_EQ(answerAt, std::string::npos) << a.atGiveUp;
    if (shows != GiveUpShows::MistakeBesideTry)
      EXPECT_EQ(partsOfTheTryStanding(a), 0) << "the last try (" << a.typed.back() << ") stands under the give-up";
    else
      EXPECT_GT(partsOfTheTryStanding(a), 0) << "the last try (" << a.typed.back() << ") is taken away";
  }
}

// The lit pixels below the header row of two screens differ: how many.
inline int litPixelsDiffering(const QImage& a, const QImage& b) {
  if (a.isNull() || b.isNull() || a.size() != b.size()) return -1;
  const QRgb black = qRgb(0, 0, 0);
  int differing = 0;
  for (int y = 33; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      differing += ((a.pixel(x, y) & 0xFFFFFF) != (black & 0xFFFFFF)) != ((b.pixel(x, y) & 0xFFFFFF) != (black & 0xFFFFFF));
  return differing;
}

// The pixels below the header row that the wrong first try of `missed` drew (changed from the screen
// as the answer was asked) and that stand as it drew them as the right try's cue sounds, where a
// pupil right at once (`atOnce`, the same question) sees something else.
inline int pixelsOfTheMissStanding(const AnswerSeen& missed, const AnswerSeen& atOnce) {
  const QImage &asked = missed.askedScreen, &tried = missed.firstTryScreen, &cue = missed.cueScreen;
  if (asked.isNull() || tried.isNull() || cue.isNull() || atOnce.cueScreen.isNull()) return -1;
  int standing = 0;
  for (int y = kRowHeight; y < cue.height(); ++y)
    for (int x = 0; x < cue.width(); ++x)
      if (tried.pixel(x, y) != asked.pixel(x, y) && cue.pixel(x, y) == tried.pixel(x, y) &&
          atOnce.cueScreen.pixel(x, y) != cue.pixel(x, y))
        ++standing;
  return standing;
}

// The answers of a unit whose wrong tries' pictures go at the right answer (kit::rightTryPictureAlone,
// which puts back what they drew): at each of the first `answers` answers of an exercise's run that
// puts back, nothing a miss by the kit's nearest wrong try drew stands as the right try's cue sounds
// where a pupil right at once sees something else (the right try's own picture may look otherwise
// after a miss, in its colour or place), the same questions drawn (`runExercise` starts the random
// orders alike). Every exercise puts back at one of them at least.
struct RightAloneCase {
  int exercise = 1;
  int answers = 3;
};
inline void expectRightTriesAlone(World& w, const std::vector<RightAloneCase>& cases,
                                  const std::function<void(int exercise)>& runExercise) {
  for (const RightAloneCase& c : cases) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise));
    shared::vars().HINT_MODE = 0;
    std::vector<AnswerSeen> atOnce;
    {
      AnswerPupil pupil(w, {}, c.answers, true);
      runExercise(c.exercise);
      atOnce = pupil.answers();
    }
    int compared = 0;
    for (const AnswerSeen& right : atOnce) {
      if (right.number > c.answers || right.cueScreen.isNull()) continue;
      SCOPED_TRACE("answer " + std::to_string(right.number));
      ++compared;
      shared::vars().HINT_MODE = 0;
      AnswerPupil pupil(w, {{right.number, {1}}}, right.number);
      runExercise(c.exercise);
      ASSERT_GE(int(pupil.answers().size()), right.number);
      const AnswerSeen& missed = pupil.answer(right.number);
      ASSERT_EQ(missed.rightAt, 2) << "the miss was not wrong, or the right try not right";
      EXPECT_EQ(right.right, missed.right) << "another question was drawn";
      ASSERT_FALSE(missed.cueScreen.isNull()) << "nothing was put back after the miss";
      EXPECT_EQ(pixelsOfTheMissStanding(missed, right), 0)
          << "the miss (" << missed.typed.front() << ") left its pictures beside the right one";
    }
    EXPECT_GT(compared, 0) << "no answer put back what its tries drew";
  }
}

// A try at `offset` from the right answer ("-0.001", "0.098"), and whether the rule of places that a
// unit's answer names (a tolerance, a nudge and a cut) takes it for right.
struct NearTry {
  std::string offset;
  bool right = false;
};
// Answer n of exercise e's run and the tries near its right answer.
struct PlacesCase {
  int exercise = 1;
  int answer = 1;
  std::vector<NearTry> tries;
};

// Each try of each case played as the first try at its answer by an AnswerPupil (the answers before
// it right at once; after a miss he types the right answer): judged right at once, or missed.
inline void expectJudgedByPlaces(World& w, const std::vector<PlacesCase>& cases,
                                 const std::function<void(int exercise)>& runExercise) {
  for (const PlacesCase& c : cases)
    for (const NearTry& t : c.tries) {
      SCOPED_TRACE("exercise " + std::to_string(c.exercise) + ", answer " + std::to_string(c.answer) + ", the right one " +
                   (t.offset[0] == '-' ? "" : "+") + t.offset);
      shared::vars().HINT_MODE = 0;
      AnswerPlay play{.misses = 1};
      play.wrongOf = [&t](const std::string& right) -> std::vector<std::string> {
        const std::optional<rt::ExactDecimal> value = rt::typedDecimal(right), offset = rt::typedDecimal(t.offset);
        if (!value || !offset) return {};
        return {(*value + *offset).text()};
      };
      AnswerPupil pupil(w, {{c.answer, play}}, c.answer);
      runExercise(c.exercise);
      if (int(pupil.answers().size()) < c.answer) {
        ADD_FAILURE() << "the run asked " << pupil.answers().size() << " answers";
        continue;
      }
      const AnswerSeen& a = pupil.answer(c.answer);
      ASSERT_FALSE(a.typed.empty());
      EXPECT_EQ(a.rightAt, t.right ? 1 : 2) << a.typed.front() << " for " << a.right << " is taken as "
                                            << (a.rightAt == 1 ? "right" : "wrong");
    }
}

// The lit pixels below the header row that the first wrong try of `a` drew (changed from the screen as
// it was taken to the screen once it was marked: its picture, its marks, the unit's own mark of it)
// and that stood so through the tries after it, as the last try was marked: the record of that try;
// and how many of them stand as they were drawn under the give-up.
struct MarksStanding {
  int drawn = 0, standing = 0;
};
inline MarksStanding marksOfTheFirstMissStanding(const AnswerSeen& a) {
  MarksStanding m;
  const QImage &taken = a.firstTryTakenScreen, &marked = a.firstMissedScreen, &last = a.lastTryScreen,
               &givenUp = a.givenUpScreen;
  if (taken.isNull() || marked.isNull() || last.isNull() || givenUp.isNull()) return {-1, -1};
  for (int y = kRowHeight; y < marked.height(); ++y)
    for (int x = 0; x < marked.width(); ++x) {
      const QRgb drawn = marked.pixel(x, y);
      if (drawn == taken.pixel(x, y) || (drawn & 0xFFFFFF) == 0 || last.pixel(x, y) != drawn) continue;
      ++m.drawn;
      if (givenUp.pixel(x, y) == drawn) ++m.standing;
    }
  if (std::getenv("SORAMITO_TEST_MEASURE")) std::cerr << "record " << m.drawn << " standing " << m.standing << "\n";
  return m;
}

// Answer n of exercise e's run, given up after the misses of a pupil who types the kit's wrong tries,
// and whether the unit's rules keep the marks of a question's tries standing through it and its
// give-up (the markers of a clock's strip, the outlines of lengths, the rays of the angles turned), each
// try's own. Where they keep them, something that the first miss drew and that stood so through the
// tries after it stands so under the give-up; where they keep none, the answer does not declare that
// they stand (Answer::Play::keepsTriesRecord), which would let a try's picture stand unseen.
struct TriesRecordCase {
  int exercise = 1;
  int answer = 1;
  bool keeps = true;
};
inline void expectTriesRecords(World& w, const std::vector<TriesRecordCase>& cases,
                               const std::function<void(int exercise)>& runExercise) {
  for (const TriesRecordCase& c : cases) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise) + ", answer " + std::to_string(c.answer));
    const std::vector<AnswerSeen> seen =
        answersPlayed(w, c.exercise, {{c.answer, {AnswerPlay::kGiveUp}}}, c.answer, 0, runExercise, c.answer);
    if (int(seen.size()) < c.answer) continue;
    const AnswerSeen& a = seen[size_t(c.answer - 1)];
    if (!a.givenUp) {
      ADD_FAILURE() << "not given up after " << a.typed.size() << " tries";
      continue;
    }
    if (!c.keeps) {
      EXPECT_FALSE(a.keepsTriesRecord) << "the answer says that the marks of its tries stand";
      continue;
    }
    const MarksStanding m = marksOfTheFirstMissStanding(a);
    EXPECT_GT(m.standing, 0) << "of the " << m.drawn << " pixels that the first miss (" << a.typed.front()
                             << ") drew and the tries after it left, none stands under the give-up";
  }
}

// A picture that the run builds a question at a time (a table that grows a row, a graph a point and a
// line): answer n of exercise e's run, the last of its question, missed once first, the run broken
// off at the next question's first answer. As that is asked, the rooms that the answer declares its
// built picture (Answer::Play::builtPicture) hold more than they held as answer n was asked, and some of
// what they held then stands as it stood; and of what the miss drew there, less than half stands as
// it drew it (a right answer's line drawn in the first try's colour may cross where its mark was).
// Where the unit builds no picture, the answer declares none.
struct BuiltPictureCase {
  int exercise = 1;
  int answer = 1;
  bool builds = true;
};
inline void expectBuiltPictures(World& w, const std::vector<BuiltPictureCase>& cases,
                                const std::function<void(int exercise)>& runExercise) {
  for (const BuiltPictureCase& c : cases) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise) + ", answer " + std::to_string(c.answer));
    const std::vector<AnswerSeen> seen = answersPlayed(w, c.exercise, {{c.answer, {1}}}, c.answer + 1, 0, runExercise, c.answer + 1);
    if (int(seen.size()) < c.answer + 1) continue;
    const AnswerSeen &missed = seen[size_t(c.answer - 1)], &next = seen[size_t(c.answer)];
    EXPECT_EQ(!missed.builtPicture.empty(), c.builds) << (c.builds ? "the answer declares no picture built"
                                                                    : "the answer declares a picture built");
    if (!c.builds) continue;
    ASSERT_EQ(missed.rightAt, 2) << "the miss was not wrong, or the right try not right";
    const QImage &before = missed.askedScreen, &after = next.askedScreen;
    const QImage &taken = missed.firstTryTakenScreen, &marked = missed.firstMissedScreen;
    ASSERT_FALSE(before.isNull() || after.isNull() || taken.isNull() || marked.isNull());
    int grown = 0, kept = 0, missDrawn = 0, missStanding = 0;
    for (const units::kit::Room& r : missed.builtPicture)
      for (int y = std::max(r.top, kRowHeight); y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) {
          const bool was = (before.pixel(x, y) & 0xFFFFFF) != 0, is = (after.pixel(x, y) & 0xFFFFFF) != 0;
          grown += is && !was;
          kept += is && was && after.pixel(x, y) == before.pixel(x, y);
          const bool missDrew = marked.pixel(x, y) != taken.pixel(x, y) && marked.pixel(x, y) != before.pixel(x, y);
          missDrawn += missDrew;
          missStanding += missDrew && after.pixel(x, y) == marked.pixel(x, y);
        }
    if (std::getenv("SORAMITO_TEST_MEASURE"))
      std::cerr << "grown " << grown << " kept " << kept << " miss " << missDrawn << " standing " << missStanding << "\n";
    EXPECT_GT(grown, 0) << "the picture holds nothing more as the next question is asked";
    EXPECT_GT(kept, 0) << "nothing of the picture stands as the next question is asked";
    EXPECT_LT(2 * missStanding, std::max(missDrawn, 1))
        << "the miss (" << missed.typed.front() << ") left " << missStanding << " of the " << missDrawn
        << " pixels it drew under the next question";
  }
}

// A place that keeps its answers (a line of a table of facts, a bracket of a timeline): answer n of
// exercise e's run given up under the hint mode that stands, whatever its message says, shows the
// right number as the pupil typed it, in the row where his tries were echoed, around their cells.
struct RightInPlaceCase {
  int exercise = 1;
  int answer = 1;
  double hintMode = 0;
};
inline void expectRightsInPlace(World& w, const std::vector<RightInPlaceCase>& cases,
                                const std::function<void(int exercise)>& runExercise) {
  for (const RightInPlaceCase& c : cases) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise) + ", answer " + std::to_string(c.answer) + ", HINT_MODE " +
                 std::to_string(int(c.hintMode)));
    const std::vector<AnswerSeen> seen =
        answersPlayed(w, c.exercise, {{c.answer, {AnswerPlay::kGiveUp}}}, c.answer, c.hintMode, runExercise, c.answer);
    if (int(seen.size()) < c.answer) continue;
    const AnswerSeen& a = seen[size_t(c.answer - 1)];
    ASSERT_TRUE(a.givenUp) << "not given up after " << a.typed.size() << " tries";
    ASSERT_EQ(a.givenUpCells.size(), a.tryTakenCells.size());
    // The cells the last try's echo changed, outside row 0.
    int row = -1, from = 40, to = -1;
    for (size_t i = 40; i < a.tryTakenCells.size(); ++i)
      if (a.tryTakenCells[i] != a.tryBegunCells[i]) {
        row = int(i / 40);
        from = std::min(from, int(i % 40));
        to = std::max(to, int(i % 40));
      }
    ASSERT_GE(row, 1) << "the last try (" << a.typed.back() << ") was echoed nowhere";
    const int width = int(a.right.size());
    std::string around;
    for (int col = std::max(0, from - width); col <= std::min(39, to + width); ++col)
      around += a.givenUpCells[size_t(row * 40 + col)];
    const std::string shown = " " + rt::trim(around) + " ";
    EXPECT_NE(shown.find(a.right), std::string::npos) << "the place shows \"" << rt::trim(around) << "\", not " << a.right;
  }
}

}  // namespace sora::test
