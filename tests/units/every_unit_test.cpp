// Every unit of the dispatch table, and KASA2 through its own entries, played as a pupil plays it at
// every exercise (the four levels of every caption): the first answer asked with a try that is no
// number where the input takes one, a miss, then the right answer; the next answer (the next step
// or question) with such a try and misses until it is given up (at an answer that has no limit on
// its misses, a miss and the right answer); the answer after it broken off with Esc. The pupil
// learns what each answer asks from the answer loop (kit::watchAnswers): how its right answer and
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
//   the right answer there, or nothing): not as it was, nor drawn again in another colour than that
//   of the record of the tries that the unit's mark of it drew (AnswerMoment::Missed);
// - no picture nor text runs off the screen (platform::Surface::reach), but a mark at the typed
//   value (markTyped), which stands where the value is;
// - no hint or word that the marks of a wrong try or a give-up drew anywhere (outside the place of
//   the answer's tries) stands as the next step's or question's first try is taken (Standing);
// - nothing the question before drew stands undrawn under the next question's picture (in a cell
//   where its frame and step drew) as its first try is taken;
// - no try draws into the header row or over the question's text.
// A unit is covered by being in the table; it says nothing here unless it cannot be played so
// (notPlayed) or has no give-up (kNoGiveUp). The captions are tests of their own, which the
// program's shards spread over the cores.
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>

#include "shared/timing.h"
#include "shell/dispatch.h"
#include "support/unit_harness.h"
#include "units/kit/answer_loop.h"
#include "units/kit/erase.h"
#include "units/registry.h"

namespace sora::test {
namespace {

using units::kit::AnswerMoment;

// Units with a row of their own entries only.
const shell::UnitEntries kUnlisted[] = {
    {"KASA2", units::KASA2T, units::KASA2M, &units::KASA2_INFO},
};

// The units this pupil cannot play: the grid runs, whose cells are taken by the grid's own loop
// against a bar, with no give-up.
bool notPlayed(std::string_view code) { return code.substr(0, 2) == "M_"; }

// Units whose misses pass a question over without a give-up, and why.
const std::map<std::string, std::string, std::less<>> kNoGiveUp = {
    {"SHIP42", "a test of the keys: a key missed is passed over without a word"},
    {"ROME63", "a test of the keys: a key missed is passed over without a word"},
};

// What the rules of what stands (Standing) find in units as they are, yet to be judged against each
// unit's own rules (a word a unit keeps beside a line it keeps, a picture that moves over a word, a
// pointer above its first object): the rules a unit is not yet held to. Every other unit is.
enum StandsRule : unsigned { kMarksStand = 1, kPictureUnder = 2, kOverText = 4, kIntoHeader = 8 };
const std::map<std::string, unsigned, std::less<>> kStandsUnjudged = {
    {"ABC52", kPictureUnder},
    {"BAN1", kIntoHeader | kPictureUnder},
    {"BUNJJ62", kOverText | kMarksStand},
    {"BUNSU41", kMarksStand},
    {"BUNSU42", kMarksStand},
    {"BUNSU51", kMarksStand},
    {"BUNSU6", kMarksStand},
    {"BY6", kPictureUnder},
    {"EN5", kOverText},
    {"GAISU4", kPictureUnder | kMarksStand},
    {"GEN11", kPictureUnder},
    {"GEN12", kMarksStand},
    {"HIREI6", kOverText | kPictureUnder | kMarksStand},
    {"JUNRETU6", kPictureUnder},
    {"JYO31", kOverText | kIntoHeader},
    {"JYO32", kMarksStand},
    {"JYO41", kMarksStand},
    {"JYO43", kMarksStand},
    {"JYOU31", kMarksStand},
    {"JYOU33", kMarksStand},
    {"JYOU34", kMarksStand},
    {"KA11", kPictureUnder},
    {"KA12", kMarksStand},
    {"KAGEN1", kPictureUnder},
    {"KAKU4", kOverText | kMarksStand},
    {"MOJI5", kPictureUnder | kMarksStand},
    {"NAGASA21", kMarksStand},
    {"NAGASA22", kMarksStand},
    {"ROME63", kPictureUnder},
    {"SHIP42", kOverText | kPictureUnder | kMarksStand},
    {"SIKI41", kPictureUnder | kMarksStand},
    {"SU100", kMarksStand},
    {"SU1000", kMarksStand},
    {"SYOSU41", kMarksStand},
    {"SYOSU42", kIntoHeader},
    {"SYOSU53", kOverText | kMarksStand},
    {"TANI3", kMarksStand},
    {"TANI6", kOverText | kPictureUnder},
    {"TOKEI1", kMarksStand},
    {"TOKEI2", kMarksStand},
    {"TOKEI3", kMarksStand},
    {"WARIAI6", kMarksStand},
};
unsigned standsUnjudged(std::string_view code) {
  const auto at = kStandsUnjudged.find(code);
  return at == kStandsUnjudged.end() ? 0 : at->second;
}

// The message area: row 0 from column 30.
const QRect kMessageArea(QPoint(480, 0), QPoint(639, 32));

// The pixels of `area` that are lit in `now` and differ from `before` (both images of the canvas):
// what was drawn there since `before`. A null `before` counts every lit pixel.
template <class Each>
void forEachDrawn(const QImage& now, const QImage& before, const QRect& area, QRgb black, Each each) {
  const QRect in = area.intersected(now.rect());
  for (int y = in.top(); y <= in.bottom(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(now.constScanLine(y));
    const QRgb* was = before.isNull() ? nullptr : reinterpret_cast<const QRgb*>(before.constScanLine(y));
    for (int x = in.left(); x <= in.right(); ++x)
      if (row[x] != black && (!was || row[x] != was[x])) each(x, y);
  }
}
int drawnCount(const QImage& now, const QImage& before, const QRect& area, QRgb black) {
  int n = 0;
  forEachDrawn(now, before, area, black, [&](int, int) { ++n; });
  return n;
}

// The screen as it stands, copied into `into` (made once, then written over): a copy that shared
// the canvas's pixels would make the canvas copy them all at its next drawing.
void snap(QImage& into, const platform::Canvas& s) {
  const QImage& from = s.image();
  const QSize size = s.viewSize();
  if (into.size() != size || into.format() != from.format()) into = QImage(size, from.format());
  const size_t bytes = size_t(size.width()) * 4;
  for (int y = 0; y < size.height(); ++y) std::memcpy(into.scanLine(y), from.constScanLine(y), bytes);
}

// The pictures of the screen a pupil keeps, made once for all (one plays at a time).
struct Snapshots {
  QImage asked, atTry, atKeys, taken;
};
Snapshots& snapshots() {
  static Snapshots kept;
  return kept;
}

// The message area of a picture of the screen, on its own.
QImage messageAreaOf(const QImage& screen) { return screen.copy(kMessageArea); }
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

std::string rgbText(QRgb rgb) {
  std::ostringstream text;
  text << "#" << std::hex << std::setw(6) << std::setfill('0') << (rgb & 0xffffff);
  return text.str();
}

// A pupil who has tried this often at one answer gives up and breaks the run off; at an answer
// that allows more misses (a long division's key), one more try than it allows.
constexpr int kMostTries = 8;

// What a try is meant to be.
enum class Meant { NoNumber, Wrong, Right, Esc };

// One answer as the loop asked it.
struct Asked {
  units::kit::Keys keys;
  std::string right;  // as typed
  std::vector<std::string> wrong;  // as typed, another at each miss
  bool text = false;   // the answer is typed as a text of its own (a key, a relation), or every try is a number
  int missesAllowed = 2;
};

// What stands on the screen where it should not, known by when each pixel was last drawn (the
// canvas records the period of every drawing, platform::Surface::recordDrawing, and a new period
// begins at each moment of the loop and at the top of each question):
// - what a wrong try's marks drew (its showTyped and markTyped pictures, the unit's mark of it, a
//   judge's word) and what a give-up drew outside the place of the answer's tries, still standing
//   as they drew it as the next answer's first try is taken (the next step or question): a hint
//   or a word anywhere but the message area, whose own rule holds;
// - what the question before drew (its steps, its tries, their marks) still standing, undrawn, in
//   a cell where the next question's frame and step drew, as its first try is taken: the last
//   question's picture under the next one's;
// - what a try drew (its input, its pictures, its marks) into the header row (row 0 before the
//   message area) or over the text of the question (a character that stands as it stood as the
//   try began, within the box of its lit pixels).
class Standing {
public:
  Standing(platform::Canvas& s, const QImage& atTry, unsigned unjudged, std::function<void(const std::string&)> fault)
      : s_(s), atTry_(atTry), unjudged_(unjudged), fault_(std::move(fault)) {
    s_.recordDrawing();
    base_ = s_.newDrawingPeriod();
    periods_.push_back({Kind::Step, 0, 0});
  }

  void questionBegins() {
    if (periods_.back().kind == Kind::After) periods_.back().kind = Kind::Between;
    ++question_;
    firstAsk_ = true;
    begin(Kind::Step);
  }

  void moment(AnswerMoment m) {
    switch (m) {
      case AnswerMoment::Asked:
        if (periods_.back().kind == Kind::After) periods_.back().kind = Kind::Step;
        ++answer_;
        checkAtTaken_ = true;
        newQuestion_ = firstAsk_ && question_ > 1;
        firstAsk_ = false;
        begin(Kind::Step);
        break;
      case AnswerMoment::Try:
        // A try marked without a miss nor a right answer (a judge's Again) ends here.
        if (tryOpen_) endTry(true);
        if (periods_.back().kind == Kind::AfterMiss) periods_.back().kind = Kind::Step;
        tryStart_ = begin(Kind::Try);
        tryOpen_ = true;
        cellsAtTry_.clear();
        for (int row = 0; row < kRows; ++row)
          for (int col = 0; col < kCols; ++col) cellsAtTry_.push_back(s_.cellAt(col, row));
        break;
      case AnswerMoment::Taken:
        notePlace();
        if (checkAtTaken_) {
          checkAtTaken_ = false;
          leftStanding();
        }
        begin(Kind::TryMark);
        break;
      case AnswerMoment::Typed: break;
      case AnswerMoment::Marked: begin(Kind::WrongMark); break;
      case AnswerMoment::Missed:
        endTry(true);
        begin(Kind::AfterMiss);
        break;
      case AnswerMoment::Right:
        endTry(false);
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
  // a question's last answer up to the next question.
  enum class Kind : uint8_t { Step, Try, TryMark, WrongMark, AfterMiss, GiveUp, After, Between };
  struct Period {
    Kind kind;
    int question = 0, answer = 0;
    bool wrong = false;  // of a wrong try
    QRect area;  // what it drew, once it is over
  };
  static constexpr int kCols = 40, kRows = 15;
  static constexpr QRect kView{0, 0, 640, 480};

  uint32_t begin(Kind kind) {
    periods_.back().area = s_.periodArea();
    const uint32_t p = s_.newDrawingPeriod();
    periods_.resize(p - base_ + 1, {Kind::Step, question_, answer_});
    periods_.back() = {kind, question_, answer_};
    return p;
  }
  const Period* periodOf(uint32_t p) const { return p < base_ || p - base_ >= periods_.size() ? nullptr : &periods_[p - base_]; }

  static bool inMessageArea(int x, int y) { return kMessageArea.contains(x, y); }
  // Drawn as the question's (or the run's) own, by no try nor mark.
  bool drawnByStep(int x, int y) const {
    const Period* p = periodOf(s_.drawnIn(x, y));
    return !p || p->kind == Kind::Step || p->kind == Kind::After || p->kind == Kind::Between;
  }

  // The cells where the answer's tries stand (its input drew there): the give-up shows the answer
  // there, which may stand as a right one does.
  void notePlace() {
    std::vector<bool>& place = placeCells_[answer_];
    place.resize(kCols * kRows, false);
    const uint32_t tried = s_.drawingPeriod();
    const QRect area = s_.periodArea().intersected(kView);
    for (int y = area.top(); y <= area.bottom(); ++y) {
      const uint32_t* row = s_.drawnRow(y);
      for (int x = area.left(); x <= area.right(); ++x)
        if (row[x] >= tryStart_ && row[x] <= tried) place[size_t(y / 33 * kCols + x / 16)] = true;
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
      const uint32_t* row = s_.drawnRow(y);
      for (int x = area.left(); x <= area.right(); ++x)
        if (row[x] >= tryStart_) drawn[size_t(y / 33 * kCols + x / 16)] = 1;
    }
    const auto drawnByTry = [&](int x, int y) { return s_.drawnIn(x, y) >= tryStart_ && now.pixel(x, y) != atTry_.pixel(x, y); };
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
          for (int y = 0; y < 33; ++y)
            for (int x = col * 16; x < col * 16 + 16; ++x)
              if (drawnByTry(x, y) && header++ == 0) headerAt = {x, y};
          continue;
        }
        // A character of the question's (a double-byte one in two cells) as it stood as the try
        // began, still there: what the try drew within the box of its lit pixels.
        if (was.ch.empty() || was.continuation) continue;
        const int wide = col + 1 < kCols && cellsAtTry_[at + 1].continuation ? 2 : 1;
        if (!drawn[at] && !(wide == 2 && drawn[at + 1])) continue;
        if (was != s_.cellAt(col, row) || (wide == 2 && cellsAtTry_[at + 1] != s_.cellAt(col + 1, row))) continue;
        const QRgb ink = textColor(was.color, was.mode);
        QRect box;
        for (int y = row * 33; y < row * 33 + 33; ++y)
          for (int x = col * 16; x < (col + wide) * 16; ++x)
            if (atTry_.pixel(x, y) == ink) box |= QRect(x, y, 1, 1);
        // A picture that hides the character whole takes its place (an object moved over a word);
        // one that leaves some of it standing runs through it.
        bool hit = false, stands = false;
        for (int y = box.top(); y <= box.bottom() && !box.isNull(); ++y)
          for (int x = box.left(); x <= box.right(); ++x) {
            hit = hit || drawnByTry(x, y);
            stands = stands || (atTry_.pixel(x, y) == ink && now.pixel(x, y) == ink && drawnByStep(x, y));
          }
        if (hit && stands && ++overCells <= 12) over += " (" + std::to_string(col) + "," + std::to_string(row) + ")'" + was.ch + "'";
      }
    if (header > 0 && !(unjudged_ & kIntoHeader))
      fault_("a try drew " + std::to_string(header) + " pixels into the header row, from (" +
             std::to_string(headerAt.x()) + "," + std::to_string(headerAt.y()) + ")");
    if (overCells > 0 && !(unjudged_ & kOverText)) fault_("a try drew over the question's text, at" + over);
  }

  // As an answer's first try is taken: what the marks of wrong tries and the give-ups drew that
  // still stands, and at a question's first answer what the question before drew, in the cells
  // where this question's frame and step drew.
  void leftStanding() {
    const QImage& now = s_.image();
    const QRgb black = s_.rgb(0);
    std::vector<uint8_t> stepCells(kCols * kRows, 0);
    if (newQuestion_)
      for (int y = 0; y < 480; ++y) {
        const uint32_t* row = s_.drawnRow(y);
        const QRgb* px = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        for (int x = 0; x < 640; ++x)
          if (px[x] != black)
            if (const Period* p = periodOf(row[x]); p && p->question == question_ && p->kind == Kind::Step)
              stepCells[size_t(y / 33 * kCols + x / 16)] = 1;
      }
    std::map<std::pair<int, int>, int> marks, under;
    std::set<uint32_t> reportedNow;  // a mark is told once, as it is first found standing
    for (int y = 0; y < 480; ++y) {
      const uint32_t* row = s_.drawnRow(y);
      const QRgb* px = reinterpret_cast<const QRgb*>(now.constScanLine(y));
      for (int x = 0; x < 640; ++x) {
        if (px[x] == black || inMessageArea(x, y)) continue;
        const Period* p = periodOf(row[x]);
        if (!p || p->answer >= answer_) continue;
        const size_t cell = size_t(y / 33 * kCols + x / 16);
        const bool mark = (p->wrong && (p->kind == Kind::TryMark || p->kind == Kind::WrongMark)) ||
                          (p->kind == Kind::GiveUp && !inPlace(p->answer, cell));
        if (mark) {
          if (reported_.insert(row[x]).second || reportedNow.contains(row[x])) {
            reportedNow.insert(row[x]);
            ++marks[{x / 16, y / 33}];
          }
        } else if (newQuestion_ && stepCells[cell] && p->question == question_ - 1 && p->kind != Kind::Between)
          ++under[{x / 16, y / 33}];
      }
    }
    if (!marks.empty() && !(unjudged_ & kMarksStand)) fault_("what the marks of a wrong try or a give-up drew still stands as answer " + std::to_string(answer_) + " is tried, at" + cellsText(marks));
    if (!under.empty() && !(unjudged_ & kPictureUnder)) fault_("the picture of the question before stands under question " + std::to_string(question_) + "'s, at" + cellsText(under));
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
  const QImage& atTry_;
  unsigned unjudged_;
  std::function<void(const std::string&)> fault_;
  uint32_t base_ = 0;
  std::vector<Period> periods_;
  int question_ = 0, answer_ = 0;
  bool firstAsk_ = false, newQuestion_ = false, checkAtTaken_ = false, tryOpen_ = false;
  uint32_t tryStart_ = 0;
  std::vector<platform::Cell> cellsAtTry_;
  std::map<int, std::vector<bool>> placeCells_;  // of each answer
  std::set<uint32_t> reported_;  // periods whose marks were found standing
};

// The pupil of one run, and what he saw.
class Player {
public:
  // The message area as the last answer of a run was asked and as it ended: what the run before
  // left for the next one's first answer.
  struct Left {
    QImage asked, ended;
  };

  // `round`: the exercise played, whose parity picks the try that is no number; `givesUpAtOnce`: the
  // first answer is missed to its give-up (a run of one answer, played again); `before`: what the
  // run before left, which the run's first answer is held to as any answer is to the one before.
  Player(World& w, std::string where, int round, Left before, bool givesUpAtOnce = false)
      : w_(w), where_(std::move(where)), round_(round), phase_(givesUpAtOnce ? Phase::GiveUp : Phase::First),
        askedLast_(std::move(before.asked)), endOfLast_(std::move(before.ended)) {}

  std::vector<std::string> faults;
  bool gaveUp = false;
  int asks = 0;
  int giveUpsAsked = 0;  // answers with a give-up asked while the pupil misses to it

  void moment(AnswerMoment m, const units::kit::Answer& a) {
    standing_.moment(m);
    const platform::Canvas& s = w_.screen();
    // A mark at the typed value (markTyped) stands where the value is, even off the scale.
    if (m != AnswerMoment::Marked) offScreen(s);
    switch (m) {
      case AnswerMoment::Asked:
        endAnswer();
        snap(asked_, s);
        askedAny_ = true;
        ownMark_ = bool(a.markWrong);
        asked(a);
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
        if (!keysTyped_) snap(atKeys_, s);
        snap(taken_, s);
        takenCells_ = cellsOf(s);
        break;
      case AnswerMoment::Typed:
        lastTry_ = drawnByTry(s);
        recorded_.assign(lastTry_.points.size(), 0);
        if (meant_ != Meant::NoNumber) noNumberHintsStand(s);
        break;
      case AnswerMoment::Marked:
        if (meant_ == Meant::NoNumber) noNumberDrew(s);
        toTell_ = meant_;
        lastMoment_ = messageAreaOf(s.image());
        break;
      case AnswerMoment::Right:
        // A wrong try of this pupil that the unit's rule takes (another multiple, another number
        // with the digit) ends the answer as a right one does.
        if (meant_ == Meant::Wrong) meant_ = Meant::Right;
        toTell_ = Meant::Right;
        rightCues_.push_back(w_.host.sounds.size());
        lastMoment_ = messageAreaOf(s.image());
        break;
      case AnswerMoment::Missed: missed(s); break;
      case AnswerMoment::GivenUp:
        if (meant_ == Meant::Right) fault("the right answer (" + planned_ + ") was not taken", s);
        told(s);
        givenUp(s);
        lastMoment_ = messageAreaOf(s.image());
        break;
      case AnswerMoment::KeyAwaited: awaitedKey_ = a.typedRight; break;
    }
    w_.screen().forgetReach();
  }

  void questionBegins() { standing_.questionBegins(); }

  // What the answer's tries and marks drew in the message area, as a present shows it.
  int messageDrawn(const platform::Canvas& s) const {
    return askedAny_ ? drawnCount(s.image(), asked_, kMessageArea, s.rgb(0)) : 0;
  }

  // The screen as the run left it: what the last answer still owes its checks; what it leaves the
  // next run.
  Left finish() {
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
    pending_ = false;
    if (++triesInRun_ > 6 * kMostTries) {
      fault("the run does not end on Esc", w_.screen());
      throw platform::fake::ScriptDry("the pupil leaves");
    }
    const std::string keys = keysForTry();
    if (keys.empty()) {
      fault("no keys hand in " + planned_ + " (meant " + std::to_string(int(meant_)) + ")", w_.screen());
      host.type(kEscKey);
      return;
    }
    fieldRow_ = cursorRow();
    if (meant_ == Meant::NoNumber) {
      noNumberRow_ = fieldRow_;
      noNumberPlanned_ = planned_;
    }
    snap(atKeys_, w_.screen());
    keysTyped_ = true;
    host.type(keys);
  }

  // A try in a dialog (the kanji typed): what this try types, without Enter.
  std::string dialog() {
    if (!pending_) return kEscKey;
    pending_ = false;
    keysForTry();
    snap(atKeys_, w_.screen());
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
    // After the give-up (or answers passed over without one) the pupil breaks off.
    if (gaveUp || asks > 6)
      phase_ = Phase::BreakOff;
    else if (asks > 1)
      phase_ = Phase::GiveUp;
    current_.keys = a.read.keys;
    current_.right = units::kit::rightTry(a);
    current_.wrong = units::kit::wrongTries(a);
    current_.missesAllowed = a.missesAllowed;
    current_.text = !a.typedRight.empty() || a.everyTryANumber;
    if (phase_ == Phase::GiveUp && a.missesAllowed != units::kit::kNoMissLimit) ++giveUpsAsked;
    wrongs_ = 0;
  }

  std::string keysOf(const std::string& value) const {
    if (current_.keys) return current_.keys(value);
    return value + kEnter;
  }

  // What this try types, by the plan: at the first answer a try that is no number (where the input
  // takes one) and a miss as the misses allowed go, then the right answer; at the next answer such a
  // try, then misses to the give-up, or one miss and the right answer where the misses have no
  // limit; after the give-up Esc.
  std::string keysForTry() {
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
    const int misses = int(shared::vars().MISS_COUNT);
    // An answer with no limit has no give-up to reach: there the pupil misses once, then answers.
    const bool missing = current_.missesAllowed == units::kit::kNoMissLimit
                             ? wrongs_ == 0
                             : phase_ == Phase::GiveUp || misses < std::min(2, current_.missesAllowed);
    // A try that is no number, where the answer is one.
    if (missing && tries_ == 1 && !current_.text) {
      const std::string noNumber = phase_ == Phase::First ? "*" : round_ % 2 == 0 ? "2*" : ".";
      if (const std::string keys = keysOf(noNumber); !keys.empty() && current_.keys) {
        meant_ = Meant::NoNumber;
        planned_ = noNumber;
        return keys;
      }
    }
    // A wrong try moves what a key input sets where one can: handed in where the setting stands
    // (Enter alone), it would leave the give-up nothing of the try's to take away.
    if (missing)
      for (const bool moves : {true, false})
        for (const std::string& wrong : wrongValues())
          if (const std::string keys = keysOf(wrong); !keys.empty() && (!moves || keys != kEnter)) {
            meant_ = Meant::Wrong;
            planned_ = wrong;
            ++wrongs_;
            return keys;
          }
    meant_ = Meant::Right;
    planned_ = current_.right;
    return keysOf(current_.right);
  }

  // Wrong values as the answer names them, another at each miss.
  std::vector<std::string> wrongValues() const {
    std::vector<std::string> others = current_.wrong;
    std::rotate(others.begin(), others.begin() + std::min(size_t(wrongs_), others.size()), others.end());
    return others;
  }

  int cursorRow() const {
    for (const char* mark : {"_", "＿"})
      if (const std::optional<Field> f = findCursor(w_.screen(), mark)) return f->row;
    return -1;
  }

  static std::vector<platform::Cell> cellsOf(const platform::Canvas& s) {
    std::vector<platform::Cell> cells;
    for (int row = 0; row < 14; ++row)
      for (int col = 0; col < 40; ++col) cells.push_back(s.cellAt(col, row));
    return cells;
  }

  static QRect below(const platform::Canvas& s) { return QRect(QPoint(0, 33), QPoint(s.viewSize().width() - 1, s.viewSize().height() - 1)); }

  bool byClock(int x, int y) const {
    return std::any_of(clock_.begin(), clock_.end(), [&](const QRect& r) { return r.contains(x, y); });
  }

public:
  // The timer display drew this while the pupil typed: the clock's, not the try's.
  void clockDrew(const QRect& r) { clock_.push_back(r); }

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
    const std::vector<platform::Cell> cells = cellsOf(s);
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
      forEachDrawn(shown, taken_, fieldRow, black, [&](int x, int y) {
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
    forEachDrawn(shown, atKeys_, below(s), black, [&](int x, int y) {
      if (byClock(x, y)) return;
      if (taken_.pixel(x, y) != atKeys_.pixel(x, y) || echoed.contains(size_t(y / 33 * 40 + x / 16)) ||
          (y / 33 == fieldRow_ && shown.pixel(x, y) != taken_.pixel(x, y) && varies(x, y, shown.pixel(x, y))))
        add(x, y);
    });
    if (fieldRow_ > 0) {
      forEachDrawn(shown, atTry_, fieldRow, black, [&](int x, int y) {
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
    forEachDrawn(s.image(), atKeys_, below(s), s.rgb(0), [&](int x, int y) {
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
    if (was == Meant::NoNumber) noNumberTold_.push_back({s.rowText(0), screenText(s)});
  }

  // A try that is no number is told "もういちど" (or the give-up's words) by the shared mark; a
  // unit's own mark tells it its own word (SU3's "ちがいます" for every wrong try), never a size word.
  void judgeTold() {
    for (const auto& [text, screen] : noNumberTold_) {
      const bool again = text.find("もういちど") != std::string::npos || text.find("もう一度") != std::string::npos ||
                         text.find("まちがい") != std::string::npos || text.find("答") != std::string::npos;
      const bool sized = text.find("大きい") != std::string::npos || text.find("小さい") != std::string::npos;
      if (ownMark_ ? sized : !again)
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
    const QRect reach = s.reach();
    // The shared erase box starts one pixel left of its first cell: a pixel's reach is no picture.
    const QRect screen = QRect(QPoint(0, 0), s.viewSize()).adjusted(-1, -1, 1, 1);
    if (reach.isNull() || screen.contains(reach) || offScreenTold_) return;
    offScreenTold_ = true;
    std::ostringstream at;
    at << "(" << reach.left() << "," << reach.top() << ")-(" << reach.right() << "," << reach.bottom() << ")";
    fault("a picture runs off the screen: drawn from " + at.str(), s);
  }

  // The pixels of the last try that the unit's mark of it drew again in another colour: the record
  // of the try in its own colour that the unit's rules keep (KAKU4's rays of the tries), which may
  // stand so, as the marks at the typed value (markTyped) do.
  void missed(const platform::Canvas& s) {
    const QImage& now = s.image();
    for (size_t i = 0; i < lastTry_.points.size(); ++i) {
      const QRgb is = now.pixel(lastTry_.points[i]);
      recorded_[i] = is != lastTry_.colors[i] && is != s.rgb(0) ? is : 0;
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
    const bool stands = !standing.empty() || (drawn > 0 && unchanged == drawn);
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

  enum class Phase { First, GiveUp, BreakOff };
  World& w_;
  std::string where_;
  int round_ = 0;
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
  std::vector<std::pair<std::string, std::string>> noNumberTold_;  // its mark, the screen
  bool ownMark_ = false;  // the answer marks a wrong try its own way (Answer::markWrong)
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
  QImage& asked_ = snapshots().asked;
  QImage& atTry_ = snapshots().atTry;
  QImage& atKeys_ = snapshots().atKeys;
  QImage& taken_ = snapshots().taken;
  bool askedAny_ = false;  // asked_ holds this run's answer
  QImage askedLast_, endOfLast_, lastMoment_;
  int fieldRow_ = -1;  // the row of the cursor the try was typed at
  bool keysTyped_ = false;  // atKeys_ holds this try's screen
  std::vector<platform::Cell> takenCells_;
  Drawn lastTry_;
  std::vector<QRgb> recorded_;  // each pixel of the last try as its record redrew it (0: not so)
  std::vector<size_t> rightCues_;
  Standing standing_{w_.screen(), atTry_, standsUnjudged(where_.substr(0, where_.find(' '))), [this](const std::string& what) {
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
    units::kit::watchAnswers(nullptr);
    units::kit::watchQuestions(nullptr);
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

  // The shell up to the run, with the unit's own title entry (KASA2 has no row to dispatch).
  void prepare(const shell::UnitEntries& row, int exercise) {
    records::Session& s = records::session();
    s.CUR_UNIT_CODE = std::string(row.code);
    if (row.info->slot > 0) s.LEARN_GRADE = std::to_string((row.info->slot - 1) / 20 + 1);
    v.UNIT_MODE.clear();
    row.title();
    v.PUPIL_NO = 12;
    record_screens::RFLOAD0();
    v.EXERCISE_NO = static_cast<int16_t>(exercise);
    v.TIME_LIMIT = 3000;
    v.NEXT_ACTION.clear();
    shell::startRun();
    screen().forgetReach();
  }

  // A run that asks no answer with a give-up after its first (one answer only, or answers asked
  // until right) ends before the plan's give-up: it is played again, the pupil missing the first
  // answer to its give-up.
  std::vector<std::string> play(const shell::UnitEntries& row, int exercise, bool givesUpAtOnce = false) {
    if (before_.ended.isNull()) leaveAHint();
    prepare(row, exercise);
    Player player(w, std::string(row.code) + " exercise " + std::to_string(exercise), exercise, before_,
                  givesUpAtOnce);
    std::vector<Player::Shown> drawnBySounds;
    watching = [&](const platform::Canvas& s) {
      const int drawn = player.messageDrawn(s);
      drawnBySounds.push_back({w.host.sounds.size(), drawn, drawn > 0 ? s.rowText(0) : ""});
    };
    units::kit::watchAnswers([&](AnswerMoment m, const units::kit::Answer& a) { player.moment(m, a); });
    units::kit::watchQuestions([&] { player.questionBegins(); });
    shared::watchTimerDisplay([&](int x1, int y1, int x2, int y2) { player.clockDrew(QRect(QPoint(x1, y1), QPoint(x2, y2))); });
    w.host.setResponder([&](platform::fake::FakeHost& host) { player.look(host); });
    w.host.setDialogResponder([&](const platform::fake::FakeHost::DialogCall&) { return player.dialog(); });
    w.host.setDryLimit(120);
    try {
      row.run();
    } catch (const platform::fake::ScriptDry& e) {
      player.faults.push_back(std::string(row.code) + " exercise " + std::to_string(exercise) + ": " + e.what() +
                              "\n" + screenText(screen()));
    }
    before_ = player.finish();
    units::kit::watchAnswers(nullptr);
    units::kit::watchQuestions(nullptr);
    shared::watchTimerDisplay(nullptr);
    standUp();
    w.host.setDialogResponder(nullptr);
    watching = nullptr;
    player.checkCues(drawnBySounds);
    if (player.giveUpsAsked == 0 && !player.gaveUp && !givesUpAtOnce && player.faults.empty() &&
        !kNoGiveUp.contains(row.code))
      return play(row, exercise, true);
    if (player.asks == 0)
      player.faults.push_back(std::string(row.code) + " exercise " + std::to_string(exercise) + ": no answer was asked");
    else if (!player.gaveUp && !kNoGiveUp.contains(row.code))
      player.faults.push_back(std::string(row.code) + " exercise " + std::to_string(exercise) + ": no give-up reached");
    return player.faults;
  }
};

TEST_P(EveryExercise, GivesUpMarksAndClearsAsEveryUnitMust) {
  const Caption& c = GetParam();
  for (int level = 1; level <= 4; ++level) {
    const int exercise = exerciseOf(c.caption, level);
    for (const std::string& fault : play(c.row, exercise)) ADD_FAILURE() << fault;
  }
}

INSTANTIATE_TEST_SUITE_P(Units, EveryExercise, ::testing::ValuesIn(playedCaptions()), [](const auto& info) {
  return std::string(info.param.row.code) + "_" + std::to_string(info.param.caption);
});

}  // namespace
}  // namespace sora::test
