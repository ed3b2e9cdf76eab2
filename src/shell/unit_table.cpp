/*
 * Turns the carried text lines into the rows the shell reads and the copies the session records
 * hold. UNITTABLE0 takes the slots in order, fetches each line with unitTableLine, cuts it at the
 * commas and stores the pieces in the shared shell state and session. Lookups through unitRow read
 * that shell state, so they show the carried data only after UNITTABLE0 has run. The line array
 * counts from 0 and the filled tables from 1, so the slot number is shifted only where a line is
 * fetched.
 */
#include "shell/unit_table.h"

#include "records/session.h"
#include "shell/state.h"

namespace sora::shell {

namespace {

// The table of contents as the program carries it: one line per slot in slot order, seven fields
// each (grade, subject, number, title, spare, code, spare). Titles are kept byte for byte, inner
// blanks included.
constexpr std::array<std::string_view, kUnitSlots> kUnitTableLines = {
    "1,算,1,いくつ,,SU7,",
    "1,算,2,10までのすう,,SU10,",
    "1,算,3,なんばんめ,,BAN1,",
    "1,算,4,100までのすう,,SU100,",
    "1,算,5,いくつといくつ,,IKUTU1,",
    "1,算,6,たしざん(1),,KA11,",
    "1,算,7,たしざん(2),,KA12,",
    "1,算,8,ひきざん(1),,GEN11,",
    "1,算,9,ひきざん(2),,GEN12,",
    "1,算,10,たしざんひきざん,,KAGEN1,",
    "1,算,11,(とけい１年),,TOKEI1,",
    "1,国,12,かん字 １年生,,KANJI1,",
    "1,算,13,マス/２とびのすう,,M_TOBI2,",
    "1,算,14,マス/５とびのすう,,M_TOBI5,",
    "1,算,15,マス/５になるすう,,M_NARU5,",
    "1,算,16,マス/10になるすう,,M_NARU10,",
    "-,-,17,-,,-,",
    "-,-,18,-,,-,",
    "-,-,19,-,,-,",
    "-,-,20,-,,-,",
    "2,算,21,1000までの数,,SU1000,",
    "2,算,22,ながさ(1),,NAGASA21,",
    "2,算,23,ながさ(2),,NAGASA22,",
    "2,算,24,たし算のひっ算,,KA21,",
    "2,算,25,ひき算のひっ算,,GEN21,",
    "2,算,26,10000までの数,,SU10000,",
    "2,算,27,大きな数の足算,,KA22,",
    "2,算,28,大きな数の引算,,GEN22,",
    "2,算,29,とけい (２年),,TOKEI2,",
    "2,算,30,かけざん(1),,QQ21,",
    "2,算,31,かけざん(2),,QQ22,",
    "2,算,32,かけざん(3),,QQ23,",
    "2,国,33,かん字 ２年生,,KANJI2,",
    "2,算,34,マス/たしざん１,,M_KA1,",
    "2,算,35,マス/ひきざん１,,M_GEN1,",
    "2,算,36,マス/たしざん２,,M_KA2,",
    "2,算,37,マス/ひきざん２,,M_GEN2,",
    "-,-,38,-,,-,",
    "-,-,39,-,,-,",
    "-,-,40,-,,-,",
    "3,算,41,かけ算 ３年生,,JYOU31,",
    "3,算,42,かけ算のひっ算,,JYOU32,",
    "3,算,43,時間と時刻,,TOKEI3,",
    "3,算,44,わり算(1),,JYO31,",
    "3,算,45,大きな数,,SU3,",
    "3,算,46,たし算とひき算,,KAGEN3,",
    "3,算,47,ひょうとグラフ,,GRAPH3,",
    "3,算,48,水のかさ,,KASA3,",
    "3,算,49,わり算のひっ算,,JYO32,",
    "3,算,50,長さと重さ,,TANI3,",
    "3,算,51,2けたのかけ算1,,JYOU33,",
    "3,算,52,2けたのかけ算2,,JYOU34,",
    "3,国,53,漢 字 ３年生,,KANJI3,",
    "3,算,54,マス計算/かけ算,,M_JYOU1,",
    "3,算,55,マス計算/わり算,,M_JYO1,",
    "-,-,56,-,,-,",
    "-,-,57,-,,-,",
    "-,-,58,-,,-,",
    "-,-,59,-,,-,",
    "-,-,60,-,,-,",
    "4,算,61,整数のかけ算,,JYOU4,",
    "4,算,62,大きな数,,SU4,",
    "4,算,63,がい数,,GAISU4,",
    "4,算,64,わり算のきまり,,JYO41,",
    "4,算,65,わり算の考え方,,JYO42,",
    "4,算,66,わり算の筆算,,JYO43,",
    "4,算,67,2けたでわるわり算,,JYO44,",
    "4,算,68,わり算/商をたてる,,JYO4,",
    "4,国,69,角,,KAKU4,",
    "4,算,70,面  積,,MENSEKI4,",
    "4,算,71,小  数 (1),,SYOSU41,",
    "4,算,72,小  数 (2),,SYOSU42,",
    "4,算,73,式のつかい方,,SIKI41,",
    "4,算,74,式と計算,,SIKI42,",
    "4,算,75,分  数 (1),,BUNSU41,",
    "4,算,76,分  数 (2),,BUNSU42,",
    "4,国,77,漢 字 ４年生,,KANJI4,",
    "-,-,78,-,,-,",
    "-,-,79,-,,-,",
    "-,-,80,-,,-,",
    "5,算,81,小数のたし算ひき算,,SYOSU51,",
    "5,算,82,小数のかけ算わり算,,SYOSU52,",
    "5,算,83,小  数,,SYOSU53,",
    "5,算,84,分  数,,BUNSU51,",
    "5,算,85,図形の面積,,MENSEKI5,",
    "5,算,86,体積と容積,,TAISEKI5,",
    "5,算,87,円と正多角形,,EN5,",
    "5,算,88,文字と式,,MOJI5,",
    "5,社,89,県  名,,KEN5,",
    "5,国,90,漢 字 ５年生,,KANJI5,",
    "5,国,91,ＡＢＣ練習(1),,ABC51,",
    "5,国,92,ＡＢＣ練習(2),,ABC52,",
    "-,-,93,-,,-,",
    "-,-,94,-,,-,",
    "-,-,95,-,,-,",
    "-,-,96,-,,-,",
    "3,国,97,(かた手かな1),,SHIP31,",
    "3,国,98,(かた手かな2),,SHIP32,",
    "4,国,99,(かた手かな練習),,SHIP41,",
    "4,国,100,(かた手かなテスト),,SHIP42,",
    "6,算,101,倍数と約数,,BY6,",
    "6,算,102,分数のたし算ひき算,,BUNSU6,",
    "6,算,103,分数のかけざん,,BUNJYOU6,",
    "6,算,104,分数のわりざん,,BUNJYO6,",
    "6,算,105,分数の計算(1),,BUNJJ61,",
    "6,算,106,分数の計算(2),,BUNJJ62,",
    "5,算,107,単位量当たりの考え,,TANI6,",
    "5,算,108,割合とグラフ,,WARIAI6,",
    "6,算,109,比,,HI6,",
    "6,算,110,比例と反比例,,HIREI6,",
    "6,算,111,立体表面積体積,,RITTAI6,",
    "6,算,112,(ならべ方と組合),,JUNRETU6,",
    "6,算,113,(ﾒｰﾄﾙ法のしくみ),,METER6,",
    "6,国,114,漢 字 ６年生,,KANJI6,",
    "6,社,115,歴史クイズ,,REKISI6,",
    "6,国,116,ローマ字入力(1),,ROME61,",
    "6,国,117,ローマ字入力(2),,ROME62,",
    "6,国,118,ローマ字入力テスト,,ROME63,",
    "-,-,119,-,,-,",
    "-,-,120,-,,-,",
};

// The seven comma-separated fields of one data line; nothing is trimmed.
std::array<std::string, 7> fieldsOf(std::string_view line) {
  std::array<std::string, 7> fields;
  for (std::string& field : fields) {
    const size_t comma = line.find(',');
    field = std::string(line.substr(0, comma));
    // At the last piece, find gives npos, and npos + 1 wraps round to 0, so without this test that
    // piece would be repeated in the remaining fields. Instead they stay empty. A line ending in a
    // comma, such as "1,算,1,いくつ,,SU7,", gives an empty seventh field.
    line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
  }
  return fields;
}

}  // namespace

// Slot 1 is index 0. Slot 0 becomes a huge index after the cast, so at() throws std::out_of_range
// for it just as it does for slot 121.
std::string_view unitTableLine(int slot) { return kUnitTableLines.at(size_t(slot - 1)); }

void UNITTABLE0() {
  ShellState& s = shellState();
  records::Session& session = records::session();
  for (int slot = 1; slot <= kUnitSlots; ++slot) {
    auto f = fieldsOf(unitTableLine(slot));
    // Rows are stored under the slot number itself, so slot 21 takes the line at index 20 (code
    // SU1000) and element 0 is left untouched here.
    s.UNIT_TABLE[slot] = UnitRow{f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
    session.UNIT_TITLES[slot] = f[3];
    session.UNIT_CODES[slot] = f[5];
    session.UNIT_FIELDS[slot] = f;
  }
}

// The result refers to the shared table, not to a copy, so a later change to that row shows
// through it.
const UnitRow& unitRow(int slot) {
  // Static, so that the returned reference stays valid after the call.
  static const UnitRow kNoRow;
  // Slot 0 passes this test and reads element 0 of the table, which UNITTABLE0 does not fill.
  if (slot < 0 || slot > kUnitSlots) return kNoRow;
  return shellState().UNIT_TABLE[size_t(slot)];
}

// The whole code must match, so a code with no characters does not count as an empty slot.
bool isEmptySlotCode(std::string_view code) { return code == "-" || code == "－"; }

// Subtracting 1 first keeps slot 20 on page 1 and puts slot 21 on page 2. The page follows
// position, not the grade field: slot 97 has grade 3 but gives 96 / 20 + 1 = 5.
int pageOfSlot(int slot) { return (slot - 1) / 20 + 1; }

}  // namespace sora::shell
