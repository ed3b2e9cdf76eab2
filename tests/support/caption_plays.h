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
//   drew (the cells whose character or colour changed from its first key to its mark).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>

#include "runtime/text.h"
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

// One try and what it drew: the cells whose characters changed from its first key to its mark (or
// its right answer's cue), row by row, the changed cells of a row in order with a blank where
// unchanged ones lie between.
struct TryDrawn {
  int answer = 0;  // the answer's place within its question
  int tryNo = 0;   // 1 the first
  bool right = false;
  std::string typed;
  std::string keys;      // the keys he typed it with
  std::string expected;  // the answer's right one, as the pupil types it
  std::vector<std::string> drawnRows;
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
inline std::string expandHelp(const std::string& text, const std::string& typed) {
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
    const std::string inner = text.substr(i + 1, end - i - 1);
    if (inner == "typed") {
      out += typed;
    } else if (inner == "1..typed" || inner == "１..typed") {
      for (long long k = 1; k <= n; ++k) {
        const std::string number = std::to_string(k);
        out += (k > 1 ? " " : "") + (inner == "1..typed" ? number : rt::toFullWidth(number));
      }
    } else if (inner == "123..typed") {
      for (long long k = 1; k <= n; ++k) out += std::to_string(k);
    } else if (inner.size() > 1 && inner.back() == '*') {
      for (long long k = 0; k < n; ++k) out += (k > 0 ? " " : "") + inner.substr(0, inner.size() - 1);
    } else {
      for (long long k = 0; k < n; ++k) out += inner;
    }
    i = end + 1;
  }
  return out;
}

// The words the kit writes at a wrong try of every unit, and the try's own echo (its characters and
// those of the keys it was typed with, half or full width, together or in columns of their own):
// what a caption with no help of its own may draw at a try. What is left.
inline std::string withoutKitWords(std::string drawn, const std::string& typed, const std::string& keys) {
  const auto cut = [&](const std::string& word) {
    if (word.empty()) return;
    for (size_t at; (at = drawn.find(word)) != std::string::npos;) drawn.erase(at, word.size());
  };
  // A hint written over the other ("小さい" over "大きい") leaves its last character as it stood.
  for (const char* word : {"大きい", "小さい", "大き", "小さ", "もういちど", "まちがい", " / "}) cut(word);
  cut(typed);
  cut(rt::toFullWidth(typed));
  for (const std::string& ch : rt::chars(typed + keys)) {
    if (static_cast<unsigned char>(ch[0]) < 0x20) continue;
    cut(ch);
    cut(rt::toFullWidth(ch));
  }
  drawn.erase(std::remove(drawn.begin(), drawn.end(), ' '), drawn.end());
  return drawn;
}

// --- The plays.

class CaptionPlays : public draws::CaptionDraws {
protected:
  // The caption's first level played every answer right at once, then with misses (playMissed);
  // `screenTexts` are looked for on every screen of the first play.
  Measured measure(const std::string& code, int caption, const std::vector<std::string>& screenTexts) {
    Measured m;
    const int exercise = exerciseOf(caption, 1);
    playRight(code, exercise, screenTexts, m);
    playMissed(code, exercise, m);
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

  // Two plays with misses: the first answer missed twice (what its second try draws), the run then
  // broken off; and every answer missed once (what the first try of every step draws, in a question
  // whose misses count together too), broken off after the eighth or ended by a give-up.
  void playMissed(const std::string& code, int exercise, Measured& m) {
    draws::Playing twice{.misses = 2, .lastAnswer = 1, .sitsThroughPauses = true};
    playWithMisses(code, exercise, twice, m);
    draws::Playing once{.misses = 1, .lastAnswer = kMissedAnswers, .sitsThroughPauses = true};
    playWithMisses(code, exercise, once, m);
  }

  void playWithMisses(const std::string& code, int exercise, draws::Playing playing, Measured& m) {
    std::vector<Mark> marks;
    Cells before;
    TryDrawn current;
    bool trying = false;
    const draws::Asked* inHand = nullptr;
    const auto finish = [&](bool right) {
      if (!trying) return;
      trying = false;
      current.right = right;
      current.typed = inHand->tried;
      current.keys = inHand->triedKeys;
      current.expected = inHand->right;
      current.drawnRows = changedRows(before, cellsOf(screen()));
      m.tries.push_back(current);
      if (!marks.empty()) marks.back().wrong = !right;
    };
    int tries = 0;
    playing.moments = [&](units::kit::AnswerMoment moment, const draws::Asked& asked) {
      using units::kit::AnswerMoment;
      inHand = &asked;
      switch (moment) {
        case AnswerMoment::Asked: tries = 0; break;
        case AnswerMoment::Try:
          marks.push_back({w.host.sounds.size(), w.host.beepMoments.size()});
          before = cellsOf(screen());
          current = {asked.answer, ++tries, false, "", "", {}};
          trying = true;
          break;
        case AnswerMoment::Missed: finish(false); break;
        case AnswerMoment::Right: finish(true); break;
        case AnswerMoment::GivenUp: finish(false); break;
        default: break;
      }
    };
    drawRun(code, exercise, kSeed, nullptr, false, playing);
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

inline std::vector<std::string> helpFaults(const HelpRow& row, const Measured& m) {
  std::vector<std::string> faults;
  for (const Help& h : row.help) {
    if (h.at == At::Screen) {
      if (!m.shownOnScreens.contains(h.text)) faults.push_back("\"" + h.text + "\" never shown");
      continue;
    }
    const int tryNo = h.at == At::FirstTry ? 1 : 2;
    int seen = 0;
    for (const TryDrawn& t : m.tries) {
      if (t.right || t.tryNo != tryNo || (h.step > 0 && t.answer != h.step)) continue;
      ++seen;
      const std::string drawn = t.drawn();
      std::string want;
      bool found = false, keyed = false;
      const std::vector<std::string> standing = alternativesFor(h.text, t.expected, &keyed);
      if (keyed && standing.empty()) {
        faults.push_back("wrong try " + std::to_string(tryNo) + " of " + t.typed + " (answer " + std::to_string(t.answer) +
                         "): the row's \"" + h.text + "\" has no text for its right answer " + t.expected);
        continue;
      }
      for (const std::string& alternative : standing) {
        const std::string expanded = expandHelp(alternative, t.typed);
        want += (want.empty() ? "" : "\" or \"") + expanded;
        found = found || drawn.find(expanded) != std::string::npos;
      }
      if (!found)
        faults.push_back("wrong try " + std::to_string(tryNo) + " of " + t.typed + " (answer " + std::to_string(t.answer) +
                         ") drew \"" + drawn + "\", without \"" + want + "\"");
    }
    if (seen == 0) faults.push_back("no wrong try " + std::to_string(tryNo) + " to draw \"" + h.text + "\"");
  }
  const bool triesHelped = std::any_of(row.help.begin(), row.help.end(), [](const Help& h) { return h.at != At::Screen; });
  if (!triesHelped)
    for (const TryDrawn& t : m.tries) {
      if (t.right) continue;
      const std::string left = withoutKitWords(t.drawn(), t.typed, t.keys);
      if (!left.empty())
        faults.push_back("wrong try " + std::to_string(t.tryNo) + " of " + t.typed + " drew \"" + t.drawn() +
                         "\", where the row lists no help");
    }
  return faults;
}

}  // namespace sora::test::rows
