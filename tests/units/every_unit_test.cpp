// Every unit of the dispatch table, and KASA2 through its own entries, played as a pupil plays it at
// every exercise (the four levels of every caption): every answer of the run (every step of every
// question) to the run's end, each right after a miss, at every other answer after a try that is no
// number where the input takes one and a miss; then the run again, its answers missed to their
// give-up from one that the exercise picks among the first run's (at an answer that has no
// limit on its misses, a miss and the right answer), again every fourth answer where the run goes
// on; in one level of each caption that run is broken off with Esc there, after a miss. The pupil
// learns what each answer asks from the answer loop (its observer): how its right answer and
// wrong ones are typed (kit::rightTry, kit::wrongTries), and from its kind of answer the keys that hand a value in (kit::Input::keys; digits
// and Enter where a unit's own read says none; a wrong try at a key input moves its setting where
// one can), and the key a step waits for before it asks
// (kit::awaitingKey). What a try drew is what changed from its first key to the moments the loop
// reports (its input's echo or picture, the text its showTyped wrote, and in the field's row what
// it drew in a colour that follows the try's, however reckoned: the unit sign behind the number),
// not what the clock drew meanwhile (shared::watchTimerDisplay), nor what it drew alike for another
// value (a hint written whatever is typed). On the screen:
// - the message area holds nothing that the last answer's tries and marks left as an answer's first
//   try begins (at a run's first answer, the last answer of the run before, or a unit's hint before
//   the first run), and nothing its own tries and marks drew when the cue of a right answer sounds
//   (what the step wrote there before it asked stands);
// - a try that is no number ("*", "2*", ".") is told "もういちど" (by a unit's own mark, its own word,
//   never a size word) and draws nothing outside its field at a value;
// - after a give-up, nothing the last try drew stands but in the give-up's colour (its place shows
//   the right answer there, or nothing): not as it was, nor drawn again in another colour, but as
//   the record of the tries that the unit's mark of it drew (AnswerMoment::Missed) where the unit
//   keeps one (Answer::Play::keepsTriesRecord), and the whole try where the give-up keeps it under no
//   answer (Answer::Play::keepsTryAtGiveUp);
// - after a give-up, what the tries' inputs took away (lit as the answer was asked: a tape cut
//   back, a cup emptied) is as it was asked, in the give-up's colour, or black where the place
//   shows the answer, and a place set to the answer changes from the try's setting;
// - wherever the give-up shows the answer (Answer::shown, by its showAnswer or under HINT_MODE 0),
//   the pupil reads it whole, written by the give-up in a colour he sees, and where the try was
//   echoed as a text, in its field's row too;
// - every "大きい" or "小さい" that a wrong try's mark leaves on the screen says the try against the
//   answer truly: the wrong tries go above the answer, then below it, under HINT_MODE 0 at the odd
//   levels and 1 (as a unit that hints "もういちど" leaves it) at the even ones;
// - no picture nor text runs off the screen (platform::Surface::reach), but a mark at the typed
//   value (markTyped), which stands where the value is;
// - no hint or word that the marks of a wrong try or a give-up drew anywhere (outside the place of
//   the answer's tries) stands as the next step's or question's first try is taken (Standing),
//   where it shows otherwise than the screen did as its answer's first try began, but the record
//   of the tries that a unit keeps through the question (Answer::Play::keepsTriesRecord: what a wrong
//   try's showTyped and markTyped drew, never its hint), up to the next question, and what a mark
//   draws to stand past its answer (kit::drawStanding: a missed fact's reading beside its line),
//   never beside a hint's word or arrow;
// - nothing the question before drew stands undrawn under the next question's picture (within the
//   box of what its frame and step drew in a cell) as its first try is taken, but what a step drew
//   to stand (kit::drawStanding: the race track), what the timer display drew (its bar), and
//   in a picture that the run builds a question at a time (within Answer::Play::builtPicture), where
//   what the question before added after its first try stands at its right try's picture;
// - what is drawn to stand writes only the texts it says (kit::drawStanding), and what the right
//   answer puts back (kit::rightTryPictureAlone) is what stood as its first try was taken;
// - no wrong try is taken for the answer: the pupil misses just outside its tolerance first
//   (Answer::Play::nearMisses), and at every third wrong try of a run that goes above the answer by a
//   large value (just past the scale its tries' pictures show, the largest the field takes);
// - every wrong try is told in words, and every word its mark writes stands to the mark's end and
//   until a screen has shown it; where it writes in the message area, nothing a try before drew
//   there stands beside or under it undrawn since ("大きいちど");
// - a give-up shows the answer unless the unit says why not (Answer::Play::showsNoAnswer, or the hint
//   mode that stands: kit::Drill::keepHintModeThatStands); a device set with keys (clock hands, a
//   tape, a pointer) shows at its give-up what the run played again to the same answer, its last
//   try there right, sets;
// - no try draws into the header row or over the question's text;
// - the header reads "[" the exercise "]", the question, "/" and the count of the run's questions as
//   a question's first try is taken, as the frame counts them or as the unit's header keeps them
//   (kit::Drill::headerShows), and no question is asked past the count (a race asks on to its goal,
//   one question more for each given up), where the run would end only by its clock;
// - what a step draws as its own hint (kit::drawStepHint: "←" at the sum to type, the arrow to the
//   digits multiplied) stands no longer than it says: through its step (and with the question's last
//   step, as the question is over, where it was not given up or broken off there), or to the next
//   one while the answers are typed in its answer's row, never past its question;
// - no two sounds are heard as one (on the test clock, in the grid runs too: support/waits.h): no
//   beep sounds at the moment of the beep before it, unless a key of the pupil's came between, and
//   no sound begins while a cue sounds its stretch;
// - these hold at every answer of every run, to the run's end (a fault of the fifth question is one),
//   and in the timed run (exercise 33) of every unit that offers it, played to its last question
//   (its minute held back), every answer right and again given up late in the run, and to its
//   minute, given up from the second answer;
// - the grid runs (notPlayed here) are played cell by cell to their end (EveryGridCell): no picture
//   runs off the screen, and nothing a cell's tries drew outside its cell stands as the next is asked.
// A unit is covered by being in the table; it says nothing here unless it cannot be played so
// (notPlayed) or has no give-up (kNoGiveUp). The captions are tests of their own, which the
// program's shards spread over the cores.
#include <QImage>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <functional>
#include <iomanip>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/timing.h"
#include "shell/dispatch.h"
#include "support/answer_pupil.h"
#include "support/observing.h"
#include "support/unit_harness.h"
#include "support/waits.h"
#include "units/kit/answer_loop.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/try_pictures.h"
#include "units/registry.h"

namespace sora::test {
namespace {

using units::kit::AnswerMoment;

// Units with a row of their own entries only.
const shell::UnitEntries kUnlisted[] = {
    {"KASA2", units::KASA2T, units::KASA2M, &units::KASA2_INFO},
};

// The units this pupil cannot play: the grid runs, whose cells are taken by the grid's own loop
// against a bar, with no "答は" (the grid's own pupil below plays them).
bool notPlayed(std::string_view code) { return code.substr(0, 2) == "M_"; }

// Units whose misses pass a question over without a give-up, and why.
const std::map<std::string, std::string, std::less<>> kNoGiveUp = {
    {"SHIP42", "a test of the keys: a key missed is passed over without a word"},
    {"ROME63", "a test of the keys: a key missed is passed over without a word"},
};

// The screen's text cells: 40 columns of 16 pixels, 15 rows of 33.
constexpr int kCols = 40, kRows = 15;
// The message area: row 0 from column 30.
const QRect kMessageArea(QPoint(480, 0), QPoint(639, 32));

// The rows of the screen that snap() copied, each kept once however many pictures hold it: slots of
// a canvas's widest row in blocks that never move, each counted by the pictures that hold it and
// taken again once none does. The pupil looks at the screen at every moment of every answer: a
// row is copied once at each change of it, into a slot that an earlier copy freed.
class RowStore {
public:
  static constexpr uint32_t kNone = UINT32_MAX;
  static constexpr size_t kWidth = platform::Canvas::kWidth;

  // A free slot, held once.
  uint32_t take() {
    if (free_.empty()) {
      const uint32_t first = uint32_t(blocks_.size() * kBlock);
      blocks_.push_back(std::make_unique_for_overwrite<QRgb[]>(kBlock * kWidth));
      refs_.resize(refs_.size() + kBlock, 0);
      for (uint32_t k = kBlock; k-- > 0;) free_.push_back(first + k);
    }
    const uint32_t slot = free_.back();
    free_.pop_back();
    refs_[slot] = 1;
    return slot;
  }
  void hold(uint32_t slot) {
    if (slot != kNone) ++refs_[slot];
  }
  void drop(uint32_t slot) {
    if (slot != kNone && --refs_[slot] == 0) free_.push_back(slot);
  }
  QRgb* row(uint32_t slot) { return blocks_[slot / kBlock].get() + size_t(slot % kBlock) * kWidth; }

private:
  static constexpr size_t kBlock = 256;
  std::vector<std::unique_ptr<QRgb[]>> blocks_;
  std::vector<uint32_t> refs_;
  std::vector<uint32_t> free_;
};
// Never destroyed: the pictures kept in statics give their rows back as the program ends.
RowStore& rowStore() {
  static RowStore& store = *new RowStore;
  return store;
}

// A picture of the screen as snap() took it, read as a QImage of it is: its rows are the store's,
// shared with every other picture taken while they stood as they were.
class Shot {
public:
  Shot() = default;
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  Shot(Shot&& other) noexcept { swap(other); }
  Shot& operator=(Shot&& other) noexcept {
    swap(other);
    return *this;
  }
  ~Shot() {
    for (const uint32_t slot : rows_) rowStore().drop(slot);
  }
  void swap(Shot& other) noexcept {
    std::swap(width_, other.width_);
    rows_.swap(other.rows_);
    scan_.swap(other.scan_);
    std::swap(canvas_, other.canvas_);
    std::swap(version_, other.version_);
    std::swap(round_, other.round_);
  }

  bool isNull() const { return rows_.empty(); }
  int width() const { return width_; }
  int height() const { return int(rows_.size()); }
  QSize size() const { return {width(), height()}; }
  QRect rect() const { return {QPoint(0, 0), size()}; }
  const uchar* constScanLine(int y) const { return reinterpret_cast<const uchar*>(scan_[size_t(y)]); }
  // As QImage::pixel gives a pixel of the screen's format: opaque.
  QRgb pixel(int x, int y) const { return scan_[size_t(y)][size_t(x)] | 0xff000000u; }
  QRgb pixel(QPoint p) const { return pixel(p.x(), p.y()); }
  // Whether row y of both is one copy: then they hold it alike.
  bool sharesRow(const Shot& other, int y) const { return rows_[size_t(y)] == other.rows_[size_t(y)]; }
  QImage copy(const QRect& r) const {
    const QRect in = r.intersected(rect());
    QImage part(r.size(), QImage::Format_RGB32);
    part.fill(0);
    for (int y = in.top(); y <= in.bottom(); ++y)
      std::memcpy(reinterpret_cast<QRgb*>(part.scanLine(y - r.top())) + (in.left() - r.left()),
                  scan_[size_t(y)] + in.left(), size_t(in.width()) * sizeof(QRgb));
    return part;
  }

private:
  friend void snap(Shot& into, const platform::Canvas& s);
  friend std::optional<uint64_t> takenAt(const Shot& shot, const platform::Canvas& s);
  int width_ = 0;
  std::vector<uint32_t> rows_;  // the store's slots
  std::vector<const QRgb*> scan_;  // their pixels
  // What it was taken of: the canvas, at which of its drawings (Surface::version), in which round
  // of pictures (forgetShots).
  const platform::Canvas* canvas_ = nullptr;
  uint64_t version_ = 0;
  uint64_t round_ = 0;
};

// The rows of the screen as snap() last copied them, each with the canvas's drawing it was copied
// at: a row that no drawing changed since (Surface::rowChangedAt) is not copied again.
struct CopiedRows {
  const platform::Canvas* canvas = nullptr;
  QSize size;
  Shot rows;
  std::vector<uint64_t> at;
  uint64_t round = 1;
};
CopiedRows& copiedRows() {
  static CopiedRows copied;
  return copied;
}

// A new pupil on what may be another canvas: no row copied before is his.
void forgetShots() {
  CopiedRows& c = copiedRows();
  c.canvas = nullptr;
  c.size = QSize();
  c.rows = Shot();
  c.at.clear();
  ++c.round;
}

// The screen as it stands, into `into`.
void snap(Shot& into, const platform::Canvas& s) {
  CopiedRows& c = copiedRows();
  RowStore& store = rowStore();
  const QSize size = s.viewSize();
  const size_t height = size_t(size.height()), bytes = size_t(size.width()) * sizeof(QRgb);
  if (c.canvas != &s || c.size != size) {
    c.canvas = &s;
    c.size = size;
    c.rows = Shot();
    c.rows.rows_.assign(height, RowStore::kNone);
    c.rows.scan_.assign(height, nullptr);
    c.at.assign(height, 0);
  }
  if (into.rows_.size() != height) {
    for (const uint32_t slot : into.rows_) store.drop(slot);
    into.rows_.assign(height, RowStore::kNone);
    into.scan_.assign(height, nullptr);
  }
  for (size_t y = 0; y < height; ++y) {
    uint32_t& slot = c.rows.rows_[y];
    if (slot == RowStore::kNone || s.rowChangedAt(int(y)) >= c.at[y]) {
      const uchar* now = s.image().constScanLine(int(y));
      store.drop(slot);
      slot = store.take();
      c.rows.scan_[y] = store.row(slot);
      std::memcpy(store.row(slot), now, bytes);
      c.at[y] = s.version();
    }
    if (into.rows_[y] != slot) {
      store.drop(into.rows_[y]);
      store.hold(slot);
      into.rows_[y] = slot;
      into.scan_[y] = c.rows.scan_[y];
    }
  }
  into.width_ = size.width();
  into.canvas_ = &s;
  into.version_ = s.version();
  into.round_ = c.round;
}

// The canvas's drawing at which `shot` was taken of it, where it was.
std::optional<uint64_t> takenAt(const Shot& shot, const platform::Canvas& s) {
  if (shot.canvas_ != &s || shot.round_ != copiedRows().round) return std::nullopt;
  return shot.version_;
}

// The text cells of the screen's first `rows` rows, into `into` (a vector kept from one look to
// the next: its cells and their texts are written over, not made anew).
void cellsInto(std::vector<platform::Cell>& into, const platform::Canvas& s, int rows) {
  into.resize(size_t(rows * kCols));
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < kCols; ++col) into[size_t(row * kCols + col)] = s.cellAt(col, row);
}

// The pixels of `area` that are lit in `now` and differ from `before` (both pictures of the
// canvas): what was drawn there since `before`. A null `before` counts every lit pixel. Only the
// rows for which `mayDiffer` holds are looked at.
template <class Before, class Each, class Rows>
void forEachDrawnOn(const QImage& now, const Before& before, const QRect& area, QRgb black, Rows mayDiffer, Each each) {
  const QRect in = area.intersected(now.rect());
  // Most of the screen is as it was: runs of pixels compared whole first, which the pupil's many
  // looks at every answer of every run can afford.
  constexpr int kRun = 64;
  for (int y = in.top(); y <= in.bottom(); ++y) {
    if (!mayDiffer(y)) continue;
    const QRgb* row = reinterpret_cast<const QRgb*>(now.constScanLine(y));
    const QRgb* was = before.isNull() ? nullptr : reinterpret_cast<const QRgb*>(before.constScanLine(y));
    for (int from = in.left(); from <= in.right(); from += kRun) {
      const int to = std::min(in.right() + 1, from + kRun);
      if (was && std::memcmp(row + from, was + from, size_t(to - from) * sizeof(QRgb)) == 0) continue;
      for (int x = from; x < to; ++x)
        if (row[x] != black && (!was || row[x] != was[x])) each(x, y);
    }
  }
}
template <class Before, class Each>
void forEachDrawn(const QImage& now, const Before& before, const QRect& area, QRgb black, Each each) {
  forEachDrawnOn(now, before, area, black, [](int) { return true; }, each);
}
// The same on the canvas, against a picture that snap() took of it: only the rows that a drawing
// changed since can differ (Surface::rowChangedAt).
template <class Each>
void forEachDrawn(const platform::Canvas& s, const Shot& before, const QRect& area, Each each) {
  const std::optional<uint64_t> since = takenAt(before, s);
  forEachDrawnOn(s.image(), before, area, s.rgb(0), [&](int y) { return !since || s.rowChangedAt(y) >= *since; }, each);
}
template <class Before>
int drawnCount(const QImage& now, const Before& before, const QRect& area, QRgb black) {
  int n = 0;
  forEachDrawn(now, before, area, black, [&](int, int) { ++n; });
  return n;
}

// The first of drawn[from..to) (a row of Surface::drawnRow) whose period lies within lo..lo + span,
// or `to`: sixteen at a time, which the compiler compares side by side, as rows of the screen are
// searched at every try.
int firstPeriodWithin(const uint32_t* drawn, int from, int to, uint32_t lo, uint32_t span) {
  int x = from;
  for (; x + 16 <= to; x += 16) {
    uint32_t hit = 0;
    for (int i = 0; i < 16; ++i) hit |= uint32_t(drawn[x + i] - lo <= span);
    if (hit) break;
  }
  for (; x < to; ++x)
    if (drawn[x] - lo <= span) return x;
  return to;
}

// The pictures of the screen a pupil keeps, made once for all (one plays at a time).
struct Snapshots {
  Shot asked, atTry, atKeys, taken;
};
Snapshots& snapshots() {
  static Snapshots kept;
  return kept;
}

// The message area of a picture of the screen, on its own.
template <class Screen>
QImage messageAreaOf(const Screen& screen) { return screen.copy(kMessageArea); }
const QRect kMessageAreaAlone(QPoint(0, 0), kMessageArea.size());

// The colour a text of colour `code` is written in, in display mode `mode`.
QRgb textColor(int code, int mode) {
  static std::map<std::pair<int, int>, QRgb> known;
  const auto [at, added] = known.try_emplace({code, mode}, 0);
  if (added) {
    platform::Canvas probe;
    probe.color(code, platform::kKeep, platform::kKeep, mode);
    probe.print("■");
    forEachDrawn(probe.image(), QImage(), QRect(0, 0, 16, 33), probe.rgb(0), [&](int x, int y) { at->second = probe.image().pixel(x, y); });
  }
  return at->second;
}

// The box of the pixels a character lights in its cells, from the cells' top-left, as it is written
// alone: what stands in its cells in its colour besides it (a mark drawn there) is not the character.
QRect glyphBox(const platform::Cell& c) {
  static std::map<std::pair<std::string, std::pair<int, int>>, QRect> known;
  const auto [at, added] = known.try_emplace({c.ch, {c.color, c.mode}}, QRect());
  if (added) {
    platform::Canvas probe;
    probe.color(c.color, platform::kKeep, platform::kKeep, c.mode);
    probe.print(c.ch);
    forEachDrawn(probe.image(), QImage(), QRect(0, 0, 16 * std::max(1, rt::width(c.ch)), 33), probe.rgb(0),
                 [&](int x, int y) { at->second |= QRect(x, y, 1, 1); });
  }
  return at->second;
}

std::string rgbText(QRgb rgb) {
  std::ostringstream text;
  text << "#" << std::hex << std::setw(6) << std::setfill('0') << (rgb & 0xffffff);
  return text.str();
}

// A pupil who has tried this often at one answer gives up and breaks the run off; at an answer
// that allows more misses (a long division's key), one more try than it allows.
constexpr int kMostTries = 8;

// What a play of a run asks of the pupil beyond answering every question to its end: the answer
// from which he misses to the give-up (0: none; where the run goes on after it, again every
// kGiveUpEvery answers), or the one at which he breaks the run off with Esc after a try that
// misses.
// A give-up at a device set with keys (clock hands, a tape, a cup, a pointer), and how it showed:
// played again to the same answer, whose last try is then the right one, it shows the answer as
// that try sets it.
struct DeviceGiveUp {
  int answer = 0;  // of the run
  int tries = 0;   // the tries taken at it, the last the one given up
  std::string right;
  std::vector<platform::Cell> asked;  // the text as it was asked
  QImage shown;  // the screen as the give-up left it
  std::vector<char> moved;  // the pixels the tries' inputs changed
};

struct Plan {
  int giveUpAt = 0;
  int breakOffAt = 0;
  // A miss passes the question over (kNoGiveUp): most answers are right at once, or the run would
  // never end.
  bool missesPassOver = false;
  // The timed run's minute held back at the top of every question (up to kHeldQuestions): it is
  // played to its last question.
  bool holdsMinute = false;
  // The run played again as it was played to `replays`'s give-up, the last try there the right one.
  const DeviceGiveUp* replays = nullptr;
};
// The most questions of a timed run whose minute is held: more than any unit's count.
constexpr int kHeldQuestions = 210;
constexpr int kGiveUpEvery = 4;
// A run that asks this many tries does not end.
constexpr int kMostTriesInRun = 4000;

// What a try is meant to be.
enum class Meant { NoNumber, Wrong, Right, Esc };

// One answer as the loop asked it.
struct Asked {
  units::kit::Keys keys;
  bool reaches = false;  // the input takes only the values its keys reach (Input::others)
  bool named = false;  // its wrong tries named by the unit (a rule that takes many values)
  std::string right;  // as typed
  std::vector<std::string> wrong;  // as typed, another at each miss
  bool text = false;   // the answer is typed as a text of its own (a key, a relation), or every try is a number
  int missesAllowed = 2;
};

// How a picture ran off the screen since the canvas last forgot its reach, as a fault's
// words; none when all it drew lies within the window. The shared erase box starts one pixel left
// of its first cell: a pixel's reach is no picture.
std::optional<std::string> runsOffScreen(const platform::Canvas& s) {
  const QRect reach = s.reach();
  const QRect screen = QRect(QPoint(0, 0), s.viewSize()).adjusted(-1, -1, 1, 1);
  if (reach.isNull() || screen.contains(reach)) return std::nullopt;
  std::ostringstream at;
  at << "(" << reach.left() << "," << reach.top() << ")-(" << reach.right() << "," << reach.bottom() << ")";
  return "a picture runs off the screen: drawn from " + at.str();
}

// What stands on the screen where it should not, known by when each pixel was last drawn (the
// canvas records the period of every drawing, platform::Surface::recordDrawing, and a new period
// begins at each moment of the loop and at the top of each question):
// - what a wrong try's marks drew (its showTyped and markTyped pictures, the unit's mark of it, a
//   judge's word) and what a give-up drew outside the place of the answer's tries, still standing
//   as they drew it as the next answer's first try is taken (the next step or question): a hint
//   or a word anywhere but the message area, whose own rule holds; what the showTyped and
//   markTyped of a wrong try drew at an answer that keeps a record of its tries
//   (Answer::Play::keepsTriesRecord) may stand while its question lasts;
// - what the question before drew (its steps, its tries, their marks) still standing, undrawn,
//   within the box of what the next question's frame and step drew in a cell, as its first try is
//   taken: the last question's picture under the next one's;
// - what a try drew (its input, its pictures, its marks) into the header row (row 0 before the
//   message area) or over the text of the question (a character that stands as it stood as the
//   try began, within the box of its glyph's lit pixels, not of a picture of its colour beside it).
class Standing {
public:
  Standing(platform::Canvas& s, const Shot& atTry, std::function<void(const std::string&)> fault)
      : s_(s), atTry_(atTry), fault_(std::move(fault)) {
    s_.recordDrawing();
    base_ = s_.newDrawingPeriod();
    periods_.push_back({Kind::Step, 0, 0});
  }


  void questionBegins() {
    questionOver();
    if (periods_.back().kind == Kind::After) periods_.back().kind = Kind::Between;
    ++question_;
    firstAsk_ = true;
    begin(Kind::Step);
  }

  // What the timer display drew (the race's bar, the seconds left) is the clock's, no question's
  // picture: its pixels of the period it drew in; what follows is drawn in a period of its own.
  void clockDrew(const QRect& r) {
    clockDrawn_[s_.drawingPeriod()].push_back(r);
    begin(periods_.back().kind);
  }

  // What a step or a mark draws to stand past its answer (kit::drawStanding) is no question's
  // picture nor a mark that must go; the step or mark goes on after it. It writes the texts it
  // says and no other: a word written there besides them would stand as if it were the picture.
  void standingDrawing(bool begins, const std::vector<units::kit::StandingText>& texts) {
    if (begins) {
      beforeKept_ = periods_.back().kind;
      cellsInto(cellsAtKept_, s_, kRows);
      textsAtKept_ = s_.graphicTexts();
      begin(Kind::Kept);
      return;
    }
    std::map<size_t, std::string> said;
    for (const units::kit::StandingText& t : texts) {
      int col = t.col;
      for (const std::string& ch : rt::chars(t.text)) {
        if (col >= 0 && col < kCols && t.row >= 0 && t.row < kRows) said[size_t(t.row * kCols + col)] = ch;
        col += std::max(1, rt::width(ch));
      }
    }
    std::string unsaid;
    for (int row = 0; row < kRows; ++row)
      for (int col = 0; col < kCols; ++col) {
        const size_t at = size_t(row * kCols + col);
        const platform::Cell& c = s_.cellAt(col, row);
        if (c.continuation || blank(c.ch) || c == cellsAtKept_[at]) continue;
        if (const auto it = said.find(at); it == said.end() || it->second != c.ch)
          unsaid += " (" + std::to_string(col) + "," + std::to_string(row) + ")'" + c.ch + "'";
      }
    for (const platform::GraphicText& t : s_.graphicTexts())
      if (std::find(textsAtKept_.begin(), textsAtKept_.end(), t) == textsAtKept_.end() &&
          std::none_of(texts.begin(), texts.end(), [&](const auto& d) { return d.text.find(t.text) != std::string::npos; }))
        unsaid += " '" + t.text + "'";
    if (!unsaid.empty()) fault_("what is drawn to stand writes what it does not say it writes, at" + unsaid);
    begin(beforeKept_);
  }

  // The row of the field the pupil types the try at (its cursor's; -1: none shown).
  void typedAt(int row) { tryRow_ = row; }

  // What a step draws as its own hint for the answer it asks (kit::drawStepHint: "←" at the sum to
  // type, an arrow to the digits it multiplies) stands no longer than it says: as the first try of a
  // later answer is taken (or of the answer whose step drew the next such hint in its place, or
  // typed in another row, or of the next question), none of its pixels stands as it drew them.
  void stepHint(bool begins, units::kit::HintStands stands) {
    if (begins) {
      beforeHint_ = periods_.back().kind;
      hints_.push_back({begin(Kind::StepHint), 0, question_, stands, {}, -1});
      return;
    }
    hints_.back().area = s_.periodArea().intersected(kView);
    begin(beforeHint_);
  }

  // What the right answer puts back of the screen as its first try found it (kit::rightTryPictureAlone)
  // is the step's picture as it stood then: not an earlier try's picture that stood when the
  // putting back was kept.
  void picturesPutBack(bool begins) {
    if (begins) {
      beforePutBack_ = periods_.back().kind;
      begin(Kind::PutBack);
      return;
    }
    const uint32_t p = s_.drawingPeriod();
    const QRect area = s_.periodArea().intersected(kView);
    std::map<std::pair<int, int>, int> back;
    if (firstTakenValid_)
      for (int y = area.top(); y <= area.bottom(); ++y) {
        const uint32_t* row = s_.drawnRow(y);
        const QRgb* now = reinterpret_cast<const QRgb*>(s_.image().constScanLine(y));
        const QRgb* was = reinterpret_cast<const QRgb*>(firstTaken_.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
          if (row[x] == p && now[x] != was[x] && !clockSinceAsked(x, y)) ++back[{x / 16, y / 33}];
      }
    if (!back.empty()) fault_("the right answer puts back what was not there as its first try was taken (an earlier try's picture), at" + cellsText(back));
    begin(beforePutBack_);
  }

  void moment(AnswerMoment m, const units::kit::Answer& a) {
    switch (m) {
      case AnswerMoment::Asked:
        lastRight_ = false;
        if (firstAsk_) builtBefore_ = built_;
        built_.clear();
        for (const units::kit::Room& r : a.play.builtPicture) built_.push_back(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)));
        firstTakenValid_ = false;
        firstTryTakenSnapped_ = false;
        askedPeriod_ = s_.drawingPeriod();
        if (periods_.back().kind == Kind::After) periods_.back().kind = Kind::Step;
        ++answer_;
        // The hints its step drew are this answer's.
        for (Hint& h : hints_)
          if (h.answer == 0) h.answer = answer_;
        firstTryTaken_ = false;
        if (a.play.keepsTriesRecord) keepRecord_.insert(answer_);
        checkAtTaken_ = true;
        newQuestion_ = firstAsk_ && question_ > 1;
        firstAsk_ = false;
        begin(Kind::Step);
        break;
      case AnswerMoment::Try:
        // A try marked without a miss nor a right answer (a judge's Again) ends here.
        if (tryOpen_) endTry(true);
        tryRow_ = -1;
        if (periods_.back().kind == Kind::AfterMiss) periods_.back().kind = Kind::Step;
        tryStart_ = begin(Kind::Try);
        tryOpen_ = true;
        if (!std::exchange(firstTryTaken_, true)) {
          std::swap(firstTry_, firstTryBefore_);
          snap(firstTry_, s_);
        }
        cellsInto(cellsAtTry_, s_, kRows);
        break;
      case AnswerMoment::Taken:
        if (!firstTryTakenSnapped_ && (a.pictures.showTyped || a.pictures.markTyped)) {
          snap(firstTaken_, s_);
          firstTakenValid_ = true;
        }
        firstTryTakenSnapped_ = true;
        notePlace();
        if (checkAtTaken_) {
          checkAtTaken_ = false;
          leftStanding();
          hintsOutlived();
        }
        begin(Kind::TryMark);
        noteTexts();
        break;
      case AnswerMoment::Typed: break;
      case AnswerMoment::Marked:
        noteWords();
        begin(Kind::WrongMark);
        break;
      case AnswerMoment::Missed:
        endTry(true);
        begin(Kind::AfterMiss);
        break;
      case AnswerMoment::Right:
        lastRight_ = true;
        endTry(false);
        if (!a.play.builtPicture.empty()) noteRightPicture();
        begin(Kind::After);
        break;
      case AnswerMoment::GivenUp:
        if (periods_.back().kind == Kind::AfterMiss) periods_.back().kind = Kind::GiveUp;
        begin(Kind::After);
        break;
      case AnswerMoment::KeyAwaited: break;
    }
  }

private:
  // What a period of drawing was: the frame's and a step's (and what a right answer's cue and the
  // steps after it drew), a try's input, its pictures and marks, a wrong try's mark, a give-up's
  // showing, what came after an answer (resolved as the next moment shows it), what came after
  // a question's last answer up to the next question, what a step or a mark drew to stand.
  enum class Kind : uint8_t { Step, Try, TryMark, WrongMark, AfterMiss, GiveUp, After, Between, Kept, PutBack, StepHint };
  struct Period {
    Kind kind;
    int question = 0, answer = 0;
    bool wrong = false;  // of a wrong try
    QRect area;  // what it drew, once it is over
  };
  static constexpr QRect kView{0, 0, 640, 480};

  uint32_t begin(Kind kind) {
    periods_.back().area = s_.periodArea();
    const uint32_t p = s_.newDrawingPeriod();
    // Periods begun elsewhere drew where nobody noted: anywhere.
    periods_.resize(p - base_ + 1, {Kind::Step, question_, answer_, false, kView});
    periods_.back() = {kind, question_, answer_};
    return p;
  }
  const Period* periodOf(uint32_t p) const { return p < base_ || p - base_ >= periods_.size() ? nullptr : &periods_[p - base_]; }
  // The first period that is `such`, or past every period.
  template <class Such>
  uint32_t firstPeriod(Such such) const {
    for (size_t i = 0; i < periods_.size(); ++i)
      if (such(periods_[i])) return base_ + uint32_t(i);
    return std::numeric_limits<uint32_t>::max();
  }

  static bool inMessageArea(int x, int y) { return kMessageArea.contains(x, y); }
  // Drawn as the question's (or the run's) own, by no try nor mark.
  bool drawnByStep(uint32_t period) const {
    const Period* p = periodOf(period);
    return !p || p->kind == Kind::Step || p->kind == Kind::After || p->kind == Kind::Between || p->kind == Kind::Kept ||
           p->kind == Kind::PutBack || p->kind == Kind::StepHint;
  }

  static bool blank(const std::string& ch) { return ch.empty() || ch == " " || ch == "　"; }
  bool inBuilt(int x, int y) const {
    return std::any_of(built_.begin(), built_.end(), [&](const QRect& r) { return r.contains(x, y); });
  }
  // What the timer display drew since the answer was asked.
  bool clockSinceAsked(int x, int y) const {
    for (auto it = clockDrawn_.lower_bound(askedPeriod_); it != clockDrawn_.end(); ++it)
      if (std::any_of(it->second.begin(), it->second.end(), [&](const QRect& r) { return r.contains(x, y); })) return true;
    return false;
  }

  // The pixels of the right try's pictures (its showTyped and markTyped) within the picture the run
  // builds: where the question's answer stands in it.
  void noteRightPicture() {
    rightPicture_.assign(size_t(kView.width() * kView.height()), 0);
    rightPictureAny_ = false;
    rightPictureQuestion_ = question_;
    for (uint32_t q = tryStart_; q <= s_.drawingPeriod(); ++q)
      if (const Period* period = periodOf(q); period && (period->kind == Kind::TryMark)) {
        const QRect r = period->area.intersected(kView);
        for (int y = r.top(); y <= r.bottom(); ++y) {
          const uint32_t* row = s_.drawnRow(y);
          for (int x = r.left(); x <= r.right(); ++x)
            if (row[x] == q && inBuilt(x, y) && s_.image().pixel(x, y) != s_.rgb(0)) {
              rightPicture_[size_t(y * kView.width() + x)] = 1;
              rightPictureAny_ = true;
            }
        }
      }
  }

  // What the question before added to the picture the run builds after its first try, standing as
  // this question's first try is taken: every piece of it (pixels that touch) that is no text meets
  // the right try's picture, in each box of the picture where that try drew one: the new part stands
  // at the answer, not at a wrong try's value nor elsewhere. A text (a value written into a table)
  // is the unit's record of the answer.
  void newPartAtTheAnswer(const std::vector<QRect>& boxes) {
    if (!rightPictureAny_ || rightPictureQuestion_ != question_ - 1) return;
    const int w = kView.width(), h = kView.height();
    std::vector<char> part(size_t(w * h), 0);
    const QRgb black = s_.rgb(0);
    for (const QRect& box : boxes) {
      const QRect r = box.intersected(kView);
      bool answered = false;
      for (int y = r.top(); y <= r.bottom() && !answered; ++y)
        for (int x = r.left(); x <= r.right() && !answered; ++x) answered = rightPicture_[size_t(y * w + x)] != 0;
      if (!answered) continue;
      for (int y = r.top(); y <= r.bottom(); ++y) {
        const uint32_t* row = s_.drawnRow(y);
        const QRgb* px = reinterpret_cast<const QRgb*>(s_.image().constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
          const Period* p = periodOf(row[x]);
          if (px[x] == black || !p || p->question != question_ - 1 || byClock(row[x], x, y)) continue;
          if (!blank(s_.cellAt(x / 16, y / 33).ch) || s_.cellAt(x / 16, y / 33).continuation) continue;
          if (p->kind == Kind::Step || p->kind == Kind::Try || p->kind == Kind::Kept || p->kind == Kind::PutBack) continue;
          part[size_t(y * w + x)] = 1;
        }
      }
    }
    const auto touches = [&](int x, int y) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int u = x + dx, v = y + dy;
          if (u >= 0 && v >= 0 && u < w && v < h && rightPicture_[size_t(v * w + u)]) return true;
        }
      return false;
    };
    std::map<std::pair<int, int>, int> away;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
      if (!part[size_t(start)]) continue;
      std::vector<int> piece;
      bool meets = false;
      stack.push_back(start);
      part[size_t(start)] = 0;
      while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        piece.push_back(at);
        meets = meets || touches(at % w, at / w);
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int u = at % w + dx, v = at / w + dy;
            if (u >= 0 && v >= 0 && u < w && v < h && part[size_t(v * w + u)]) {
              part[size_t(v * w + u)] = 0;
              stack.push_back(v * w + u);
            }
          }
      }
      if (!meets)
        for (const int at : piece) ++away[{at % w / 16, at / w / 33}];
    }
    if (!away.empty())
      fault_("what question " + std::to_string(question_ - 1) +
             " added to the picture the run builds stands away from its answer's picture, at" + cellsText(away));
  }

  // The cells where the answer's tries stand (its input drew there): the give-up shows the answer
  // there, which may stand as a right one does.
  void notePlace() {
    std::vector<bool>& place = placeCells_[answer_];
    place.resize(kCols * kRows, false);
    const uint32_t tried = s_.drawingPeriod();
    const QRect area = s_.periodArea().intersected(kView);
    if (tried < tryStart_) return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      const uint32_t* row = s_.drawnRow(y);
      const size_t line = size_t(y / 33 * kCols);
      // A cell is the place once a pixel of it was drawn since the try began: on to the next cell.
      for (int x = firstPeriodWithin(row, area.left(), area.right() + 1, tryStart_, tried - tryStart_); x <= area.right();
           x = firstPeriodWithin(row, (x / 16 + 1) * 16, area.right() + 1, tryStart_, tried - tryStart_))
        place[line + size_t(x / 16)] = true;
    }
  }

  // The try is over: its periods marked wrong or not; what it drew into the header row or over the
  // question's text.
  void endTry(bool wrong) {
    tryOpen_ = false;
    for (uint32_t p = tryStart_; p <= s_.drawingPeriod(); ++p)
      if (Period* period = p >= base_ && p - base_ < periods_.size() ? &periods_[p - base_] : nullptr) period->wrong = wrong;
    overText();
  }

  void overText() {
    if (atTry_.isNull() || cellsAtTry_.empty()) return;
    const QImage& now = s_.image();
    // The cells where the try drew.
    std::vector<uint8_t> drawn(kCols * kRows, 0);
    QRect area = s_.periodArea();
    for (uint32_t p = tryStart_; p < s_.drawingPeriod(); ++p)
      if (const Period* period = periodOf(p)) area |= period->area;
    area = area.intersected(kView);
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (s_.rowDrawnIn(y) < tryStart_) continue;
      const uint32_t* row = s_.drawnRow(y);
      uint8_t* cells = drawn.data() + size_t(y / 33 * kCols);
      const uint32_t since = std::numeric_limits<uint32_t>::max() - tryStart_;
      for (int x = firstPeriodWithin(row, area.left(), area.right() + 1, tryStart_, since); x <= area.right();
           x = firstPeriodWithin(row, (x / 16 + 1) * 16, area.right() + 1, tryStart_, since))
        cells[x / 16] = 1;
    }
    // A line of the screen at once: when its pixels were drawn, as they stand, as they stood as the
    // try began (opaque, as QImage::pixel gives them).
    struct Line {
      const uint32_t* drawn;
      const QRgb* now;
      const QRgb* was;
    };
    const auto lineAt = [&](int y) {
      return Line{s_.drawnRow(y), reinterpret_cast<const QRgb*>(now.constScanLine(y)),
                  reinterpret_cast<const QRgb*>(atTry_.constScanLine(y))};
    };
    const auto drawnByTry = [&](const Line& l, int x) {
      return l.drawn[x] >= tryStart_ && ((l.now[x] ^ l.was[x]) & 0xffffffu) != 0;
    };
    int header = 0;
    QPoint headerAt;
    std::string over;
    int overCells = 0;
    for (int row = 0; row < kRows; ++row)
      for (int col = 0; col < kCols; ++col) {
        const size_t at = size_t(row * kCols + col);
        const platform::Cell& was = cellsAtTry_[at];
        // The message area is the marks' own.
        if (row == 0 && col >= 30) continue;
        if (row == 0) {
          if (!drawn[at] || was != s_.cellAt(col, row)) continue;  // a text written there, or erased
          for (int y = 0; y < 33; ++y) {
            const Line l = lineAt(y);
            for (int x = col * 16; x < col * 16 + 16; ++x)
              if (drawnByTry(l, x) && header++ == 0) headerAt = {x, y};
          }
          continue;
        }
        // A character of the question's (a double-byte one in two cells) as it stood as the try
        // began, still there: what the try drew within the box of its lit pixels (as the character
        // lights them, not an earlier mark in its colour that stood beside it in its cells).
        if (was.ch.empty() || was.continuation) continue;
        const int wide = col + 1 < kCols && cellsAtTry_[at + 1].continuation ? 2 : 1;
        if (!drawn[at] && !(wide == 2 && drawn[at + 1])) continue;
        if (was != s_.cellAt(col, row) || (wide == 2 && cellsAtTry_[at + 1] != s_.cellAt(col + 1, row))) continue;
        const QRgb ink = textColor(was.color, was.mode);
        QRect box;
        const QRect lit = glyphBox(was).translated(col * 16, row * 33);
        const QRect litIn = lit.intersected(kView);
        for (int y = litIn.top(); y <= litIn.bottom() && !litIn.isEmpty(); ++y) {
          const QRgb* was = reinterpret_cast<const QRgb*>(atTry_.constScanLine(y));
          for (int x = litIn.left(); x <= litIn.right(); ++x)
            if ((was[x] | 0xff000000u) == ink) box |= QRect(x, y, 1, 1);
        }
        // A picture that hides the character whole takes its place (an object moved over a word);
        // one that leaves some of it standing runs through it.
        bool hit = false, stands = false;
        for (int y = box.top(); y <= box.bottom() && !box.isNull() && !(hit && stands); ++y) {
          const Line l = lineAt(y);
          for (int x = box.left(); x <= box.right(); ++x) {
            hit = hit || drawnByTry(l, x);
            stands = stands || ((l.was[x] | 0xff000000u) == ink && (l.now[x] | 0xff000000u) == ink && drawnByStep(l.drawn[x]));
          }
        }
        if (hit && stands && ++overCells <= 12) over += " (" + std::to_string(col) + "," + std::to_string(row) + ")'" + was.ch + "'";
      }
    if (header > 0)
      fault_("a try drew " + std::to_string(header) + " pixels into the header row, from (" +
             std::to_string(headerAt.x()) + "," + std::to_string(headerAt.y()) + ")");
    if (overCells > 0) fault_("a try drew over the question's text, at" + over);
  }

  // As an answer's first try is taken: what the marks of wrong tries and the give-ups drew that
  // still stands, and at a question's first answer what the question before drew, in the cells
  // where this question's frame and step drew.
  void leftStanding() {
    const QImage& now = s_.image();
    const QRgb black = s_.rgb(0);
    if (newQuestion_) newPartAtTheAnswer(builtBefore_);
    // In each cell, the box of what this question's frame and step drew there: what the question
    // before drew beside it in the cell (the row of a list above the next one) is no picture under.
    // Each is found as a pixel of the question before is found standing in its cell.
    std::vector<std::optional<QRect>> stepBoxes(kCols * kRows);
    const auto stepBox = [&](int col, int row) -> const QRect& {
      std::optional<QRect>& box = stepBoxes[size_t(row * kCols + col)];
      if (box) return *box;
      box = QRect();
      for (int y = row * 33; y < std::min(480, row * 33 + 33); ++y) {
        const uint32_t* drawn = s_.drawnRow(y);
        const QRgb* px = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        for (int x = col * 16; x < col * 16 + 16; ++x)
          if (px[x] != black)
            if (const Period* p = periodOf(drawn[x]); p && p->question == question_ && p->kind == Kind::Step)
              *box = box->isNull() ? QRect(x, y, 1, 1) : box->united(QRect(x, y, 1, 1));
      }
      return *box;
    };
    std::map<std::pair<int, int>, int> marks, under;
    std::set<uint32_t> reportedNow;  // a mark is told once, as it is first found standing
    // Only what was drawn in a period of an answer not yet looked at, or at a new question in one
    // of the question before, can be told below: pixels drawn before the first such period, and
    // lines that hold none, are passed over (most of the screen, at most answers).
    const uint32_t first = firstPeriod([this](const Period& p) {
      return (p.answer > checkedUpTo_ && p.answer < answer_) || (newQuestion_ && p.question == question_ - 1);
    });
    // Of the periods from that one, those whose pixels can be told below (a mark, a give-up's
    // showing, the question before's picture), and the box they drew in: the rest of the screen,
    // and every row that nothing was drawn on since, is passed over.
    std::vector<char> told;
    QRect area;
    std::vector<QRect> boxes;  // of each period told
    uint32_t lastTold = 0;  // from `first`
    for (size_t i = first - base_; first != std::numeric_limits<uint32_t>::max() && i < periods_.size(); ++i) {
      const Period& p = periods_[i];
      const bool mark = (p.wrong && (p.kind == Kind::TryMark || p.kind == Kind::WrongMark || p.kind == Kind::Kept)) ||
                        p.kind == Kind::GiveUp;
      const bool under = newQuestion_ && p.question == question_ - 1 && p.kind != Kind::Between && p.kind != Kind::Kept;
      told.push_back(p.answer < answer_ && ((mark && p.answer > checkedUpTo_) || under));
      if (!told.back()) continue;
      const QRect box = (i + 1 == periods_.size() ? s_.periodArea() : p.area) & kView;
      if (!box.isEmpty()) boxes.push_back(box);
      area |= box;
      lastTold = uint32_t(told.size() - 1);
    }
    const auto lookAt = [&](int x, int y, uint32_t period, QRgb pixel) {
      const Period* p = periodOf(period);
      if (!p || p->answer >= answer_ || byClock(period, x, y)) return;
      const size_t cell = size_t(y / 33 * kCols + x / 16);
      // What a wrong try's mark drew to stand (kit::drawStanding) is kept, but beside a hint.
      const bool standsBesideHint = p->kind == Kind::Kept && hintWordNear(x / 16, y / 33);
      const bool mark = (p->wrong && (p->kind == Kind::TryMark || p->kind == Kind::WrongMark || standsBesideHint) &&
                         !recordKept(*p, cell)) ||
                        (p->kind == Kind::GiveUp && !inPlace(p->answer, cell));
      // A mark is told as it is first found standing, at the next answer: then a pixel of it as it
      // stood when its answer's first try began is the step's picture drawn again (a row the unit
      // draws before every try), not the mark's.
      if (mark && (p->answer <= checkedUpTo_ ||
                   (p->answer == answer_ - 1 && !firstTryBefore_.isNull() && firstTryBefore_.pixel(x, y) == pixel)))
        return;
      if (mark) {
        if (reported_.insert(period).second || reportedNow.contains(period)) {
          reportedNow.insert(period);
          ++marks[{x / 16, y / 33}];
        }
      } else if (newQuestion_ && p->question == question_ - 1 && p->kind != Kind::Between && p->kind != Kind::Kept &&
                 !inBuilt(x, y) && stepBox(x / 16, y / 33).contains(x, y))
        ++under[{x / 16, y / 33}];
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (s_.rowDrawnIn(y) < first) continue;
      // Of the line, the part within the boxes of the periods told that reach it.
      int left = INT_MAX, right = -1;
      for (const QRect& box : boxes)
        if (y >= box.top() && y <= box.bottom()) left = std::min(left, box.left()), right = std::max(right, box.right());
      if (right < 0) continue;
      const uint32_t* row = s_.drawnRow(y);
      const QRgb* px = reinterpret_cast<const QRgb*>(now.constScanLine(y));
      // The message area is the marks' own: on its rows the line ends where it begins.
      const int end = std::min(right + 1, y <= kMessageArea.bottom() ? kMessageArea.left() : 640);
      // Pixels none of which was drawn in those periods (most of a screen drawn again since) are
      // passed over, sixteen at a time.
      for (int x = firstPeriodWithin(row, left, end, first, lastTold); x < end; x = firstPeriodWithin(row, x + 1, end, first, lastTold))
        if (const uint32_t k = row[x] - first; px[x] != black && k < told.size() && told[k]) lookAt(x, y, row[x], px[x]);
    }
    checkedUpTo_ = answer_ - 1;
    if (!marks.empty()) fault_("what the marks of a wrong try or a give-up drew still stands as answer " + std::to_string(answer_) + " is tried, at" + cellsText(marks));
    if (!under.empty()) fault_("the picture of the question before stands under question " + std::to_string(question_) + "'s, at" + cellsText(under));
  }

public:
  // The question is over, the next begins or the run ends: a hint of its step's own that the
  // question's last step drew goes with that step, unless the question ended at that step, given up
  // or broken off. A hint drawn by a step that asked nothing is the last answer's.
  void questionOver() {
    for (Hint& h : hints_)
      if (h.answer == 0) h.answer = std::max(1, answer_);
    if (lastRight_) hintsOutlived(true);
    std::erase_if(hints_, [this](const Hint& h) {
      return h.stands == units::kit::HintStands::ItsStep && h.question == question_;
    });
    lastRight_ = false;
  }

private:
  // The hints that steps drew whose time is over as this answer is tried (or as the next question
  // begins: a hint of its step's own, whose step is over with the question), each looked at once: a
  // pixel still lit as its hint drew it is the hint outliving its step.
  void hintsOutlived(bool questionOver = false) {
    using units::kit::HintStands;
    // A hint is for the row its answer is typed in.
    if (!questionOver)
      for (Hint& h : hints_)
        if (h.answer == answer_ && h.row < 0) h.row = tryRow_;
    const auto over = [this, questionOver](const Hint& h) {
      if (questionOver) return h.stands == HintStands::ItsStep && h.question == question_;
      if (h.answer == 0) return false;
      if (h.question < question_) return true;
      if (h.stands == HintStands::ItsStep) return h.answer < answer_;
      if (h.answer < answer_ && h.row >= 0 && tryRow_ >= 0 && tryRow_ != h.row) return true;
      return std::any_of(hints_.begin(), hints_.end(), [&](const Hint& next) {
        return next.stands == HintStands::ToTheNextOne && next.period > h.period && next.answer != 0 &&
               next.answer <= answer_;
      });
    };
    std::vector<bool> due;
    for (const Hint& h : hints_) due.push_back(over(h));
    std::map<std::pair<int, int>, int> standing;
    size_t k = 0;
    for (auto h = hints_.begin(); h != hints_.end(); ++k) {
      if (!due[k]) {
        ++h;
        continue;
      }
      for (int y = h->area.top(); y <= h->area.bottom() && !h->area.isNull(); ++y) {
        const uint32_t* row = s_.drawnRow(y);
        const QRgb* px = reinterpret_cast<const QRgb*>(s_.image().constScanLine(y));
        for (int x = h->area.left(); x <= h->area.right(); ++x)
          if (row[x] == h->period && px[x] != s_.rgb(0)) ++standing[{x / 16, y / 33}];
      }
      h = hints_.erase(h);
    }
    if (!standing.empty())
      fault_("a step's own hint still stands as " +
             (questionOver ? "question " + std::to_string(question_) + " is over"
                           : "answer " + std::to_string(answer_) + ", a later step's, is tried in row " +
                                 std::to_string(tryRow_)) +
             ", at" + cellsText(standing));
  }

  bool byClock(uint32_t period, int x, int y) const {
    const auto at = clockDrawn_.find(period);
    return at != clockDrawn_.end() &&
           std::any_of(at->second.begin(), at->second.end(), [&](const QRect& r) { return r.contains(x, y); });
  }

  // A hint's word or arrow written at or beside the cell, which nothing drawn to stand keeps.
  bool hintWordNear(int col, int row) const {
    const int from = std::max(0, col - 4);
    const std::string text = s_.textAt(from, row, std::min(kCols, col + 6) - from);
    for (const char* word : {"大きい", "小さい", "もういちど", "まちがい", "ちがいます", "←", "→", "↑", "↓"})
      if (text.find(word) != std::string::npos) return true;
    return false;
  }

  // What a wrong try's showTyped and markTyped drew at an answer that keeps a record of its tries,
  // while its question lasts; never a word they wrote.
  bool recordKept(const Period& p, size_t cell) const {
    if (p.kind != Kind::TryMark || p.question != question_ || !keepRecord_.contains(p.answer)) return false;
    const auto words = wordCells_.find(p.answer);
    return words == wordCells_.end() || !words->second.contains(cell);
  }

  // The texts as a try's marks begin, and the cells where they wrote one (a word, as the canvas's
  // cells or a graphic text hold it) as they end.
  void noteTexts() {
    textsAtTaken_ = s_.graphicTexts();
    cellsInto(cellsAtTaken_, s_, kRows);
  }
  void noteWords() {
    std::set<size_t>& words = wordCells_[answer_];
    for (int row = 0; row < kRows; ++row)
      for (int col = 0; col < kCols; ++col) {
        const size_t at = size_t(row * kCols + col);
        const platform::Cell& c = s_.cellAt(col, row);
        if (at < cellsAtTaken_.size() && !c.ch.empty() && c != cellsAtTaken_[at]) words.insert(at);
      }
    for (const platform::GraphicText& t : s_.graphicTexts()) {
      if (std::find(textsAtTaken_.begin(), textsAtTaken_.end(), t) != textsAtTaken_.end()) continue;
      const QRect area = t.area.intersected(kView);
      for (int y = area.top() / 33; y <= area.bottom() / 33 && !area.isEmpty(); ++y)
        for (int x = area.left() / 16; x <= area.right() / 16; ++x) words.insert(size_t(y * kCols + x));
    }
  }

  bool inPlace(int answer, size_t cell) const {
    const auto at = placeCells_.find(answer);
    return at != placeCells_.end() && cell < at->second.size() && at->second[cell];
  }

  std::string cellsText(const std::map<std::pair<int, int>, int>& cells) const {
    std::string text;
    int shown = 0;
    for (const auto& [at, pixels] : cells) {
      if (++shown > 12) break;
      const platform::Cell& c = s_.cellAt(at.first, at.second);
      text += " (" + std::to_string(at.first) + "," + std::to_string(at.second) + ")" +
              (c.ch.empty() ? "" : "'" + c.ch + "'") + ":" + std::to_string(pixels) + "px";
    }
    return text;
  }

  platform::Canvas& s_;
  const Shot& atTry_;
  std::function<void(const std::string&)> fault_;
  uint32_t base_ = 0;
  std::vector<Period> periods_;
  int question_ = 0, answer_ = 0;
  bool firstAsk_ = false, newQuestion_ = false, checkAtTaken_ = false, tryOpen_ = false;
  Kind beforeKept_ = Kind::Step, beforePutBack_ = Kind::Step, beforeHint_ = Kind::Step;
  // The hints that steps drew (kit::drawStepHint): the period each was drawn in, the answer its step
  // asked (0 until asked), the box it drew in and the row that answer was typed in (-1 until typed).
  struct Hint {
    uint32_t period = 0;
    int answer = 0;
    int question = 0;
    units::kit::HintStands stands = units::kit::HintStands::ItsStep;
    QRect area;
    int row = -1;
  };
  std::vector<Hint> hints_;
  int tryRow_ = -1;  // the row of the try being taken
  bool lastRight_ = false;  // the last answer asked was answered right
  std::vector<platform::Cell> cellsAtKept_;
  std::vector<platform::GraphicText> textsAtKept_;
  // The boxes of the picture the run builds, as this question's answer says them and as the question
  // before's did; the pixels of that question's right try's pictures within them.
  std::vector<QRect> built_, builtBefore_;
  int rightPictureQuestion_ = 0;
  std::vector<char> rightPicture_;
  bool rightPictureAny_ = false;
  // The screen as the answer's first try was taken, and the period in which it was asked.
  Shot firstTaken_;
  bool firstTakenValid_ = false, firstTryTakenSnapped_ = false;
  uint32_t askedPeriod_ = 0;
  uint32_t tryStart_ = 0;
  std::vector<platform::Cell> cellsAtTry_;
  std::map<int, std::vector<bool>> placeCells_;  // of each answer
  // The screen as this answer's first try began, and as the answer before's did.
  Shot firstTry_, firstTryBefore_;
  bool firstTryTaken_ = false;
  int checkedUpTo_ = 0;  // the marks of the answers up to this one were looked for
  std::set<uint32_t> reported_;  // periods whose marks were found standing
  std::map<uint32_t, std::vector<QRect>> clockDrawn_;  // what the timer display drew, by period
  std::set<int> keepRecord_;  // the answers that keep a record of their tries (Answer::Play::keepsTriesRecord)
  std::map<int, std::set<size_t>> wordCells_;  // of each answer, the cells where its tries' marks wrote
  std::vector<platform::Cell> cellsAtTaken_;
  std::vector<platform::GraphicText> textsAtTaken_;
};

// The pupil of one run, and what he saw.
class Player : public units::kit::AnswerObserver {
public:
  // The message area as the last answer of a run was asked and as it ended: what the run before
  // left for the next one's first answer.
  struct Left {
    QImage asked, ended;
  };

  // `round`: the exercise played, which with the answer's place in the run picks the try that is no
  // number; `plan`: where the pupil gives up or breaks off; `before`: what the run before left, which
  // the run's first answer is held to as any answer is to the one before.
  Player(World& w, std::string where, int round, Left before, Plan plan = {})
      : w_(w), where_(std::move(where)), round_(round), plan_(plan), askedLast_(std::move(before.asked)),
        endOfLast_(std::move(before.ended)) {
    forgetShots();
  }

  std::vector<std::string> faults;
  bool gaveUp = false;
  int asks = 0;
  int giveUpsAsked = 0;  // answers with a give-up asked while the pupil misses to it

  void moment(AnswerMoment m, const units::kit::Answer& a) override {
    standing_.moment(m, a);
    const platform::Canvas& s = w_.screen();
    // A mark at the typed value (markTyped) stands where the value is, even off the scale.
    if (m != AnswerMoment::Marked) offScreen(s);
    switch (m) {
      case AnswerMoment::Asked:
        endAnswer();
        // Every answer belongs to a question its frame began, whose header is then held.
        if (!anyQuestionBegun_) fault("an answer was asked before the run's frame began a question", s);
        headerDue_ = std::exchange(questionBegun_, std::nullopt);
        snap(asked_, s);
        askedAny_ = true;
        ownMark_ = bool(a.marks.markWrong);
        asked(a);
        noteAsked(a, s);
        if (plan_.replays && asks == plan_.replays->answer && askedCells_ != plan_.replays->asked) replayEnds_ = true;
        break;
      case AnswerMoment::Try:
        if (tries_ > 0 && meant_ == Meant::Right && phase_ != Phase::BreakOff) {
          fault("the right answer (" + planned_ + ") was not taken", s);
          phase_ = Phase::BreakOff;
        }
        if (tries_ == 0) leftInMessageArea(s);
        told(s);
        snap(atTry_, s);
        keysTyped_ = false;
        fieldRow_ = -1;
        clock_.clear();
        pending_ = true;
        ++tries_;
        break;
      case AnswerMoment::Taken:
        // A unit may draw its header as a try begins (a handler called per try).
        if (headerDue_) headerSays(*std::exchange(headerDue_, std::nullopt), s);
        if (!keysTyped_) {
          snap(atKeys_, s);
          cellsOf(keysCells_, s);
        }
        snap(taken_, s);
        cellsOf(takenCells_, s);
        takenSounds_ = w_.host.sounds.size();
        noteTaken(a);
        break;
      case AnswerMoment::Typed:
        lastTry_ = drawnByTry(s);
        recorded_.assign(lastTry_.points.size(), 0);
        noteTakenAway(s);
        if (meant_ != Meant::NoNumber) noNumberHintsStand(s);
        if (plan_.replays && asks == plan_.replays->answer && tries_ == plan_.replays->tries && !replayEnds_)
          deviceAtTheAnswer(*plan_.replays);
        break;
      case AnswerMoment::Marked:
        if (meant_ == Meant::NoNumber) noNumberDrew(s);
        noteTryPicture(s);
        toTell_ = meant_;
        lastMoment_ = messageAreaOf(s.image());
        cellsOf(markedCells_, s);
        markFrom_ = s.drawingPeriod();
        markedTexts_ = s.graphicTexts();
        markWords_.clear();
        inMark_ = true;
        break;
      case AnswerMoment::Right:
        inMark_ = false;
        // A wrong try that the unit takes for right: a rule of what is right too wide (a tolerance
        // a place too coarse), or wrong tries named that its rule takes.
        if (meant_ == Meant::Wrong) {
          fault("the wrong try " + planned_ + " is taken for the answer " + current_.right, s);
          meant_ = Meant::Right;
        }
        toTell_ = Meant::Right;
        rightCues_.push_back(rightCue());
        lastMoment_ = messageAreaOf(s.image());
        break;
      case AnswerMoment::Missed:
        missed(s);
        sizeHintTrue(s);
        inMark_ = false;
        wordsOf_ = planned_;
        markTold(s);
        break;
      case AnswerMoment::GivenUp:
        if (meant_ == Meant::Right) fault("the right answer (" + planned_ + ") was not taken", s);
        lastGiveUp_ = asks;
        ++givenUpInRun_;
        told(s);
        answerInPlace_ = a.read.place && kitShowsAnswer(a);
        if (a.play.keepsTryAtGiveUp && kitShowsAnswer(a)) fault("the try (" + planned_ + ") is kept beside the answer shown", s);
        givenUp(s);
        takenAwayBack(s);
        answerShownAtGiveUp(a, s);
        noteDeviceGiveUp(s);
        lastMoment_ = messageAreaOf(s.image());
        break;
      case AnswerMoment::KeyAwaited: awaitedKey_ = a.play.typedRight; break;
    }
    w_.screen().forgetReach();
  }

  void questionBegins(const units::kit::QuestionAt& at) override {
    standing_.questionBegins();
    questionBegun_ = at;
    anyQuestionBegun_ = true;
    // The minute held: the run reaches its last question.
    if (plan_.holdsMinute && ++questionsHeld_ <= kHeldQuestions) shared::vars().START_TIME = shared::wholeSeconds();
  }

  // At each picture shown: what a wrong try's mark writes, while it marks; after it, whether the
  // words it left but no picture showed yet are there to be read.
  void presented(const platform::Canvas& s) {
    if (inMark_) {
      noteMarkWords(s, true);
      return;
    }
    if (unshown_.empty()) return;
    std::string gone;
    for (const auto& [at, ch] : unshown_)
      if (s.cellAt(int(at % 40), int(at / 40)).ch != ch) gone += wordAt(at, ch);
    unshown_.clear();
    if (!gone.empty()) fault("the words the mark of the try " + wordsOf_ + " wrote are gone before any screen showed them, at" + gone, s);
  }

  // The first give-up at a device, for the replay that sets it right.
  std::optional<DeviceGiveUp> deviceGiveUp;
  // Of a replay: what the device showed against the give-up's (a fault's words, empty where alike),
  // and whether it was compared at all.
  std::string deviceFault;
  bool deviceCompared = false;
  void standingDrawing(bool begins, const std::vector<units::kit::StandingText>& texts) override {
    standing_.standingDrawing(begins, texts);
  }
  void stepHint(bool begins, units::kit::HintStands stands) override { standing_.stepHint(begins, stands); }
  void picturesPutBack(bool begins) override { standing_.picturesPutBack(begins); }

  // What the answer's tries and marks drew in the message area, as a present shows it.
  int messageDrawn(const platform::Canvas& s) const {
    if (!askedAny_) return 0;
    int n = 0;
    forEachDrawn(s, asked_, kMessageArea, [&](int, int) { ++n; });
    return n;
  }

  // The screen as the run left it: what the last answer still owes its checks; what it leaves the
  // next run.
  Left finish() {
    standing_.questionOver();
    endAnswer();
    return {askedLast_, endOfLast_};
  }

  // At each look at the keyboard with nothing typed.
  void look(platform::fake::FakeHost& host) {
    if (!pending_) {
      // A key a step waits for before it asks (a home key): at once.
      if (!awaitedKey_.empty()) {
        host.type(awaitedKey_);
        awaitedKey_.clear();
        return;
      }
      // A wait outside the answers (a key to go on): Enter, after a while.
      if (++idle_ > 300) {
        idle_ = 0;
        if (++idleKeys_ > kMostTries) {
          fault("a try waits for keys the pupil does not know", w_.screen());
          if (idleKeys_ > 2 * kMostTries) throw platform::fake::ScriptDry("the pupil leaves");
          host.type(kEscKey);
          return;
        }
        host.type(kEnter);
      }
      return;
    }
    idle_ = 0;
    idleKeys_ = 0;
    pending_ = false;
    if (replayDone_ || replayEnds_) throw platform::fake::ScriptDry("the replay is over");
    if (++triesInRun_ > kMostTriesInRun) {
      fault("the run does not end", w_.screen());
      throw platform::fake::ScriptDry("the pupil leaves");
    }
    const std::string keys = keysForTry();
    if (keys.empty()) {
      fault("no keys hand in " + planned_ + " (meant " + std::to_string(int(meant_)) + ")", w_.screen());
      host.type(kEscKey);
      return;
    }
    fieldRow_ = cursorRow();
    standing_.typedAt(fieldRow_);
    if (meant_ == Meant::NoNumber) {
      noNumberRow_ = fieldRow_;
      noNumberPlanned_ = planned_;
    }
    snap(atKeys_, w_.screen());
    cellsOf(keysCells_, w_.screen());
    keysTyped_ = true;
    host.type(keys);
  }

  // A try in a dialog (the kanji typed): what this try types, without Enter.
  std::string dialog() {
    if (!pending_) return kEscKey;
    pending_ = false;
    keysForTry();
    snap(atKeys_, w_.screen());
    cellsOf(keysCells_, w_.screen());
    keysTyped_ = true;
    return meant_ == Meant::Esc ? kEscKey : planned_;
  }

  // The cue of each right answer sounded on a clear message area.
  struct Shown {
    size_t soundsBefore;
    int messageDrawn;  // pixels the answer's tries and marks drew in the message area
    std::string rowZero;
  };
  void checkCues(const std::vector<Shown>& shown) {
    for (const size_t cue : rightCues_) {
      if (cue >= w_.host.sounds.size() || w_.host.sounds[cue].lengthMs == kBuzzerMs) continue;
      const Shown* last = nullptr;
      for (const Shown& s : shown)
        if (s.soundsBefore <= cue) last = &s;
      if (last && last->messageDrawn > 0)
        faults.push_back(where_ + ": the message area is not clear as a right answer's cue sounds: " + last->rowZero);
    }
  }

private:
  void fault(const std::string& what, const platform::Canvas& s) {
    faults.push_back(where_ + ": " + what + "\n" + screenText(s));
  }

  void asked(const units::kit::Answer& a) {
    ++asks;
    tries_ = 0;
    idleKeys_ = 0;
    // Every answer is played to its outcome: right after its misses, or given up where the plan
    // says; after a break-off the run is over.
    if (phase_ != Phase::BreakOff)
      phase_ = plan_.giveUpAt > 0 && asks >= plan_.giveUpAt && (lastGiveUp_ == 0 || asks >= lastGiveUp_ + kGiveUpEvery)
                   ? Phase::GiveUp
                   : Phase::First;
    current_.keys = a.read.keys;
    current_.reaches = bool(a.read.others);
    current_.named = !a.play.typedWrong.empty();
    largest_.reset();
    toldWords_.clear();
    current_.right = units::kit::rightTry(a);
    current_.wrong = units::kit::wrongTries(a);
    current_.missesAllowed = a.judging.missesAllowed;
    current_.text = !a.play.typedRight.empty() || a.play.everyTryANumber;
    if (phase_ == Phase::GiveUp && a.judging.missesAllowed != units::kit::kNoMissLimit) ++giveUpsAsked;
    wrongs_ = 0;
  }

  std::string keysOf(const std::string& value) const {
    if (current_.keys) return current_.keys(value);
    return value + kEnter;
  }

  // What this try types, by the plan: at an answer played right, a miss (at every other answer a try
  // that is no number, where the input takes one, and a miss) as the misses allowed go, then the
  // right answer; at an answer given up such a try, then misses to the give-up, or one miss and the
  // right answer where the misses have no limit; at the break-off Esc after the first try.
  std::string keysForTry() {
    if (plan_.breakOffAt > 0 && (asks > plan_.breakOffAt || (asks == plan_.breakOffAt && tries_ > 1)))
      phase_ = Phase::BreakOff;
    // An answer with no limit on its misses (kNoMissLimit) is tried as often as any.
    const bool limited = current_.missesAllowed != units::kit::kNoMissLimit;
    if (const int most = limited ? std::max(kMostTries, current_.missesAllowed + 1) : kMostTries; tries_ > most) {
      fault("no give-up after " + std::to_string(most) + " tries at one answer", w_.screen());
      phase_ = Phase::BreakOff;
    }
    if (phase_ == Phase::BreakOff) {
      meant_ = Meant::Esc;
      planned_ = "Esc";
      return kEscKey;
    }
    // The replay of a give-up at a device: its last try there the right one.
    if (plan_.replays && asks == plan_.replays->answer && tries_ == plan_.replays->tries) {
      meant_ = Meant::Right;
      planned_ = current_.right;
      return keysOf(current_.right);
    }
    const int misses = int(shared::vars().MISS_COUNT);
    // Misses the answer played right meets before it (as the misses of its question allow): two
    // at every other answer, the first of them a try that is no number, one at the others; where a
    // miss passes the question over (or asks for its correction), one at every fourth answer,
    // every other time no number.
    const bool passesOver = plan_.missesPassOver;
    const int plannedMisses = passesOver ? int(asks % 4 == 1) : asks % 2 == 1 ? 2 : 1;
    const bool noNumberFirst = passesOver ? asks % 8 == 1 : plannedMisses == 2;
    // An answer with no limit has no give-up to reach: there the pupil misses once, then answers.
    const bool missing = current_.missesAllowed == units::kit::kNoMissLimit
                             ? wrongs_ == 0
                             : phase_ == Phase::GiveUp || (tries_ <= plannedMisses && misses < current_.missesAllowed);
    // A try that is no number, where the answer is one: each of its kinds in turn over the run.
    if (missing && tries_ == 1 && !current_.text && (phase_ == Phase::GiveUp || noNumberFirst)) {
      static const std::string kNoNumbers[] = {"*", "2*", "."};
      const std::string& noNumber = kNoNumbers[(asks / 2 + round_) % 3];
      if (const std::string keys = keysOf(noNumber); !keys.empty() && current_.keys) {
        meant_ = Meant::NoNumber;
        planned_ = noNumber;
        return keys;
      }
    }
    // A wrong try moves what a key input sets where one can: handed in where the setting stands
    // (Enter alone), it would leave the give-up nothing of the try's to take away.
    if (missing) {
      const std::vector<std::string> wrongs = wrongValues();
      for (const bool moves : {true, false})
        for (const std::string& wrong : wrongs)
          if (const std::string keys = keysOf(wrong); !keys.empty() && (!moves || keys != kEnter)) {
            meant_ = Meant::Wrong;
            planned_ = wrong;
            ++wrongs_;
            ++wrongsInRun_;
            wrongTyped_.push_back(wrong);
            return keys;
          }
    }
    meant_ = Meant::Right;
    planned_ = current_.right;
    return keysOf(current_.right);
  }

  // Wrong values as the answer names them, the nearest first, another at each miss; at every third
  // wrong try of the run that goes above the answer, a large one first: in turn just past the scale
  // of the pictures its tries drew (where two of them show it) and the largest value the input takes.
  std::vector<std::string> wrongValues() {
    std::vector<std::string> others = current_.wrong;
    std::rotate(others.begin(), others.begin() + std::min(size_t(wrongs_), others.size()), others.end());
    std::vector<std::string> values = aboveAndBelow(std::move(others));
    const std::optional<double> right = numberOf(current_.right);
    const std::optional<double> first = values.empty() ? std::nullopt : numberOf(values.front());
    // A typed field only: a key input reaches no further than its own bounds.
    if (wrongsInRun_ % 3 != 2 || !right || current_.named || current_.reaches || (first && *first < *right))
      return values;
    std::vector<std::string> large;
    if (wrongsInRun_ / 3 % 2 == 0)
      if (const std::optional<std::string> past = justPast()) large.push_back(*past);
    if (const std::optional<std::string> most = largest()) large.push_back(*most);
    for (const std::string& value : large)
      if (value != current_.right && std::find(wrongTyped_.begin(), wrongTyped_.end(), value) == wrongTyped_.end())
        values.insert(values.begin(), value);
    return values;
  }

  // The largest value the field takes: the most nines its keys take.
  std::optional<std::string> largest() {
    if (largest_) return *largest_;
    std::optional<double> most;
    std::string mostText;
    for (int digits = 16; digits >= 1 && !most; --digits)
      if (const std::string nines(size_t(digits), '9'); !keysOf(nines).empty()) {
        most = rt::val(nines);
        mostText = nines;
      }
    largest_ = most && *most > numberOf(current_.right).value_or(0) ? mostText : std::string();
    return largest_->empty() ? std::nullopt : largest_;
  }

  // The least value past which a picture of the try at this input leaves the window or reaches into
  // the header row, by the scale that its last two pictures at other values show (a side of them
  // that moves with the value), as finely as the answer is written: none where nothing moves so.
  std::optional<std::string> justPast() const {
    const auto at = pictures_.find(fieldRow_);
    const std::optional<double> right = numberOf(current_.right);
    if (at == pictures_.end() || at->second.size() < 2 || !right) return std::nullopt;
    const auto& [v1, b1] = at->second[0];
    const auto& [v2, b2] = at->second[1];
    std::optional<double> least;
    const auto side = [&](double s1, double s2, double edge) {
      const double slope = (s2 - s1) / (v2 - v1);
      if (slope == 0) return;
      const double v = v1 + (edge - s1) / slope;
      if (std::isfinite(v) && v > *right && (!least || v < *least)) least = v;
    };
    side(b1.left(), b2.left(), -1);
    side(b1.right(), b2.right(), 640);
    side(b1.top(), b2.top(), 32);
    side(b1.bottom(), b2.bottom(), 480);
    if (!least || *least > 1e9) return std::nullopt;
    const std::optional<rt::ExactDecimal> exact = rt::typedDecimal(current_.right);
    const int places = exact ? exact->places() : 0;
    const double unit = std::pow(10.0, -places);
    const double past = (std::floor(*least / unit + 1e-9) + 1) * unit;
    std::ostringstream text;
    text << std::fixed << std::setprecision(places) << past;
    return text.str();
  }

  // The box of what this try's showTyped and markTyped drew outside its field's row, with its
  // value: the scale of the pictures of the tries at this input.
  void noteTryPicture(const platform::Canvas& s) {
    if (!tryValue_ || (meant_ != Meant::Wrong && meant_ != Meant::Right)) return;
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    forEachDrawn(s, taken_, below(s), [&](int x, int y) {
      if (y / 33 == fieldRow_ || byClock(x, y)) return;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    });
    if (right < 0) return;
    auto& seen = pictures_[fieldRow_];
    if (!seen.empty() && seen.back().first == *tryValue_) return;
    seen.push_back({*tryValue_, QRect(QPoint(left, top), QPoint(right, bottom))});
    if (seen.size() > 2) seen.erase(seen.begin());
  }

  int cursorRow() const {
    for (const char* mark : {"_", "＿"})
      if (const std::optional<Field> f = findCursor(w_.screen(), mark)) return f->row;
    return -1;
  }

  static void cellsOf(std::vector<platform::Cell>& into, const platform::Canvas& s) { cellsInto(into, s, 14); }

  static QRect below(const platform::Canvas& s) { return QRect(QPoint(0, 33), QPoint(s.viewSize().width() - 1, s.viewSize().height() - 1)); }

  bool byClock(int x, int y) const {
    return std::any_of(clock_.begin(), clock_.end(), [&](const QRect& r) { return r.contains(x, y); });
  }

public:
  // The timer display drew this while the pupil typed: the clock's, not the try's.
  void clockDrew(const QRect& r) {
    clock_.push_back(r);
    standing_.clockDrew(r);
  }

private:
  // What a try drew, from below row 0: every pixel its input drew from its first key (in its field's
  // row from the try's start: the unit text behind the field, written again in the try's colour),
  // and what its showTyped drew that varies with the try: a text that no earlier try of another
  // value wrote alike at its cell, and in the field's row, where the try's echo stands, a text or a
  // pixel that earlier tries of other values drew there only in other colours (the unit sign behind
  // the number, in a colour reckoned from the try's however it is reckoned). What every try draws
  // alike is a hint, and a picture that only this try draws is one at its value (the try that is no
  // number tells those apart), not the try's place.
  struct Drawn {
    std::vector<QPoint> points;
    std::vector<QRgb> colors;  // of each point as the try left it
  };
  Drawn drawnByTry(const platform::Canvas& s) {
    Drawn d;
    const QImage& shown = s.image();
    const QRgb black = s.rgb(0);
    const int width = s.viewSize().width();
    std::vector<platform::Cell>& cells = tryCells_;
    cellsOf(cells, s);
    const std::string typed = shared::vars().ANSWER;
    std::map<size_t, std::pair<std::string, int>> wrote;
    std::set<size_t> echoed;
    for (size_t c = 0; c < cells.size(); ++c) {
      if (cells[c].ch.empty() || cells[c] == takenCells_[c]) continue;
      wrote[c] = {cells[c].ch, cells[c].color};
      const bool alike = std::any_of(echoes_.begin(), echoes_.end(), [&](const Echo& earlier) {
        const auto at = earlier.cells.find(c);
        // In the field's row a colour of its own makes a text the try's (the unit sign behind the
        // number, written in a colour reckoned from the try's).
        return earlier.typed != typed && at != earlier.cells.end() && at->second.first == wrote[c].first &&
               (int(c / 40) != fieldRow_ || at->second.second == wrote[c].second);
      });
      if (!alike) echoed.insert(c);
    }
    // The pixels this try's showTyped drew in its field's row, in the order of the screen.
    const QRect fieldRow(QPoint(0, fieldRow_ * 33), QPoint(width - 1, fieldRow_ * 33 + 32));
    std::vector<std::pair<int, QRgb>> drew;
    if (fieldRow_ > 0)
      forEachDrawn(s, taken_, fieldRow, [&](int x, int y) {
        if (!byClock(x, y)) drew.push_back({y * width + x, shown.pixel(x, y)});
      });
    const auto varies = [&](int x, int y, QRgb color) {
      bool otherColor = false;
      for (const Echo& earlier : echoes_) {
        if (earlier.typed == typed) continue;
        const auto at = std::lower_bound(earlier.pixels.begin(), earlier.pixels.end(), std::pair{y * width + x, QRgb(0)},
                                         [](const auto& a, const auto& b) { return a.first < b.first; });
        if (at == earlier.pixels.end() || at->first != y * width + x) continue;
        if (at->second == color) return false;
        otherColor = true;
      }
      return otherColor;
    };
    const auto add = [&](int x, int y) {
      d.points.push_back({x, y});
      d.colors.push_back(shown.pixel(x, y));
    };
    forEachDrawn(s, atKeys_, below(s), [&](int x, int y) {
      if (byClock(x, y)) return;
      if (taken_.pixel(x, y) != atKeys_.pixel(x, y) || echoed.contains(size_t(y / 33 * 40 + x / 16)) ||
          (y / 33 == fieldRow_ && shown.pixel(x, y) != taken_.pixel(x, y) && varies(x, y, shown.pixel(x, y))))
        add(x, y);
    });
    if (fieldRow_ > 0) {
      forEachDrawn(s, atTry_, fieldRow, [&](int x, int y) {
        if (!byClock(x, y) && shown.pixel(x, y) == atKeys_.pixel(x, y) && taken_.pixel(x, y) != atTry_.pixel(x, y))
          add(x, y);
      });
    }
    echoes_.push_back({typed, std::move(wrote), std::move(drew)});
    return d;
  }

  static std::string cellsAt(const platform::Canvas& s, const std::vector<QPoint>& points) {
    std::set<std::pair<int, int>> cells;
    for (const QPoint& p : points) cells.insert({p.y() / 33, p.x() / 16});
    std::ostringstream text;
    int shown = 0;
    for (const auto& [row, col] : cells) {
      if (++shown > 12) break;
      const platform::Cell& c = s.cellAt(col, row);
      text << " (" << col << "," << row << ")'" << c.ch << "'/" << c.color;
    }
    return text.str();
  }

  // A try that is no number draws nothing outside its field as it is typed; what its showTyped
  // draws there must be what every try draws (a hint), which the next try of a number shows
  // again: a picture at its value would go.
  void noNumberDrew(const platform::Canvas& s) {
    std::vector<QPoint> typing;
    noNumberShown_.clear();
    forEachDrawn(s, atKeys_, below(s), [&](int x, int y) {
      if (y / 33 == noNumberRow_ || byClock(x, y)) return;
      (taken_.pixel(x, y) != atKeys_.pixel(x, y) ? typing : noNumberShown_).push_back({x, y});
    });
    if (!typing.empty())
      fault("\"" + planned_ + "\" drew " + std::to_string(typing.size()) + " pixels outside its field:" +
                cellsAt(s, typing),
            s);
    if (!noNumberShown_.empty()) noNumberScreen_ = screenText(s);
  }

  void noNumberHintsStand(const platform::Canvas& s) {
    if (noNumberShown_.empty()) return;
    const QImage& now = s.image();
    const QRgb black = s.rgb(0);
    std::vector<QPoint> gone;
    for (const QPoint& p : noNumberShown_)
      if (now.pixel(p) == black || now.pixel(p) == asked_.pixel(p)) gone.push_back(p);
    if (!gone.empty())
      faults.push_back(where_ + ": \"" + noNumberPlanned_ + "\" drew " + std::to_string(gone.size()) +
                       " pixels outside its field that a try of a number takes away: a picture at its value, at" +
                       cellsAt(s, gone) + "\n" + noNumberScreen_);
    noNumberShown_.clear();
  }

  // The mark of the try before, as the message area shows it at the next try or the give-up.
  void told(const platform::Canvas& s) {
    const Meant was = toTell_;
    toTell_ = Meant::Right;
    if (was == Meant::NoNumber) noNumberTold_.push_back({s.rowText(0), screenText(s), !markWords_.empty()});
  }

  // A try that is no number is told "もういちど" (or the give-up's words) by the shared mark; a
  // unit's own mark tells it its own word (SU3's "ちがいます" for every wrong try), never a size word,
  // and never nothing: an empty message tells the pupil nothing.
  void judgeTold() {
    for (const auto& [text, screen, wrote] : noNumberTold_) {
      const bool again = text.find("もういちど") != std::string::npos || text.find("もう一度") != std::string::npos ||
                         text.find("まちがい") != std::string::npos || text.find("答") != std::string::npos;
      const bool sized = text.find("大きい") != std::string::npos || text.find("小さい") != std::string::npos;
      if (ownMark_ ? sized || (!wrote && !again) : !again)
        faults.push_back(where_ + ": \"" + noNumberPlanned_ + "\" was not told もういちど but \"" + text + "\"\n" +
                         screen);
    }
    noNumberTold_.clear();
  }

  // What the last answer's tries and marks drew in the message area (not there as it was asked)
  // stands as this answer's first try begins; at the run's first answer, the last answer of the run
  // before (the shell clears the screen as a run starts, and the run's first question has no
  // clearing of the frame's before it).
  void leftInMessageArea(const platform::Canvas& s) {
    if (endOfLast_.isNull() || askedLast_.isNull()) return;
    // The timed run asks its next question under the give-up's answer, which stays till another
    // message.
    if (round_ == units::kit::kTimedRunExercise && lastGiveUp_ > 0 && lastGiveUp_ == asks - 1) return;
    const QImage now = messageAreaOf(s.image());
    int left = 0;
    forEachDrawn(now, askedLast_, kMessageAreaAlone, s.rgb(0), [&](int x, int y) {
      if (now.pixel(x, y) == endOfLast_.pixel(x, y)) ++left;
    });
    if (left > 0)
      fault("the message area is not clear as answer " + std::to_string(asks) + " begins" +
                (asks == 1 ? ": the run before left it" : ""),
            s);
  }

  // The answer before is over: its marks judged; the screen as it ended and as it was asked kept.
  void endAnswer() {
    judgeTold();
    noNumberShown_.clear();
    echoes_.clear();
    // Before the run's first answer what the run before left stands for the last answer.
    if (askedAny_) {
      askedLast_ = messageAreaOf(asked_);
      endOfLast_ = lastMoment_;
    }
    offScreenTold_ = false;
  }

  // A picture drawn off the screen since the loop's last moment (through the header, below it).
  void offScreen(const platform::Canvas& s) {
    if (offScreenTold_) return;
    if (const std::optional<std::string> off = runsOffScreen(s)) {
      offScreenTold_ = true;
      fault(*off, s);
    }
  }

  // The pixels of the last try that the unit's mark of it drew again in another colour: the record
  // of the try in its own colour, which may stand so where the unit keeps one
  // (Answer::Play::keepsTriesRecord: KAKU4's rays of the tries), as the marks at the typed value
  // (markTyped) do; anywhere else a try redrawn is a try standing.
  void missed(const platform::Canvas& s) {
    const QImage& now = s.image();
    for (size_t i = 0; i < lastTry_.points.size(); ++i) {
      const QRgb is = now.pixel(lastTry_.points[i]);
      recorded_[i] = keepsRecord_ && is != lastTry_.colors[i] && is != s.rgb(0) ? is : 0;
    }
  }

  // What the last try drew stands nowhere, unless in the give-up's colour where it changed: each
  // of its pixels is as it was before the answer's first try, or erased, or in the give-up's colour,
  // or in its record's colour.
  void givenUp(const platform::Canvas& s) {
    gaveUp = true;
    const QImage& now = s.image();
    // The give-up's colour as a picture draws it and as a text is written in it.
    const QRgb givenUpColor = s.rgb(units::kit::kGivenUpColor), black = s.rgb(0);
    const QRgb givenUpText = textColor(units::kit::kGivenUpColor, s.displayMode());
    std::vector<QPoint> standing, recoloured;
    int unchanged = 0;
    for (size_t i = 0; i < lastTry_.points.size(); ++i) {
      const QPoint p = lastTry_.points[i];
      const QRgb was = lastTry_.colors[i], is = now.pixel(p);
      // As the answer was asked: a device gone back to where the question began, though the last
      // try had put these pixels back too.
      if (is == asked_.pixel(p)) continue;
      if (is == was) ++unchanged;
      if (is == givenUpColor || is == givenUpText || (is != was && is == black)) continue;
      if (recorded_[i] != 0 && is == recorded_[i]) continue;
      // The edge of a glyph written again in the give-up's colour may keep its blend.
      const platform::Cell& cell = s.cellAt(p.x() / 16, p.y() / 33);
      if (!cell.ch.empty() && cell.color == units::kit::kGivenUpColor) continue;
      (is == was ? standing : recoloured).push_back(p);
    }
    const int drawn = int(lastTry_.points.size());
    // A device set to the answer (a picture, no text of the try's) keeps what its setting shares
    // with the try's: a count's pictures up to the answer's.
    bool textEcho = false;
    for (const QPoint& p : lastTry_.points) {
      const size_t c = size_t(p.y() / 33 * 40 + p.x() / 16);
      textEcho = textEcho || (!takenCells_[c].ch.empty() && takenCells_[c] != keysCells_[c]);
    }
    const bool atAnswer = answerInPlace_ && !textEcho && unchanged < drawn;
    const bool stands = !keepsTry_ && ((!standing.empty() && !atAnswer) || (drawn > 0 && unchanged == drawn));
    // Where it overlaps the last try, a device set to the answer shows it in its own colours (a
    // pointer at 3.8 over the try's at 3.9): the run played again holds it to the answer's setting.
    if (atAnswer) recoloured.clear();
    if (stands || !recoloured.empty() || std::getenv("SORAMITO_TEST_SHOTS"))
      w_.keepScreen("every-unit/" + where_ + " given up");
    if (stands)
      fault("the last try (" + planned_ + ") still stands after the give-up: " + std::to_string(standing.size()) +
                " of its " + std::to_string(drawn) + " pixels, at" +
                cellsAt(s, standing.empty() ? lastTry_.points : standing),
            s);
    if (!recoloured.empty())
      fault("the last try (" + planned_ + ") is drawn again in another colour than the give-up's: " +
                std::to_string(recoloured.size()) + " of its " + std::to_string(drawn) + " pixels, in colour " +
                rgbText(now.pixel(recoloured[0])) + ", at" + cellsAt(s, recoloured),
            s);
  }


  // --- The header.

  // The header the pupil reads as a question's first try is taken: "[" the exercise he chose "]",
  // the question he is at, "/" and the count of the run's questions, from column 1 of row 0.
  void headerSays(const units::kit::QuestionAt& at, const platform::Canvas& s) {
    if (at.count == 0) return;  // the unit's header shows no question here (kit::Drill::kNoHeader)
    // A run asks its count of questions and ends: one that asks on past them would end only by its
    // clock. A race asks on to its goal, a question given up there moving no one on.
    if (at.number > at.count + givenUpInRun_ && !pastCountTold_) {
      pastCountTold_ = true;
      fault("question " + std::to_string(at.number) + " is asked in a run of " + std::to_string(at.count) +
                " questions of exercise " + std::to_string(round_),
            s);
    }
    const std::string due = "[" + std::to_string(round_) + "]" + std::to_string(at.number) + "/" + std::to_string(at.count);
    const std::string shown = s.textAt(1, 0, int(due.size()) + 1);
    if (headerTold_ || (shown.substr(0, due.size()) == due && !std::isdigit(static_cast<unsigned char>(shown.back()))))
      return;
    headerTold_ = true;
    fault("the header reads \"" + rt::trim(s.textAt(0, 0, 16)) + "\" at question " + std::to_string(at.number) +
              " of " + std::to_string(at.count) + " of exercise " + std::to_string(round_) + ": \"" + due + "\" is due",
          s);
  }

  // --- What a give-up owes the pupil, and what a hint tells him.

  // As the answer is asked: the screen's text then, and how the pupil will try.
  void noteAsked(const units::kit::Answer& a, const platform::Canvas& s) {
    keepsRecord_ = a.play.keepsTriesRecord;
    keepsTry_ = a.play.keepsTryAtGiveUp;
    cellsOf(askedCells_, s);
    const size_t width = size_t(s.viewSize().width()), height = size_t(s.viewSize().height());
    if (away_.size() != width * height || deviceLines_.size() != height) {
      away_.assign(width * height, 0);
      moved_.assign(away_.size(), 0);
      deviceLines_.assign(height, 0);
      awayLines_.assign(height, 0);
    }
    // What the inputs of the answer before changed lies on its device's lines alone.
    for (size_t y = 0; y < height; ++y)
      if (std::exchange(deviceLines_[y], 0)) {
        awayLines_[y] = 0;
        std::fill_n(away_.begin() + ptrdiff_t(y * width), width, 0);
        std::fill_n(moved_.begin() + ptrdiff_t(y * width), width, 0);
      }
    lastAway_.clear();
    wrongTyped_.clear();
    askedTexts_ = s.graphicTexts();
    // The answer as the pupil types it, or where that is no number the number the kit compares with.
    rightValue_ = numberOf(current_.right);
    if (!rightValue_) rightValue_ = a.right;
  }

  // The value of the try as the answer reads it, for its hint.
  void noteTaken(const units::kit::Answer& a) { tryValue_ = a.value ? a.value() : units::kit::typedAnswer(); }

  // A try as a number: its value, or for several entries their mean (an average asked).
  static std::optional<double> numberOf(const std::string& text) {
    if (const std::optional<double> v = rt::typedValue(text)) return v;
    std::istringstream entries(text);
    std::string entry;
    double sum = 0;
    int n = 0;
    while (entries >> entry) {
      const std::optional<double> v = rt::typedValue(entry);
      if (!v) return std::nullopt;
      sum += *v;
      ++n;
    }
    return n > 1 ? std::optional<double>(sum / n) : std::nullopt;
  }

  // Wrong values with those on the other side of the right one from the last wrong try first (a try
  // above, then one below; at the first levels of a caption the first try above the answer, at the
  // last ones below it, for an answer that takes one miss), those not typed yet before those typed:
  // a hint is seen both ways, and a device set shorter as well as longer. Where the answer names
  // wrong entries above it only, they are followed by as many entries 1, 2, 3 ...
  std::vector<std::string> aboveAndBelow(std::vector<std::string> values) const {
    const std::optional<double> right = numberOf(current_.right);
    const bool belowFirst = (round_ - 1) / 2 % 2 == 1;
    const std::optional<double> last = !wrongTyped_.empty() ? numberOf(wrongTyped_.back())
                                       : right ? std::optional<double>(*right + (belowFirst ? 1 : -1))
                                               : std::nullopt;
    if (right && last && *last > *right && *right > 0 && !rt::typedValue(current_.right)) {
      std::istringstream entries(current_.right);
      std::string entry, low;
      int n = 0;
      while (entries >> entry) low += (low.empty() ? "" : " ") + std::to_string(++n);
      if ((n + 1) / 2.0 < *right && std::find(values.begin(), values.end(), low) == values.end()) values.push_back(low);
    }
    const auto rank = [&](const std::string& value) {
      const bool typed = std::find(wrongTyped_.begin(), wrongTyped_.end(), value) != wrongTyped_.end();
      const std::optional<double> v = numberOf(value);
      const bool otherSide = right && last && v && (*v > *right) != (*last > *right);
      return typed ? 2 : otherSide ? 0 : 1;
    };
    std::stable_sort(values.begin(), values.end(), [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    return values;
  }

  // What the tries' inputs took away (lit as the answer was asked, made black as the keys of a try
  // were typed: a tape cut back, a cup emptied), and of it what the last try leaves taken away; the
  // lines of pixels where the inputs changed anything (where the device moves).
  void noteTakenAway(const platform::Canvas& s) {
    const QImage& now = s.image();
    const QRgb black = s.rgb(0);
    const int width = s.viewSize().width();
    lastAway_.clear();
    const QRect in = below(s);
    for (int y = in.top(); y <= in.bottom(); ++y) {
      const QRgb* was = reinterpret_cast<const QRgb*>(atKeys_.constScanLine(y));
      const QRgb* took = reinterpret_cast<const QRgb*>(taken_.constScanLine(y));
      // A line the keys left as it was, where no input of this answer took anything away before, holds
      // nothing to note: most lines, most tries.
      const bool keysMoved = !atKeys_.sharesRow(taken_, y) &&
                             std::memcmp(was + in.left(), took + in.left(), size_t(in.width()) * sizeof(QRgb)) != 0;
      if (!keysMoved && !awayLines_[size_t(y)]) continue;
      const QRgb* first = reinterpret_cast<const QRgb*>(asked_.constScanLine(y));
      const QRgb* is = reinterpret_cast<const QRgb*>(now.constScanLine(y));
      for (int x = in.left(); x <= in.right(); ++x) {
        if (keysMoved && was[x] != took[x] && !byClock(x, y)) {
          deviceLines_[size_t(y)] = 1;
          moved_[size_t(y * width + x)] = 1;
          if (took[x] == black) away_[size_t(y * width + x)] = awayLines_[size_t(y)] = 1;
        }
        if (away_[size_t(y * width + x)] && first[x] != black && is[x] == black) lastAway_.push_back({x, y});
      }
    }
  }

  // Where the give-up shows the answer, by the kit's rule: after "答は" (or in the unit's own words),
  // and in the place of the last try.
  static bool kitShowsAnswer(const units::kit::Answer& a) {
    return !a.shown.empty() && (a.marks.showAnswer || shared::vars().HINT_MODE == 0);
  }
  // Where the give-up owes the answer: everywhere but where the unit says why its rules show none
  // (Answer::Play::showsNoAnswer, or the hint mode that stands, kit::Drill::keepHintModeThatStands),
  // and there too where the kit shows one.
  static bool answerDue(const units::kit::Answer& a) { return a.play.showsNoAnswer.empty() || kitShowsAnswer(a); }

  // A device set with the keys goes back where it stood as the answer was asked, to the answer, or
  // away: where the last try left taken away what stood as the answer was asked (a tape cut back, a
  // cup emptied), the give-up changes something on the lines the device moves over. A setting left
  // as the try made it, shorter or empty, would tell the pupil it was so.
  void takenAwayBack(const platform::Canvas& s) {
    if (lastAway_.empty()) return;
    const QImage& now = s.image();
    const size_t bytes = size_t(s.viewSize().width()) * 4;
    for (int y = 33; y < s.viewSize().height(); ++y)
      if (deviceLines_[size_t(y)] && std::memcmp(now.constScanLine(y), missedAt_.constScanLine(y), bytes) != 0) return;
    w_.keepScreen("every-unit/" + where_ + " given up");
    fault("the setting of the last try (" + planned_ + ") stands after the give-up: none of the " +
              std::to_string(lastAway_.size()) + " pixels it took away is back, at" + cellsAt(s, lastAway_),
          s);
  }

  // A cell whose glyph a pupil sees: some of its pixels in the text's colour and some not (a text
  // in the colour of what lies under it, black on black, shows nothing).
  static bool seen(const platform::Canvas& s, int col, int row) {
    const platform::Cell& c = s.cellAt(col, row);
    if (c.ch.empty() || c.ch == " " || c.ch == "　") return true;
    const QRgb ink = textColor(c.color, c.mode);
    const QRect box = QRect(col * s.cellWidth(), row * s.cellHeight(), s.cellWidth() * std::max(1, rt::width(c.ch)),
                            s.cellHeight()).intersected(s.image().rect());
    int inked = 0, other = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) (s.image().pixel(x, y) == ink ? inked : other) += 1;
    return inked > 0 && other > 0;
  }

  // Where `text` stands whole in row `row`, in cells that are not all as they were in `before`,
  // every glyph seen: its first column, or -1.
  static int findSeen(const platform::Canvas& s, int row, const std::string& text,
                      const std::vector<platform::Cell>& before) {
    const std::vector<std::string> want = rt::chars(text);
    if (want.empty()) return -1;
    for (int col = 0; col < 40; ++col) {
      int at = col;
      bool whole = true, changed = false, visible = true;
      for (const std::string& ch : want) {
        if (at >= 40) {
          whole = false;
          break;
        }
        const platform::Cell& c = s.cellAt(at, row);
        const std::string is = c.ch.empty() ? " " : c.ch;
        if (is != ch) {
          whole = false;
          break;
        }
        changed = changed || c != before[size_t(row * 40 + at)];
        visible = visible && seen(s, at, row);
        at += std::max(1, rt::width(ch));
      }
      if (whole && changed && visible) return col;
    }
    return -1;
  }

  // Wherever the give-up shows the answer (by the kit's rule), the pupil reads the answer the kit
  // knows on the screen, whole and in a colour he sees: after "答は" (or in the unit's own words),
  // written by the give-up; and where the last try was echoed as a text, in its field's row too.
  void answerShownAtGiveUp(const units::kit::Answer& a, const platform::Canvas& s) {
    if (!answerDue(a)) return;
    const std::string answer = rt::trim(a.shown);
    if (answer.empty() || !kitShowsAnswer(a)) {
      w_.keepScreen("every-unit/" + where_ + " given up");
      fault(answer.empty() ? "the give-up owes the answer (" + current_.right + ") but has none to show, and says no reason"
                           : "the give-up owes the answer \"" + answer + "\" but shows none (HINT_MODE " +
                                 rt::numStr(float(shared::vars().HINT_MODE)) + "), and says no reason",
            s);
      return;
    }
    bool found = false;
    for (int row = 0; row < 14 && !found; ++row) found = findSeen(s, row, answer, missedCells_) >= 0;
    for (const platform::GraphicText& t : s.graphicTexts())
      found = found || (t.text.find(answer) != std::string::npos && s.rgb(t.color) != s.rgb(0) &&
                        std::find(missedTexts_.begin(), missedTexts_.end(), t) == missedTexts_.end());
    // And after every "答は" the give-up wrote.
    for (int row = 0; row < 14 && found; ++row)
      for (int col = 0; col + 2 < 40; ++col)
        if (s.cellAt(col, row).ch == "答" && s.cellAt(col + 2, row).ch == "は" &&
            s.cellAt(col, row) != missedCells_[size_t(row * 40 + col)])
          found = findSeen(s, row, answer, missedCells_) > col;
    if (!found) {
      w_.keepScreen("every-unit/" + where_ + " given up");
      fault("the answer \"" + answer + "\" is not shown whole where the pupil sees it at the give-up", s);
      return;
    }
    // The field's row, where the try's echo stood as a text.
    if (!a.read.place || fieldRow_ < 0) return;
    bool echoed = false;
    for (int col = 0; col < 40; ++col) {
      const size_t c = size_t(fieldRow_ * 40 + col);
      echoed = echoed || (!takenCells_[c].ch.empty() && takenCells_[c] != keysCells_[c]);
    }
    if (!echoed) return;
    // As a field shows it: without the unit text behind the number, in half or full width, a number
    // that 答は writes in exponent form ("1E+06") in its digits, as it is typed.
    std::string number = rt::toHalfWidth(answer);
    while (!number.empty() && !std::isdigit(static_cast<unsigned char>(number.back()))) number.pop_back();
    if (number.empty()) return;
    if (number.find('E') != std::string::npos) number = rt::trim(rt::numTextD(rt::val(number)));
    for (const std::string& form : {number, rt::toFullWidth(number)})
      if (findSeen(s, fieldRow_, form, missedCells_) >= 0) return;
    w_.keepScreen("every-unit/" + where_ + " given up");
    fault("the answer \"" + number + "\" is not shown whole where the last try (" + planned_ + ") stood, in row " +
              std::to_string(fieldRow_),
          s);
  }

  // Every size word that a wrong try's mark leaves on the screen (not there as the answer was
  // asked) says the try against the answer truly: "大きい" above it, "小さい" below it, none for a
  // try that is no number or has the right value written otherwise.
  void sizeHintTrue(const platform::Canvas& s) {
    snap(missedAt_, s);
    cellsOf(missedCells_, s);
    missedTexts_ = s.graphicTexts();
    if (meant_ == Meant::Esc) return;
    const std::optional<double> typed = meant_ == Meant::NoNumber ? std::nullopt
                                        : numberOf(planned_) ? numberOf(planned_)
                                                                 : tryValue_;
    std::vector<std::string> words;
    static const std::pair<std::string, std::vector<std::string>> kSizeWords[] = {{"大きい", rt::chars("大きい")},
                                                                                  {"小さい", rt::chars("小さい")}};
    for (int row = 0; row < 14; ++row)
      for (int col = 0; col + 4 < 40; ++col)
        for (const auto& [word, chars] : kSizeWords) {
          bool there = true, fresh = false;
          for (size_t k = 0; k < chars.size() && there; ++k) {
            const size_t c = size_t(row * 40 + col + 2 * int(k));
            there = missedCells_[c].ch == chars[k];
            fresh = fresh || missedCells_[c] != askedCells_[c];
          }
          if (there && fresh) words.push_back(word);
        }
    for (const platform::GraphicText& t : s.graphicTexts())
      for (const char* word : {"大きい", "小さい"})
        if (t.text.find(word) != std::string::npos &&
            std::find(askedTexts_.begin(), askedTexts_.end(), t) == askedTexts_.end())
          words.push_back(word);
    for (const std::string& word : words) {
      const bool larger = word == "大きい";
      if (typed && rightValue_ && (larger ? *typed > *rightValue_ : *typed < *rightValue_)) continue;
      std::ostringstream values;
      values << "the try (" << planned_ << ", read " << (typed ? rt::numStr(float(*typed)) : "as no number")
             << ") is told \"" << word << "\" against the answer "
             << (rightValue_ ? rt::numStr(float(*rightValue_)) : "that is no number");
      w_.keepScreen("every-unit/" + where_ + " hint");
      fault(values.str(), s);
    }
  }

  // --- How long a mark's words stand.

  // The words a wrong try's mark writes (cells not as they were when its try was marked), each
  // cell's last: as a picture of the screen shows them while it marks (`shown`), and as it ends. A
  // cell that a wide character's second half covers is that character's.
  void noteMarkWords(const platform::Canvas& s, bool shown = false) {
    for (int row = 0; row < 14; ++row)
      for (int col = 0; col < 40; ++col) {
        const size_t at = size_t(row * 40 + col);
        const platform::Cell& c = s.cellAt(col, row);
        if (c.continuation) {
          markWords_.erase(at);
          continue;
        }
        if (c.ch.empty() || c.ch == " " || c.ch == "　" || c == markedCells_[at]) continue;
        Word& w = markWords_[at];
        if (w.ch != c.ch) w = {c.ch, false};
        w.shown = w.shown || shown;
      }
  }

  // One word for the try just marked: where its mark writes in the message area, nothing that a
  // try before it drew there stands undrawn since (a pixel not lit so as the answer was asked, not
  // drawn by this mark), or the pupil reads both as one ("大きいちど", a word over another).
  void overWords(const platform::Canvas& s) {
    bool wrote = false;
    for (const auto& [at, w] : markWords_) wrote = wrote || (at >= 30 && at < 40);
    if (!wrote || asked_.isNull()) return;
    const QImage& now = s.image();
    const QRgb black = s.rgb(0);
    bool drawn = false;
    std::map<std::pair<int, int>, int> left;
    for (int y = kMessageArea.top(); y <= kMessageArea.bottom(); ++y) {
      const uint32_t* row = s.drawnRow(y);
      if (!row) return;
      for (int x = kMessageArea.left(); x <= kMessageArea.right(); ++x) {
        if (row[x] >= markFrom_) {
          drawn = true;
          continue;
        }
        const QRgb px = now.pixel(x, y);
        if (px != (black | 0xff000000u) && px != asked_.pixel(x, y)) ++left[{x / 16, y / 33}];
      }
    }
    if (!drawn || left.empty()) return;
    std::string at;
    for (const auto& [cell, pixels] : left)
      at += " (" + std::to_string(cell.first) + "," + std::to_string(cell.second) + "):" + std::to_string(pixels) + "px";
    fault("the mark of the try " + planned_ + " writes \"" + rt::trim(s.textAt(30, 0, 10)) +
              "\" over what a try before drew there, unerased, at" + at,
          s);
  }

  static std::string wordAt(size_t at, const std::string& ch) {
    return " (" + std::to_string(at % 40) + "," + std::to_string(at / 40) + ")'" + ch + "'";
  }

  // A wrong try is told in words (the shared hint, a unit's own word), and every word its mark
  // writes stands as long as the message rules keep a hint: to the mark's end (a word a picture
  // showed, then erased by its own mark, could not be read), and until a picture shows it (the next
  // message, a right answer's cue or the next question take it away after that). A unit whose
  // misses pass its questions over says nothing of them.
  void markTold(const platform::Canvas& s) {
    noteMarkWords(s);
    // The miss that gives the answer up: the give-up's words take the place of its hint at once.
    const bool givesUpNow = shared::vars().MISS_COUNT > current_.missesAllowed;
    std::string erased;
    for (const auto& [at, w] : markWords_) {
      const platform::Cell& c = s.cellAt(int(at % 40), int(at / 40));
      // Erased, not covered by a later word of the mark (TANI6's density, which its hint covers).
      if (c.ch != w.ch && w.shown && !c.continuation && (c.ch.empty() || c.ch == " " || c.ch == "　"))
        erased += wordAt(at, w.ch);
      else if (c.ch == w.ch && !w.shown && !givesUpNow) unshown_[at] = w.ch;
    }
    if (!erased.empty()) fault("the words the mark of the try " + planned_ + " wrote are gone at its end, at" + erased, s);
    overWords(s);
    bool wroteText = false;
    for (const platform::GraphicText& t : s.graphicTexts())
      wroteText = wroteText || std::find(markedTexts_.begin(), markedTexts_.end(), t) == markedTexts_.end();
    // The words the mark of the try before wrote, standing as they were, tell this one alike.
    const bool standAsTold = !toldWords_.empty() && std::all_of(toldWords_.begin(), toldWords_.end(), [&](const auto& w) {
      return s.cellAt(int(w.first % 40), int(w.first / 40)).ch == w.second;
    });
    if (markWords_.empty() && !wroteText && !standAsTold && !plan_.missesPassOver && meant_ != Meant::Esc)
      fault("the try " + planned_ + " is told no word", s);
    if (!markWords_.empty()) {
      toldWords_.clear();
      for (const auto& [at, w] : markWords_) toldWords_[at] = w.ch;
    }
  }

  // --- A device at a give-up shows the answer.

  // The first give-up of the run at a device set with keys (its place a picture, the last try no
  // text), kept for the replay that sets it right.
  void noteDeviceGiveUp(const platform::Canvas& s) {
    if (deviceGiveUp || plan_.replays || !answerInPlace_ || lastTry_.points.empty()) return;
    for (const QPoint& p : lastTry_.points) {
      const size_t c = size_t(p.y() / 33 * 40 + p.x() / 16);
      if (!takenCells_[c].ch.empty() && takenCells_[c] != keysCells_[c]) return;
    }
    deviceGiveUp = DeviceGiveUp{asks, tries_, current_.right, askedCells_, s.image().copy(), moved_};
  }

  // Replayed to the give-up's answer, its last try the right one: the device as that try set it
  // (lit or not, whatever the colour) is what the give-up showed, over every pixel the inputs of
  // either play changed.
  void deviceAtTheAnswer(const DeviceGiveUp& given) {
    replayDone_ = true;
    deviceCompared = true;
    const int width = taken_.width();
    const QRgb black = w_.screen().rgb(0);
    const QRgb givenUpColor = w_.screen().rgb(units::kit::kGivenUpColor);
    // Where the device set right is lit, the give-up shows something (the answer in its colour, or
    // the record of the tries it crosses); where the give-up drew in its colour, the device set right
    // is lit. A few pixels where the record of the tries crosses the device are no picture.
    std::map<std::pair<int, int>, int> differ;
    int compared = 0, differing = 0;
    for (size_t i = 0; i < moved_.size() && i < given.moved.size(); ++i) {
      if (!moved_[i] && !given.moved[i]) continue;
      const int x = int(i) % width, y = int(i) / width;
      const QRgb set = taken_.pixel(x, y), shown = given.shown.pixel(x, y);
      if (set == black && shown != givenUpColor) continue;
      ++compared;
      if ((set != black && shown == black) || (set == black && shown == givenUpColor)) {
        ++differing;
        ++differ[{x / 16, y / 33}];
      }
    }
    // A line drawn the other way round lights a few other pixels (a ray set by the keys, shown by
    // the give-up): a device at another setting differs by the most of its picture.
    if (differing * 10 <= compared) return;
    std::string at;
    int shown = 0;
    for (const auto& [cell, n] : differ)
      if (++shown <= 12) at += " (" + std::to_string(cell.first) + "," + std::to_string(cell.second) + "):" + std::to_string(n) + "px";
    deviceFault = "at the give-up of answer " + std::to_string(given.answer) + " the device does not show the answer " +
                  given.right + " as the pupil sets it, at" + at;
    w_.keepScreen("every-unit/" + where_ + " set right");
  }

  enum class Phase { First, GiveUp, BreakOff };
  World& w_;
  std::string where_;
  int round_ = 0;
  Plan plan_;
  int lastGiveUp_ = 0;  // the answer given up last
  Phase phase_ = Phase::First;
  Asked current_;
  int tries_ = 0;
  int wrongs_ = 0;
  bool pending_ = false;
  int idle_ = 0;
  int idleKeys_ = 0;  // Enter typed at waits outside the answers
  std::string awaitedKey_;  // the key a step waits for before it asks
  int triesInRun_ = 0;
  Meant meant_ = Meant::Right;
  std::string planned_;
  Meant toTell_ = Meant::Right;  // the try whose mark the next moment shows
  int noNumberRow_ = -1;
  std::string noNumberPlanned_;
  std::vector<QPoint> noNumberShown_;  // what its showTyped drew outside its field
  std::string noNumberScreen_;
  struct Told {
    std::string rowZero, screen;
    bool wrote = false;  // its mark wrote a word
  };
  std::vector<Told> noNumberTold_;  // its mark, the screen
  bool ownMark_ = false;  // the answer marks a wrong try its own way (Answer::Marks::markWrong)
  // What each try of the answer typed, and the cells (characters, colour) and pixels its showTyped drew.
  struct Echo {
    std::string typed;
    std::map<size_t, std::pair<std::string, int>> cells;
    std::vector<std::pair<int, QRgb>> pixels;  // by their place on the screen, in its order
  };
  std::vector<Echo> echoes_;
  std::vector<QRect> clock_;  // what the timer display drew during this try
  bool offScreenTold_ = false;
  // The screen as the answer was asked, as the try began, as its first key was typed, as its input took it; the
  // message area as the last answer was asked and as it ended.
  Shot& asked_ = snapshots().asked;
  Shot& atTry_ = snapshots().atTry;
  Shot& atKeys_ = snapshots().atKeys;
  Shot& taken_ = snapshots().taken;
  bool askedAny_ = false;  // asked_ holds this run's answer
  QImage askedLast_, endOfLast_, lastMoment_;
  int fieldRow_ = -1;  // the row of the cursor the try was typed at
  bool keysTyped_ = false;  // atKeys_ holds this try's screen
  std::vector<platform::Cell> takenCells_;
  std::vector<platform::Cell> tryCells_;  // the text as the last try left it, drawnByTry's
  Drawn lastTry_;
  std::vector<QRgb> recorded_;  // each pixel of the last try as its record redrew it (0: not so)
  bool keepsRecord_ = false;  // the answer's marks keep a record of the tries (Answer::Play::keepsTriesRecord)
  bool keepsTry_ = false;     // the give-up keeps the last try under no answer (Answer::Play::keepsTryAtGiveUp)
  bool answerInPlace_ = false;  // the give-up's place shows the answer
  std::vector<platform::Cell> askedCells_, keysCells_, missedCells_;  // the text as asked, at a try's keys, at its miss
  std::vector<platform::GraphicText> askedTexts_, missedTexts_;
  Shot missedAt_;  // the screen as the last miss was marked
  std::vector<char> away_;  // each pixel that a try's input of this answer made black
  std::vector<char> deviceLines_;  // each line of pixels where a try's input of this answer changed any
  std::vector<char> awayLines_;  // of those, each where one made a pixel black
  std::vector<QPoint> lastAway_;  // of those, lit as the answer was asked and black after the last try
  std::vector<std::string> wrongTyped_;  // the wrong values typed at this answer
  std::vector<char> moved_;  // each pixel that a try's input of this answer changed
  int wrongsInRun_ = 0;  // wrong tries typed in the run
  std::optional<std::string> largest_;  // the largest value the answer's input takes ("": none)
  std::map<int, std::vector<std::pair<double, QRect>>> pictures_;  // by the field's row: the last two tries' pictures
  int questionsHeld_ = 0;  // questions whose minute was held
  // The question begun, whose header its first answer shows as its first try is taken.
  std::optional<units::kit::QuestionAt> questionBegun_, headerDue_;
  bool anyQuestionBegun_ = false;
  bool headerTold_ = false;  // a wrong header is told once a run
  bool pastCountTold_ = false;  // a question past the run's count is told once a run
  int givenUpInRun_ = 0;  // the answers given up in the run
  bool replayDone_ = false, replayEnds_ = false;  // the replay reached its answer, or met another question
  // The cells as the last try was marked, and what its mark wrote; the words that stand to the next try.
  std::vector<platform::Cell> markedCells_;
  uint32_t markFrom_ = 0;  // the canvas's drawing period as the last try's mark began
  struct Word {
    std::string ch;
    bool shown = false;  // a picture showed it
  };
  std::map<size_t, Word> markWords_;
  std::map<size_t, std::string> unshown_;  // words the mark left that no picture showed yet
  std::map<size_t, std::string> toldWords_;  // the words the last mark of this answer that wrote any wrote
  std::vector<platform::GraphicText> markedTexts_;
  std::string wordsOf_;  // the try whose words those are
  bool inMark_ = false;
  std::optional<double> rightValue_, tryValue_;  // the answer and the last try as numbers
  std::vector<size_t> rightCues_;
  size_t takenSounds_ = 0;  // the sounds played as the last try was taken

  // The cue of the right answer just told: the chime that its own check sounded once the try was
  // taken (a unit whose check chimes as the value is found right), else the next sound.
  size_t rightCue() const {
    const auto& sounds = w_.host.sounds;
    for (size_t k = sounds.size(); k > takenSounds_; --k)
      if (sounds[k - 1].lengthMs == kChimeMs) return k - 1;
    return sounds.size();
  }
  Standing standing_{w_.screen(), atTry_, [this](const std::string& what) {
                       fault(what, w_.screen());
                       w_.keepScreen("every-unit/" + where_ + " stands");
                     }};
};

// One caption of a unit: its four levels are played.
struct Caption {
  shell::UnitEntries row;
  int caption = 1;
};
void PrintTo(const Caption& c, std::ostream* os) { *os << c.row.code << " caption " << c.caption; }

std::vector<Caption> playedCaptions() {
  std::vector<shell::UnitEntries> rows;
  for (const shell::UnitEntries& row : shell::dispatchTable())
    if (row.info && !notPlayed(row.code)) rows.push_back(row);
  for (const shell::UnitEntries& row : kUnlisted) rows.push_back(row);
  std::vector<Caption> captions;
  for (const shell::UnitEntries& row : rows) {
    int caption = 0;
    for (const std::string_view text : row.info->captions)
      if (!text.empty()) captions.push_back({row, ++caption});
  }
  return captions;
}

class EveryExercise : public UnitTest, public ::testing::WithParamInterface<Caption> {
protected:
  ~EveryExercise() override {
    shared::watchTimerDisplay(nullptr);
  }

  // What the run before left in the message area, for the next run's first answer; before the
  // first, a unit's hint beside its last answer.
  Player::Left before_;
  void leaveAHint() {
    const QImage asked = messageAreaOf(screen().image());
    units::kit::printAt(30, 0, 6, "大きい");
    before_ = {asked, messageAreaOf(screen().image())};
  }

  // The unit's title offers the timed run.
  bool offersTimedRun(const shell::UnitEntries& row) {
    v.UNIT_MODE.clear();
    row.title();
    return v.UNIT_MODE.starts_with("33");
  }

  // The shell up to the run, with the unit's own title entry (KASA2 has no row to dispatch).
  void prepare(const shell::UnitEntries& row, int exercise) {
    records::Session& s = records::session();
    s.CUR_UNIT_CODE = std::string(row.code);
    if (row.info->slot > 0) s.LEARN_GRADE = std::to_string((row.info->slot - 1) / 20 + 1);
    v.UNIT_MODE.clear();
    row.title();
    v.PUPIL_NO = 12;
    records_wait::RFLOAD0();
    v.EXERCISE_NO = static_cast<int16_t>(exercise);
    v.TIME_LIMIT = 3000;
    v.NEXT_ACTION.clear();
    shell::startRun();
    screen().forgetReach();
  }

  // An exercise played every way: first every answer of the run to its end (each right after its
  // misses), then a run given up from an answer of the first run's, which the exercise picks so that
  // the exercises of a unit give up all over their runs, the last answer too (where the run goes on
  // after a give-up it is played to its end too); in one level of each caption that second run is
  // broken off with Esc there instead.
  std::vector<std::string> playEveryWay(const shell::UnitEntries& row, int caption, int level) {
    const int exercise = exerciseOf(caption, level);
    int asks = 0;
    const bool passesOver = kNoGiveUp.contains(row.code);
    std::vector<std::string> faults = play(row, exercise, {.missesPassOver = passesOver}, &asks);
    if (!faults.empty()) return faults;
    const int at = 1 + (exercise + 3) * 7 % std::max(1, asks);
    // A unit whose misses pass its questions over has no give-up to reach: its second run is broken off.
    faults = play(row, exercise,
                  level == 1 + caption % 4 || passesOver ? Plan{.breakOffAt = at, .missesPassOver = passesOver}
                                                         : Plan{.giveUpAt = at});
    // Where its first give-up was at a device, the run again as it began, its last try there right.
    if (!faults.empty() || !lastPlay_.deviceGiveUp) return faults;
    const DeviceGiveUp given = *lastPlay_.deviceGiveUp;
    Plan again = lastPlay_.plan;
    again.replays = &given;
    play(row, exercise, again, nullptr, lastPlay_.start);
    if (!lastPlay_.deviceFault.empty()) faults.push_back(std::string(row.code) + " exercise " + std::to_string(exercise) + ": " + lastPlay_.deviceFault);
    return faults;
  }

  // How a run began: what it draws depends on nothing else, so that a replay asks the same.
  struct Start {
    rt::Rng rng;
    double clock = 0;
    Player::Left before;
  };
  // The last run played: how it began, its plan, its first give-up at a device, and of a replay
  // what the device showed.
  struct Played {
    Start start;
    Plan plan;
    std::optional<DeviceGiveUp> deviceGiveUp;
    std::string deviceFault;
  };
  Played lastPlay_;

  // A run that asks no answer with a give-up from the plan's on (fewer answers this time, or answers
  // asked until right) is played again, the pupil missing the first answer to its give-up.
  std::vector<std::string> play(const shell::UnitEntries& row, int exercise, Plan plan, int* asked = nullptr,
                                std::optional<Start> from = std::nullopt) {
    if (before_.ended.isNull()) leaveAHint();
    // A run begins as the program starts a unit's run (the timer display as at its start), or as the
    // run it replays began.
    shared::resetTimerDisplay();
    if (from) {
      w.pf().rng() = from->rng;
      w.host.setClock(from->clock);
      before_ = from->before;
    }
    const Start start{w.pf().rng(), w.host.clock(), before_};
    prepare(row, exercise);
    std::string where = std::string(row.code) + " exercise " + std::to_string(exercise);
    if (plan.giveUpAt > 0) where += " given up from answer " + std::to_string(plan.giveUpAt);
    if (plan.breakOffAt > 0) where += " broken off at answer " + std::to_string(plan.breakOffAt);
    if (plan.holdsMinute) where += " to its last question";
    if (plan.replays) where += ", set right at answer " + std::to_string(plan.replays->answer);
    Player player(w, where, exercise, before_, plan);
    std::vector<Player::Shown> drawnBySounds;
    watching = [&](const platform::Canvas& s) {
      player.presented(s);
      const int drawn = player.messageDrawn(s);
      drawnBySounds.push_back({w.host.sounds.size(), drawn, drawn > 0 ? s.rowText(0) : ""});
    };
    std::optional<Observing> observing(std::in_place, player);
    shared::watchTimerDisplay([&](int x1, int y1, int x2, int y2) { player.clockDrew(QRect(QPoint(x1, y1), QPoint(x2, y2))); });
    w.host.setResponder([&](platform::fake::FakeHost& host) { player.look(host); });
    w.host.setDialogResponder([&](const platform::fake::FakeHost::DialogCall&) { return player.dialog(); });
    w.host.setDryLimit(120);
    const size_t soundsBefore = w.host.sounds.size(), beepsBefore = w.host.beepMoments.size();
    try {
      row.run();
    } catch (const platform::fake::ScriptDry& e) {
      player.faults.push_back(where + ": " + e.what() +
                              "\n" + screenText(screen()));
    }
    for (const std::string& heard : soundsAtOnce(soundsHeard(w.host, soundsBefore, beepsBefore)))
      player.faults.push_back(where + ": " + heard);
    before_ = player.finish();
    observing.reset();
    shared::watchTimerDisplay(nullptr);
    standUp();
    w.host.setDialogResponder(nullptr);
    watching = nullptr;
    lastPlay_ = {start, plan, player.deviceGiveUp, player.deviceFault};
    // A replay tells only how the device showed.
    if (plan.replays) return {};
    player.checkCues(drawnBySounds);
    if (asked) *asked = player.asks;
    const bool givesUp = plan.giveUpAt > 0;
    if (givesUp && !player.gaveUp && plan.giveUpAt > 1 && player.faults.empty() && !kNoGiveUp.contains(row.code)) {
      Plan first = plan;
      first.giveUpAt = 1;
      return play(row, exercise, first);
    }
    if (player.asks == 0)
      player.faults.push_back(where + ": no answer was asked");
    else if (givesUp && !player.gaveUp && !kNoGiveUp.contains(row.code))
      player.faults.push_back(where + ": no give-up reached");
    return player.faults;
  }
};

TEST_P(EveryExercise, GivesUpMarksAndClearsAsEveryUnitMust) {
  const Caption& c = GetParam();
  for (int level = 1; level <= 4; ++level) {
    // HINT_MODE as the program starts (size hints, "答は" and the answer) at odd levels, as a unit
    // that hints "もういちど" left it at even ones: every caption meets both.
    v.HINT_MODE = level % 2 == 1 ? 0 : 1;
    for (const std::string& fault : playEveryWay(c.row, c.caption, level))
      ADD_FAILURE() << fault;
  }
  // The timed run, where the unit offers it, with its first caption: its minute held, to its last
  // question, every answer right after its misses, and again given up late in the run; then to its
  // minute, given up from the second answer and every few after it.
  v.HINT_MODE = 0;
  if (c.caption == 1 && offersTimedRun(c.row)) {
    const bool passesOver = kNoGiveUp.contains(c.row.code);
    int asks = 0;
    std::vector<std::string> faults =
        play(c.row, units::kit::kTimedRunExercise, {.missesPassOver = passesOver, .holdsMinute = true}, &asks);
    if (!passesOver && faults.empty())
      faults = play(c.row, units::kit::kTimedRunExercise, {.giveUpAt = std::max(2, asks - 2), .holdsMinute = true});
    if (faults.empty())
      faults = play(c.row, units::kit::kTimedRunExercise, passesOver ? Plan{.missesPassOver = true} : Plan{.giveUpAt = 2});
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
  }
}

INSTANTIATE_TEST_SUITE_P(Units, EveryExercise, ::testing::ValuesIn(playedCaptions()), [](const auto& info) {
  return std::string(info.param.row.code) + "_" + std::to_string(info.param.caption);
});

// The ends of a run that every unit keeps, held at each of its captions by a pupil who learns every
// answer from the answer loop (AnswerPupil), the answers before right at once:
// - the teacher's time limit (10 s, the pupil thinking 12 s before each try) is found at the next
//   question's time check: "時間です", "不" and "END9", and a failed run booked; the run ends there,
//   its first question worked to its end (the same run played without a limit asks its next answer
//   in the next question), but where its unit's rules play it to its end (kRunsToItsEnd) or look at
//   the limit between a question's steps too (kStopsBetweenSteps). A caption's level held is the first from its own whose run has a next
//   question and keeps no clock of its own (a race's or a typing run's bar: RUN_MODE);
// - Esc at an answer (the first, second or third of the run, or its last where it has fewer)
//   breaks the run off there: Esc in NEXT_ACTION, RESULT "合" (nothing was missed), and a failed
//   run booked;
// - a question given up (under the hint mode 0 of the program's start, and the 1 that a unit
//   before may leave) shows its answer after "答", or, where the answer says why its unit's rules
//   show none (Answer::Play::showsNoAnswer) and shows it by no marks of its own, or has none to show,
//   " まちがい " and no answer, the last try taken away (or standing, where the answer keeps it:
//   Answer::Play::keepsTryAtGiveUp); a unit whose give-up shows nothing says so (kSilentGiveUp).
// A unit without a row of its own (KASA2) books nothing.
std::vector<std::string> playedCodes() {
  std::vector<std::string> codes;
  for (const shell::UnitEntries& row : shell::dispatchTable())
    if (row.info && !notPlayed(row.code)) codes.emplace_back(row.code);
  for (const shell::UnitEntries& row : kUnlisted) codes.emplace_back(row.code);
  return codes;
}

const shell::UnitEntries& entriesOf(std::string_view code) {
  for (const shell::UnitEntries& row : kUnlisted)
    if (row.code == code) return row;
  return *shell::findUnit(code);
}

// Units whose clock is watched while a key is awaited, and why: the time limit ends their run in
// the question under way.
const std::map<std::string, std::string, std::less<>> kOwnClock = {
    {"SHIP31", "a typing run: ［時間です］ and RF0S as a key is awaited"},
    {"SHIP32", "a typing run: ［時間です］ and RF0S as a key is awaited"},
    {"SHIP41", "a typing run: ［時間です］ and RF0S as a key is awaited"},
    {"SHIP42", "a typing run against its bar"},
    {"ROME63", "a typing run against its bar"},
};

// Units whose runs go on to their last question past the time limit, from a caption on, and why.
struct RunsOn {
  int fromCaption = 1;
  std::string why;
};
const std::map<std::string, RunsOn, std::less<>> kRunsToItsEnd = {
    {"JYOU31", {1, "a table is said to its end; only Esc ends it"}},
    {"SU1000", {7, "the lines of captions 7 and 8 run to their end"}},
};

// Units whose limit is looked at before a question's later steps too, so that the question under way
// is cut short where the limit passed: the captions whose run held is cut short, and why.
struct StopsBetween {
  std::set<int> captions;
  std::string why;
};
const std::map<std::string, StopsBetween, std::less<>> kStopsBetweenSteps = {
    {"BY6", {{1}, "before each step of its question (By6.TheTimeLimitEndsTheRunBeforeTheNextStep)"}},
    {"JYO4", {{6}, "before each rule step (Jyo4.TheTimeLimitEndsTheRunBeforeTheNextStep)"}},
    {"BUNSU51", {{8}, "between its steps (Bunsu51.TheTimeLimitEndsTheRunBetweenTheSteps)"}},
    {"REKISI6", {{7, 8}, "before each event of a question (Rekisi6Run.TheTimeLimitEndsTheRun)"}},
    {"QQ23", {{8}, "before each step of a question"}},
    {"TOKEI2", {{7}, "before each step of a question"}},
    {"JYOU34", {{6}, "before each step of a question"}},
    {"JYOU4", {{5, 7}, "before each step of a question"}},
    {"BUNSU6", {{1, 6, 8}, "before each step of a question"}},
    {"BUNJYOU6", {{6}, "before each step of a question"}},
    {"BUNJYO6", {{3}, "before each step of a question"}},
    {"BUNJJ61", {{5}, "before each step of a question"}},
    {"BUNJJ62", {{5}, "before each step of a question"}},
};

// Units whose give-up shows nothing at all, and why.
const std::map<std::string, std::string, std::less<>> kSilentGiveUp = {
    {"BUNSU42", "the third miss gives the question up with nothing shown"},
};

class EveryUnitRun : public UnitTest, public ::testing::WithParamInterface<std::string> {
protected:
  EveryUnitRun() { bookAfresh = true; }

  const std::string& code() const { return GetParam(); }
  const shell::UnitEntries& unit() const { return entriesOf(GetParam()); }
  std::vector<int> captions() const {
    std::vector<int> numbers;
    for (const std::string_view text : unit().info->captions)
      if (!text.empty()) numbers.push_back(int(numbers.size()) + 1);
    return numbers;
  }

  // The shell up to the run of the exercise, with the unit's own title entry, then the run.
  void play(int exercise, int timeLimit = 3000) {
    const shell::UnitEntries& row = unit();
    forgetRowZero();
    records::Session& s = records::session();
    s.CUR_UNIT_CODE = code();
    if (row.info->slot > 0) s.LEARN_GRADE = std::to_string((row.info->slot - 1) / 20 + 1);
    v.UNIT_MODE.clear();
    row.title();
    v.PUPIL_NO = 12;
    if (row.info->slot > 0) records_wait::RFLOAD0();
    v.EXERCISE_NO = static_cast<int16_t>(exercise);
    v.TIME_LIMIT = static_cast<int16_t>(timeLimit);
    v.NEXT_ACTION.clear();
    shell::startRun();
    runStart = shell::noteRunStart();
    w.host.setDryLimit(120);
    try {
      row.run();
    } catch (const platform::fake::ScriptDry& e) {
      ADD_FAILURE() << e.what() << "\n" << screenText(screen());
    }
  }

  // The question of the answer after the `answered` that the limit let be asked, in the same run
  // played without a limit and broken off there (0: the run has no answer after them).
  int questionOfTheNextAnswer(int exercise, int answered) {
    seed(exercise);
    std::vector<AnswerSeen> seen;
    {
      AnswerPupil pupil(w, {}, answered);
      play(exercise);
      seen = pupil.answers();
    }
    standUp();
    if (int(seen.size()) == answered) return 0;
    EXPECT_EQ(int(seen.size()), answered + 1) << "the run without a limit asked " << seen.size() << " answers";
    return seen.empty() ? 0 : seen.back().question;
  }

  void expectFailedRunBooked() {
    standUp();
    if (unit().info->slot > 0)
      expectFailBooked(code());
    else
      EXPECT_FALSE(std::filesystem::exists(w.driveC() / "QX" / "RFn" / (code() + ".RF")));
  }
};

TEST_P(EveryUnitRun, TheTimeLimitEndsTheRunAtTheNextQuestion) {
  if (kOwnClock.contains(code())) GTEST_SKIP() << kOwnClock.at(code());
  int held = 0;
  for (const int caption : captions()) {
    const auto runsOn = kRunsToItsEnd.find(code());
    const bool toItsEnd = runsOn != kRunsToItsEnd.end() && caption >= runsOn->second.fromCaption;
    for (int k = 0; k < 4; ++k) {
      const int exercise = exerciseOf(caption, 1 + (caption + k) % 4);
      SCOPED_TRACE("exercise " + std::to_string(exercise));
      std::vector<AnswerSeen> seen;
      seed(exercise);
      {
        AnswerPupil pupil(w);
        pupil.thinkFor(12);
        play(exercise, 10);
        seen = pupil.answers();
      }
      ASSERT_FALSE(seen.empty()) << "no answer was asked";
      if (seen.front().questions < 2 || !v.RUN_MODE.empty()) {
        standUp();
        continue;
      }
      ++held;
      EXPECT_EQ(v.NEXT_ACTION, shared::kTimeUp);
      EXPECT_EQ(v.RESULT, "不");
      EXPECT_TRUE(sawInRowZero("時間です") || screen().rowText(0).find("時間です") != std::string::npos)
          << screen().rowText(0);
      if (toItsEnd) {
        EXPECT_EQ(seen.back().question, seen.back().questions) << runsOn->second.why;
      } else {
        for (const AnswerSeen& a : seen) {
          EXPECT_EQ(a.question, 1) << "answer " << a.number << " was asked in question " << a.question;
          EXPECT_EQ(a.rightAt, 1) << "answer " << a.number << " of the first question was not worked to its end";
        }
      }
      expectFailedRunBooked();
      if (!toItsEnd) {
        const int next = questionOfTheNextAnswer(exercise, int(seen.size()));
        const auto stops = kStopsBetweenSteps.find(code());
        if (stops != kStopsBetweenSteps.end() && stops->second.captions.contains(caption))
          EXPECT_EQ(next, 1) << "the first question was worked to its end, though the limit is looked at "
                             << stops->second.why;
        else
          EXPECT_NE(next, 1) << "the limit ended the run at answer " << seen.size() << " of the first question, "
                             << "before its next";
      }
      break;
    }
  }
  EXPECT_GT(held, 0) << "no run of the unit has a next question and no clock of its own";
}

TEST_P(EveryUnitRun, EscBreaksTheRunOff) {
  for (const int caption : captions()) {
    const int exercise = exerciseOf(caption, 1 + (caption + 1) % 4);
    for (int at = 1 + caption % 3; at > 0;) {
      SCOPED_TRACE("exercise " + std::to_string(exercise) + ", Esc at answer " + std::to_string(at));
      std::vector<AnswerSeen> seen;
      {
        AnswerPupil pupil(w, {}, at == 1 ? AnswerPupil::kBreaksOffAtOnce : at - 1);
        play(exercise);
        seen = pupil.answers();
      }
      // A run of fewer answers is broken off at its last.
      if (int(seen.size()) < at && v.NEXT_ACTION.empty() && !seen.empty()) {
        standUp();
        at = int(seen.size());
        continue;
      }
      EXPECT_EQ(v.NEXT_ACTION, kEscKey);
      EXPECT_EQ(v.RESULT, "合") << "no question was missed";
      ASSERT_EQ(int(seen.size()), at) << "the run asked " << seen.size() << " answers";
      for (int n = 1; n < at; ++n) EXPECT_EQ(seen[size_t(n - 1)].rightAt, 1) << "answer " << n;
      expectFailedRunBooked();
      break;
    }
  }
}

// What a give-up of `a` shows against what its answer says of it (see EveryUnitRun); false where
// its last try drew nothing that the give-up could leave standing (a device set back where it
// stood), which holds nothing.
bool expectGiveUpShown(const AnswerSeen& a, bool silent) {
  const auto count = [](const std::string& text, const std::string& word) {
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++n;
    return n;
  };
  const bool mistake = count(a.atGiveUp, "まちがい") > count(a.askedRowZero, "まちがい");
  // Past the header, where a question's own words may hold "答".
  const size_t answerAt = a.atGiveUp.find("答", a.askedRowZero.find("答") == std::string::npos ? 0 : 40);
  if (silent) {
    EXPECT_FALSE(mistake) << a.atGiveUp;
    EXPECT_EQ(answerAt, std::string::npos) << a.atGiveUp;
    return true;
  }
  const bool noAnswer = rt::trim(a.shown).empty() || (!a.showsNoAnswer.empty() && !a.ownAnswerMark);
  if (!noAnswer) {
    EXPECT_NE(answerAt, std::string::npos) << "no answer shown: " << a.atGiveUp;
    if (answerAt != std::string::npos)
      EXPECT_NE(a.atGiveUp.find(rt::trim(a.shown), answerAt), std::string::npos)
          << "the answer is " << a.shown << ": " << a.atGiveUp;
    return true;
  }
  bool drewNothing = false;
  const int standing = partsOfTheTryStanding(a, &drewNothing);
  if (drewNothing) return false;
  EXPECT_FALSE(a.showsNoAnswer.empty()) << "the give-up shows no answer, and the answer says not why";
  EXPECT_TRUE(mistake) << a.atGiveUp;
  EXPECT_EQ(a.atGiveUp.find("答は"), std::string::npos) << a.atGiveUp;
  if (a.keepsTryAtGiveUp)
    EXPECT_GT(standing, 0) << "the last try (" << a.typed.back() << ") is taken away";
  else
    EXPECT_EQ(standing, 0) << "the last try (" << a.typed.back() << ") stands under the give-up";
  return true;
}

// In each caption, under each hint mode, answer 1 or 2 given up at the first level from the
// caption's own where the pupil's wrong tries reach a give-up (where a try he types is not taken for
// a miss, at a range of right values, another level's question), or else the other answer (a step
// whose misses pass the question over).
TEST_P(EveryUnitRun, AQuestionGivenUpShowsItsAnswerOrMachigai) {
  if (kNoGiveUp.contains(code())) GTEST_SKIP() << kNoGiveUp.at(code());
  const bool silent = kSilentGiveUp.contains(code());
  for (const int caption : captions())
    for (const double hintMode : {0.0, 1.0}) {
      bool held = false;
      for (int k = 0; k < 8 && !held; ++k) {
        const int answer = k < 4 ? 1 + caption % 2 : 2 - caption % 2;
        const GiveUpCase c{exerciseOf(caption, 1 + (caption + k) % 4), answer, hintMode};
        SCOPED_TRACE(describe(c));
        seed(c.exercise);
        const std::vector<AnswerSeen> seen = answersPlayed(w, c.exercise, {{c.answer, {AnswerPlay::kGiveUp}}}, c.answer,
                                                           c.hintMode, [this](int exercise) { play(exercise); }, 0);
        standUp();
        if (int(seen.size()) < c.answer || !seen[size_t(c.answer - 1)].givenUp) continue;
        held = expectGiveUpShown(seen[size_t(c.answer - 1)], silent);
      }
      EXPECT_TRUE(held) << "caption " << caption << ", HINT_MODE " << hintMode << ": no level's question was given up";
    }
}

INSTANTIATE_TEST_SUITE_P(Units, EveryUnitRun, ::testing::ValuesIn(playedCodes()),
                         [](const auto& info) { return info.param; });

// The grid runs, played cell by cell as their own loop takes them (it tells the answer loop's
// watcher of each cell), every cell to its outcome: right at once, after one or two misses, or
// given up at the third, by the cell's place; and once broken off with Esc after a miss. Of the
// rules above what applies to them holds: no picture runs off the screen, and nothing a cell's tries
// drew outside the cell where its answer stands (the counting picture, a mark on the number chart)
// still stands as the next cell is asked.
class GridPlayer : public units::kit::AnswerObserver {
public:
  GridPlayer(World& w, std::string where, int breakOffAt) : w_(w), where_(std::move(where)), breakOffAt_(breakOffAt) {
    forgetShots();
  }

  std::vector<std::string> faults;
  int cells = 0;

  void moment(AnswerMoment m, const units::kit::Answer& a) override {
    const platform::Canvas& s = w_.screen();
    offScreen(s);
    switch (m) {
      case AnswerMoment::Asked:
        leftStanding(s);
        ++cells;
        tries_ = 0;
        keys_ = a.read.keys;
        right_ = units::kit::rightTry(a);
        wrong_ = units::kit::wrongTries(a);
        snap(snapshots().asked, s);
        break;
      case AnswerMoment::Try:
        ++tries_;
        snap(snapshots().atTry, s);
        clock_.clear();
        pending_ = true;
        break;
      case AnswerMoment::Missed: noteDrawn(s); break;
      default: break;
    }
    w_.screen().forgetReach();
  }

  void look(platform::fake::FakeHost& host) {
    if (!pending_) {
      if (++idle_ > 300) {
        faults.push_back(where_ + ": the grid waits for keys the pupil does not know\n" + screenText(w_.screen()));
        throw platform::fake::ScriptDry("the pupil leaves");
      }
      return;
    }
    idle_ = 0;
    pending_ = false;
    field_ = findCursor(w_.screen(), {"_", "＿"});
    if (cells == breakOffAt_ && tries_ > 1) {
      host.type(kEscKey);
      return;
    }
    // Misses by the cell's place: none, one, two, or three to the give-up; the second miss at the
    // largest value the field takes (a counting picture as large as the field allows).
    const int misses = cells % 4;
    const bool missing = tries_ <= misses || (breakOffAt_ == cells);
    std::string keys;
    if (missing && tries_ == 2 && keys_)
      for (int digits = 16; digits >= 1 && keys.empty(); --digits)
        if (const std::string nines(size_t(digits), '9'); nines != right_) keys = keys_(nines);
    if (missing && keys.empty())
      for (const std::string& wrong : wrong_)
        if (keys = keys_ ? keys_(wrong) : ""; !keys.empty()) break;
    if (keys.empty()) keys = keys_ ? keys_(right_) : right_;
    if (keys.empty()) {
      faults.push_back(where_ + ": no keys hand in " + right_);
      host.type(kEscKey);
      return;
    }
    host.type(keys);
  }

  // The timer display drew this (the bar) while the pupil typed: the clock's, not the try's.
  void clockDrew(const QRect& r) { clock_.push_back(r); }

private:
  // What a wrong try drew, but in the cell where its answer stands (the box around the field) and
  // what the clock drew: noted with its colour. A right try's pictures are the answer's.
  void noteDrawn(const platform::Canvas& s) {
    QRect cell;
    if (field_) cell = QRect(QPoint(16 * field_->col - 40, 33 * field_->row - 1), QPoint(16 * field_->col + 40, 33 * field_->row + 33));
    forEachDrawn(s, snapshots().atTry, below(s), [&](int x, int y) {
      if (cell.contains(x, y) || std::any_of(clock_.begin(), clock_.end(), [&](const QRect& r) { return r.contains(x, y); }))
        return;
      drawn_[{x, y}] = s.image().pixel(x, y);
    });
  }

  // As the next cell is asked, what the cell before drew stands nowhere (as it was drawn, where
  // the screen showed otherwise as that cell was asked).
  void leftStanding(const platform::Canvas& s) {
    std::vector<QPoint> standing;
    const QImage& now = s.image();
    for (const auto& [at, color] : drawn_) {
      const QPoint p(at.first, at.second);
      if (now.pixel(p) == color && snapshots().asked.pixel(p) != color) standing.push_back(p);
    }
    drawn_.clear();
    if (standing.empty()) return;
    std::set<std::pair<int, int>> cellsHit;
    std::ostringstream at;
    for (const QPoint& p : standing)
      if (cellsHit.insert({p.x() / 16, p.y() / 33}).second && cellsHit.size() <= 12)
        at << " (" << p.x() / 16 << "," << p.y() / 33 << ")";
    w_.keepScreen("every-unit/" + where_ + " cell " + std::to_string(cells + 1));
    faults.push_back(where_ + ": " + std::to_string(standing.size()) + " pixels the tries of cell " +
                     std::to_string(cells) + " drew still stand as cell " + std::to_string(cells + 1) +
                     " is asked, at" + at.str() + "\n" + screenText(s));
  }

  void offScreen(const platform::Canvas& s) {
    if (offScreenTold_) return;
    if (const std::optional<std::string> off = runsOffScreen(s)) {
      offScreenTold_ = true;
      faults.push_back(where_ + ": " + *off + "\n" + screenText(s));
    }
  }

  static QRect below(const platform::Canvas& s) {
    return QRect(QPoint(0, 33), QPoint(s.viewSize().width() - 1, s.viewSize().height() - 1));
  }

  World& w_;
  std::string where_;
  int breakOffAt_ = 0;
  int tries_ = 0;
  int idle_ = 0;
  bool pending_ = false;
  bool offScreenTold_ = false;
  units::kit::Keys keys_;
  std::string right_;
  std::vector<std::string> wrong_;
  std::optional<Field> field_;
  std::map<std::pair<int, int>, QRgb> drawn_;  // by the cell's tries, outside its cell
  std::vector<QRect> clock_;  // what the timer display drew during this try
};

std::vector<shell::UnitEntries> gridRows() {
  std::vector<shell::UnitEntries> rows;
  for (const shell::UnitEntries& row : shell::dispatchTable())
    if (row.info && notPlayed(row.code)) rows.push_back(row);
  return rows;
}

class EveryGridCell : public UnitTest, public ::testing::WithParamInterface<shell::UnitEntries> {
protected:
  ~EveryGridCell() override {
    shared::watchTimerDisplay(nullptr);
  }

  // A grid run as the shell starts it (its first slot), played to its end or to the break-off.
  std::vector<std::string> play(const shell::UnitEntries& row, int breakOffAt) {
    prepareRun(std::string(row.code), 1);
    v.RUN_MODE = "M_4d";
    screen().forgetReach();
    GridPlayer player(w, std::string(row.code) + (breakOffAt > 0 ? " broken off at cell " + std::to_string(breakOffAt) : ""),
                      breakOffAt);
    std::optional<Observing> observing(std::in_place, player);
    shared::watchTimerDisplay([&](int x1, int y1, int x2, int y2) { player.clockDrew(QRect(QPoint(x1, y1), QPoint(x2, y2))); });
    w.host.setResponder([&](platform::fake::FakeHost& host) { player.look(host); });
    w.host.setDryLimit(120);
    const size_t soundsBefore = w.host.sounds.size(), beepsBefore = w.host.beepMoments.size();
    try {
      row.run();
    } catch (const platform::fake::ScriptDry& e) {
      player.faults.push_back(std::string(row.code) + ": " + e.what() + "\n" + screenText(screen()));
    }
    for (const std::string& heard : soundsAtOnce(soundsHeard(w.host, soundsBefore, beepsBefore)))
      player.faults.push_back(std::string(row.code) + ": " + heard);
    observing.reset();
    shared::watchTimerDisplay(nullptr);
    standUp();
    if (player.cells == 0) player.faults.push_back(std::string(row.code) + ": no cell was asked");
    return player.faults;
  }
};

TEST_P(EveryGridCell, EveryCellPlayedLeavesNothingOfItsTries) {
  for (const int breakOffAt : {0, 6})
    for (const std::string& fault : play(GetParam(), breakOffAt)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Grids, EveryGridCell, ::testing::ValuesIn(gridRows()),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace sora::test
