// JUNRETU6: arrangements in rows and trees, the games of a league, six of seven kinds; the entries,
// their checks and places, and pupils who list everything, list something twice, miss or break off.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ratio_pupil.h"
#include "support/answer_pupil.h"
#include "units/ratio/Junretu6.h"

namespace sora::test {
namespace {

namespace j = units::junretu6;

// --- The entries, apart from the screen.

TEST(Junretu6Entries, EachExerciseAsksEveryEntryThereIs) {
  for (int n = 1; n <= 32; ++n) {
    const int caption = (n - 1) / 4 + 1, k = j::shownCount(caption);
    const int expected = caption <= 2 ? 6 : caption <= 4 ? 24 : caption <= 7 ? k * (k - 1) / 2 : 7;
    EXPECT_EQ(j::questionCount(n), expected) << "exercise " << n;
  }
}

TEST(Junretu6Entries, AnArrangementIsTheShownNumbersEachOnce) {
  const j::Shown shown = {3, 7, 1};
  for (const char* entry : {"371", "317", "731", "713", "137", "173"}) EXPECT_TRUE(j::isArrangement(entry, shown)) << entry;
  for (const char* entry : {"37", "337", "372", "3711", "3x1", "3.1", ""}) EXPECT_FALSE(j::isArrangement(entry, shown)) << entry;
  EXPECT_TRUE(j::isArrangement("5286", {2, 5, 6, 8}));
  EXPECT_FALSE(j::isArrangement("528", {2, 5, 6, 8}));
}

TEST(Junretu6Entries, TheFieldsFillRowByRow) {
  for (int q = 1; q <= 6; ++q) EXPECT_EQ(j::fieldOf(1, q), (j::Cell{1 + 5 * q, 5}));
  EXPECT_EQ(j::fieldOf(4, 1), (j::Cell{6, 5}));
  EXPECT_EQ(j::fieldOf(4, 7), (j::Cell{6, 6}));
  EXPECT_EQ(j::fieldOf(4, 24), (j::Cell{31, 8}));
  EXPECT_EQ(j::fieldOf(2, 4), (j::Cell{32, 2}));
  EXPECT_EQ(j::fieldOf(3, 17), (j::Cell{34, 2}));
}

// Shown 3, 7, 1 (places 1, 2, 3): 371 branches left of its root, 317 right.
TEST(Junretu6Entries, TheTreeOfThreeBranchesByTheShownOrder) {
  const j::Shown shown = {3, 7, 1};
  const j::Branch left = j::branchOf("371", shown);
  EXPECT_EQ(left.digits, (std::vector<j::Digit>{{12, 5, 3}, {10, 7, 7}, {10, 9, 1}}));
  EXPECT_EQ(left.lines, (std::vector<j::Segment>{{200, 198, 168, 228}, {168, 270, 168, 294}}));
  const j::Branch right = j::branchOf("317", shown);
  EXPECT_EQ(right.digits, (std::vector<j::Digit>{{12, 5, 3}, {14, 7, 1}, {14, 9, 7}}));
  EXPECT_EQ(j::branchOf("713", shown).digits.front(), (j::Digit{21, 5, 7}));
  EXPECT_EQ(j::branchOf("137", shown).digits.front(), (j::Digit{30, 5, 1}));
}

// All arrangements drawn: every root carries its branches on cells of their own, never two digits
// on one cell; a tree of four has 3 second-level and 6 third-level branches under each root.
TEST(Junretu6Entries, EveryArrangementHasABranchOfItsOwn) {
  for (const j::Shown& shown : {j::Shown{3, 7, 1}, j::Shown{5, 2, 8, 6}}) {
    std::vector<int> sorted = shown;
    std::sort(sorted.begin(), sorted.end());
    std::map<std::pair<int, int>, int> digitAt;
    std::map<int, std::set<int>> secondCols, thirdCols;  // by root column
    do {
      std::string entry;
      for (int d : sorted) entry += char('0' + d);
      const j::Branch b = j::branchOf(entry, shown);
      ASSERT_EQ(b.digits.size(), shown.size());
      for (const j::Digit& d : b.digits) {
        const auto [at, fresh] = digitAt.insert({{d.col, d.row}, d.value});
        EXPECT_TRUE(fresh || at->second == d.value) << entry << " at column " << d.col << " row " << d.row;
      }
      secondCols[b.digits[0].col].insert(b.digits[1].col);
      thirdCols[b.digits[0].col].insert(b.digits[2].col);
    } while (std::next_permutation(sorted.begin(), sorted.end()));
    ASSERT_EQ(secondCols.size(), shown.size());
    for (const auto& [root, cols] : secondCols) EXPECT_EQ(cols.size(), shown.size() - 1) << root;
    if (shown.size() == 4)
      for (const auto& [root, cols] : thirdCols) EXPECT_EQ(cols.size(), 6u) << root;
  }
}

TEST(Junretu6Entries, AGameIsTwoShownTeamsInEitherOrder) {
  const j::Shown teams = {3, 8, 1, 6};
  EXPECT_TRUE(j::isGame({3, 8}, teams));
  EXPECT_TRUE((j::Game{8, 3}).sameAs({3, 8}));
  EXPECT_FALSE((j::Game{8, 1}).sameAs({3, 8}));
  EXPECT_FALSE(j::isGame({3, 3}, teams));
  EXPECT_FALSE(j::isGame({3, 9}, teams));
  EXPECT_EQ(j::teamPoint(4, 1), (j::Point{216, 215}));
  EXPECT_EQ(j::teamPoint(4, 2), (j::Point{216, 387}));
  EXPECT_EQ(j::teamPoint(6, 5), (j::Point{416, 310}));
  // Every team has one number at its corner, digits in the columns of the figure.
  for (int t = 4; t <= 6; ++t) {
    std::set<int> placed;
    for (const j::TeamLabel& l : j::teamLabels(t)) placed.insert(l.team);
    EXPECT_EQ(int(placed.size()), t);
  }
  EXPECT_EQ(j::teamLabels(4)[1].col, 28);
}

// Kinds 2, 9, 4, 7, 1, 5, 3 (sum 31).
TEST(Junretu6Entries, AChoiceOfSixLeavesOutTheSeventhKind) {
  const j::Shown kinds = {2, 9, 4, 7, 1, 5, 3};
  EXPECT_EQ(j::leftOut("294715", kinds), 3);
  EXPECT_EQ(j::leftOut("517492", kinds), 3);
  EXPECT_EQ(j::leftOut("943157", kinds), 2);
  for (const char* wrong : {"294711", "29471", "294718", "2947x5", ""})
    EXPECT_EQ(j::leftOut(wrong, kinds), std::nullopt) << wrong;
  EXPECT_EQ(j::markColor(5), 11);
  EXPECT_EQ(j::markColor(6), 13);
  EXPECT_EQ(j::markColor(3), 7);
}

// --- Runs.

std::string digitsOf(const std::vector<int>& numbers) {
  std::string s;
  for (int n : numbers) s += char('0' + n);
  return s;
}

// Every arrangement of the shown numbers, in the order of their places.
std::vector<std::string> arrangementsOf(const std::vector<int>& shown) {
  std::vector<int> places(shown.size());
  for (size_t i = 0; i < places.size(); ++i) places[i] = int(i);
  std::vector<std::string> all;
  do {
    std::string s;
    for (int p : places) s += char('0' + shown[size_t(p)]);
    all.push_back(s);
  } while (std::next_permutation(places.begin(), places.end()));
  return all;
}

// Every choice of six of the seven kinds, leaving out the last, then the one before, ...
std::vector<std::string> choicesOf(const std::vector<int>& kinds) {
  std::vector<std::string> all;
  for (size_t out = kinds.size(); out-- > 0;) {
    std::string s;
    for (size_t i = 0; i < kinds.size(); ++i)
      if (i != out) s += char('0' + kinds[i]);
    all.push_back(s);
  }
  return all;
}

// The two keys of every game of the teams.
std::vector<std::string> gamesOf(const std::vector<int>& teams) {
  std::vector<std::string> keys;
  for (size_t a = 0; a < teams.size(); ++a)
    for (size_t b = a + 1; b < teams.size(); ++b) {
      keys.push_back(std::to_string(teams[a]));
      keys.push_back(std::to_string(teams[b]));
    }
  return keys;
}

class Junretu6 : public RatioUnit {
protected:
  // The numbers shown in row 2.
  std::vector<int> shownNumbers(int caption) {
    std::vector<int> n = numbersIn(screen().rowText(2));
    n.resize(size_t(j::shownCount(caption)));
    return n;
  }

  // A pupil at the fields who types `entries(shown numbers)` in turn, read off the screen at the
  // first field; each field's cell is noted.
  void listingPupil(int caption, std::function<std::vector<std::string>(const std::vector<int>&)> entries) {
    pupil.answer = [this, caption, entries](const platform::Canvas&, Field f) -> std::optional<std::string> {
      if (planned.empty()) planned = entries(shownNumbers(caption));
      fields.push_back(f);
      if (typed >= planned.size()) return std::nullopt;
      return planned[typed++];
    };
    seat(pupil);
  }

  // A pupil at the league's two keys, who types `keys(shown teams)` one key at each "_".
  void leaguePupil(int caption, std::function<std::vector<std::string>(const std::vector<int>&)> keys) {
    w.host.setResponder([this, caption, keys](platform::fake::FakeHost& host) {
      const bool firstKey = screen().cellAt(29, 3).ch == "_", secondKey = screen().cellAt(34, 3).ch == "_";
      if (!firstKey && !secondKey) return;
      if (planned.empty()) planned = keys(shownNumbers(caption));
      if (typed < planned.size()) host.type(planned[typed++]);
    });
  }

  // Pixels of a colour on (or one pixel beside) the line between two points.
  int dotsAlong(int x1, int y1, int x2, int y2, int color) {
    int dots = 0;
    for (int i = 1; i < 20; ++i) {
      const int x = x1 + (x2 - x1) * i / 20, y = y1 + (y2 - y1) * i / 20;
      bool near = false;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) near = near || pixel(x + dx, y + dy) == color;
      dots += near ? 1 : 0;
    }
    return dots;
  }

  int buzzers() const { return soundsOf(kBuzzerMs); }
  int chimes() const { return soundsOf(kChimeMs); }
  int clicks() const { return soundsOf(kClickMs); }
  std::string message() { return text(30, 0, 10); }

  Pupil pupil;
  std::vector<std::string> planned;
  size_t typed = 0;
  std::vector<Field> fields;
};

class Junretu6Captions : public Junretu6, public ::testing::WithParamInterface<int> {};

// A pupil who lists everything passes every caption; what he listed stands on the screen.
TEST_P(Junretu6Captions, APupilWhoListsEveryEntryPassesAndThePassIsBooked) {
  const int caption = GetParam(), exercise = 4 * caption - 3 + caption % 4;
  seed(100 + caption);
  prepareRun("JUNRETU6", exercise);
  const j::Kind kind = j::kindOf(caption);
  if (kind == j::Kind::League)
    leaguePupil(caption, gamesOf);
  else
    listingPupil(caption, kind == j::Kind::SixOfSeven ? choicesOf : arrangementsOf);
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(v.HINT_MODE, 1);
  const int Q = j::questionCount(exercise);
  EXPECT_EQ(chimes(), Q);
  EXPECT_EQ(buzzers(), 0);
  const std::string header = "[" + std::to_string(exercise) + "]" + std::to_string(Q) + "/" + std::to_string(Q);
  EXPECT_EQ(text(1, 0, int(header.size())), header);
  const std::vector<int> shown = shownNumbers(caption);
  w.keepScreen("ratio-junretu6_caption" + std::to_string(caption));
  switch (kind) {
    case j::Kind::Row:
    case j::Kind::Grid:
      ASSERT_EQ(int(planned.size()), Q);
      for (int q = 1; q <= Q; ++q) {
        const j::Cell c = j::fieldOf(caption, q);
        EXPECT_EQ(fields[size_t(q - 1)], (Field{c.col, c.row})) << "entry " << q;
        EXPECT_EQ(text(c.col, c.row, int(shown.size())), planned[size_t(q - 1)]) << "entry " << q;
      }
      break;
    case j::Kind::TreeOfThree:
    case j::Kind::TreeOfFour:
      for (const std::string& entry : planned)
        for (const j::Digit& d : j::branchOf(entry, shown).digits)
          EXPECT_EQ(text(d.col, d.row, 1), std::to_string(d.value)) << entry;
      break;
    case j::Kind::League:
      // Every pair of team points is joined by a dotted line.
      for (int a = 1; a <= int(shown.size()); ++a)
        for (int b = a + 1; b <= int(shown.size()); ++b) {
          const j::Point p = j::teamPoint(int(shown.size()), a), r = j::teamPoint(int(shown.size()), b);
          EXPECT_GE(dotsAlong(p.x, p.y, r.x, r.y, 11), 17) << "teams " << a << " and " << b;
        }
      break;
    case j::Kind::SixOfSeven:
      // Row q leaves the column of its kind empty: the last column first, then the one before ...
      for (int q = 1; q <= 7; ++q)
        for (int i = 1; i <= 7; ++i)
          EXPECT_EQ(pixel(34 + 64 * i, 196 + 28 * q), i == 8 - q ? 0 : 11) << "row " << q << " column " << i;
      // Each row's boxes stand under the table head, the first row's too: the top edge of every
      // row (the bottom edge of the row before, but the first's, which no other box draws).
      for (int q = 1; q <= 7; ++q)
        for (int i = 1; i <= 7; ++i) EXPECT_EQ(pixel(64 * i + 10, 182 + 28 * q), 14) << "row " << q << " column " << i;
      break;
  }
  expectPassBooked("JUNRETU6", exercise);
}

INSTANTIATE_TEST_SUITE_P(Captions, Junretu6Captions, ::testing::Range(1, 9),
                         [](const auto& info) { return "caption" + std::to_string(info.param); });

// Shown 3, 7, 1: an entry listed before is said so and costs nothing; the misses of the whole run
// count together: two at the first entry, and the third ends the run at the third.
// Many arrangements are right: the third miss of the run gives it up with " まちがい ", never an
// arrangement, the last entry taken away, whatever hint mode the unit before left.
TEST_F(Junretu6, EveryCaptionGivesTheRunUpWithMachigai) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 8; ++caption)
    cases.push_back({exerciseOf(caption, 1), 1 + caption % 2, double(caption % 2), GiveUpShows::Mistake});
  expectGiveUps(w, cases, [this](int exercise) {
    prepareRun("JUNRETU6", exercise);
    run();
  });
}

TEST_F(Junretu6, ARepeatIsNoMissAndTheThirdMissOfTheRunEndsIt) {
  prepareRun("JUNRETU6", 1);
  seed(seedWhere(w, orderABegins({3, 7, 1})));
  std::vector<std::string> messages;
  pupil.answer = [&](const platform::Canvas&, Field f) -> std::optional<std::string> {
    messages.push_back(message());
    fields.push_back(f);
    static const char* kEntries[] = {"37", "337", "371", "371", "317", "372"};
    return fields.size() <= 6 ? std::optional<std::string>(kEntries[fields.size() - 1]) : std::nullopt;
  };
  seat(pupil);
  run();
  EXPECT_EQ(shownNumbers(1), (std::vector<int>{3, 7, 1}));
  ASSERT_EQ(fields.size(), 6u);
  // 37, 337 and 371 are typed at entry 1's field, 371 again and 317 at entry 2's, 372 at entry 3's;
  // as each field opens, the message of the try before stands.
  EXPECT_EQ(fields, (std::vector<Field>{{6, 5}, {6, 5}, {6, 5}, {11, 5}, {11, 5}, {16, 5}}));
  EXPECT_EQ(messages[1], "もういちど");
  EXPECT_EQ(messages[2], "もういちど");
  EXPECT_EQ(messages[4], "あります  ");
  EXPECT_EQ(chimes(), 2);
  EXPECT_EQ(buzzers(), 3);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(message(), " まちがい ");
  expectFailBooked("JUNRETU6");
}

// Caption 2 with 3, 7, 1: the tree grows with each entry.
TEST_F(Junretu6, TheTreeOfThreeGrowsWithEachArrangement) {
  prepareRun("JUNRETU6", 5);
  seed(seedWhere(w, orderABegins({3, 7, 1})));
  pupil.answer = [&](const platform::Canvas&, Field f) -> std::optional<std::string> {
    fields.push_back(f);
    if (fields.size() == 2) {
      EXPECT_EQ(text(12, 5, 1), "3");
      EXPECT_EQ(text(9, 7, 3), " 7 ");
      EXPECT_EQ(text(9, 9, 3), " 1 ");
      EXPECT_EQ(text(14, 7, 1), " ");
      EXPECT_GE(dotsAlong(200, 198, 168, 228, 11), 8);
      EXPECT_GE(uprightPixels(168, 270, 294, 11), 10);
    }
    return fields.size() == 1 ? "371" : fields.size() == 2 ? "317" : kEscKey;
  };
  seat(pupil);
  run();
  EXPECT_EQ(fields, (std::vector<Field>(3, Field{32, 2})));
  EXPECT_EQ(text(14, 7, 1), "1");
  EXPECT_EQ(text(14, 9, 1), "7");
  EXPECT_GE(uprightPixels(232, 270, 294, 11), 10);
  w.keepScreen("ratio-junretu6_tree_371_317");
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

// An invalid first entry draws the first screen again: captions 1 and 2 their upper left quarter
// (the miss's message stays), captions 3 and 4 the whole window.
TEST_F(Junretu6, AMissAtTheFirstEntryDrawsItsScreenAgain) {
  for (const int exercise : {1, 5, 9, 13}) {
    seed(exercise);
    prepareRun("JUNRETU6", exercise);
    std::string afterMiss;
    const int buzzersBefore = buzzers();
    typed = 0;
    pupil.answer = [&](const platform::Canvas&, Field) -> std::optional<std::string> {
      ++typed;
      if (typed == 2) afterMiss = message();
      return typed == 1 ? "1" : kEscKey;
    };
    seat(pupil);
    run();
    EXPECT_EQ(buzzers() - buzzersBefore, 1) << exercise;
    const bool quarter = exercise <= 5;
    EXPECT_EQ(afterMiss, quarter ? "もういちど" : std::string(10, ' ')) << "exercise " << exercise;
  }
}

// Teams 3, 8, 1, 6 of caption 5.
TEST_F(Junretu6, TheLeagueDrawsEachNewGameAndMissesTheWrongOnes) {
  prepareRun("JUNRETU6", 17);
  seed(seedWhere(w, orderABegins({3, 8, 1, 6})));
  std::vector<std::string> messages;
  const std::vector<std::string> keys = {"3", "8", "8", "3", "3", "3", "3", "9", "0", "1", "6", "9", "1"};
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    const bool firstKey = screen().cellAt(29, 3).ch == "_", secondKey = screen().cellAt(34, 3).ch == "_";
    if (!firstKey && !secondKey) return;
    if (typed == 2) EXPECT_GE(uprightPixels(216, 216, 386, 11), 60);
    if (firstKey) messages.push_back(message());
    if (typed < keys.size()) host.type(keys[typed++]);
  });
  run();
  EXPECT_EQ(shownNumbers(5), (std::vector<int>{3, 8, 1, 6}));
  EXPECT_EQ(typed, keys.size());
  // Game 1 (3 against 8), 8 against 3 again, two misses, a first key 0, game 2 (1 against 6), a
  // third miss.
  ASSERT_GE(messages.size(), 4u);
  EXPECT_EQ(messages[2], "あります  ");
  EXPECT_EQ(chimes(), 2);
  EXPECT_EQ(buzzers(), 3);
  EXPECT_EQ(clicks(), 6);  // every first key but the 0
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(message(), " まちがい ");
  EXPECT_EQ(text(0, 0, 8), " [17]3/6");
  w.keepScreen("ratio-junretu6_league_3816");
}

// A first key 0 starts the game over: silently in caption 5, after the click in captions 6 and 7.
TEST_F(Junretu6, AFirstKeyZeroStartsTheGameOver) {
  for (const int exercise : {17, 21, 25}) {
    seed(exercise);
    prepareRun("JUNRETU6", exercise);
    const int clicksBefore = clicks();
    typed = 0;
    w.host.setResponder([&](platform::fake::FakeHost& host) {
      if (screen().cellAt(29, 3).ch != "_") return;
      host.type(typed++ == 0 ? "0" : kEscKey);
    });
    run();
    EXPECT_EQ(typed, 2u);
    EXPECT_EQ(clicks() - clicksBefore, exercise == 17 ? 0 : 1) << exercise;
    EXPECT_EQ(buzzers(), 0);
    EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  }
}

// Caption 8: each accepted choice marks its row in the colour of the run's misses so far.
TEST_F(Junretu6, TheMarksOfEachChoiceTakeTheColourOfTheMissesSoFar) {
  prepareRun("JUNRETU6", 29);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_A[1] > o.ORDER_A[7]; }));
  std::vector<std::string> messages;
  pupil.answer = [&](const platform::Canvas&, Field f) -> std::optional<std::string> {
    const std::vector<int> k = shownNumbers(8);
    std::vector<int> unshown;
    for (int d = 1; d <= 9; ++d)
      if (std::find(k.begin(), k.end(), d) == k.end()) unshown.push_back(d);
    messages.push_back(message());
    fields.push_back(f);
    const std::string firstSix = digitsOf({k.begin(), k.begin() + 6});
    switch (fields.size()) {
      case 1: return firstSix;                                       // leaves out kind 7: row 1, no miss
      case 2: return std::string(firstSix.rbegin(), firstSix.rend());  // the same six: "あります"
      case 3: return firstSix.substr(0, 5) + firstSix[0];           // one kind twice: a miss
      case 4: return firstSix;                                       // "あります" over "もういちど"
      case 5: return digitsOf({k[0], k[1], k[2], k[3], k[4], k[6]});  // leaves out kind 6: row 2
      case 6: return firstSix.substr(0, 5);                          // five kinds: a second miss
      case 7: return digitsOf({k[0], k[1], k[2], k[3], k[5], k[6]});  // leaves out kind 5: row 3
      case 8: return firstSix.substr(0, 5) + char('0' + unshown[0]);  // no kind: the third miss
      default: return std::nullopt;
    }
  };
  seat(pupil);
  run();
  ASSERT_EQ(fields.size(), 8u);
  EXPECT_EQ(fields[0], (Field{24, 3}));
  // As each field opens, the message of the try before: the whole of it.
  EXPECT_EQ(messages[2], "あります  ");
  EXPECT_EQ(messages[3], "もういちど");
  EXPECT_EQ(messages[4], "あります  ");
  const int rowColor[] = {0, 11, 13, 7};
  for (int q = 1; q <= 3; ++q)
    for (int i = 1; i <= 7; ++i)
      EXPECT_EQ(pixel(34 + 64 * i, 196 + 28 * q), i == 8 - q ? 0 : rowColor[q]) << "row " << q << " column " << i;
  EXPECT_EQ(pixel(24 + 64, 196 + 28), 15);  // the diamond's left corner: its border
  EXPECT_EQ(buzzers(), 3);
  EXPECT_EQ(v.RESULT, "不");
  w.keepScreen("ratio-junretu6_choices");
}

// Esc at a field, at a game's first key and at its second key ends the run at once.
TEST_F(Junretu6, EscAtEveryKindOfKeyBreaksTheRunOff) {
  struct Case {
    int exercise;
    std::vector<std::string> keys;  // typed at each "_" of the league, or at the field
  };
  const Case cases[] = {{1, {kEscKey}}, {17, {kEscKey}}, {21, {"", kEscKey}}, {29, {kEscKey}}};
  for (const Case& c : cases) {
    seed(c.exercise);
    prepareRun("JUNRETU6", c.exercise);
    typed = 0;
    w.host.setResponder([&](platform::fake::FakeHost& host) {
      if (!findCursor(screen()) || typed >= c.keys.size()) return;
      std::string key = c.keys[typed++];
      // An empty key is the league's first key before the break-off at the second: a shown team.
      if (key.empty()) key = std::to_string(shownNumbers(6)[0]);
      host.type(key);
    });
    run();
    EXPECT_EQ(typed, c.keys.size()) << c.exercise;
    EXPECT_EQ(v.NEXT_ACTION, kEscKey) << c.exercise;
    EXPECT_EQ(v.RESULT, "合") << c.exercise;
  }
  expectFailBooked("JUNRETU6");
}

// The time limit is tested at the top of each entry.
TEST_F(Junretu6, TheTimeLimitEndsTheRunAtTheTopOfAnEntry) {
  seed(3);
  prepareRun("JUNRETU6", 4, 12, 10);
  listingPupil(1, arrangementsOf);
  pupil.thinking = 6;
  run();
  EXPECT_EQ(fields.size(), 2u);
  expectTimeLimitEnded("JUNRETU6");
}

}  // namespace
}  // namespace sora::test
