#pragma once
// What every caption of every unit does that its unit's rules give as a table, written down as rows
// of four kinds, one form for each:
// - its pauses (WaitsRow): every plain wait its run makes while one screen stands (a TIMER0 that runs
//   out, a wait of n hundredths; waits made one after another with nothing drawn between them are
//   one pause, their sum; a cue's own stretch is its sound, no pause), with a text of that screen;
// - its sounds (SoundsRow): what is heard from each try to the next ("chime", "chime click click",
//   "buzzer"), every answer right at once, and at its wrong tries;
// - its help (HelpRow): what a step shows (a guide line, a finger's name), and what a first and a
//   second wrong try draw (numbers, dots, words), with the try's value put into the row's text;
// - its ranges (RangesRow): every range its questions draw a value from, both of whose ends the
//   caption's rule (tests/units/<subject>/caption_rules_test.cpp, through support/caption_draws.h)
//   draws.
// A subject's rows stand in tests/units/<subject>/caption_rows.cpp, one table of each kind, listed
// as the program starts (ListRows); a row names the captions it holds for (Captions), one or several
// of its unit. tests/units/caption_rows_test.cpp goes over the registry: every
// caption of every unit has one row of each kind (or its unit waits on that kind's list of units
// still to be written), and its pauses, sounds and help are held against the plays of
// support/caption_plays.h; a subject's own program holds its rules' ranges to the rows. A row that
// lists nothing says so of its caption, and is held like any other: no pause, no help beyond the
// try's echo and the kit's words, no range.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/rng.h"

namespace sora::test::rows {

// --- The rows.

// The captions of its unit a row holds for: one (3), or several whose row is the same ({1, 2, 6},
// captions(1, 8)), so that what they share is written once.
struct Captions {
  std::vector<int> list;
  Captions(int caption) : list{caption} {}
  Captions(std::initializer_list<int> some) : list(some) {}
  bool has(int caption) const { return std::find(list.begin(), list.end(), caption) != list.end(); }
};
// The captions first to last.
inline Captions captions(int first, int last) {
  Captions all = std::initializer_list<int>{};
  for (int c = first; c <= last; ++c) all.list.push_back(c);
  return all;
}

// A pause: the plain waits a run makes while one screen stands, in seconds, and a text that screen
// shows ("": any screen). Every pause the play measures is one of its caption's, and every one of
// them is measured at least once.
struct Pause {
  double seconds = 0;
  std::string shows;
};
struct WaitsRow {
  std::string code;
  Captions captions = 1;
  std::vector<Pause> pauses;
};

// The sounds heard from one try to the next (to the run's end after the last), named "chime" (the cue
// of a right answer), "click", "buzzer", "beep" (the system's), in the order heard, "-" where none:
// every phrase the play hears is one of its row's and every one of them is heard. A name followed by
// "+" stands for one or more of it ("click+").
struct SoundsRow {
  std::string code;
  Captions captions = 1;
  std::vector<std::string> right;   // each answer right at once
  std::vector<std::string> missed;  // at the wrong tries of answers missed twice
};

// Where a help shows: on a screen of the play (a step's guide line, every answer right), or in what a
// wrong try of an answer drew (from its keys to its mark: the first, the second, the third, or each of
// the three) or its give-up (from the last try's mark to the answer shown), at every such try of the
// plays. `step` narrows it to the answers of that place in their question (0: every one). A try
// beyond the third (an answer that allows more misses) is held as the third.
enum class At { Screen, FirstTry, SecondTry, ThirdTry, EveryTry, GivenUp };

// The cell where a try's help text begins. A column that follows the question (a mark after a row of
// objects whose length the question draws) is kFollowsQuestion: the text stands somewhere in its row.
inline constexpr int kFollowsQuestion = -1;
// A row that follows the question's number (a question drawn on a line of its own): `row` lines below
// the question's, the first question's line being row + 1.
struct HelpCell {
  int col = kFollowsQuestion;
  int row = -1;
  bool belowQuestion = false;
};
inline HelpCell belowQuestion(int col, int row) { return {col, row, true}; }
// The pixels a try's help picture lies within, both corners included.
struct HelpBox {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  bool empty() const { return x2 < x1 || y2 < y1; }
};

// A help's colour: a colour code, the colour the try is typed in (the row's `typedIn` of its try),
// or, for a picture of many colours (a carried bitmap's), whatever colours it has.
inline constexpr int kTryColor = -2;
inline constexpr int kAnyColor = -3;
// A colour of its own at each try, first, second and third (the help's `byTry`).
inline constexpr int kByTry = -4;

// A help's text at a try computed from the question the try answers as the screen shows it once the
// try is marked (its rows of cells, a blank for an empty one), the try's value and the answer's right
// one: a live count that the question's own numbers give (the whole less the part typed).
using HelpText = std::function<std::string(const std::vector<std::string>& shown, const std::string& typed, const std::string& right)>;
// A picture's extent at a try computed likewise: the box its pixels fill edge to edge (its outline's
// corners), where the question sets its place and the try its size.
using HelpExtent = std::function<HelpBox(const std::vector<std::string>& shown, const std::string& typed, const std::string& right)>;

// A help: a text, or a picture (no text, a box). A Screen text shows on some screen of the play. A
// try's text stands, once the try is marked, at its cell in its colour (every character of it), drawn
// by that try (a text an earlier try left standing is not its help); a
// try's picture is drawn by the try in its colour (some of its pixels), every pixel of that colour
// that the try drew lying within its box. What a try draws (the try's own echo and the kit's words
// in the message area aside) is the help of some row of that try: a text drawn at a try that no row
// of the try names, or a picture in a colour none names, fails.
// In a text "{typed}" stands for the try's value, "{right}" for the answer's right one, "{1..typed}" for the numbers 1 to it with a blank
// between ("1 2 3"; "{１..typed}" in full-width digits; "{123..typed}" with none: "123"), "{●}" for
// that character as many times as the try's value, "{▲*}" for as many with a blank between them
// ("▲ ▲ ▲"); "a|b" for either of two texts; and "{right=K}a" for "a" at a try whose right answer is K
// (a text whose alternatives are all of this form names the text of every right answer it is held
// at: "{right=A}小指|{right=S}薬指").
struct Help {
  At at = At::Screen;
  std::string text;
  int step = 0;
  HelpCell cell{};
  int color = -1;
  HelpBox box{};
  // The tries it is held at, by their typed value and by their answer's right one (a picture the
  // rules draw for some values alone).
  double from = -1e300, to = 1e300;
  double rightFrom = -1e300, rightTo = 1e300;
  // A text whose characters follow the question (a listing of its numbers): `text` a pattern
  // (ECMAScript, matched over UTF-8 bytes: a character of more than one byte is repeated or chosen
  // only as a group, "(◇)+", "(■|●)", never as "◇+" or "[■●]", which take its bytes apart) that the `span` cells from its cell read as a whole, some of them drawn by the try,
  // each character the try drew there in one of `colors` (what earlier tries left stands as they
  // drew it).
  int span = 0;
  std::vector<int> colors;
  // Drawn at some of its tries alone, by a rule the row cannot tell (a line restored where the
  // turned ray stood on it): held wherever drawn (a span: at the tries that draw in it), never asked
  // for.
  bool optional = false;
  // Keyed by its right answers ("{right=K}..."), held only at the tries whose right answer it names:
  // one of a few such helps that draw alike in colours of their own (a finger's colour).
  bool namedKeysOnly = false;
  // Its colours at the first, the second and the third try, where its colour is kByTry.
  std::vector<int> byTry;
  // Where set, its text at a try, computed from the question the try answers (fromQuestion); `text`
  // then names it in the faults.
  HelpText computed = nullptr;
  // Where set, a picture's pixels of its colour within its box span exactly this box, cut to it.
  HelpExtent extent = nullptr;
  // Held only at the tries after so many misses of their question (-1: every try of its `at`): a
  // stage of hints a try beyond the third draws by its count.
  int afterMissesOnly = -1;
  bool picture() const { return at != At::Screen && text.empty(); }
  Help mayBeDrawn() const {
    Help h = *this;
    h.optional = true;
    return h;
  }
  Help atKeysNamed() const {
    Help h = *this;
    h.namedKeysOnly = true;
    return h;
  }
  Help forRight(double lo, double hi) const {
    Help h = *this;
    h.rightFrom = lo;
    h.rightTo = hi;
    return h;
  }
  // In these colours at the first, the second and the third try.
  Help byTries(std::vector<int> colors) const {
    Help h = *this;
    h.color = kByTry;
    h.byTry = std::move(colors);
    if (h.span > 0) h.colors = {kByTry};
    return h;
  }
  Help fromQuestion(HelpText f) const {
    Help h = *this;
    h.computed = std::move(f);
    return h;
  }
  Help spanning(HelpExtent f) const {
    Help h = *this;
    h.extent = std::move(f);
    return h;
  }
  Help forTyped(double lo, double hi) const {
    Help h = *this;
    h.from = lo;
    h.to = hi;
    return h;
  }
  Help afterMisses(int misses) const {
    Help h = *this;
    h.afterMissesOnly = misses;
    return h;
  }
};
// A text a try draws at its cell in its colour; a picture it draws in its colour within the box.
inline Help drawn(At at, std::string text, HelpCell cell, int color, int step = 0) {
  return {at, std::move(text), step, cell, color, {}};
}
inline Help picture(At at, int color, HelpBox box, int step = 0) { return {at, "", step, {}, color, box}; }
inline Help drawnMatching(At at, std::string pattern, HelpCell cell, int span, std::vector<int> colors, int step = 0) {
  Help h{at, std::move(pattern), step, cell, colors.front(), {}};
  h.span = span;
  h.colors = std::move(colors);
  return h;
}

// A text following the question at each try in its own colours (`colors` the first try's, the
// second's, the third's), as drawnMatching.
inline std::vector<Help> drawnMatchingAtEachTry(std::string pattern, HelpCell cell, int span,
                                                std::vector<std::vector<int>> colors, int step = 0) {
  std::vector<Help> helps;
  const At tries[] = {At::FirstTry, At::SecondTry, At::ThirdTry};
  for (size_t i = 0; i < colors.size() && i < 3; ++i) helps.push_back(drawnMatching(tries[i], pattern, cell, span, colors[i], step));
  return helps;
}

// The colours a try is typed in, first, second and third: the shared ones of the misses so far.
inline const std::vector<int> kSharedTryColors = {5, 6, 3};

// A wrong try that the plays type first at an answer, from its right answer as the pupil types it and
// its place within its question: the one whose help the caption's rules give (a digit without the
// carry the column receives); "" where the kit's wrong tries are typed.
using WrongTry = std::string (*)(const std::string& right, int step);

// A play more of a caption, where the three plays reach the tries of a help by chance alone (a mark
// at the place a try types, of which they type a few) or not at all (a later answer's first try): at
// the run's answer n, 1 the first, `misses[n - 1]` wrong tries, then the right one, the run broken off
// after the last; the first wrong try the script's from the answer's right one and n where it has one
// ("" or the right one: the kit's, as the others).
struct KeyScript {
  std::vector<int> misses;
  std::function<std::string(const std::string& right, int index)> wrongAt;
};

struct HelpRow {
  std::string code;
  Captions captions = 1;
  std::vector<Help> help;  // none: no wrong try draws anything but its echo and the kit's words
  // The colours the try's echo stands in at its first, second and third try (a try beyond the third
  // in the third's, or in a fourth colour where the row gives one).
  std::vector<int> typedIn = kSharedTryColors;
  WrongTry wrongTry = nullptr;
  // A try after more misses than `typedIn` has colours keeps the colour it finds: the last of them at
  // a later try of its answer, but at its answer's first try the colour the answer's own screen
  // leaves, where the row gives one (a typing test's key after the fourth miss of its item at
  // earlier keys).
  int typedInAtAnswersFirst = -1;
  // Plays more of the caption, whose tries are held as the others'.
  std::vector<KeyScript> morePlays;
};

// A range the caption's questions draw a value from: its name as the caption's rule calls it, its
// ends, and its step (the values lo, lo + step, ... hi). Both ends are to be reached by the draws of
// the caption's rule, but an end that the rules draw too rarely, with the reason (`rare`), which the
// row names by the unit's question function held at it (`atLow`, `atHigh`: the value it gives there,
// which is that end): a range cut short at either end fails, in the draws or at its function.
struct Span {
  std::string name;
  long long lo = 0, hi = 0;
  long long step = 1;
  std::string rare;
  std::function<long long()> atLow, atHigh;
};
// The least and the largest value a draw of the random source gives, for a question function held at
// the ends of what it draws.
inline constexpr float kFirstDraw = 0.0f, kLastDraw = 0x1.fffffep-1f;

// A random source that gives these draws in turn, then the last of them again and again.
inline std::function<double()> drawsOf(std::vector<double> draws) {
  return [draws, i = size_t(0)]() mutable { return draws[std::min(i++, draws.size() - 1)]; };
}

// The least and the most a question function of the random source gives, the source started from
// each of so many seeds: the ends of a range whose ends a draw in thousands reaches.
template <class F>
long long overSeeds(F f, bool most, int seeds = 40000) {
  long long found = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    rt::Rng rng(uint32_t(seed) * 2654435761u);
    const long long v = f(rng);
    if (seed == 1 || (most ? v > found : v < found)) found = v;
  }
  return found;
}
template <class F>
std::function<long long()> leastOverSeeds(F f) {
  return [f] { return overSeeds(f, false); };
}
template <class F>
std::function<long long()> mostOverSeeds(F f) {
  return [f] { return overSeeds(f, true); };
}

// Random orders of 1 at every place but those given (place, value).
template <class Orders>
Orders ordersWith(std::initializer_list<std::pair<int, int>> at) {
  Orders o{};
  o.fill(1);
  for (const auto& [i, value] : at) o[size_t(i)] = typename Orders::value_type(value);
  return o;
}

// Why a row's span is not as a span must be ("" where it is): a rare end named by no function held
// at it, a function held at an end that gives another value.
inline std::string spanFault(const Span& s) {
  const std::string of = "its range " + s.name + " ";
  if (!s.rare.empty() && !s.atLow && !s.atHigh)
    return of + "says an end is rare (" + s.rare + ") without the question function held at it";
  if (s.rare.empty() && (s.atLow || s.atHigh)) return of + "holds its question function at an end without a reason";
  if (s.atLow && s.atLow() != s.lo)
    return of + "reaches " + std::to_string(s.atLow()) + " where its question function is held at its low end " + std::to_string(s.lo);
  if (s.atHigh && s.atHigh() != s.hi)
    return of + "reaches " + std::to_string(s.atHigh()) + " where its question function is held at its high end " +
           std::to_string(s.hi);
  return "";
}
struct RangesRow {
  std::string code;
  Captions captions = 1;
  std::vector<Span> spans;  // none: the caption draws from no range (a fixed list, a table)
};

// The rows of one subject.
struct SubjectRows {
  std::vector<WaitsRow> waits;
  std::vector<SoundsRow> sounds;
  std::vector<HelpRow> help;
  std::vector<RangesRow> ranges;
};

// Every subject's rows linked into the program.
inline std::vector<const SubjectRows*>& listed() {
  static std::vector<const SubjectRows*> all;
  return all;
}
struct ListRows {
  explicit ListRows(const SubjectRows& rows) { listed().push_back(&rows); }
};

// The row of a kind for a caption, or none; every row of it found is counted in `found`.
template <class Row>
const Row* rowOf(std::vector<Row> SubjectRows::*kind, std::string_view code, int caption, int* found = nullptr) {
  const Row* row = nullptr;
  int count = 0;
  for (const SubjectRows* subject : listed())
    for (const Row& r : subject->*kind)
      if (r.code == code && r.captions.has(caption)) {
        row = &r;
        ++count;
      }
  if (found) *found = count;
  return row;
}
// Whether any row of a kind names the unit.
template <class Row>
bool unitHasRows(std::vector<Row> SubjectRows::*kind, std::string_view code) {
  for (const SubjectRows* subject : listed())
    for (const Row& r : subject->*kind)
      if (r.code == code) return true;
  return false;
}

}  // namespace sora::test::rows
