#pragma once
// The questions a unit's real run asks, drawn many times over: a pupil who learns each answer from
// the answer loop (kit::watchAnswers) types it right at once, and a test is shown the screen and the
// answer as each answer is asked, so that it reads what was asked and holds it to the rule its
// caption teaches (a range, a row of keys, a grade of kanji, no repeats), written down as data of
// its own. The run is the unit's as the shell starts it; only the questions are played, no misses.
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/unit_harness.h"
#include "units/kit/answer_loop.h"
#include "units/registry.h"

namespace sora::test {

// What was asked at one answer of a run: the question number of the header (0 where none shows),
// the answer as the loop was given it, and the screen as it stood.
struct Asked {
  int question = 0;
  int index = 0;  // the answer's place in the run, from 1
  const units::kit::Answer& answer;
  const platform::Canvas& screen;
};
using AskedWatcher = std::function<void(const Asked&)>;

// One answer of a question as it was asked: what the pupil types for it (kit::rightTry) and the
// screen's rows as they stood.
struct AskedStep {
  std::string right;
  std::vector<std::string> rows;
  std::vector<int> measured;  // what the test's own measure read off the picture
  // The whole numbers the row shows from column `col` on, `cells` cells (all of it by default).
  std::vector<int> numbers(int row, int col = 0, int cells = 40) const {
    return numbersIn(rt::toHalfWidth(cellsOf(row, col, cells)));
  }
  std::string cellsOf(int row, int col, int cells) const;
  double value() const { return rt::val(right); }
};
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

// A question as the header numbers it, its answers in the order asked.
struct AskedQuestion {
  int number = 0;
  std::vector<AskedStep> steps;
};

// The faults found over many runs, each told once with how often it came, so that a rule broken at
// every question of every run reads as one line.
class RuleFaults {
public:
  void add(const std::string& fault) { ++faults_[fault]; }
  // Adds `fault` unless `holds`.
  void check(bool holds, const std::string& fault) {
    if (!holds) add(fault);
  }
  bool empty() const { return faults_.empty(); }
  std::string text() const {
    std::ostringstream out;
    for (const auto& [fault, times] : faults_) out << fault << (times > 1 ? " (" + std::to_string(times) + " times)" : "") << "\n";
    return out.str();
  }

private:
  std::map<std::string, int> faults_;
};

// The values a rule allows that the draws reached: a range is drawn at its edges too.
class ValuesSeen {
public:
  void note(const std::string& where, long long value) {
    seen_[where].insert(value);
    ++draws_[where];
  }
  // The edges `low` and `high` were reached at `where`, where the draws were enough to reach them:
  // at least four for each value of the range, so that an end of a range drawn evenly is missed by
  // fewer than two runs of draws in a hundred (a range cut short passes every single draw).
  void expectEdges(RuleFaults& faults, const std::string& where, long long low, long long high) const {
    const auto it = seen_.find(where);
    if (it == seen_.end()) {
      faults.add(where + ": never drawn");
      return;
    }
    if (draws_.at(where) < 4 * (high - low + 1)) return;
    if (!it->second.contains(low)) faults.add(where + ": " + std::to_string(low) + " never drawn");
    if (!it->second.contains(high)) faults.add(where + ": " + std::to_string(high) + " never drawn");
  }

private:
  std::map<std::string, std::set<long long>> seen_;
  std::map<std::string, long long> draws_;
};

// What a caption's rule is held to over the runs drawn: each check names the exercise and question
// where it fails; a range also notes the values drawn, so that both its ends are expected to come
// up over the runs (a range cut short passes every single draw).
class Checks {
public:
  Checks(RuleFaults& faults, ValuesSeen& seen, std::map<std::string, std::pair<long long, long long>>& ranges)
      : faults_(faults), seen_(seen), ranges_(ranges) {}
  std::string where;   // exercise and question, for the faults
  std::string caption;  // "KASA3 caption 2", for the ranges drawn over all its runs
  std::string unit;     // "KASA3", for the ranges drawn over all its captions

  void check(bool holds, const std::string& fault) { faults_.check(holds, where + ": " + fault); }
  // `value` lies from `low` to `high`; both ends are to come up over the caption's runs unless
  // `edgesDrawn` is false (a range some of whose values are rare).
  void range(const std::string& name, long long value, long long low, long long high, bool edgesDrawn = true) {
    check(value >= low && value <= high,
          name + " " + std::to_string(value) + " outside " + std::to_string(low) + ".." + std::to_string(high));
    // A name beginning with "*" is one range of the whole unit, its draws pooled over its captions.
    const std::string key = name.starts_with("*") ? unit + " " + name.substr(1) : caption + " " + name;
    seen_.note(key, value);
    if (edgesDrawn) ranges_[key] = {low, high};
  }
  // Within a run: no value comes twice.
  template <class T>
  void once(std::set<T>& drawn, const T& value, const std::string& name) {
    check(drawn.insert(value).second, name + " comes twice in the run");
  }

private:
  RuleFaults& faults_;
  ValuesSeen& seen_;
  std::map<std::string, std::pair<long long, long long>>& ranges_;
};

// A caption's rule over one run of one of its levels.
using CaptionRule = std::function<void(Checks&, int level, const std::vector<AskedQuestion>&)>;

// The questions a run of exercise n asks, field n of a count string of two characters an exercise.
inline int countOf(const std::string& counts, int exercise) {
  return int(rt::val(counts.substr(size_t(2 * (exercise - 1)), 2)));
}


class CaptionDraws : public UnitTest {
protected:
  // The entries of a unit: its row of the dispatch table, or its own (KASA2 has no row).
  static shell::UnitEntries entriesOf(const std::string& code) {
    if (const shell::UnitEntries* row = shell::findUnit(code)) return *row;
    if (code == "KASA2") return {"KASA2", units::KASA2T, units::KASA2M, &units::KASA2_INFO};
    ADD_FAILURE() << "no unit " << code;
    return {};
  }

  // The shell up to the run of exercise n by pupil 12 (the everyone pupil 77 draws some first
  // questions of his own), with the unit's own title entry.
  void prepare(const shell::UnitEntries& unit, int exercise) {
    prepareRun(std::string(unit.code), exercise);
    if (!shell::findUnit(unit.code)) unit.title();  // KASA2 has no row to dispatch its title
    if (unit.code.starts_with("M_")) v.RUN_MODE = "M_4d";  // as the shell starts a grid run
  }

  ~CaptionDraws() override {
    units::kit::watchAnswers(nullptr);
    w.host.setDialogResponder(nullptr);
  }

  // Exercise `exercise` of `code` run once from the random start `seedValue`, every answer right at
  // once; `asked` sees each answer as it is asked. Returns the answers asked. A run that does not
  // pass, or that waits for keys the pupil does not know, fails the test.
  int drawRun(const std::string& code, int exercise, double seedValue, const AskedWatcher& asked) {
    seed(seedValue);
    const shell::UnitEntries unit = entriesOf(code);
    prepare(unit, exercise);
    int asks = 0;
    bool pending = false;
    int idle = 0;
    std::string awaited;
    std::string right;
    units::kit::Keys keys;
    units::kit::watchAnswers([&](units::kit::AnswerMoment m, const units::kit::Answer& a) {
      switch (m) {
        case units::kit::AnswerMoment::Asked:
          ++asks;
          right = units::kit::rightTry(a);
          keys = a.read.keys;
          if (asked) asked({headerQuestion(screen()), asks, a, screen()});
          break;
        case units::kit::AnswerMoment::Try: pending = true; break;
        case units::kit::AnswerMoment::KeyAwaited: awaited = a.typedRight; break;
        default: break;
      }
    });
    w.host.setResponder([&](platform::fake::FakeHost& host) {
      if (!awaited.empty()) {
        host.type(awaited);
        awaited.clear();
      } else if (pending) {
        pending = false;
        idle = 0;
        const std::string typed = keys ? keys(right) : right + kEnter;
        host.type(typed.empty() ? kEscKey : typed);
      } else if (++idle > 300) {
        // A wait outside the answers (a key to go on).
        idle = 0;
        host.type(kEnter);
      }
    });
    w.host.setDialogResponder([&](const platform::fake::FakeHost::DialogCall&) {
      if (!pending) return std::string(kEscKey);
      pending = false;
      return right;
    });
    w.host.setDryLimit(120);
    const std::string where = code + " exercise " + std::to_string(exercise) + " seed " + std::to_string(seedValue);
    try {
      runStart = shell::noteRunStart();
      unit.run();
    } catch (const platform::fake::ScriptDry& e) {
      ADD_FAILURE() << where << ": " << e.what() << "\n" << screenText(screen());
    }
    units::kit::watchAnswers(nullptr);
    w.host.setDialogResponder(nullptr);
    standUp();
    if (exercise <= 32 && (v.RESULT != "合" || !v.NEXT_ACTION.empty()))
      ADD_FAILURE() << where << ": every answer right, yet the run ends with RESULT " << v.RESULT << " NEXT_ACTION "
                    << v.NEXT_ACTION << "\n" << screenText(screen());
    if (asks == 0) ADD_FAILURE() << where << ": no answer was asked";
    return asks;
  }

  // What a test measures of the picture as each answer is asked (a figure's size in pixels).
  std::function<std::vector<int>(const platform::Canvas&)> measure;

  // The questions of one run, by the header's question number (a run without one: a question per
  // answer).
  std::vector<AskedQuestion> questionsOf(const std::string& code, int exercise, double seedValue) {
    std::vector<AskedQuestion> questions;
    drawRun(code, exercise, seedValue, [&](const Asked& a) {
      const int q = a.question > 0 ? a.question : a.index;
      if (questions.empty() || questions.back().number != q) questions.push_back({q, {}});
      questions.back().steps.push_back(
          {units::kit::rightTry(a.answer), rowsOf(a.screen), measure ? measure(a.screen) : std::vector<int>{}});
    });
    return questions;
  }

  // Every level of every caption of `code` drawn `runs` times, each run held to its caption's rule
  // and, where `counts` is given (two characters an exercise), to the number of questions it asks.
  // Fails the test with every fault found, and with each range whose end never came up.
  void holdCaptions(const std::string& code, const std::vector<CaptionRule>& captions, int runs,
                    const std::string& counts = "", double seedBase = 1) {
    holdCaptions(code, captions, std::vector<int>(captions.size(), runs), counts, seedBase);
  }
  // The same with runs of its own for each caption (a caption whose questions follow from its level
  // alone needs one).
  void holdCaptions(const std::string& code, const std::vector<CaptionRule>& captions, const std::vector<int>& runsOf,
                    const std::string& counts = "", double seedBase = 1) {
    RuleFaults faults;
    ValuesSeen seen;
    std::map<std::string, std::pair<long long, long long>> ranges;
    for (size_t caption = 1; caption <= captions.size(); ++caption) {
      if (!captions[caption - 1]) continue;
      for (int level = 1; level <= 4; ++level) {
        const int exercise = int(caption - 1) * 4 + level;
        for (int run = 0; run < runsOf[caption - 1]; ++run) {
          const std::vector<AskedQuestion> questions = questionsOf(code, exercise, seedBase + 7919.0 * run + 101.0 * exercise);
          Checks c(faults, seen, ranges);
          c.caption = code + " caption " + std::to_string(caption);
          c.unit = code;
          c.where = code + " exercise " + std::to_string(exercise);
          // A blank field: the caption's count follows from its draws, and its rule holds it.
          if (!counts.empty() && countOf(counts, exercise) > 0)
            c.check(int(questions.size()) == countOf(counts, exercise), "asks " + std::to_string(questions.size()) + " questions");
          captions[caption - 1](c, level, questions);
        }
      }
    }
    for (const auto& [key, r] : ranges) seen.expectEdges(faults, key, r.first, r.second);
    EXPECT_TRUE(faults.empty()) << faults.text();
  }
};

inline std::string AskedStep::cellsOf(int row, int col, int cells) const {
  const std::vector<std::string> chars = rt::chars(rows.at(size_t(row)));
  std::string text;
  int at = 0;
  for (const std::string& ch : chars) {
    const int w = rt::width(ch);
    if (at >= col && at + w <= col + cells) text += ch;
    at += w;
  }
  return text;
}


}  // namespace sora::test
