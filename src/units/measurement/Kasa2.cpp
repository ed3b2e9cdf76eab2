// KASA2 "水のかさ", the second water-volume drill: KASA3's questions without the millilitres, in
// another order of captions: counting cups (1), litres into decilitres (2) and back (3), litres and
// decilitres into decilitres (4) and back (5), which is more (6), sums (7) and differences (8). Its
// cups are 48 pixels wide, their label a little further right, and hold no 100 mL blocks. No row of
// the unit table names it: it runs only where its entries are called.
#include "units/measurement/Kasa2.h"

#include "units/registry.h"

namespace sora::units {

namespace kasa2 {

using water::Kind;
using water::atEveryLevel;

const water::Design kDesign = {
    .questionCounts = " 5 6 7 8 3 5 5 5 3 4 5 5 6 7 8 9 6 7 8 9 6 7 8 9 3 5 6 7 3 5 6 7",
    .stepCounts = " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2 2 2 2 0 0 0 0 3 3 3 3 3 3 3 3",
    .ranges = " 7 9 8 9 3 5 5 5 3 4 5 5223822382238223822382238 4 4 4 4 2 2 2 2",
    .cups = water::kWideCups,
    .captions = {{
        atEveryLevel(Kind::CountCups),
        atEveryLevel(Kind::LitresIntoDecilitres),
        atEveryLevel(Kind::DecilitresIntoLitres),
        atEveryLevel(Kind::MixedIntoDecilitres),
        atEveryLevel(Kind::DecilitresIntoMixed),
        atEveryLevel(Kind::WhichIsMore),
        atEveryLevel(Kind::Sums),
        atEveryLevel(Kind::Differences),
    }},
};

}  // namespace kasa2

const UnitInfo KASA2_INFO = {
    .code = "KASA2",
    .slot = 0,
    .title = "   水  の  か  さ",
    .captions = {"[1] な   ん   dl  ------", "[2] ○ l →  ○dl ------", "[3] ○dl →  ○ l ------",
                 "[4] ○l○dl→○dl ------", "[5] ○dl→○l○dl ------", "[6] 大 き い の は -----",
                 "[7] あ わ せ る と -----", "[8] ち  が  い  は -----"},
    .mode = "",
    .helpTopic = "水  の  か  さ"};

void KASA2T() { describe(KASA2_INFO); }

void KASA2M() { water::runWaterDrill(kasa2::kDesign); }

}  // namespace sora::units
