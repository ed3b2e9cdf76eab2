// Every unit of the dispatch table, and KASA2 through its own entries, played as a pupil plays it at
// a few exercises: the first answer asked with a try that is no number where the input takes one, a
// miss, then the right answer; the next answer (the next step or question) with such a try and
// misses until it is given up (at an answer that has no limit on its misses, a miss and the right
// answer); the answer after it broken off with Esc. The pupil learns what each
// answer asks from the answer loop (kit::watchAnswers): how its right answer and wrong ones are
// typed (kit::rightTry, kit::wrongTries), and from its kind of answer the keys that hand a value in
// (kit::Input::keys; digits and Enter where a unit's own read says none), and the key a step waits
// for before it asks (kit::awaitingKey). On
// the screen:
// - the message area is clear when an answer's first try begins (a new question or step) and when
//   the cue of a right answer sounds;
// - a try that is no number ("*", "2*", ".") is told "もういちど" and draws nothing outside its field;
// - after a give-up, nothing the last try drew (its input's echo or picture, the text its showTyped
//   wrote) stands but in the give-up's colour: its place shows the right answer there, or nothing.
// A unit is covered by being in the table; it says nothing here unless it cannot be played so
// (notPlayed), has no give-up (kNoGiveUp), or shows faults at other exercises than the test's own
// (kExercises).
#include <QImage>
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "shell/dispatch.h"
#include "support/unit_harness.h"
#include "units/kit/answer_loop.h"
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

// Exercises played beyond the first and one in the middle of the unit's captions: where a unit's
// answers take other forms.
const std::map<std::string, std::vector<int>, std::less<>> kExercises = {
    {"GRAPH3", {11}},
    {"KASA3", {25, 29}},
    {"MENSEKI5", {6, 11}},
    {"SYOSU52", {11, 25}},
    {"BUNSU42", {11}},
    {"WARIAI6", {5, 9, 16, 17, 23, 29}},
    {"QQ21", {17, 25}},
    {"QQ22", {6}},
    {"KA22", {29}},
    {"GEN22", {29}},
    {"TAISEKI5", {11}},
    {"GEN11", {13}},
    {"BY6", {3}},
    {"EN5", {13, 21}},
};

std::vector<int> exercisesOf(const shell::UnitEntries& row) {
  int captions = 0;
  for (const std::string_view caption : row.info->captions) captions += caption.empty() ? 0 : 1;
  std::set<int> played = {1, exerciseOf(std::max(1, captions / 2 + 1), 3)};
  if (const auto extra = kExercises.find(row.code); extra != kExercises.end())
    played.insert(extra->second.begin(), extra->second.end());
  return {played.begin(), played.end()};
}

// The message area: row 0 from column 30.
int messageLit(const platform::Canvas& s) { return litPixels(s, 480, 0, 639, 32); }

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

// The pupil of one run, and what he saw.
class Player {
public:
  // `round`: the how-manieth exercise of the unit this is, from 0; `givesUpAtOnce`: the first answer
  // is missed to its give-up (a run of one answer, played again).
  Player(World& w, std::string where, int round, bool givesUpAtOnce = false)
      : w_(w), where_(std::move(where)), round_(round), phase_(givesUpAtOnce ? Phase::GiveUp : Phase::First) {}

  std::vector<std::string> faults;
  bool gaveUp = false;
  int asks = 0;
  int giveUpsAsked = 0;  // answers with a give-up asked while the pupil misses to it

  void moment(AnswerMoment m, const units::kit::Answer& a) {
    const platform::Canvas& s = w_.screen();
    switch (m) {
      case AnswerMoment::Asked: asked(a); break;
      case AnswerMoment::Try:
        if (tries_ > 0 && meant_ == Meant::Right && phase_ != Phase::BreakOff) {
          fault("the right answer (" + planned_ + ") was not taken", s);
          phase_ = Phase::BreakOff;
        }
        atTry_ = s.image();
        if (tries_ == 0 && messageLit(s) > 0)
          fault("the message area is not clear as answer " + std::to_string(asks) + " begins", s);
        if (lastNoNumber_) noNumberMarked(s);
        pending_ = true;
        ++tries_;
        break;
      case AnswerMoment::Taken:
        taken_ = s.image();
        takenCells_ = cellsOf(s);
        break;
      case AnswerMoment::Typed:
        lastTry_ = drawnByTry(s);
        break;
      case AnswerMoment::Marked:
        if (meant_ == Meant::NoNumber) noNumberDrew(s.image());
        lastNoNumber_ = meant_ == Meant::NoNumber;
        break;
      case AnswerMoment::Right:
        // A wrong try of this pupil that the unit's rule takes (another multiple, another number
        // with the digit) ends the answer as a right one does.
        if (meant_ == Meant::Wrong) meant_ = Meant::Right;
        rightCues_.push_back(w_.host.sounds.size());
        break;
      case AnswerMoment::GivenUp:
        if (meant_ == Meant::Right) fault("the right answer (" + planned_ + ") was not taken", s);
        if (lastNoNumber_) noNumberMarked(s);
        lastNoNumber_ = false;
        givenUp(s);
        break;
      case AnswerMoment::KeyAwaited: awaitedKey_ = a.typedRight; break;
    }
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
    if (meant_ == Meant::NoNumber) noNumberRow_ = cursorRow();
    host.type(keys);
  }

  // A try in a dialog (the kanji typed): what this try types, without Enter.
  std::string dialog() {
    if (!pending_) return kEscKey;
    pending_ = false;
    const std::string keys = keysForTry();
    return meant_ == Meant::Esc ? kEscKey : planned_;
  }

  // The cue of each right answer sounded on a clear message area.
  struct Shown {
    size_t soundsBefore;
    int messageLit;
    std::string rowZero;
  };
  void checkCues(const std::vector<Shown>& shown) {
    for (const size_t cue : rightCues_) {
      if (cue >= w_.host.sounds.size() || w_.host.sounds[cue].lengthMs == kBuzzerMs) continue;
      const Shown* last = nullptr;
      for (const Shown& s : shown)
        if (s.soundsBefore <= cue) last = &s;
      if (last && last->messageLit > 0)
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
    if (missing) {
      for (const std::string& wrong : wrongValues()) {
        if (const std::string keys = keysOf(wrong); !keys.empty()) {
          meant_ = Meant::Wrong;
          planned_ = wrong;
          ++wrongs_;
          return keys;
        }
      }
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

  // What a try drew, from below row 0: every pixel its input drew, and the text its showTyped
  // wrote (an echo of it); the pictures showTyped draws besides are hints, not the try's place.
  struct Drawn {
    QImage shown;
    std::vector<QPoint> points;
  };
  Drawn drawnByTry(const platform::Canvas& s) const {
    Drawn d{s.image(), {}};
    const std::vector<platform::Cell> cells = cellsOf(s);
    const QRgb black = s.rgb(0);
    for (int y = 33; y < d.shown.height(); ++y) {
      for (int x = 0; x < d.shown.width(); ++x) {
        const QRgb is = d.shown.pixel(x, y);
        if (is == black || is == atTry_.pixel(x, y)) continue;
        const size_t cell = size_t(y / 33 * 40 + x / 16);
        const bool echoed = cell < cells.size() && !cells[cell].ch.empty() && !(cells[cell] == takenCells_[cell]);
        if (taken_.pixel(x, y) != atTry_.pixel(x, y) || echoed) d.points.push_back({x, y});
      }
    }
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

  // Nothing but the field's echo drawn for a try that is no number: no picture at a value.
  void noNumberDrew(const QImage& shown) {
    std::vector<QPoint> drawn;
    for (int y = 33; y < shown.height(); ++y) {
      if (y / 33 == noNumberRow_) continue;
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, y) != atTry_.pixel(x, y)) drawn.push_back({x, y});
    }
    if (!drawn.empty())
      fault("\"" + planned_ + "\" drew " + std::to_string(drawn.size()) + " pixels outside its field:" +
                cellsAt(w_.screen(), drawn),
            w_.screen());
  }

  void noNumberMarked(const platform::Canvas& s) {
    lastNoNumber_ = false;
    const std::string top = s.rowText(0);
    if (top.find("もういちど") == std::string::npos && top.find("もう一度") == std::string::npos &&
        top.find("まちがい") == std::string::npos && top.find("答") == std::string::npos)
      fault("\"" + planned_ + "\" was not told もういちど", s);
  }

  // What the last try drew stands nowhere, unless in the give-up's colour where it changed.
  void givenUp(const platform::Canvas& s) {
    gaveUp = true;
    w_.keepScreen("every-unit/" + where_ + " given up");
    const QImage now = s.image();
    const QRgb givenUpColor = s.rgb(units::kit::kGivenUpColor);
    std::vector<QPoint> standing;
    int unchanged = 0;
    for (const QPoint& p : lastTry_.points) {
      const QRgb was = lastTry_.shown.pixel(p), is = now.pixel(p);
      if (is != was) continue;
      ++unchanged;
      // The edge of a glyph written again in the give-up's colour may keep its blend.
      const platform::Cell& cell = s.cellAt(p.x() / 16, p.y() / 33);
      const bool rewritten = !cell.ch.empty() && cell.color == units::kit::kGivenUpColor;
      if (is != givenUpColor && !rewritten) standing.push_back(p);
    }
    const int drawn = int(lastTry_.points.size());
    if (!standing.empty() || (drawn > 0 && unchanged == drawn))
      fault("the last try (" + planned_ + ") still stands after the give-up: " + std::to_string(standing.size()) +
                " of its " + std::to_string(drawn) + " pixels, at" +
                cellsAt(s, standing.empty() ? lastTry_.points : standing),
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
  bool lastNoNumber_ = false;
  int noNumberRow_ = -1;
  QImage atTry_, taken_;
  std::vector<platform::Cell> takenCells_;
  Drawn lastTry_;
  std::vector<size_t> rightCues_;
};

struct Unit {
  shell::UnitEntries row;
};
void PrintTo(const Unit& u, std::ostream* os) { *os << u.row.code; }

std::vector<Unit> playedUnits() {
  std::vector<Unit> units;
  for (const shell::UnitEntries& row : shell::dispatchTable())
    if (row.info && !notPlayed(row.code)) units.push_back({row});
  for (const shell::UnitEntries& row : kUnlisted) units.push_back({row});
  return units;
}

class EveryUnit : public UnitTest, public ::testing::WithParamInterface<Unit> {
protected:
  ~EveryUnit() override { units::kit::watchAnswers(nullptr); }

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
  }

  // A run that asks no answer with a give-up after its first (one answer only, or answers asked
  // until right) ends before the plan's give-up: it is played again, the pupil missing the first
  // answer to its give-up.
  std::vector<std::string> play(const shell::UnitEntries& row, int exercise, int round, bool givesUpAtOnce = false) {
    prepare(row, exercise);
    Player player(w, std::string(row.code) + " exercise " + std::to_string(exercise), round, givesUpAtOnce);
    std::vector<Player::Shown> litBySounds;
    watching = [&](const platform::Canvas& s) {
      litBySounds.push_back({w.host.sounds.size(), messageLit(s), s.rowText(0)});
    };
    units::kit::watchAnswers([&](AnswerMoment m, const units::kit::Answer& a) { player.moment(m, a); });
    w.host.setResponder([&](platform::fake::FakeHost& host) { player.look(host); });
    w.host.setDialogResponder([&](const platform::fake::FakeHost::DialogCall&) { return player.dialog(); });
    w.host.setDryLimit(120);
    try {
      row.run();
    } catch (const platform::fake::ScriptDry& e) {
      player.faults.push_back(std::string(row.code) + " exercise " + std::to_string(exercise) + ": " + e.what() +
                              "\n" + screenText(screen()));
    }
    units::kit::watchAnswers(nullptr);
    standUp();
    w.host.setDialogResponder(nullptr);
    watching = nullptr;
    player.checkCues(litBySounds);
    if (player.giveUpsAsked == 0 && !player.gaveUp && !givesUpAtOnce && player.faults.empty() &&
        !kNoGiveUp.contains(row.code))
      return play(row, exercise, round, true);
    if (player.asks == 0)
      player.faults.push_back(std::string(row.code) + " exercise " + std::to_string(exercise) + ": no answer was asked");
    else if (!player.gaveUp && !kNoGiveUp.contains(row.code))
      player.faults.push_back(std::string(row.code) + " exercise " + std::to_string(exercise) + ": no give-up reached");
    return player.faults;
  }
};

TEST_P(EveryUnit, GivesUpMarksAndClearsAsEveryUnitMust) {
  const shell::UnitEntries& row = GetParam().row;
  const std::vector<int> exercises = exercisesOf(row);
  for (size_t round = 0; round < exercises.size(); ++round)
    for (const std::string& fault : play(row, exercises[round], int(round))) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Units, EveryUnit, ::testing::ValuesIn(playedUnits()),
                         [](const auto& info) { return std::string(info.param.row.code); });

}  // namespace
}  // namespace sora::test
