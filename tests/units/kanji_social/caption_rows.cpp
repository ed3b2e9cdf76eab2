// The rows of the kanji, prefecture and history units' captions (support/caption_rows.h).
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

// A right answer chimes (OK0) and the question stands 0.5 s (TIMER0(5)) before the message area is
// blanked; a wrong one waits 0.2 s (TIMER0(2)) and sounds the buzzer (BU0), then "もう一度" stands
// in the message area (the try that uses up the tries shows "答 " and the answer as the question is
// given up, the held lines' matter).
void addKanji(SubjectRows& rows, const KanjiUnit& u) {
  for (int caption = 1; caption <= 8; ++caption) {
    const Kind kind = kindOf(u, caption);
    const char* screen = kind == Kind::Choice ? " 正しいのは 何番 ？" : kind == Kind::Strokes ? "  画数は" : "→";
    rows.waits.push_back({u.code, caption, {{0.5, screen}}});
    rows.sounds.push_back({u.code, caption, {"chime"}, {"buzzer"}});
    // The echo of a try: a choice's number before " 番", a stroke count's before " 画", a reading
    // after the arrow.
    const std::string echo = kind == Kind::Choice ? "{typed} 番" : kind == Kind::Strokes ? "{typed} 画" : "{typed}";
    rows.help.push_back({u.code, caption, {{At::Screen, screen}, {At::FirstTry, "もう一度"}, {At::FirstTry, echo}, {At::SecondTry, echo}}});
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
  for (int caption = 1; caption <= 8; ++caption) {
    rows.waits.push_back({"KEN5", caption, {}});
    rows.sounds.push_back({"KEN5", caption, {"chime"}, {"buzzer"}});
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

// --- REKISI6: five questions a run. A right answer chimes, then a wait of 0.3 s and TIMER0(3) with
// nothing drawn between: one pause of 0.6 s. A wrong answer sounds the buzzer of NG0; the second
// gives the question up, and the run goes on.
void addRekisi6(SubjectRows& rows) {
  for (int caption = 1; caption <= 8; ++caption) {
    const bool years = caption >= 7;
    const char* screen = years ? "(ﾋﾝﾄ)" : "まちがいは 何番 ？ (0:なし)";
    rows.waits.push_back({"REKISI6", caption, {{0.6, screen}}});
    rows.sounds.push_back({"REKISI6", caption, {"chime"}, {"buzzer"}});
    // The echo of a try; a year missed once brings the second hint, "(ﾋﾝﾄ 2) " and three years, as its
    // second try begins ("(ﾋﾝﾄ" stands where the first hint's did). The give-up's "答は" and the
    // right number are written after the second try, with the question given up.
    if (years)
      rows.help.push_back({"REKISI6", caption, {{At::Screen, screen}, {At::FirstTry, "{typed}"}, {At::SecondTry, "2) "}}});
    else
      rows.help.push_back({"REKISI6", caption, {{At::Screen, screen}, {At::FirstTry, "{typed} 番"}, {At::SecondTry, "{typed} 番"}}});
    RangesRow ranges{"REKISI6", caption, {}};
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
