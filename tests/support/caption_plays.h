#pragma once
// The plays of a caption that its rows of pauses, sounds and help (support/caption_rows.h) are held
// against, what they measure, and each row held to it, every fault in words. Each play is the
// caption's first level from seed 7 (support/caption_draws.h's drawRun, its pupil sitting through
// every pause: he presses no key while the program waits):
// - every answer right at once, to the run's end: every pause (the plain waits the fake back end
//   sees while one screen stands, FakeHost::onSleep; a wait at the moment a cue began is the cue's
//   own stretch), the sounds from each try to the next, and whether a text looked for shows;
// - the first answer missed twice, then the run broken off; and every answer missed once, to a
//   give-up or the eighth answer: the sounds from each wrong try to the next try, and what each try
//   drew (the cells whose character or colour changed from its first key to its mark);
// - and the plays more that a help row names (its `morePlays`): the misses of its script at each
//   of its answers, what each try drew.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>

#include "runtime/text.h"
#include "shared/timing.h"
#include "shared/vars.h"
#include "support/caption_draws.h"
#include "support/caption_rows.h"
#include "support/unit_harness.h"
#include "units/kit/answer_loop.h"
#include "units/unit_info.h"

namespace sora::test::rows {

// --- What a play measures.

// The captions of a unit: those of its exercise menu, or one (a grid, whose one run is exercise 1).
inline int captionsOf(const units::UnitInfo& info) {
  const int n = int(std::count_if(info.captions.begin(), info.captions.end(), [](std::string_view c) { return !c.empty(); }));
  return std::max(n, 1);
}

// A cue named by the stretch of its file that it plays (the test drive's files tell them apart by
// their lengths: support/unit_harness.h).
// A cue named by its file (whatever stretch of it plays: a count-out clicks 6 to 8 ms of the click).
inline std::string cueName(const platform::fake::FakeHost::SoundCall& s) {
  if (s.lengthMs == kChimeMs) return "chime";
  if (s.lengthMs == kClickMs) return "click";
  if (s.lengthMs == kBuzzerMs) return "buzzer";
  return "sound of " + std::to_string(s.lengthMs) + " ms";
}

// One pause measured, with the rows of the screen that stood.
struct PauseMeasured {
  double seconds = 0;
  std::vector<std::string> rows;
  bool shows(const std::string& text) const {
    return text.empty() || std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.find(text) != std::string::npos; });
  }
};

// The 14 rows of 40 cells: each cell's character (the second cell of a wide one none) and colour.
struct Cells {
  std::vector<std::string> chars;
  std::vector<int> colors;
  std::vector<bool> rest;  // the second cell of a wide character
};
inline Cells cellsOf(const platform::Canvas& s) {
  Cells cells;
  for (int row = 0; row < 14; ++row)
    for (int col = 0; col < 40; ++col) {
      const platform::Cell& c = s.cellAt(col, row);
      cells.chars.push_back(c.ch);
      cells.colors.push_back(c.color);
      cells.rest.push_back(c.continuation);
    }
  return cells;
}

// The rows of the cells as text, a blank for an empty cell (the second cell of a wide one none).
inline std::vector<std::string> rowsOf(const Cells& cells) {
  std::vector<std::string> rows(14);
  for (size_t i = 0; i < cells.chars.size(); ++i)
    if (!cells.rest[i]) rows[i / 40] += cells.chars[i].empty() ? std::string(" ") : cells.chars[i];
  return rows;
}

// A cell a try wrote: its character (the second cell of a wide one none) and colour.
struct CellDrawn {
  int col = 0, row = 0;
  std::string ch;
  int color = 0;
};

// The pixels a try drew in one colour outside the cells it wrote: how many, and their box.
struct PixelsDrawn {
  int color = 0;
  int count = 0;
  QRect box;
  std::vector<QPoint> points;
};

// One try and what it drew: the cells whose characters changed from its first key to its mark (or
// its right answer's cue), row by row, the changed cells of a row in order with a blank where
// unchanged ones lie between; where each of them stands and in what colour; the screen's cells
// after it; and the pixels it drew outside them, by colour. A give-up is a try of its own, number
// kGiveUp, from the last try's mark to the answer shown.
struct TryDrawn {
  static constexpr int kGiveUp = 99;
  int answer = 0;  // the answer's place within its question
  int tryNo = 0;   // 1 the first
  int missesBefore = 0;  // the misses its question counted as it was typed (MISS_COUNT)
  bool right = false;
  std::string typed;
  std::string keys;      // the keys he typed it with
  std::string expected;  // the answer's right one, as the pupil types it
  std::vector<std::string> drawnRows;
  std::vector<CellDrawn> cells;
  std::vector<PixelsDrawn> pictures;
  Cells after;  // the screen's cells once it was marked
  std::vector<bool> written;  // by cell (row x 40 + column): whether the try drew there, even as it stood
  bool toGiveUp = false;  // of the play that misses its first answer to its give-up
  int question = 0;       // the run's question it answers, 1 for the first
  std::string drawn() const {
    std::string all;
    for (const std::string& r : drawnRows) all += (all.empty() ? "" : " / ") + r;
    return all;
  }
};

// What the plays of a caption measured.
struct Measured {
  std::vector<PauseMeasured> pauses;           // every answer right at once
  std::vector<std::string> rightPhrases;       // of each try, every answer right at once
  std::vector<std::string> missedPhrases;      // of each wrong try
  std::vector<TryDrawn> tries;                 // of the play with misses
  std::set<std::string> shownOnScreens;        // of the texts looked for, those a screen showed
};

// What was written from `before` to `after`, row by row (rows with nothing written left out): the
// characters of the cells that changed (in character or colour: a mark drawn again over the last
// try's in the next try's colour is drawn), with a blank where other cells lie between.
inline std::vector<std::string> changedRows(const Cells& before, const Cells& after) {
  std::vector<std::string> rows;
  for (int row = 0; row < 14; ++row) {
    std::string text;
    bool gap = false;
    for (int col = 0; col < 40; ++col) {
      const size_t i = size_t(row * 40 + col);
      if (after.rest[i]) continue;
      const std::string& now = after.chars[i];
      const bool changed = now != before.chars[i] || after.colors[i] != before.colors[i];
      if (!changed || now.empty() || now == " ") {
        gap = !text.empty();
        continue;
      }
      if (gap) text += ' ';
      gap = false;
      text += now;
    }
    if (!text.empty()) rows.push_back(text);
  }
  return rows;
}

// The phrase of the sounds heard: each by its name, "-" for none.
inline std::string phraseOf(const std::vector<std::string>& names) {
  if (names.empty()) return "-";
  std::string phrase;
  for (const std::string& n : names) phrase += (phrase.empty() ? "" : " ") + n;
  return phrase;
}

// Whether a row's phrase stands for a measured one: word by word, a word with "+" standing for one
// or more of it.
inline bool phraseMatches(const std::string& row, const std::string& heard) {
  std::istringstream r(row), h(heard);
  std::vector<std::string> want, got;
  for (std::string w; r >> w;) want.push_back(w);
  for (std::string w; h >> w;) got.push_back(w);
  size_t g = 0;
  for (const std::string& w : want) {
    const bool many = w.size() > 1 && w.back() == '+';
    const std::string name = many ? w.substr(0, w.size() - 1) : w;
    if (g >= got.size() || got[g] != name) return false;
    ++g;
    while (many && g < got.size() && got[g] == name) ++g;
  }
  return g == got.size();
}

// The alternatives of a row's help text, "|" between them: one of them is drawn.
inline std::vector<std::string> alternativesOf(const std::string& text) {
  std::vector<std::string> all;
  size_t from = 0;
  for (size_t at; (at = text.find('|', from)) != std::string::npos; from = at + 1) all.push_back(text.substr(from, at - from));
  all.push_back(text.substr(from));
  return all;
}

// The alternatives of a row's help text that stand for a try whose right answer is `expected`: an
// alternative "{right=K}text" stands as "text" where the right answer is K, and for no other try; the
// others for every try. `keyed`: whether the text had any of the first kind.
inline std::vector<std::string> alternativesFor(const std::string& text, const std::string& expected, bool* keyed) {
  static const std::string kRight = "{right=";
  std::vector<std::string> standing;
  *keyed = false;
  for (const std::string& alternative : alternativesOf(text)) {
    const size_t close = alternative.find('}');
    if (!alternative.starts_with(kRight) || close == std::string::npos) {
      standing.push_back(alternative);
      continue;
    }
    *keyed = true;
    if (alternative.substr(kRight.size(), close - kRight.size()) == expected) standing.push_back(alternative.substr(close + 1));
  }
  return standing;
}

// A row's help text with the try's value put in.
inline std::string expandHelp(const std::string& text, const std::string& typed, const std::string& right = "") {
  const long long n = std::llround(rt::val(typed));
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (text[i] != '{') {
      out += text[i++];
      continue;
    }
    const size_t end = text.find('}', i);
    if (end == std::string::npos) {
      out += text.substr(i);
      break;
    }
    std::string inner = text.substr(i + 1, end - i - 1);
    // ":digit" counts by the typed text's last character, a digit, 0 where it is none (a mark for
    // each unit of the digit that a sign is typed with: "-3").
    long long count = n;
    if (inner.size() > 6 && inner.ends_with(":digit")) {
      inner.resize(inner.size() - 6);
      count = !typed.empty() && typed.back() >= '0' && typed.back() <= '9' ? typed.back() - '0' : 0;
    }
    if (inner == "typed") {
      out += typed;
    } else if (inner == "right") {
      out += right;
    } else if (inner == "1..typed" || inner == "１..typed") {
      for (long long k = 1; k <= n; ++k) {
        const std::string number = std::to_string(k);
        out += (k > 1 ? " " : "") + (inner == "1..typed" ? number : rt::toFullWidth(number));
      }
    } else if (inner == "123..typed") {
      for (long long k = 1; k <= n; ++k) out += std::to_string(k);
    } else if (inner.size() > 1 && inner.back() == '*') {
      for (long long k = 0; k < count; ++k) out += (k > 0 ? " " : "") + inner.substr(0, inner.size() - 1);
    } else {
      for (long long k = 0; k < count; ++k) out += inner;
    }
    i = end + 1;
  }
  return out;
}

// --- The plays.

class CaptionPlays : public draws::CaptionDraws {
protected:
  // The caption's first level played every answer right at once, then with misses (playMissed);
  // `screenTexts` are looked for on every screen of the first play; `wrongTry` (where given) is typed
  // first at every answer missed.
  Measured measure(const std::string& code, int caption, const std::vector<std::string>& screenTexts,
                   WrongTry wrongTry = nullptr) {
    Measured m;
    const int exercise = exerciseOf(caption, 1);
    playRight(code, exercise, screenTexts, m);
    playMissed(code, exercise, wrongTry, m);
    if (const HelpRow* row = rowOf(&SubjectRows::help, code, caption))
      for (const KeyScript& script : row->morePlays) playScript(code, exercise, script, m);
    return m;
  }

  std::string playFaults() {
    std::string text = faults.text();
    faults.clear();
    return text;
  }

private:
  static constexpr double kSeed = 7;
  static constexpr int kMissedAnswers = 8;
  static constexpr int kMissedToGiveUp = 8;

  // The sound log's counts as a try began.
  struct Mark {
    size_t sounds = 0, beeps = 0;
    bool wrong = false;  // the try was wrong
  };

  // The phrases between the marks, and from the last to the end of the log.
  std::vector<std::string> phrasesBetween(const std::vector<Mark>& marks, std::vector<bool>* wrong) {
    std::vector<std::string> phrases;
    for (size_t i = 0; i < marks.size(); ++i) {
      const size_t soundsEnd = i + 1 < marks.size() ? marks[i + 1].sounds : w.host.sounds.size();
      const size_t beepsEnd = i + 1 < marks.size() ? marks[i + 1].beeps : w.host.beepMoments.size();
      struct One {
        double at;
        std::string name;
      };
      std::vector<One> heard;
      for (size_t b = marks[i].beeps; b < beepsEnd; ++b) heard.push_back({w.host.beepMoments[b].at, "beep"});
      for (size_t s = marks[i].sounds; s < soundsEnd; ++s) heard.push_back({w.host.sounds[s].began.at, cueName(w.host.sounds[s])});
      std::stable_sort(heard.begin(), heard.end(), [](const One& a, const One& b) { return a.at < b.at; });
      std::vector<std::string> names;
      for (const One& o : heard) names.push_back(o.name);
      phrases.push_back(phraseOf(names));
      if (wrong) wrong->push_back(marks[i].wrong);
    }
    return phrases;
  }

  // Whether the canvas shows the picture kept of it: the kept one is a shallow copy, which the
  // canvas's next drawing leaves as it stood, so that a changed screen is told at its first changed
  // byte (a bar moved a column at a time is thousands of screens).
  static bool samePicture(const platform::Canvas& s, const QImage& kept) {
    const QImage& image = s.image();
    return image.constBits() == kept.constBits() ||
           (image.sizeInBytes() == kept.sizeInBytes() &&
            std::memcmp(image.constBits(), kept.constBits(), size_t(image.sizeInBytes())) == 0);
  }

  void playRight(const std::string& code, int exercise, const std::vector<std::string>& screenTexts, Measured& m) {
    // The pause in hand: its waits so far, and the screen it began on.
    bool open = false;
    int ms = 0;
    uint64_t version = 0;
    QImage picture;  // the screen that stands
    size_t soundsStretched = w.host.sounds.size();
    PauseMeasured pause;
    const auto close = [&] {
      if (open && ms > 0) {
        pause.seconds = ms / 1000.0;
        m.pauses.push_back(pause);
      }
      open = false;
      ms = 0;
    };
    w.host.onSleep = [&](int sleptMs) {
      // A cue waits its stretch at the moment it began: its sound, not a pause.
      if (w.host.sounds.size() > soundsStretched && w.host.sounds.back().began.at == w.host.elapsed()) {
        soundsStretched = w.host.sounds.size();
        return;
      }
      if (!open) {
        open = true;
        version = screen().version();
        picture = screen().image();
        pause.rows.clear();
        for (int row = 0; row < 15; ++row) pause.rows.push_back(screen().rowText(row));
      }
      ms += sleptMs;
    };
    const auto shownBefore = w.host.onPresent;
    std::vector<std::string> lookedFor = screenTexts;
    w.host.onPresent = [&](const platform::Canvas& s) {
      if (shownBefore) shownBefore(s);
      // A screen drawn again as it stood is no new screen.
      if (open && s.version() != version) {
        if (!samePicture(s, picture)) close();
        version = s.version();
      }
      for (auto it = lookedFor.begin(); it != lookedFor.end();) {
        bool found = false;
        for (int row = 0; row < 15 && !found; ++row) found = s.rowText(row).find(*it) != std::string::npos;
        if (found) {
          m.shownOnScreens.insert(*it);
          it = lookedFor.erase(it);
        } else {
          ++it;
        }
      }
    };
    // What sounds before the first try (a picture shown with its clicks) is a phrase of its own.
    std::vector<Mark> marks{{w.host.sounds.size(), w.host.beepMoments.size()}};
    draws::Playing playing{.sitsThroughPauses = true};
    playing.moments = [&](units::kit::AnswerMoment moment, const draws::Asked&) {
      close();
      if (moment == units::kit::AnswerMoment::Try) marks.push_back({w.host.sounds.size(), w.host.beepMoments.size()});
    };
    drawRun(code, exercise, kSeed, nullptr, false, playing);
    close();
    w.host.onSleep = nullptr;
    w.host.onPresent = shownBefore;
    m.rightPhrases = phrasesBetween(marks, nullptr);
    // A run that sounds nothing before its first try has no phrase there.
    if (!m.rightPhrases.empty() && m.rightPhrases.front() == "-") m.rightPhrases.erase(m.rightPhrases.begin());
  }

  // Three plays with misses: the first answer missed twice (what its second try draws), the run then
  // broken off; every answer missed once (what the first try of every step draws, in a question
  // whose misses count together too), broken off after the eighth or ended by a give-up; and the
  // first answer missed to its give-up, its tries above the right answer first where it has them
  // (what its third try and the give-up draw; a larger try draws more of a help that counts it).
  void playMissed(const std::string& code, int exercise, WrongTry wrongTry, Measured& m) {
    std::function<std::string(const std::string&, int)> first;
    if (wrongTry) first = [wrongTry](const std::string& right, int answer) { return wrongTry(right, answer); };
    draws::Playing twice{.misses = 2, .firstWrong = first, .lastAnswer = 1, .sitsThroughPauses = true};
    playWithMisses(code, exercise, twice, m);
    draws::Playing once{.misses = 1, .firstWrong = first, .lastAnswer = kMissedAnswers, .sitsThroughPauses = true};
    playWithMisses(code, exercise, once, m);
    // Its sounds are the give-up's too, which no row of sounds tells.
    draws::Playing givenUp{.misses = kMissedToGiveUp, .firstWrong = first, .aboveFirst = true, .lastAnswer = 1,
                           .sitsThroughPauses = true};
    playWithMisses(code, exercise, givenUp, m, false);
  }

  // A row's play more: the misses of its script at each of its answers (its sounds no row's).
  void playScript(const std::string& code, int exercise, const KeyScript& script, Measured& m) {
    int index = 0;  // the run's answer in hand: the misses are asked for once at each, in turn
    draws::Playing scripted{.missesAt = [&](int n) {
                              index = n;
                              return n <= int(script.misses.size()) ? script.misses[size_t(n - 1)] : 0;
                            },
                            .lastAnswer = int(script.misses.size()),
                            .sitsThroughPauses = true};
    if (script.wrongAt) scripted.firstWrong = [&](const std::string& right, int) { return script.wrongAt(right, index); };
    playWithMisses(code, exercise, scripted, m, false);
  }

  void playWithMisses(const std::string& code, int exercise, draws::Playing playing, Measured& m, bool heardToo = true) {
    std::vector<Mark> marks;
    Cells before;
    TryDrawn current;
    bool trying = false;
    const draws::Asked* inHand = nullptr;
    platform::Canvas& s = screen();
    s.recordDrawing();
    // What the timer display draws meanwhile is the clock's, no try's.
    std::vector<QRect> clock;
    shared::watchTimerDisplay([&](int x1, int y1, int x2, int y2) { clock.push_back(QRect(QPoint(x1, y1), QPoint(x2, y2))); });
    const auto clockDrew = [&](int x, int y) {
      return std::any_of(clock.begin(), clock.end(), [&](const QRect& r) { return r.contains(x, y); });
    };
    // What the try in hand drew: its cells, and its pixels by colour outside every cell that holds a
    // character after it (the text's own glyphs).
    const auto takeDrawn = [&](TryDrawn& t) {
      t.after = cellsOf(s);
      const Cells& after = t.after;
      t.drawnRows = changedRows(before, after);
      for (int row = 0; row < 14; ++row) {
        for (int col = 0; col < 40; ++col) {
          const size_t i = size_t(row * 40 + col);
          if (after.rest[i] || (after.chars[i] == before.chars[i] && after.colors[i] == before.colors[i])) continue;
          if (after.chars[i].empty() || after.chars[i] == " ") continue;
          if (clockDrew(16 * col + 8, 33 * row + 16)) continue;
          t.cells.push_back({col, row, after.chars[i], after.colors[i]});
        }
      }
      const uint32_t period = s.drawingPeriod();
      const QRect area = s.periodArea().intersected(QRect(0, 0, 640, 480));
      std::map<int, PixelsDrawn> byColor;
      t.written.assign(14 * 40, false);
      for (int y = area.top(); y <= area.bottom() && !area.isNull(); ++y) {
        if (s.rowDrawnIn(y) != period) continue;
        const uint32_t* drawnAt = s.drawnRow(y);
        const int row = y / 33;
        for (int x = area.left(); x <= area.right(); ++x) {
          if (drawnAt[x] != period) continue;
          const int col = x / 16;
          if (row < 14 && col < 40) {
            t.written[size_t(row * 40 + col)] = true;
            const std::string& ch = after.chars[size_t(row * 40 + col)];
            const bool rest = after.rest[size_t(row * 40 + col)];
            if (rest || (!ch.empty() && ch != " ")) continue;
          }
          const int color = s.point(x, y);
          if (color <= 0 || clockDrew(x, y)) continue;
          PixelsDrawn& p = byColor[color];
          p.color = color;
          ++p.count;
          p.box |= QRect(x, y, 1, 1);
          p.points.push_back(QPoint(x, y));
        }
      }
      for (const auto& [color, p] : byColor) t.pictures.push_back(p);
    };
    const auto begin = [&] {
      before = cellsOf(s);
      s.newDrawingPeriod();
      clock.clear();
    };
    const auto finish = [&](bool right) {
      if (!trying) return;
      trying = false;
      current.right = right;
      current.typed = inHand->tried;
      current.keys = inHand->triedKeys;
      current.expected = inHand->right;
      takeDrawn(current);
      current.toGiveUp = !heardToo;
      m.tries.push_back(current);
      if (!marks.empty()) marks.back().wrong = !right;
      // A give-up is drawn from here.
      if (!right) begin();
    };
    int tries = 0;
    playing.moments = [&](units::kit::AnswerMoment moment, const draws::Asked& asked) {
      using units::kit::AnswerMoment;
      inHand = &asked;
      switch (moment) {
        case AnswerMoment::Asked: tries = 0; break;
        case AnswerMoment::Try:
          marks.push_back({w.host.sounds.size(), w.host.beepMoments.size()});
          begin();
          current = {asked.answer, ++tries, int(std::lround(shared::vars().MISS_COUNT)), false, "", "", asked.right};
          current.question = asked.question;
          trying = true;
          break;
        case AnswerMoment::Missed: finish(false); break;
        case AnswerMoment::Right: finish(true); break;
        case AnswerMoment::GivenUp:
          if (trying) {
            finish(false);
          } else {
            TryDrawn givenUp{asked.answer, TryDrawn::kGiveUp, 0, false, asked.tried, asked.triedKeys, asked.right};
            givenUp.question = asked.question;
            takeDrawn(givenUp);
            givenUp.toGiveUp = !heardToo;
            m.tries.push_back(givenUp);
          }
          break;
        default: break;
      }
    };
    drawRun(code, exercise, kSeed, nullptr, false, playing);
    shared::watchTimerDisplay(nullptr);
    if (!heardToo) return;
    std::vector<bool> wrong;
    const std::vector<std::string> phrases = phrasesBetween(marks, &wrong);
    for (size_t i = 0; i < phrases.size(); ++i)
      if (wrong[i]) m.missedPhrases.push_back(phrases[i]);
  }
};

// --- Rows held against what was measured: each fault in words.

inline std::string secondsText(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", s);
  return text;
}

inline std::vector<std::string> waitsFaults(const WaitsRow& row, const Measured& m) {
  std::vector<std::string> faults;
  std::vector<bool> met(row.pauses.size(), false);
  std::set<long> told;  // the lengths of the pauses told unlisted, each once
  for (const PauseMeasured& p : m.pauses) {
    bool matched = false;
    for (size_t i = 0; i < row.pauses.size(); ++i)
      if (std::abs(row.pauses[i].seconds - p.seconds) < 0.0015 && p.shows(row.pauses[i].shows)) {
        met[i] = true;
        matched = true;
      }
    if (!matched && told.insert(std::lround(p.seconds * 1000)).second) {
      std::string shown;
      for (const std::string& r : p.rows)
        if (r.find_first_not_of(' ') != std::string::npos) shown += "\n      |" + r;
      faults.push_back("a pause of " + secondsText(p.seconds) + " that the row does not list, on the screen:" + shown);
    }
  }
  for (size_t i = 0; i < row.pauses.size(); ++i)
    if (!met[i])
      faults.push_back("the row's pause of " + secondsText(row.pauses[i].seconds) +
                       (row.pauses[i].shows.empty() ? "" : " showing \"" + row.pauses[i].shows + "\"") + " was never made");
  return faults;
}

// A phrase as a fault tells it: a run of one sound as its name and how many ("click x36").
inline std::string phraseTold(const std::string& phrase) {
  std::istringstream in(phrase);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  std::string told;
  for (size_t i = 0; i < words.size();) {
    size_t j = i;
    while (j < words.size() && words[j] == words[i]) ++j;
    told += (told.empty() ? "" : " ") + words[i] + (j - i > 2 ? " x" + std::to_string(j - i) : j - i == 2 ? " " + words[i] : "");
    i = j;
  }
  return told;
}

inline std::vector<std::string> phrasesFaults(const char* play, const std::vector<std::string>& rowPhrases,
                                              const std::vector<std::string>& heard) {
  std::vector<std::string> faults;
  std::vector<bool> met(rowPhrases.size(), false);
  std::set<std::string> told;
  for (const std::string& h : heard) {
    bool matched = false;
    for (size_t i = 0; i < rowPhrases.size(); ++i)
      if (phraseMatches(rowPhrases[i], h)) met[i] = matched = true;
    if (!matched && told.insert(h).second)
      faults.push_back(std::string(play) + ": \"" + phraseTold(h) + "\" heard from a try to the next, which the row does not list");
  }
  for (size_t i = 0; i < rowPhrases.size(); ++i)
    if (!met[i]) faults.push_back(std::string(play) + ": the row's \"" + rowPhrases[i] + "\" never heard");
  return faults;
}

inline std::vector<std::string> soundsFaults(const SoundsRow& row, const Measured& m) {
  std::vector<std::string> faults = phrasesFaults("every answer right at once", row.right, m.rightPhrases);
  for (std::string& f : phrasesFaults("at the wrong tries", row.missed, m.missedPhrases)) faults.push_back(std::move(f));
  return faults;
}

// Whether a help of `at` is held at a try held as `tryNo` (the give-up kGiveUp; a try beyond the
// third as the third).
inline bool heldAt(At at, int tryNo) {
  switch (at) {
    case At::FirstTry: return tryNo == 1;
    case At::SecondTry: return tryNo == 2;
    case At::ThirdTry: return tryNo == 3;
    case At::EveryTry: return tryNo >= 1 && tryNo <= 3;
    case At::GivenUp: return tryNo == TryDrawn::kGiveUp;
    default: return false;
  }
}
// A try is held as the first, the second or the third by the misses its question counted as it was
// typed (MISS_COUNT 0, 1, 2 or more), as a unit's rules tell a try; a give-up as kGiveUp.
inline int tryHeldAs(const TryDrawn& t) { return t.tryNo == TryDrawn::kGiveUp ? t.tryNo : std::min(t.missesBefore + 1, 3); }
inline std::string tryName(int tryNo) {
  return tryNo == TryDrawn::kGiveUp ? std::string("the give-up") : "wrong try " + std::to_string(tryNo);
}
inline std::string atName(At at) {
  switch (at) {
    case At::FirstTry: return "the first try";
    case At::SecondTry: return "the second try";
    case At::ThirdTry: return "the third try";
    case At::EveryTry: return "every try";
    case At::GivenUp: return "the give-up";
    default: return "a screen";
  }
}
inline std::string tryTold(const TryDrawn& t) {
  return tryName(tryHeldAs(t)) + " of " + t.typed + " (answer " + std::to_string(t.answer) + ", right " + t.expected + ")";
}
inline std::string cellText(int col, int row) { return "(" + std::to_string(col) + "," + std::to_string(row) + ")"; }
inline std::string boxText(const QRect& b) {
  return "(" + std::to_string(b.left()) + "," + std::to_string(b.top()) + ")-(" + std::to_string(b.right()) + "," +
         std::to_string(b.bottom()) + ")";
}
// The colour a help of the row stands in at a try (kTryColor: the colour that try is typed in;
// kByTry: the help's own colour of that try).
inline int colorAt(const HelpRow& row, int color, int tryNo, const Help* help = nullptr) {
  const std::vector<int>& byTry = color == kByTry && help ? help->byTry : row.typedIn;
  if ((color != kTryColor && color != kByTry) || byTry.empty()) return color;
  return byTry[size_t(std::clamp(tryNo, 1, int(byTry.size())) - 1)];
}

// The cells `text` takes from (col, row) on, as it reads there after the try: whether it reads so, and
// whether every character of it stands in `color`.
struct Reading {
  bool reads = false;
  bool inColor = false;
  int cells = 0;
};
inline Reading readAt(const Cells& cells, int col, int row, const std::string& text, int color) {
  Reading r;
  bool colored = true;
  int c = col;
  for (const std::string& ch : rt::chars(text)) {
    const int w = rt::width(ch);
    if (c < 0 || c + w > 40 || row < 0 || row >= 14) return r;
    const size_t i = size_t(row * 40 + c);
    if (cells.rest[i]) return r;
    const std::string& there = cells.chars[i].empty() ? std::string(" ") : cells.chars[i];
    if (there != ch) return r;
    if (ch != " " && cells.colors[i] != color) colored = false;
    c += w;
  }
  r.reads = true;
  r.inColor = colored;
  r.cells = c - col;
  return r;
}

// A run of cells a try wrote next to one another in a row.
struct Run {
  int row = 0, col = 0, end = 0;  // its cells col..end - 1
  std::string text;
  std::vector<int> colors;
};
inline std::vector<Run> runsOf(const std::vector<CellDrawn>& cells) {
  std::vector<Run> runs;
  for (const CellDrawn& c : cells) {
    const int w = rt::width(c.ch);
    if (runs.empty() || runs.back().row != c.row || runs.back().end != c.col) runs.push_back({c.row, c.col, c.col, "", {}});
    runs.back().end = c.col + w;
    runs.back().text += c.ch;
    runs.back().colors.push_back(c.color);
  }
  return runs;
}

// Whether a run is made of the characters of `typed` (and the keys it was typed with), half or full
// width: the try's echo, or the answer a give-up shows in its place.
inline bool madeOf(const std::string& run, const std::string& typed) {
  std::set<std::string> allowed;
  for (const std::string& ch : rt::chars(typed)) {
    if (static_cast<unsigned char>(ch[0]) < 0x20) continue;
    allowed.insert(ch);
    allowed.insert(rt::toFullWidth(ch));
  }
  for (const std::string& ch : rt::chars(run))
    if (!allowed.contains(ch)) return false;
  return !run.empty();
}

// The kit's words in the message area (its size words, "もういちど", a give-up's "答は" and " まちがい ")
// and the answer a give-up shows there.
inline bool kitWords(const Run& run, const std::string& answer) {
  if (run.row != 0 || run.col < 24) return false;
  std::string left = run.text;
  // A hint written over another keeps the cells where both have one character in one colour ("い" of
  // "小さい" under "もういちど"): the rest of it is two pieces.
  for (const char* word : {"大きい", "小さい", "大き", "小さ", "もういちど", "まちがい", "答は", "もう", "ちど"})
    for (size_t at; (at = left.find(word)) != std::string::npos;) left.erase(at, std::strlen(word));
  return left.empty() || madeOf(left, answer);
}

inline std::vector<std::string> helpFaults(const HelpRow& row, const Measured& m) {
  std::vector<std::string> faults;
  // The cells of each try that a row's text covers, and the colours its pictures name (kAnyColor:
  // every colour within a box), by the try's place in m.tries.
  std::vector<std::set<std::pair<int, int>>> covered(m.tries.size());
  std::vector<std::vector<std::pair<int, QRect>>> pictured(m.tries.size());
  std::set<std::string> toldOnce;
  const auto tell = [&](const std::string& key, const std::string& fault) {
    if (toldOnce.insert(key).second) faults.push_back(fault);
  };
  for (const Help& h : row.help) {
    if (h.at == At::Screen) {
      if (!m.shownOnScreens.contains(h.text)) faults.push_back("\"" + h.text + "\" never shown");
      continue;
    }
    const std::string what = h.picture() ? "a picture in colour " + std::to_string(h.color) : "\"" + h.text + "\"";
    if (h.color == -1 || (h.picture() ? h.box.empty() : h.cell.row < 0)) {
      faults.push_back("the row's " + what + " at " + atName(h.at) + " names no " + (h.picture() ? "box" : "cell") +
                       " and colour");
      continue;
    }
    int seen = 0;
    for (size_t i = 0; i < m.tries.size(); ++i) {
      const TryDrawn& t = m.tries[i];
      if (t.right || !heldAt(h.at, tryHeldAs(t)) || (h.step > 0 && t.answer != h.step)) continue;
      if (h.afterMissesOnly >= 0 && (t.tryNo == TryDrawn::kGiveUp || t.missesBefore != h.afterMissesOnly)) continue;
      if (const double typed = rt::val(t.typed); typed < h.from || typed > h.to) continue;
      if (const double right = rt::val(t.expected); right < h.rightFrom || right > h.rightTo) continue;
      ++seen;
      const int color = colorAt(row, h.color, tryHeldAs(t), &h);
      const int at = h.cell.belowQuestion ? h.cell.row + t.question : h.cell.row;
      if (h.picture()) {
        const QRect box(QPoint(h.box.x1, h.box.y1), QPoint(h.box.x2, h.box.y2));
        pictured[i].push_back({color, box});
        bool within = false;
        for (const PixelsDrawn& p : t.pictures)
          if ((color == kAnyColor || p.color == color) && p.box.intersects(box))
            within = within || std::any_of(p.points.begin(), p.points.end(), [&](const QPoint& q) { return box.contains(q); });
        if (!within && !h.optional)
          tell("picture " + std::to_string(tryHeldAs(t)) + " " + std::to_string(color) + " " + boxText(box),
               tryTold(t) + " drew no picture in colour " + std::to_string(color) + " within " + boxText(box));
        if (within && h.extent) {
          // Its outline at the place and of the size the question and the try give, not merely within
          // the room it may take.
          const HelpBox e = h.extent(rowsOf(t.after), t.typed, t.expected);
          const QRect want = QRect(QPoint(e.x1, e.y1), QPoint(e.x2, e.y2)).normalized().intersected(box);
          QRect got;
          for (const PixelsDrawn& p : t.pictures)
            if (color == kAnyColor || p.color == color)
              for (const QPoint& q : p.points)
                if (box.contains(q)) got |= QRect(q, q);
          if (got != want)
            tell("extent " + std::to_string(i) + " " + std::to_string(color) + " " + boxText(box),
                 tryTold(t) + " drew its picture in colour " + std::to_string(color) + " over " + boxText(got) +
                     ", not " + boxText(want));
        }
        continue;
      }
      if (h.span > 0) {
        // The span's cells read as the pattern, every character of them that the try drew in one of
        // the colours, and some of them drawn by the try (a try that leaves what earlier tries drew
        // there draws no help of its own).
        std::string read;
        bool colored = true, drew = false;
        for (int c = h.cell.col; c < h.cell.col + h.span && c < 40; ++c) {
          const size_t k = size_t(at * 40 + c);
          covered[i].insert({at, c});
          if (t.after.rest[k]) continue;
          const std::string& ch = t.after.chars[k].empty() ? std::string(" ") : t.after.chars[k];
          read += ch;
          if (ch == " " || !t.written[k]) continue;
          drew = true;
          if (std::none_of(h.colors.begin(), h.colors.end(), [&](int c) {
                return colorAt(row, c, tryHeldAs(t), &h) == t.after.colors[k];
              }))
            colored = false;
        }
        const bool none = read.find_first_not_of(' ') == std::string::npos;
        if (h.optional && !drew) continue;  // held wherever the try drew in it
        if (!std::regex_match(read, std::regex(h.text)) || !colored || (!drew && !none))
          tell("span " + std::to_string(tryHeldAs(t)) + " " + h.text,
               tryTold(t) + " leaves \"" + read + "\" at " + cellText(h.cell.col, at) + ", not " + h.text +
                   (colored ? "" : " in its colours") + (drew || none ? "" : ", none of it its own"));
        continue;
      }
      bool keyed = false;
      const std::vector<std::string> standing =
          h.computed ? std::vector<std::string>{h.computed(rowsOf(t.after), t.typed, t.expected)} : alternativesFor(h.text, t.expected, &keyed);
      if (keyed && standing.empty()) {
        if (h.namedKeysOnly) {
          --seen;
          continue;
        }
        faults.push_back(tryTold(t) + ": the row's \"" + h.text + "\" has no text for its right answer " + t.expected);
        continue;
      }
      std::string want;
      bool found = false, anyReads = false, leftOver = false;
      for (const std::string& alternative : standing) {
        const std::string expanded = h.computed ? alternative : expandHelp(alternative, t.typed, t.expected);
        want += (want.empty() ? "" : "\" or \"") + expanded;
        if (expanded.empty()) {
          found = true;  // a help of no characters at this try (no marks for a try of 0)
          break;
        }
        const bool anyColumn = h.cell.col == kFollowsQuestion;
        for (int col = anyColumn ? 0 : h.cell.col; col <= (anyColumn ? 39 : h.cell.col) && !found; ++col) {
          const Reading r = readAt(t.after, col, at, expanded, color);
          if (!r.reads) continue;
          anyReads = true;
          if (!r.inColor) continue;
          // Drawn by the try, not left there by an earlier one.
          bool own = false;
          for (int c = col; c < col + r.cells; ++c) own = own || t.written[size_t(at * 40 + c)];
          if (!own) {
            leftOver = true;
            continue;
          }
          found = true;
          for (int c = col; c < col + r.cells; ++c) covered[i].insert({at, c});
        }
        if (found) break;
      }
      if (!found && !h.optional)
        tell("text " + std::to_string(tryHeldAs(t)) + " " + h.text,
             tryTold(t) + " leaves \"" + want + "\" " +
                 (leftOver ? "as an earlier try left it, not drawn again, at "
                  : anyReads ? "in another colour than " + std::to_string(color) + " at "
                             : "not standing at ") +
                 (h.cell.col == kFollowsQuestion ? "row " + std::to_string(at) : cellText(h.cell.col, at)) +
                 "; it drew \"" + t.drawn() + "\"");
    }
    if (seen == 0 && !h.optional && !h.namedKeysOnly) faults.push_back("no " + atName(h.at) + (h.step > 0 ? " at step " + std::to_string(h.step) : "") + " to draw " + what);
  }
  // What every try drew: its echo in the colour of its try, and nothing that no help of its try names
  // (told once for each try and row or colour, with the first try that drew it).
  for (size_t i = 0; i < m.tries.size(); ++i) {
    const TryDrawn& t = m.tries[i];
    const bool givenUp = t.tryNo == TryDrawn::kGiveUp;
    std::map<int, std::vector<const Run*>> unnamed;  // by row
    const std::vector<Run> runs = runsOf(t.cells);
    bool echoed = false;  // the try's echo (the give-up's answer in its place) is the first run of its characters
    for (const Run& run : runs) {
      if (kitWords(run, givenUp ? t.expected : "")) continue;
      bool covers = true;
      for (int c = run.col; c < run.end && covers; ++c) covers = covered[i].contains({run.row, c});
      if (covers) continue;
      if (!echoed && madeOf(run.text, givenUp ? t.expected : t.typed + t.keys)) {
        echoed = true;
        if (givenUp || t.right || row.typedIn.empty()) continue;
        // By the misses before it: a row may give a colour for a try after three misses (a fourth),
        // and one for an answer's first try after more.
        const bool answersFirst = t.tryNo == 1 && t.missesBefore >= int(row.typedIn.size()) && row.typedInAtAnswersFirst >= 0;
        const int color = answersFirst ? row.typedInAtAnswersFirst : colorAt(row, kTryColor, t.missesBefore + 1);
        if (std::any_of(run.colors.begin(), run.colors.end(), [&](int c) { return c != color; }))
          tell("echo " + std::to_string(tryHeldAs(t)) + " " + std::to_string(run.colors.front()),
               tryTold(t) + " typed \"" + run.text + "\" at " + cellText(run.col, run.row) + " in colour " +
                   std::to_string(run.colors.front()) + ", not " + std::to_string(color));
        continue;
      }
      if (!t.right) unnamed[run.row].push_back(&run);
    }
    for (const auto& [r, list] : unnamed) {
      std::string text, colors;
      std::set<int> seenColors;
      for (const Run* run : list) {
        text += (text.empty() ? "" : " ") + run->text;
        for (int c : run->colors)
          if (seenColors.insert(c).second) colors += (colors.empty() ? "" : ", ") + std::to_string(c);
      }
      tell(std::to_string(tryHeldAs(t)) + " row " + std::to_string(r) + " " + colors,
           tryName(tryHeldAs(t)) + " drew \"" + text + "\" from " + cellText(list.front()->col, r) + " in colour " + colors +
               ", which no row of its try names (" + tryTold(t) + ")");
    }
    if (t.right) continue;
    for (const PixelsDrawn& p : t.pictures) {
      // Every pixel within a box of a picture of its colour (or of any colour) that a row of the try names.
      QRect beyond;
      int outside = 0;
      for (const QPoint& q : p.points) {
        const bool named = std::any_of(pictured[i].begin(), pictured[i].end(), [&](const std::pair<int, QRect>& named) {
          return (named.first == p.color || named.first == kAnyColor) && named.second.contains(q);
        });
        if (named) continue;
        ++outside;
        beyond |= QRect(q, q);
      }
      if (outside > 0)
        tell(std::to_string(tryHeldAs(t)) + " picture " + std::to_string(p.color),
             tryName(tryHeldAs(t)) + " drew a picture in colour " + std::to_string(p.color) + " over " + boxText(beyond) + " (" +
                 std::to_string(outside) + " pixels) that no row of its try names (" + tryTold(t) + ")");
    }
  }
  return faults;
}

}  // namespace sora::test::rows
