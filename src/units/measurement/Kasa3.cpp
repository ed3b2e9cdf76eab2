// KASA3 "水のかさ", volumes of water for grade 3: counting decilitre cups (caption 1), litres into
// decilitres and back (2), litres and decilitres into decilitres (3) and back (4), millilitres (5),
// which of two amounts is more (6), and sums (7) and differences (8) worked in writing. The water
// runs between litre measures and decilitre cups a click at a time; the cups are 40 pixels wide and
// the millilitre questions fill them with blocks of 100 mL.
#include "units/measurement/Kasa3.h"

#include "units/registry.h"

namespace sora::units {

namespace kasa3 {

using water::Kind;
using water::atEveryLevel;

const water::Design kDesign = {
    .questionCounts = " 5 6 7 8 3 5 5 5 3 4 5 5 6 7 8 9 5 5 5 5 6 7 8 9 3 5 6 7 3 5 6 7",
    .stepCounts = " 0 0 0 0 0 0 0 0 0 0 0 0 2 2 2 2 0 0 0 0 0 0 0 0 3 3 3 3 3 3 3 3",
    .ranges = " 7 9 8 9 3 5 5 5 3 4 5 5223822381010 5 522382238 4 4 4 4 2 2 2 2",
    .cups = water::kCupsWithBlocks,
    .captions = {{
        atEveryLevel(Kind::CountCups),
        // Litres into decilitres at levels 1 and 2, back at 3 and 4; the odd levels pour first.
        {{{Kind::LitresIntoDecilitres, true},
          {Kind::LitresIntoDecilitres, false},
          {Kind::DecilitresIntoLitres, true},
          {Kind::DecilitresIntoLitres, false}}},
        atEveryLevel(Kind::MixedIntoDecilitres),
        atEveryLevel(Kind::DecilitresIntoMixed),
        atEveryLevel(Kind::Millilitres),
        atEveryLevel(Kind::WhichIsMore),
        atEveryLevel(Kind::Sums),
        atEveryLevel(Kind::Differences),
    }},
};

}  // namespace kasa3

const UnitInfo KASA3_INFO = {
    .code = "KASA3",
    .slot = 48,
    .title = "   水  の  か  さ",
    .captions = {"[1] な   ん   dl  ------", "[2] ○ l と  ○dl ------", "[3] ○l○dl→○dl ------",
                 "[4] ○dl→○l○dl ------", "[5] ○lと○dlと○ml ----", "[6] 大 き い の は -----",
                 "[7] あ わ せ る と -----", "[8] ち  が  い  は -----"},
    .mode = "",
    .helpTopic = "水  の  か  さ"};

void KASA3T() { describe(KASA3_INFO); }

void KASA3M() { water::runWaterDrill(kasa3::kDesign); }

}  // namespace sora::units
