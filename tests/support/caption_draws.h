#pragma once
// The questions of a unit's exercises drawn many times over, as its real run asks them: a pupil who
// learns each answer from the answer loop (its observer, kit::rightTry) types it right at once,
// and at each answer asked, as its field waits for the first try, the test looks at the screen, reads
// the question as a pupil does and holds it to the rule its caption teaches (a range, a row of keys,
// a grade of kanji, no repeats), written down as data of its own. A test holds each answer to its
// rule as it is asked (`everyExercise`, a look), or each run's questions together, kept as they were
// asked (`holdCaptions`, a caption's rule). Runs differ by the random source's seed and by the clock
// they start at, so that a unit that seeds its draws from the clock draws otherwise too. A run never
// hangs: a right answer refused breaks it off, and a wait that takes no key the pupil knows runs its
// script dry.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <string>
#include <vector>

#include "support/caption_rows.h"
#include "support/observing.h"
#include "support/unit_harness.h"
#include "units/kit/answer_loop.h"
#include "units/registry.h"

// Its names stand in a namespace of their own, beside those of the subjects' readers.
namespace sora::test::draws {

// A range of whole numbers that a rule allows, its ends included.
struct Range {
  long long lo = 0, hi = -1;
  bool has(long long v) const { return v >= lo && v <= hi; }
};
inline std::string outside(const std::string& what, long long value, Range r) {
  return what + " " + std::to_string(value) + " outside " + std::to_string(r.lo) + ".." + std::to_string(r.hi);
}

// The level of an exercise within its caption, 1 to 4.
inline int levelOf(int exercise) { return (exercise - 1) % 4 + 1; }

// The questions a run of exercise n asks, field n of a count string of two characters an exercise.
inline int countOf(const std::string& counts, int exercise) {
  return int(rt::val(counts.substr(size_t(2 * (exercise - 1)), 2)));
}

// The numbers written in a text, decimals too ("2.5"), in order.
inline std::vector<double> decimalsIn(const std::string& text) {
  std::vector<double> numbers;
  const std::string t = rt::toHalfWidth(text);
  for (size_t i = 0; i < t.size();) {
    if (!std::isdigit(static_cast<unsigned char>(t[i])) &&
        !(t[i] == '.' && i + 1 < t.size() && std::isdigit(static_cast<unsigned char>(t[i + 1])))) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < t.size() && (std::isdigit(static_cast<unsigned char>(t[j])) || t[j] == '.')) ++j;
    numbers.push_back(rt::val(t.substr(i, j - i)));
    i = j;
  }
  return numbers;
}

// The faults found over many runs, each told once with how often it came (a rule broken at every
// question of every run reads as one line), the first few with the run and the screen they were
// first found on.
class Faults {
public:
  // `detail` (the run, the screen) is asked only of a fault not found before.
  void add(const std::string& fault, const std::function<std::string()>& detail = {}) {
    const auto [at, fresh] = index_.try_emplace(fault, found_.size());
    if (!fresh) {
      ++found_[at->second].times;
      return;
    }
    found_.push_back({fault, 1, detail && detailed_ < kDetailed ? detail() : ""});
    if (!found_.back().detail.empty()) ++detailed_;
  }
  // Adds `fault` unless `holds`.
  void check(bool holds, const std::string& fault) {
    if (!holds) add(fault);
  }
  bool empty() const { return found_.empty(); }
  // Every fault in the order found, at most kListed of them.
  std::string text() const {
    std::ostringstream out;
    for (size_t i = 0; i < found_.size() && i < kListed; ++i) {
      const Found& f = found_[i];
      out << f.fault << (f.times > 1 ? " (" + std::to_string(f.times) + " times)" : "") << "\n" << f.detail;
    }
    if (found_.size() > kListed) out << found_.size() - kListed << " more faults\n";
    return out.str();
  }
  void clear() {
    found_.clear();
    index_.clear();
    detailed_ = 0;
  }

private:
  static constexpr size_t kListed = 40;
  static constexpr int kDetailed = 3;
  struct Found {
    std::string fault;
    int times = 0;
    std::string detail;
  };
  std::vector<Found> found_;
  std::map<std::string, size_t> index_;
  int detailed_ = 0;
};

// The values the draws gave each range of a rule, so that they are held to reach its ends (a range
// cut short passes every single draw) wherever the draws are enough to reach them: drawn four times
// for each of its values, by its two ends; a range of more than twenty values drawn four times for
// each fifth of it, by its first and its last fifth. An end of a range drawn evenly is then missed in
// fewer than two sets of draws in a hundred; a test draws more where an end comes more rarely.
class Reaches {
public:
  // `value` kept within `range`, which the draws of `group` share: "" or what is wrong. Unless
  // `endsDrawn` is false (a range some of whose values are rare), the draws are to reach its ends.
  std::string within(const std::string& what, long long value, Range range, const std::string& group,
                     bool endsDrawn = true) {
    if (!range.has(value)) return outside(what, value, range);
    if (!endsDrawn) return "";
    Reach& r = reaches_[group + ": " + what + " of " + std::to_string(range.lo) + ".." + std::to_string(range.hi)];
    r.range = range;
    r.least = r.draws == 0 ? value : std::min(r.least, value);
    r.most = r.draws == 0 ? value : std::max(r.most, value);
    ++r.draws;
    return "";
  }

  // A fault for every range whose ends the draws did not reach.
  void expectEnds(Faults& faults) const {
    for (const auto& [name, r] : reaches_) {
      const long long width = r.range.hi - r.range.lo + 1;
      const long long least = r.least, most = r.most;
      const std::string reached = name + ": " + std::to_string(r.draws) + " draws reach " + std::to_string(least) + ".." +
                                  std::to_string(most);
      if (r.draws >= 4 * width) {
        if (least != r.range.lo || most != r.range.hi) faults.add(reached);
      } else if (width > 20 && r.draws >= 20) {
        if ((least - r.range.lo) * 5 >= width || (most - r.range.lo) * 5 < 4 * width)
          faults.add(reached + ", not both its first and its last fifth");
      }
    }
  }
  void clear() {
    reaches_.clear();
    spans_.clear();
  }

  // `value` drawn for the range `name` that the row of ranges of `code`'s caption lists
  // (support/caption_rows.h): "" or what is wrong (no such row or range, a value outside it or off
  // its step). Every draw of it counts towards its ends, which the draws are to reach (but where the
  // row says they are rare).
  std::string withinSpan(const std::string& code, int caption, const std::string& name, long long value) {
    const std::string of = code + " caption " + std::to_string(caption);
    const rows::RangesRow* row = rows::rowOf(&rows::SubjectRows::ranges, code, caption);
    if (!row) return of + " has no row of ranges for its rule's " + name;
    const auto span = std::find_if(row->spans.begin(), row->spans.end(), [&](const rows::Span& s) { return s.name == name; });
    if (span == row->spans.end()) return "the rule draws " + name + ", which the row of " + of + " does not list";
    SpanReach& r = spans_[{code, caption, name}];
    r.span = &*span;
    r.least = r.draws == 0 ? value : std::min(r.least, value);
    r.most = r.draws == 0 ? value : std::max(r.most, value);
    ++r.draws;
    if (value < span->lo || value > span->hi || (value - span->lo) % span->step != 0)
      return name + " " + std::to_string(value) + " outside " + std::to_string(span->lo) + ".." + std::to_string(span->hi) +
             (span->step > 1 ? " by " + std::to_string(span->step) : "");
    return "";
  }

  // A fault for every range of the row of `code`'s caption that the rule never drew.
  void expectSpansHeld(const std::string& code, int caption, Faults& faults) const {
    const rows::RangesRow* row = rows::rowOf(&rows::SubjectRows::ranges, code, caption);
    if (!row) return;
    for (const rows::Span& span : row->spans) {
      if (const std::string why = rows::spanFault(span); !why.empty())
        faults.add(code + " caption " + std::to_string(caption) + ": " + why);
      if (!spans_.contains({code, caption, span.name}))
        faults.add(code + " caption " + std::to_string(caption) + ": its row's range " + span.name + " is never drawn by its rule");
    }
  }

  // A fault for every range of a row whose ends the draws did not reach.
  void expectSpanEnds(Faults& faults) const {
    for (const auto& [key, r] : spans_) {
      const auto& [code, caption, name] = key;
      const bool lowRare = bool(r.span->atLow), highRare = bool(r.span->atHigh);
      if ((lowRare || r.least <= r.span->lo) && (highRare || r.most >= r.span->hi)) continue;
      faults.add(code + " caption " + std::to_string(caption) + ": " + std::to_string(r.draws) + " draws of " + name +
                 " reach " + std::to_string(r.least) + ".." + std::to_string(r.most) + ", not its ends " +
                 std::to_string(r.span->lo) + ".." + std::to_string(r.span->hi) +
                 " (draw more, or hold the unit's question function at its ends)");
    }
  }

private:
  struct Reach {
    Range range;
    long long draws = 0;
    long long least = 0, most = 0;  // of the values drawn
  };
  std::map<std::string, Reach> reaches_;
  struct SpanReach {
    const rows::Span* span = nullptr;
    long long draws = 0;
    long long least = 0, most = 0;
  };
  std::map<std::tuple<std::string, int, std::string>, SpanReach> spans_;
};

// One answer asked, as the look sees it.
struct Asked {
  int question = 0;   // the run's questions as its frame begins them: 1 for the first
  int answer = 0;     // the answer's place within its question: 1 for the first
  int index = 0;      // the answer's place within the run: 1 for the first
  std::string right;  // the right answer as the pupil types it
  const units::kit::Answer* kit = nullptr;
  std::string tried;      // what he typed at its last try
  std::string triedKeys;  // and the keys he typed it with
};

// What a look found wrong with a question, or "" where it keeps its rule.
using Look = std::function<std::string(const Asked&, const platform::Canvas&)>;

// How a run is played beyond answering each answer right at once: `misses` wrong tries first at each
// answer (the kit's wrongTries, in turn, of those the answer's keys hand in), the run broken off with
// Esc after answer `lastAnswer` (0: played out), and every moment of the answer loop passed on to
// `moments` with the answer in hand as the pupil knows it (his own look comes first).
// `sitsThroughPauses`: he presses no key while the program waits (a pause that a key would end runs
// out), only where it looks at the keyboard again and again without waiting between.
struct Playing {
  int misses = 0;
  // Where set, the wrong try typed first at an answer, from its right one and its place within its
  // question ("": the kit's wrong tries alone).
  std::function<std::string(const std::string& right, int answer)> firstWrong;
  // The wrong tries above the right answer typed before those below it (a larger try draws more).
  bool aboveFirst = false;
  std::function<int(int answer)> missesAt;  // where set, the misses at answer n of the run instead
  int lastAnswer = 0;
  bool sitsThroughPauses = false;
  std::function<void(units::kit::AnswerMoment, const Asked&)> moments;
};

// One answer of a question as it was asked: what the pupil types for it and the screen's rows as
// its field waited.
struct AskedStep {
  std::string right;
  std::vector<std::string> rows;
  std::vector<int> measured;  // what the test's own measure read off the picture
  // The whole numbers the row shows from column `col` on, `cells` cells (all of it by default).
  std::vector<int> numbers(int row, int col = 0, int cells = 40) const {
    return numbersIn(rt::toHalfWidth(cellsOf(row, col, cells)));
  }
  std::string cellsOf(int row, int col, int cells) const {
    std::string text;
    int at = 0;
    for (const std::string& ch : rt::chars(rows.at(size_t(row)))) {
      const int w = rt::width(ch);
      if (at >= col && at + w <= col + cells) text += ch;
      at += w;
    }
    return text;
  }
  double value() const { return rt::val(right); }
};

// A question as the header numbers it, its answers in the order asked.
struct AskedQuestion {
  int number = 0;
  std::vector<AskedStep> steps;
};

using Qs = std::vector<AskedQuestion>;

// An answer that is a whole number, as a whole number.
inline long long whole(const AskedStep& s) { return std::llround(s.value()); }
// Where a fault was met, for its message.
inline std::string questionAt(const AskedQuestion& q) { return "question " + std::to_string(q.number); }

// What a caption's rule is held to over one run: each check names the exercise where it fails; a
// range is noted for its ends over all the caption's runs (over all the unit's, where its name
// begins with "*").
class Checks {
public:
  Checks(Faults& faults, Reaches& reaches) : faults_(faults), reaches_(reaches) {}
  std::string where;    // "KASA3 exercise 5", for the faults
  std::string caption;  // "KASA3 caption 2", for the ranges drawn over all its runs
  std::string unit;     // "KASA3", for the ranges drawn over all its captions
  int captionNumber = 0;

  void check(bool holds, const std::string& fault) { faults_.check(holds, where + ": " + fault); }
  // `value` lies from `low` to `high`; both ends are to come up over the runs unless `endsDrawn` is
  // false (a range some of whose values are rare). Where the caption has its row of ranges
  // (support/caption_rows.h), the range is the row's of that name: its ends are the rule's, and the
  // draws are to reach them unless the row says they are rare.
  void range(const std::string& name, long long value, long long low, long long high, bool endsDrawn = true) {
    if (captionNumber > 0 && rows::rowOf(&rows::SubjectRows::ranges, unit, captionNumber) && !name.starts_with("*")) {
      const rows::RangesRow& row = *rows::rowOf(&rows::SubjectRows::ranges, unit, captionNumber);
      // The rule may hold a question to less than the whole range (a top that falls with the
      // question's number), never to more.
      for (const rows::Span& s : row.spans)
        if (s.name == name)
          check(s.lo <= low && high <= s.hi, "the rule's " + name + " runs " + std::to_string(low) + ".." + std::to_string(high) +
                                                 ", beyond its row's " + std::to_string(s.lo) + ".." + std::to_string(s.hi));
      span(name, value);
      return;
    }
    const bool unitWide = name.starts_with("*");
    const std::string why =
        reaches_.within(unitWide ? name.substr(1) : name, value, {low, high}, unitWide ? unit : caption, endsDrawn);
    check(why.empty(), why);
  }
  // `value` drawn for the range `name` of the caption's row of ranges.
  void span(const std::string& name, long long value) {
    const std::string why = reaches_.withinSpan(unit, captionNumber, name, value);
    check(why.empty(), why);
  }
  // Within a run: no value comes twice.
  template <class T>
  void once(std::set<T>& drawn, const T& value, const std::string& name) {
    check(drawn.insert(value).second, name + " comes twice in the run");
  }

private:
  Faults& faults_;
  Reaches& reaches_;
};

// A caption's rule over one run of one of its levels.
using CaptionRule = std::function<void(Checks&, int level, const std::vector<AskedQuestion>&)>;

class CaptionDraws : public UnitTest {
public:
  Faults faults;
  Reaches reaches;
  // What a test measures of the picture as each answer is asked (a figure's size in pixels).
  std::function<std::vector<int>(const platform::Canvas&)> measure;

  // `value` kept within `range`, whose ends the draws of `group` are to reach: "" or what is wrong.
  // A group that names a caption ("BUNSU6 caption 3", or one of its levels: "KA12 caption 1 level 2")
  // with its row of ranges holds the value to the row's range of that name too, as Checks::range
  // does: the rule's range lies within it, and the draws of all its levels reach its ends.
  std::string within(const std::string& what, long long value, Range range, const std::string& group,
                     bool endsDrawn = true) {
    std::string why = reaches.within(what, value, range, group, endsDrawn);
    const size_t at = group.find(" caption ");
    if (at == std::string::npos) return why;
    const std::string code = group.substr(0, at);
    size_t end = at + 9;
    while (end < group.size() && std::isdigit(static_cast<unsigned char>(group[end]))) ++end;
    const std::string rest = group.substr(end);
    if (end == at + 9 || !(rest.empty() || rest.starts_with(" level "))) return why;
    const int caption = std::stoi(group.substr(at + 9, end - at - 9));
    const rows::RangesRow* row = rows::rowOf(&rows::SubjectRows::ranges, code, caption);
    if (!row) return why;
    for (const rows::Span& s : row->spans)
      if (s.name == what && (range.lo < s.lo || range.hi > s.hi))
        why += (why.empty() ? "" : "; ") + std::string("the rule's ") + what + " runs " + std::to_string(range.lo) + ".." +
               std::to_string(range.hi) + ", beyond its row's " + std::to_string(s.lo) + ".." + std::to_string(s.hi);
    const std::string outside = reaches.withinSpan(code, caption, what, value);
    if (!outside.empty() && outside.find(" outside ") == std::string::npos) why += (why.empty() ? "" : "; ") + outside;
    return why;
  }
  // `value` drawn for the range `name` of the row of ranges of `code`'s caption (support/caption_rows.h),
  // whose ends the draws are to reach: "" or what is wrong. A rule that draws its ranges so (not
  // through holdCaptions, which does it for every caption it holds) says that it drew them all.
  std::string withinSpan(const std::string& code, int caption, const std::string& name, long long value) {
    return reaches.withinSpan(code, caption, name, value);
  }
  void expectSpansHeld(const std::string& code, int caption) { reaches.expectSpansHeld(code, caption, faults); }

  // Exercise `exercise` of `code` run from `seedValue`, every answer right at once: `look` at every
  // answer asked, as its field waits for the first try. `holdMinute`: the timed run's minute held
  // back at every question, so that it reaches its last question. What the looks found, and a run
  // that does not pass, asks nothing or waits for keys the pupil does not know, goes into `faults`;
  // returns the questions the run's frame began.
  int drawRun(const std::string& code, int exercise, double seedValue, const Look& look, bool holdMinute = false,
              const Playing& playing = {}) {
    shared::resetTimerDisplay();
    seed(seedValue);
    w.host.setClock(9 * 3600 + 37.25 * seedValue);
    const bool listed = shell::findUnit(code) != nullptr;
    prepareRun(code, exercise);
    if (!listed) unlisted(code).title();  // KASA2 has no row to dispatch its title
    if (code.starts_with("M_")) v.RUN_MODE = "M_4d";  // as the shell starts a grid run
    int question = 0, answer = 0, asks = 0;
    Asked asked;
    bool pending = false;  // a try is taken: the pupil looks at the screen and answers
    bool fresh = false;    // the answer asked is not looked at yet
    int tries = 0;         // of the answer asked
    std::vector<std::string> wrong;  // the wrong tries he types at it, in turn
    bool leaving = false;  // the run went wrong: the pupil breaks it off
    std::string awaited;   // a key a step waits for before it asks
    const std::string where = code + " exercise " + std::to_string(exercise);
    const auto detail = [&] {
      std::ostringstream seedText;
      seedText << seedValue;
      return "  (seed " + seedText.str() + ")\n" + screenText(screen());
    };
    const auto fault = [&](const std::string& what) {
      faults.add(where + (question > 0 ? " question " + std::to_string(question) : "") + ": " + what, detail);
    };
    const auto questionBegins = [&](const units::kit::QuestionAt&) {
      ++question;
      answer = 0;
      if (holdMinute) v.START_TIME = shared::wholeSeconds();
    };
    std::optional<WatchingAnswers> watching(std::in_place, [&](units::kit::AnswerMoment m, const units::kit::Answer& a) {
      if (m == units::kit::AnswerMoment::KeyAwaited) awaited = a.play.typedRight;
      if (m == units::kit::AnswerMoment::Try) {
        pending = true;
        if (++tries == 2 + int(wrong.size()) && !leaving) {
          fault("the right answer " + asked.right + " was not taken");
          leaving = true;
        }
      }
      if (m == units::kit::AnswerMoment::Asked) {
        // Every answer is looked at: one the run asked past without a try would go unread.
        if (fresh && !leaving) fault("the answer " + asked.right + " was asked past without a try");
        asked = {question, ++answer, ++asks, units::kit::rightTry(a), &a};
        fresh = true;
        tries = 0;
        wrong.clear();
        const int misses = playing.missesAt ? playing.missesAt(asks) : playing.misses;
        std::vector<std::string> candidates;
        if (misses > 0) {
          candidates = units::kit::wrongTries(a);
          if (playing.aboveFirst)
            std::stable_partition(candidates.begin(), candidates.end(), [&](const std::string& value) {
              return rt::val(value) > rt::val(asked.right);
            });
          if (playing.firstWrong)
            if (const std::string first = playing.firstWrong(asked.right, asked.answer); !first.empty() && first != asked.right) {
              std::erase(candidates, first);
              candidates.insert(candidates.begin(), first);
            }
        }
        if (misses > 0)
          for (const std::string& value : candidates) {
            if (int(wrong.size()) == misses) break;
            if (!a.read.keys || !a.read.keys(value).empty()) wrong.push_back(value);
          }
        if (playing.lastAnswer > 0 && asks > playing.lastAnswer) leaving = true;
      }
      if (playing.moments) playing.moments(m, asked);
    }, questionBegins);
    // What he types at the try in hand: a wrong try while the plan has one, else the right answer.
    const auto tryValue = [&] {
      return tries >= 1 && tries <= int(wrong.size()) ? wrong[size_t(tries - 1)] : asked.right;
    };
    int idle = 0, idleKeys = 0;
    // The question as its field waits for the first try, looked at once.
    const auto answerAsked = [&] {
      pending = false;
      idle = idleKeys = 0;
      if (fresh) {
        fresh = false;
        if (const std::string found = look ? look(asked, screen()) : ""; !found.empty()) fault(found);
      }
    };
    w.host.setResponder([&](platform::fake::FakeHost& host) {
      if (leaving) {
        // Whatever waits, the run ends: Esc, and a script run dry where Esc ends nothing.
        if (++idleKeys > 20) throw platform::fake::ScriptDry("the pupil leaves");
        host.type(kEscKey);
      } else if (!awaited.empty()) {
        host.type(awaited);
        awaited.clear();
      } else if (pending) {
        answerAsked();
        // The keys as the input stands at its try (an editor's arrows go from where its cursor is).
        const units::kit::Keys& keysOf = asked.kit->read.keys;
        std::string value = tryValue();
        std::string keys = keysOf ? keysOf(value) : value + kEnter;
        // A wrong try that the input as it stands now takes no keys for (a setting it cannot reach
        // from where the last try left it) gives way to the right answer.
        if (keys.empty() && value != asked.right) {
          value = asked.right;
          keys = keysOf ? keysOf(value) : value + kEnter;
        }
        asked.tried = value;
        asked.triedKeys = keys;
        if (keys.empty()) {
          fault("no keys type the try " + value);
          leaving = true;
        }
        host.type(keys);
      } else if (++idle % 50 == 0) {
        // A wait outside the answers (a key to go on), a few times at most without a try.
        if (++idleKeys > 20) {
          fault("the run waits for keys the pupil does not know");
          leaving = true;
        }
        host.type(kEnter);
      }
    });
    // An answer typed into the dialog: the right one, once its try is taken.
    w.host.setDialogResponder([&](const platform::fake::FakeHost::DialogCall&) {
      if (leaving || !pending) return std::string(kEscKey);
      answerAsked();
      asked.tried = asked.triedKeys = tryValue();
      return asked.tried;
    });
    const std::function<void(int)> sleptBefore = w.host.onSleep;
    if (playing.sitsThroughPauses)
      w.host.onSleep = [&](int ms) {
        if (sleptBefore) sleptBefore(ms);
        idle = 0;
      };
    w.host.setDryLimit(120);
    try {
      if (listed) {
        run();
      } else {
        runStart = shell::noteRunStart();
        unlisted(code).run();
      }
    } catch (const platform::fake::ScriptDry& e) {
      fault(e.what());
    }
    w.host.onSleep = sleptBefore;
    watching.reset();
    w.host.setDialogResponder(nullptr);
    standUp();
    if (exercise <= 32 && playing.misses == 0 && !playing.missesAt && playing.lastAnswer == 0 && (v.RESULT != "合" || !v.NEXT_ACTION.empty()))
      faults.add(where + ": every answer right, yet the run ends with RESULT " + v.RESULT + " NEXT_ACTION " +
                     v.NEXT_ACTION, detail);
    if (asks == 0) faults.add(where + ": no answer was asked", detail);
    return question;
  }

  // Exercise `exercise` of `code` in runs from seeds of its own until `questions` questions are
  // drawn (two runs at least): `look` at every answer asked. Returns the questions drawn.
  int drawExercise(const std::string& code, int exercise, int questions, const Look& look) {
    int drawn = 0;
    for (int run = 0; run < 2 || drawn < questions; ++run) {
      const int asked = drawRun(code, exercise, exercise * 1009 + run * 7 + 1, look);
      drawn += asked;
      if (asked == 0) break;
    }
    return drawn;
  }

  // Every exercise 1 to 32 of `code`, about `questions` questions each: `look` holds each question
  // to its rule, given the exercise; then no fault was found and every range reached its ends.
  void everyExercise(const std::string& code, int questions,
                     const std::function<std::string(int exercise, const Asked&, const platform::Canvas&)>& look) {
    everyExercise(code, [questions](int) { return questions; }, look);
  }
  // The same with a number of questions of its own for each exercise (a caption whose rare values
  // want more draws to be reached).
  void everyExercise(const std::string& code, const std::function<int(int exercise)>& questions,
                     const std::function<std::string(int exercise, const Asked&, const platform::Canvas&)>& look) {
    for (int exercise = 1; exercise <= 32; ++exercise)
      drawExercise(code, exercise, questions(exercise),
                   [&](const Asked& a, const platform::Canvas& c) { return look(exercise, a, c); });
    for (int caption = 1; caption <= 8; ++caption) reaches.expectSpansHeld(code, caption, faults);
    expectKept();
  }

  // The questions of one run, by the header's question number (a run without one: a question per
  // answer), each answer's rows kept as it was asked.
  std::vector<AskedQuestion> questionsOf(const std::string& code, int exercise, double seedValue) {
    std::vector<AskedQuestion> questions;
    drawRun(code, exercise, seedValue, [&](const Asked& a, const platform::Canvas& s) {
      const int header = headerQuestion(s);
      const int q = header > 0 ? header : a.index;
      if (questions.empty() || questions.back().number != q) questions.push_back({q, {}});
      questions.back().steps.push_back({a.right, rowsOf(s), measure ? measure(s) : std::vector<int>{}});
      return std::string();
    });
    return questions;
  }

  // Every level of every caption of `code` drawn `runs` times, each run held to its caption's rule
  // and, where `counts` is given (two characters an exercise), to the number of questions it asks;
  // then no fault was found and every range reached its ends.
  void holdCaptions(const std::string& code, const std::vector<CaptionRule>& captions, int runs,
                    const std::string& counts = "", double seedBase = 1) {
    holdCaptions(code, captions, std::vector<int>(captions.size(), runs), counts, seedBase);
  }
  // The same with runs of its own for each caption (a caption whose questions follow from its level
  // alone needs one).
  void holdCaptions(const std::string& code, const std::vector<CaptionRule>& captions, const std::vector<int>& runsOf,
                    const std::string& counts = "", double seedBase = 1) {
    for (size_t caption = 1; caption <= captions.size(); ++caption) {
      if (!captions[caption - 1]) continue;
      for (int level = 1; level <= 4; ++level) {
        const int exercise = int(caption - 1) * 4 + level;
        for (int run = 0; run < runsOf[caption - 1]; ++run) {
          const std::vector<AskedQuestion> questions = questionsOf(code, exercise, seedBase + 7919.0 * run + 101.0 * exercise);
          Checks c(faults, reaches);
          c.caption = code + " caption " + std::to_string(caption);
          c.unit = code;
          c.captionNumber = int(caption);
          c.where = code + " exercise " + std::to_string(exercise);
          // A blank field: the caption's count follows from its draws, and its rule holds it.
          if (!counts.empty() && countOf(counts, exercise) > 0)
            c.check(int(questions.size()) == countOf(counts, exercise), "asks " + std::to_string(questions.size()) + " questions");
          captions[caption - 1](c, level, questions);
        }
      }
      reaches.expectSpansHeld(code, int(caption), faults);
    }
    expectKept();
  }

  // No fault was found and every range noted reached its ends: else the test fails with each fault
  // once. What it told is cleared.
  void expectKept() {
    reaches.expectEnds(faults);
    reaches.expectSpanEnds(faults);
    EXPECT_TRUE(faults.empty()) << faults.text();
    faults.clear();
    reaches.clear();
  }

  // Whatever a test drew and did not hold yet is held at its end.
  void TearDown() override {
    expectKept();
    UnitTest::TearDown();
  }

  ~CaptionDraws() override {
    w.host.setDialogResponder(nullptr);
  }

private:
  // The entries of a unit the dispatch table has no row for (KASA2).
  static shell::UnitEntries unlisted(const std::string& code) {
    if (code != "KASA2") throw std::invalid_argument("no unit " + code);
    return {"KASA2", units::KASA2T, units::KASA2M, &units::KASA2_INFO};
  }
};

}  // namespace sora::test::draws
