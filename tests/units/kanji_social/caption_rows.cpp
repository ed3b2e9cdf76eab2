// The rows of the kanji, prefecture and history units' captions (support/caption_rows.h).
#include <utility>

#include "support/caption_rows.h"

namespace sora::test::rows {
namespace {

// --- The kanji units: one quiz run, whose kind of question follows from the caption.

enum class Kind { Choice, Strokes, Reading };

// A kanji unit: its kinds by caption, and the most records a block of each caption holds (the
// question order is a random order of the records read, RND0 with their number).
struct KanjiUnit {
  const char* code;
  int choices;  // captions 1..choices ask choices, the next stroke counts, the rest readings
  std::vector<int> mostRecords;  // by caption
  bool candidates = false;       // captions 6 to 8 draw one of five blocks (KANJI6)
};
const std::vector<KanjiUnit> kKanjiUnits = {
    {"KANJI1", 5, {10, 10, 10, 10, 10, 10, 6, 7}},
    {"KANJI2", 4, {10, 10, 10, 10, 10, 5, 5, 7}},
    {"KANJI3", 5, {10, 10, 10, 10, 10, 10, 10, 10}},
    {"KANJI4", 5, {10, 10, 10, 10, 10, 10, 7, 9}},
    {"KANJI5", 5, {10, 10, 10, 10, 10, 10, 6, 7}},
    {"KANJI6", 5, {10, 10, 10, 10, 10, 10, 10, 10}, true},
};
Kind kindOf(const KanjiUnit& u, int caption) {
  return caption <= u.choices ? Kind::Choice : caption == u.choices + 1 ? Kind::Strokes : Kind::Reading;
}

// What a wrong try draws: "もう一度" in colour 6 in the message area (drawn again unchanged at a
// later try), the try typed in its colour in its field with the field's word right behind it, a
// choice's " 番" at (26,1), a stroke count's " 画" from column 22 of its question's row (4 + q: the
// plays miss the first question's answer more than once, each question's once), a reading after the
// arrow at (12,5). The give-up writes "答 " and the right answer in colour 2 in the message area (a
// number with its sign's blank; a reading from (30,0) or further left where it is too long to end
// within the row), and the field shows the right answer in that colour.
HelpRow kanjiHelp(const char* code, Captions named, Kind kind, const char* screen) {
  HelpRow row{code, std::move(named), {{At::Screen, screen}, drawn(At::FirstTry, "もう一度", {30, 0}, 6)}};
  switch (kind) {
    case Kind::Choice:
      row.help.push_back(drawn(At::EveryTry, "{typed} 番", {26, 1}, kTryColor));
      row.help.push_back(drawn(At::GivenUp, "答  {right}", {30, 0}, 2));
      row.help.push_back(drawn(At::GivenUp, "{right} 番", {26, 1}, 2));
      break;
    case Kind::Strokes:
      for (int q = 1; q <= 6; ++q) row.help.push_back(drawn(At::FirstTry, "{typed} 画", {22, 4 + q}, kTryColor).mayBeDrawn());
      row.help.push_back(drawn(At::SecondTry, "{typed} 画", {22, 5}, kTryColor));
      row.help.push_back(drawn(At::ThirdTry, "{typed} 画", {22, 5}, kTryColor));
      row.help.push_back(drawn(At::GivenUp, "答  {right}", {30, 0}, 2));
      row.help.push_back(drawn(At::GivenUp, "{right} 画", {22, 5}, 2));
      break;
    case Kind::Reading:
      row.help.push_back(drawn(At::EveryTry, "{typed}", {12, 5}, kTryColor));
      row.help.push_back(drawn(At::GivenUp, "答 {right}", {kFollowsQuestion, 0}, 2));
      break;
  }
  return row;
}

// A right answer chimes (OK0) and the question stands 0.5 s (TIMER0(5)) before the message area is
// blanked; a wrong one waits 0.2 s (TIMER0(2)) and sounds the buzzer (BU0), then "もう一度" stands
// in the message area (the try that uses up the tries shows "答 " and the answer as the question is
// given up, the held lines' matter).
void addKanji(SubjectRows& rows, const KanjiUnit& u) {
  rows.sounds.push_back({u.code, captions(1, 8), {"chime"}, {"buzzer"}});
  // The captions of one kind wait and help alike.
  const std::pair<Kind, Captions> kinds[] = {
      {Kind::Choice, captions(1, u.choices)}, {Kind::Strokes, u.choices + 1}, {Kind::Reading, captions(u.choices + 2, 8)}};
  for (const auto& [kind, named] : kinds) {
    const char* screen = kind == Kind::Choice ? " 正しいのは 何番 ？" : kind == Kind::Strokes ? "  画数は" : "→";
    rows.waits.push_back({u.code, named, {{0.5, screen}}});
    rows.help.push_back(kanjiHelp(u.code, named, kind, screen));
  }
  for (int caption = 1; caption <= 8; ++caption) {
    const Kind kind = kindOf(u, caption);
    RangesRow ranges{u.code, caption, {{"the record asked", 1, u.mostRecords[size_t(caption - 1)]}}};
    // The arrangement of the three choices, INT(r × 3) + 1 drawn again while it is the last one's.
    if (kind == Kind::Choice) ranges.spans.push_back({"the right number", 1, 3});
    // KANJI6's stroke counts and readings: candidate ORDER_B(level) of RND0(5).
    if (u.candidates && caption >= 6) ranges.spans.push_back({"the candidate block", 1, 5});
    rows.ranges.push_back(ranges);
  }
}

// --- KEN5: a number typed for an area of the map. No pause but the chime's own; a wrong number sounds
// the buzzer of NG0 and writes the kit's "もういちど"; the third gives up. The plays are of the first
// level: the regions (captions 1, 3, 5, 7) and Kinki (2, 4, 6, 8).
void addKen5(SubjectRows& rows) {
  // The words of each caption's first level: the first prompt of a label question (" 1:" and the
  // area's name), the heading of a star or a capital question, the prompt of the second part.
  const std::vector<std::vector<const char*>> screens = {
      {" 1:"}, {" 1:"}, {"は何地方"}, {"の県名は"}, {"都市名は"}, {"県庁所在地は"}, {"は何地方", "都市は"}, {"の県名は", "県庁所在地は"},
  };
  rows.waits.push_back({"KEN5", captions(1, 8), {}});
  rows.sounds.push_back({"KEN5", captions(1, 8), {"chime"}, {"buzzer"}});
  for (int caption = 1; caption <= 8; ++caption) {
    HelpRow help{"KEN5", caption, {}};
    for (const char* s : screens[size_t(caption - 1)]) help.help.push_back({At::Screen, s});
    rows.help.push_back(help);
    // The orders of RND0(Q): the labels (ORDER_A), the rows of the name list (ORDER_C) and of the
    // capital list (ORDER_A). Q is 9, 7, 7, 9 in the east, 7, 5, 4, 8 in the west.
    const int most = caption % 2 == 1 ? 9 : 8;
    RangesRow ranges{"KEN5", caption, {}};
    if (caption <= 2) ranges.spans.push_back({"the number on the area", 1, most});
    if (caption >= 3 && caption <= 4) ranges.spans.push_back({"the row of the name", 1, most});
    if (caption >= 5 && caption <= 6) ranges.spans.push_back({"the row of the capital", 1, most});
    if (caption >= 7) {
      ranges.spans.push_back({"the row of the name", 1, most});
      ranges.spans.push_back({"the row of the capital", 1, most});
    }
    rows.ranges.push_back(ranges);
  }
}

// A year question's help: the try typed into the bracket of its event, at (7, 2q − 1) (the plays miss
// the first question's year twice, each question's once), and the second hint.
std::vector<Help> yearHelp(const char* screen) {
  std::vector<Help> helps = {{At::Screen, screen},
                             drawnMatching(At::SecondTry, "\\(ﾋﾝﾄ 2\\) ([0-9]+,  ){3} *", {1, 11}, 39, {3}),
                             drawn(At::SecondTry, "{typed}", {7, 1}, kTryColor)};
  for (int q = 1; q <= 5; ++q) helps.push_back(drawn(At::FirstTry, "{typed}", {7, 2 * q - 1}, kTryColor).mayBeDrawn());
  return helps;
}

// --- REKISI6: five questions a run. A right answer chimes, then a wait of 0.3 s and TIMER0(3) with
// nothing drawn between: one pause of 0.6 s. A wrong answer sounds the buzzer of NG0; the second
// gives the question up, and the run goes on.
void addRekisi6(SubjectRows& rows) {
  rows.sounds.push_back({"REKISI6", captions(1, 8), {"chime"}, {"buzzer"}});
  // Its statements (1 to 6) and its years (7, 8) each wait, help and draw alike.
  for (const bool years : {false, true}) {
    const Captions named = years ? Captions{7, 8} : captions(1, 6);
    const char* screen = years ? "(ﾋﾝﾄ)" : "まちがいは 何番 ？ (0:なし)";
    rows.waits.push_back({"REKISI6", named, {{0.6, screen}}});
    // A wrong try: the kit's right/wrong box and "もういちど". A year missed once brings the second
    // hint in colour 3 at (1,11), "(ﾋﾝﾄ 2) " and three years each followed by ",  ", as its second try
    // begins ("(ﾋﾝﾄ" stands where the first hint's did); that try is typed in the colour the hint
    // leaves. A statement's number is typed at (32,3) before " 番", in the try's colour. The give-up's
    // "答は" and the right number stand in the message area, and the field shows the right number in
    // colour 2.
    if (years)
      rows.help.push_back({"REKISI6",
                           named,
                           yearHelp(screen),
                           {5, 3}});
    else
      rows.help.push_back({"REKISI6",
                           named,
                           {{At::Screen, screen},
                            drawn(At::EveryTry, "{typed} 番", {32, 3}, kTryColor),
                            drawn(At::GivenUp, "{right} 番", {32, 3}, 2)}});
    RangesRow ranges{"REKISI6", named, {}};
    if (!years) {
      // Record s − 1 + ORDER_B(q) of RND0(9); the arrangement INT(3x + 1) from the generator
      // reseeded with −1 at every question, which alternates between the same two of its three
      // values in every run: the wrong statement at (1) or (2).
      ranges.spans.push_back({"the record asked", 1, 9});
      ranges.spans.push_back({"the place of the wrong statement", 1, 2});
    } else {
      // r(0) = ORDER_A(9) MOD 4; r(i) = r(i − 1) + (ORDER_A(i) MOD 3) + 1, rising by 11 over five
      // steps; d = (ORDER_B(q) MOD 5) + 1; the second hint's order, window ORDER_C(q) MOD 6.
      ranges.spans.push_back({"the start row", 0, 3});
      ranges.spans.push_back({"the row of an event", 1, 14});
      ranges.spans.push_back({"the place of the year asked", 1, 5});
      ranges.spans.push_back({"the order of the second hint", 0, 5});
    }
    rows.ranges.push_back(ranges);
  }
}

SubjectRows kanjiSocialRows() {
  SubjectRows rows;
  for (const KanjiUnit& u : kKanjiUnits) addKanji(rows, u);
  addKen5(rows);
  addRekisi6(rows);
  return rows;
}

const SubjectRows kRows = kanjiSocialRows();
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
