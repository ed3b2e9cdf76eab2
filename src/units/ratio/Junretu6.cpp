// JUNRETU6 "並べ方と組み合わせ方": the pupil lists, one entry a question, every arrangement of three
// or four shown numbers (in rows of fields, or as a tree that grows with each entry), every game of
// a league of four, five or six teams (a dotted line between the teams for each), or every way of
// choosing six of seven kinds (a row of marks each). An entry that is no arrangement, game or choice
// of the shown numbers is a miss, and the misses of the whole run count together: the third ends it.
// An entry listed before is said so ("あります") and costs nothing.
#include "units/ratio/Junretu6.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/key_input.h"
#include "units/registry.h"

namespace sora::units {

namespace junretu6 {

namespace {

int placeOf(int digit, const Shown& shown) {
  const auto at = std::find(shown.begin(), shown.end(), digit);
  return at == shown.end() ? 0 : int(at - shown.begin()) + 1;
}

// The digits of a typed entry, as far as it is digits.
std::vector<int> digitsOf(std::string_view typed) {
  std::vector<int> digits;
  for (char c : typed) digits.push_back(c >= '0' && c <= '9' ? c - '0' : -1);
  return digits;
}

// Every digit one of the shown numbers, none twice.
bool distinctShown(const std::vector<int>& digits, const Shown& shown) {
  for (size_t i = 0; i < digits.size(); ++i) {
    if (placeOf(digits[i], shown) == 0) return false;
    if (std::find(digits.begin(), digits.begin() + std::ptrdiff_t(i), digits[i]) !=
        digits.begin() + std::ptrdiff_t(i))
      return false;
  }
  return true;
}

// The x of a tree's line under the digit in column `col`.
int lineX(int col) { return 16 * col + 8; }

}  // namespace

Kind kindOf(int caption) {
  switch (caption) {
    case 1: return Kind::Row;
    case 2: return Kind::TreeOfThree;
    case 3: return Kind::TreeOfFour;
    case 4: return Kind::Grid;
    case 8: return Kind::SixOfSeven;
    default: return Kind::League;
  }
}

int shownCount(int caption) {
  static constexpr int kShown[] = {0, 3, 3, 4, 4, 4, 5, 6, 7};
  return caption >= 1 && caption <= 8 ? kShown[caption] : 0;
}

bool isArrangement(std::string_view typed, const Shown& shown) {
  return typed.size() == shown.size() && distinctShown(digitsOf(typed), shown);
}

Cell fieldOf(int caption, int q) {
  switch (kindOf(caption)) {
    case Kind::Row: return {1 + 5 * q, 5};
    case Kind::Grid: return {6 + 5 * ((q - 1) % 6), 5 + (q - 1) / 6};
    case Kind::League: return {29, 3};
    case Kind::SixOfSeven: return {24, 3};
    // The prompt of four numbers ends in column 32: the field stands clear of it.
    case Kind::TreeOfFour: return {34, 2};
    default: return {32, 2};
  }
}

Branch branchOf(std::string_view arrangement, const Shown& shown) {
  Branch b;
  const std::vector<int> d = digitsOf(arrangement);
  std::vector<int> p;
  for (int digit : d) p.push_back(placeOf(digit, shown));
  if (d.size() == 3) {
    const int x0 = 9 * p[0] + 2;
    const int s = p[1] > p[2] ? 2 : -2;
    b.digits = {{x0 + 1, 5, d[0]}, {x0 + s + 1, 7, d[1]}, {x0 + s + 1, 9, d[2]}};
    b.lines = {{lineX(x0 + 1), 198, lineX(x0 + s + 1), 228},
               {lineX(x0 + s + 1), 270, lineX(x0 + s + 1), 294}};
  } else if (d.size() == 4) {
    const int x0 = 9 * p[0] - 3;
    const int s = p[1] > p[2] && p[1] > p[3] ? 3 : p[1] < p[2] && p[1] < p[3] ? -3 : 0;
    const int t = p[2] > p[3] ? 1 : 0;
    b.digits = {{x0 + 1, 5, d[0]}, {x0 + s + 1, 7, d[1]}, {x0 + s + t + 1, 9, d[2]},
                {x0 + s + t + 1, 11, d[3]}};
    b.lines = {{lineX(x0 + 1), 198, lineX(x0 + s + 1), 228},
               {lineX(x0 + s + 1), 264, lineX(x0 + s + t + 1), 297},
               {lineX(x0 + s + t + 1), 330, lineX(x0 + s + t + 1), 354}};
  }
  return b;
}

bool Game::sameAs(const Game& other) const {
  return (first == other.first && second == other.second) ||
         (first == other.second && second == other.first);
}

bool isGame(const Game& game, const Shown& teams) {
  return placeOf(game.first, teams) != 0 && placeOf(game.second, teams) != 0 &&
         game.first != game.second;
}

Point teamPoint(int teams, int i) {
  static const std::vector<Point> kSquare = {{216, 215}, {216, 387}, {424, 387}, {424, 215}};
  static const std::vector<Point> kPentagon = {{312, 200}, {212, 253}, {240, 380}, {400, 380}, {426, 253}};
  static const std::vector<Point> kHexagon = {{312, 200}, {202, 250}, {202, 310},
                                              {312, 360}, {416, 310}, {416, 250}};
  const std::vector<Point>& figure = teams == 4 ? kSquare : teams == 5 ? kPentagon : kHexagon;
  return i >= 1 && i <= int(figure.size()) ? figure[size_t(i - 1)] : Point{};
}

// Each number stands beside its team's point, on the side away from the middle of the figure.
std::vector<TeamLabel> teamLabels(int teams) {
  switch (teams) {
    case 4: return {{11, 6, 1}, {28, 6, 4}, {11, 11, 2}, {28, 11, 3}};
    case 5: return {{19, 5, 1}, {11, 7, 2}, {28, 7, 5}, {13, 11, 3}, {26, 11, 4}};
    default: return {{19, 5, 1}, {11, 7, 2}, {27, 7, 6}, {11, 9, 3}, {27, 9, 5}, {19, 11, 4}};
  }
}

std::optional<int> leftOut(std::string_view typed, const Shown& kinds) {
  constexpr size_t kChosen = 6;
  std::vector<int> digits;
  for (const std::string& c : rt::chars(typed)) {
    if (digits.size() == kChosen) break;
    digits.push_back(c.size() == 1 && c[0] >= '0' && c[0] <= '9' ? c[0] - '0' : -1);
  }
  digits.resize(kChosen, 0);
  if (!distinctShown(digits, kinds)) return std::nullopt;
  return std::accumulate(kinds.begin(), kinds.end(), 0) - std::accumulate(digits.begin(), digits.end(), 0);
}

int markColor(int symbolColor) { return 2 * symbolColor + 1; }

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::kNoFill;
using platform::LineStyle;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& v() { return shared::vars(); }

constexpr int kFieldColor = 6;

// A shown number as PRINT writes it, followed by one blank: its digit stands one column in.
std::string shownItem(int n) { return rt::printItem(float(n)) + " "; }

// The shown numbers in row 2 from a column, a text after them, and a dotted square around each.
void showNumbers(const Shown& shown, int col, const std::string& after, int firstSquare) {
  std::string row;
  for (int n : shown) row += shownItem(n);
  printAt(col, 2, 6, row + after);
  for (int i = 0; i < int(shown.size()); ++i)
    screen().boxBy(firstSquare + 64 * i, 66, 32, 32, 13, kNoFill, LineStyle::Dotted);
}

void rulesAt(int row1, int row2) {
  const std::string rule(33, '=');
  printAt(4, row1, 7, rule);
  printAt(4, row2, 7, rule);
}

// The message line after every check: "あります" or "もういちど" of the try before goes.
void clearMessage() { eraseCells(30, 0, 10); }

// An entry listed before: said so, and the field is asked again.
void sayListed() {
  printAt(30, 0, 2, "あります");
  screen().color(kFieldColor);
}

class Run : public kit::Drill {
  Shown shown_;
  std::vector<int> listed_;  // arrangements as numbers, or the kinds left out
  std::vector<Game> games_;
  Game game_;
  // The next try begins a new call of the entry's handler (the entry's first try, or one after a
  // miss), not a try again after an entry listed before.
  bool handlerCall_ = true;

  int caption() const { return exercise().caption; }
  Kind kind() const { return kindOf(caption()); }

  void setUp() override;
  kit::Step step() override;
  // The top of every entry clears row 0 right of the header; the handler draws the header.
  void header() const override { eraseCells(20, 0, 20); }
  // The question header, drawn where the unit's steps need it.
  void drawHeader() const { Drill::header(); }
  bool listed(int value) const {
    return std::find(listed_.begin(), listed_.end(), value) != listed_.end();
  }

  bool readEntry();
  kit::Input entryInput();
  std::string unlistedEntry() const;
  kit::Verdict judgeEntry(const std::string& typed);

  void arrangementScreen() const;
  bool readArrangement() const;
  kit::Verdict judgeArrangement(const std::string& typed);

  void leagueScreen() const;
  void clearGame() const;
  bool readGame();
  kit::Verdict judgeGame();
  void drawGame(const Game& game) const;

  void choiceScreen() const;
  bool readChoice() const;
  kit::Verdict judgeChoice(const std::string& typed);
  void markChoice(int left) const;
};

void Run::setUp() {
  setQuestionCount(questionCount(exercise().number));
  v().PICTURE_MODE.clear();
  // It stays so after the run.
  v().HINT_MODE = 1;
  missesCountOverRun = true;
  shared::RND0(9);
  v().MISS_COUNT = 0;
  for (int i = 1; i <= shownCount(caption()); ++i) shown_.push_back(v().ORDER_A[size_t(i)]);
}

kit::Step Run::step() {
  handlerCall_ = true;
  kit::Answer a = kit::answerOf(0);
  a.shown.clear();  // " まちがい " at the third miss of the run
  a.play.showsNoAnswer = "many arrangements are right: the third miss of the run shows まちがい";
  a.read = entryInput();
  a.play.typedRight = unlistedEntry();
  // Many entries are right; one with a team or digit twice is none.
  if (a.play.typedRight.size() >= 2) {
    std::string twiceFirst = a.play.typedRight, twiceLast = a.play.typedRight;
    twiceFirst.back() = twiceFirst.front();
    twiceLast.front() = twiceLast.back();
    a.play.typedWrong = {twiceFirst, twiceLast};
  }
  // What the entry's handler draws before it reads: the first entry's screen (drawn again after each
  // of its misses), the header, and the row of boxes a choice marks, which stands below the screen's
  // table head and so is drawn after it. Drawn before the try takes its keys, so that a try draws
  // only what its keys and its mark make.
  a.pictures.beforeTry = [this, q = number()] {
    if (std::exchange(handlerCall_, false) && q == 1) {
      switch (kind()) {
        case Kind::League: leagueScreen(); break;
        case Kind::SixOfSeven: choiceScreen(); break;
        default: arrangementScreen(); break;
      }
    }
    drawHeader();
    if (kind() == Kind::League) clearGame();
    if (kind() == Kind::SixOfSeven)
      for (int i = 1; i <= 7; ++i) screen().box(64 * i, 182 + 28 * q, 64 * i + 64, 210 + 28 * q, 14);
  };
  a.judging.judge = [this](const std::string& typed) { return judgeEntry(typed); };
  a.marks.onWrong = [this](double) { handlerCall_ = true; };
  a.marks.onRight = [] {
    shared::OK0();
    pf().wait(30);
  };
  return kit::Step::ask(a);
}

bool Run::readEntry() {
  switch (kind()) {
    case Kind::League: return readGame();
    case Kind::SixOfSeven: return readChoice();
    default: return readArrangement();
  }
}

// The entry is typed in a field, or a game as two keys whose echoes stand at (29,3) and (34,3).
kit::Input Run::entryInput() {
  const auto read = [this] { return readEntry(); };
  if (kind() == Kind::League) {
    const auto place = [](const std::string& text) {
      eraseCells(29, 3, 1);
      eraseCells(34, 3, 1);
      if (text.size() != 2) return;
      printAt(29, 3, screen().textColor(), text.substr(0, 1));
      printAt(34, 3, screen().textColor(), text.substr(1, 1));
    };
    const auto keys = [](const std::string& game) -> std::string {
      const auto team = [](char c) { return c >= '1' && c <= '9'; };
      return game.size() == 2 && team(game[0]) && team(game[1]) ? game : "";
    };
    return {read, place, keys};
  }
  const Cell at = fieldOf(caption(), number());
  const kit::Input field = kind() == Kind::SixOfSeven ? kit::numberField(24, 3, 6)
                                                      : kit::numberField(at.col, at.row, int(shown_.size()));
  return {read, field.place, field.keys};
}

// An entry not listed yet, as it is typed: the first in the order of the shown numbers.
std::string Run::unlistedEntry() const {
  const auto digits = [](const std::vector<int>& d) {
    std::string text;
    for (int n : d) text += std::to_string(n);
    return text;
  };
  switch (kind()) {
    case Kind::League:
      for (size_t i = 0; i < shown_.size(); ++i)
        for (size_t j = i + 1; j < shown_.size(); ++j) {
          const Game g{shown_[i], shown_[j]};
          if (std::none_of(games_.begin(), games_.end(), [&](const Game& h) { return h.sameAs(g); }))
            return digits({g.first, g.second});
        }
      return {};
    case Kind::SixOfSeven:
      for (int left : shown_) {
        if (listed(left)) continue;
        std::vector<int> chosen;
        for (int n : shown_)
          if (n != left) chosen.push_back(n);
        return digits(chosen);
      }
      return {};
    default: {
      std::vector<int> order = shown_;
      std::sort(order.begin(), order.end());
      do {
        if (!listed(int(rt::val(digits(order))))) return digits(order);
      } while (std::next_permutation(order.begin(), order.end()));
      return {};
    }
  }
}

kit::Verdict Run::judgeEntry(const std::string& typed) {
  switch (kind()) {
    case Kind::League: return judgeGame();
    case Kind::SixOfSeven: return judgeChoice(typed);
    default: return judgeArrangement(typed);
  }
}

// --- Captions 1 to 4: arrangements.

void Run::arrangementScreen() const {
  const bool ofThree = shownCount(caption()) == 3;
  // Captions 1 and 2 clear the upper left quarter only: a miss's marks stay.
  ofThree ? eraseBox(0, 0, 319, 239) : eraseBox(0, 0, 639, 479);
  drawHeader();
  shared::WAKU0(34);
  if (ofThree)
    showNumbers(shown_, 5, " を ならべよう", 86);
  else
    showNumbers(shown_, 4, "を ならべよう", 70);
}

bool Run::readArrangement() const {
  drawHeader();
  const Cell field = fieldOf(caption(), number());
  screen().color(kFieldColor);
  return kit::numberField(field.col, field.row, int(shown_.size()))();
}

kit::Verdict Run::judgeArrangement(const std::string& typed) {
  const bool valid = isArrangement(typed, shown_);
  clearMessage();
  if (!valid) return kit::Verdict::Wrong;
  const int value = int(rt::val(typed));
  if (listed(value)) {
    sayListed();
    return kit::Verdict::Again;
  }
  listed_.push_back(value);
  if (kind() == Kind::TreeOfThree || kind() == Kind::TreeOfFour) {
    const Branch b = branchOf(typed, shown_);
    for (const Digit& d : b.digits) printAt(d.col, d.row, kFieldColor, std::to_string(d.value));
    for (const Segment& l : b.lines) screen().line(l.x1, l.y1, l.x2, l.y2, 11, LineStyle::Dotted);
  }
  return kit::Verdict::Right;
}

// --- Captions 5 to 7: the games of a league.

void Run::leagueScreen() const {
  caption() == 7 ? eraseBox(0, 0, 319, 239) : eraseBox(0, 0, 639, 479);
  rulesAt(1, 4);
  showNumbers(shown_, 4, " の", 70);
  printAt(4, 3, 7, "総当たり戦の組み合わせは");
  for (const TeamLabel& label : teamLabels(int(shown_.size())))
    printAt(label.col, label.row, 6, std::to_string(shown_[size_t(label.team - 1)]));
  screen().color(kFieldColor);
}

// The previous game's keys taken away, "対" between the places of the next.
void Run::clearGame() const {
  eraseCells(29, 3, caption() == 5 ? 8 : 6);
  printAt(31, 3, 7, "対");
  screen().color(kFieldColor);
}

// A game is two keys, the first team and the second. A key that names no team (0, ":", any key
// but 1 to 9 second) starts the game over, no miss.
bool Run::readGame() {
  for (;;) {
    drawHeader();
    clearGame();
    if (!kit::halfWidthKeyField(29, 3)()) return false;
    const int first = int(rt::val(v().ANSWER));
    const bool team = first >= 1 && first <= 9;
    // Caption 5 clicks only for a team; the larger leagues click for every first key.
    if (caption() != 5 || team) shared::PI0();
    if (!team) continue;
    printAt(34, 3, kFieldColor, "_");
    v().ANSWER = kit::nextKey();
    if (v().ANSWER == rt::kEsc) return false;
    const int second = int(rt::val(v().ANSWER));
    if (second < 1 || second > 9) continue;
    eraseCells(34, 3, 1);
    printAt(34, 3, kFieldColor, std::to_string(second));
    game_ = {first, second};
    return true;
  }
}

kit::Verdict Run::judgeGame() {
  const bool valid = isGame(game_, shown_);
  clearMessage();
  if (!valid) return kit::Verdict::Wrong;
  if (std::any_of(games_.begin(), games_.end(), [this](const Game& g) { return g.sameAs(game_); })) {
    sayListed();
    return kit::Verdict::Again;
  }
  games_.push_back(game_);
  drawGame(game_);
  return kit::Verdict::Right;
}

void Run::drawGame(const Game& game) const {
  const int teams = int(shown_.size());
  const Point from = teamPoint(teams, placeOf(game.first, shown_));
  const Point to = teamPoint(teams, placeOf(game.second, shown_));
  if (caption() == 7) screen().color(1);
  screen().pset(from.x, from.y, screen().textColor());
  screen().line(from.x, from.y, to.x, to.y, 11, LineStyle::Dotted);
}

// --- Caption 8: six of seven.

void Run::choiceScreen() const {
  eraseBox(0, 0, 639, 479);
  rulesAt(1, 4);
  showNumbers(shown_, 4, "から", 70);
  printAt(4, 3, 7, "６種類を選ぶと    [        ]");
  for (int i = 1; i <= int(shown_.size()); ++i) {
    printAt(4 * i + 2, 5, 6, std::to_string(shown_[size_t(i - 1)]));
    screen().box(64 * i, 159, 64 * i + 64, 205, 14);
  }
}

bool Run::readChoice() const {
  drawHeader();
  eraseCells(24, 3, 6);
  screen().color(kFieldColor);
  return kit::numberField(24, 3, 6)();
}

kit::Verdict Run::judgeChoice(const std::string& typed) {
  const std::optional<int> left = leftOut(typed, shown_);
  clearMessage();
  if (!left) return kit::Verdict::Wrong;
  if (listed(*left)) {
    sayListed();
    return kit::Verdict::Again;
  }
  listed_.push_back(*left);
  markChoice(*left);
  return kit::Verdict::Right;
}

// A diamond under every kind chosen, in the columns of the shown order.
void Run::markChoice(int left) const {
  const int y = 196 + 28 * number();
  const int fill = markColor(int(v().SYMBOL_COLOR));
  for (int i = 1; i <= int(shown_.size()); ++i) {
    if (shown_[size_t(i - 1)] == left) continue;
    const int x = 34 + 64 * i;
    screen().polygon({{x - 10, y}, {x, y - 8}, {x + 10, y}, {x, y + 8}}, 15, fill);
  }
}

}  // namespace

}  // namespace junretu6

const UnitInfo JUNRETU6_INFO = {
    .code = "JUNRETU6",
    .slot = 112,
    .title = " 並べ方と組み合わせ方",
    .captions = {"[1] ならべ方(3) ------", "[2] ならべ方(3) 図 ---", "[3] ならべ方(4) 図 ---",
                 "[4] ならべ方(4) ------", "[5] 総当たり(4) ------", "[6] 総当たり(5) ------",
                 "[7] 総当たり(6) ------", "[8] 組み合わせ方 -----"},
    .mode = "",
    .helpTopic = "並べ方と組み合わせ方"};

void JUNRETU6T() { describe(JUNRETU6_INFO); }

void JUNRETU6M() {
  junretu6::Run().run();
}

}  // namespace sora::units
