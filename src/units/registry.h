#pragma once
// The two entries of every unit, as the dispatch table (shell/dispatch.cpp) calls them: the title
// entry (code + "T") and the run entry (code + "M"), no arguments, no result; everything between a
// unit and the shell passes through the shared variables (shared/vars.h). Beside them, each unit's
// UnitInfo (unit_info.h).
//
// A unit's source defines these three in this namespace; its row in the dispatch table then names
// them. What is declared here and not yet defined is simply never named there.
#include "units/unit_info.h"

namespace sora::units {

// Addition and subtraction drills.
void KA11T(), KA11M();
extern const UnitInfo KA11_INFO;
void KA12T(), KA12M();
extern const UnitInfo KA12_INFO;
void GEN11T(), GEN11M();
extern const UnitInfo GEN11_INFO;
void GEN12T(), GEN12M();
extern const UnitInfo GEN12_INFO;
void KAGEN1T(), KAGEN1M();
extern const UnitInfo KAGEN1_INFO;
void KA21T(), KA21M();
extern const UnitInfo KA21_INFO;
void GEN21T(), GEN21M();
extern const UnitInfo GEN21_INFO;
void KA22T(), KA22M();
extern const UnitInfo KA22_INFO;
void GEN22T(), GEN22M();
extern const UnitInfo GEN22_INFO;
void KAGEN3T(), KAGEN3M();
extern const UnitInfo KAGEN3_INFO;

// Multiplication drills.
void QQ21T(), QQ21M();
extern const UnitInfo QQ21_INFO;
void QQ22T(), QQ22M();
extern const UnitInfo QQ22_INFO;
void QQ23T(), QQ23M();
extern const UnitInfo QQ23_INFO;
void JYOU31T(), JYOU31M();
extern const UnitInfo JYOU31_INFO;
void JYOU32T(), JYOU32M();
extern const UnitInfo JYOU32_INFO;
void JYOU33T(), JYOU33M();
extern const UnitInfo JYOU33_INFO;
void JYOU34T(), JYOU34M();
extern const UnitInfo JYOU34_INFO;
void JYOU4T(), JYOU4M();
extern const UnitInfo JYOU4_INFO;

// Kanji, history and prefecture drills.
void KANJI1T(), KANJI1M();
extern const UnitInfo KANJI1_INFO;
void KANJI2T(), KANJI2M();
extern const UnitInfo KANJI2_INFO;
void KANJI3T(), KANJI3M();
extern const UnitInfo KANJI3_INFO;
void KANJI4T(), KANJI4M();
extern const UnitInfo KANJI4_INFO;
void KEN5T(), KEN5M();
extern const UnitInfo KEN5_INFO;
void KANJI5T(), KANJI5M();
extern const UnitInfo KANJI5_INFO;
void KANJI6T(), KANJI6M();
extern const UnitInfo KANJI6_INFO;
void REKISI6T(), REKISI6M();
extern const UnitInfo REKISI6_INFO;

// Keyboard typing drills.
void SHIP31T(), SHIP31M();
extern const UnitInfo SHIP31_INFO;
void SHIP32T(), SHIP32M();
extern const UnitInfo SHIP32_INFO;
void SHIP41T(), SHIP41M();
extern const UnitInfo SHIP41_INFO;
void SHIP42T(), SHIP42M();
extern const UnitInfo SHIP42_INFO;
void ABC51T(), ABC51M();
extern const UnitInfo ABC51_INFO;
void ABC52T(), ABC52M();
extern const UnitInfo ABC52_INFO;
void ROME61T(), ROME61M();
extern const UnitInfo ROME61_INFO;
void ROME62T(), ROME62M();
extern const UnitInfo ROME62_INFO;
void ROME63T(), ROME63M();
extern const UnitInfo ROME63_INFO;

// Grid calculation drills.
void M_TOBI2T(), M_TOBI2M();
extern const UnitInfo M_TOBI2_INFO;
void M_TOBI5T(), M_TOBI5M();
extern const UnitInfo M_TOBI5_INFO;
void M_NARU5T(), M_NARU5M();
extern const UnitInfo M_NARU5_INFO;
void M_NARU10T(), M_NARU10M();
extern const UnitInfo M_NARU10_INFO;
void M_KA1T(), M_KA1M();
extern const UnitInfo M_KA1_INFO;
void M_GEN1T(), M_GEN1M();
extern const UnitInfo M_GEN1_INFO;
void M_KA2T(), M_KA2M();
extern const UnitInfo M_KA2_INFO;
void M_GEN2T(), M_GEN2M();
extern const UnitInfo M_GEN2_INFO;
void M_JYOU1T(), M_JYOU1M();
extern const UnitInfo M_JYOU1_INFO;
void M_JYO1T(), M_JYO1M();
extern const UnitInfo M_JYO1_INFO;

// Numbers and counting drills.
void SU7T(), SU7M();
extern const UnitInfo SU7_INFO;
void SU10T(), SU10M();
extern const UnitInfo SU10_INFO;
void BAN1T(), BAN1M();
extern const UnitInfo BAN1_INFO;
void SU100T(), SU100M();
extern const UnitInfo SU100_INFO;
void IKUTU1T(), IKUTU1M();
extern const UnitInfo IKUTU1_INFO;
void SU1000T(), SU1000M();
extern const UnitInfo SU1000_INFO;
void SU10000T(), SU10000M();
extern const UnitInfo SU10000_INFO;
void SU3T(), SU3M();
extern const UnitInfo SU3_INFO;
void SU4T(), SU4M();
extern const UnitInfo SU4_INFO;
void GAISU4T(), GAISU4M();
extern const UnitInfo GAISU4_INFO;

// Division drills.
void JYO31T(), JYO31M();
extern const UnitInfo JYO31_INFO;
void JYO32T(), JYO32M();
extern const UnitInfo JYO32_INFO;
void JYO41T(), JYO41M();
extern const UnitInfo JYO41_INFO;
void JYO42T(), JYO42M();
extern const UnitInfo JYO42_INFO;
void JYO43T(), JYO43M();
extern const UnitInfo JYO43_INFO;
void JYO44T(), JYO44M();
extern const UnitInfo JYO44_INFO;
void JYO4T(), JYO4M();
extern const UnitInfo JYO4_INFO;

// Fraction drills.
void BUNSU41T(), BUNSU41M();
extern const UnitInfo BUNSU41_INFO;
void BUNSU42T(), BUNSU42M();
extern const UnitInfo BUNSU42_INFO;
void BUNSU51T(), BUNSU51M();
extern const UnitInfo BUNSU51_INFO;
void BUNSU6T(), BUNSU6M();
extern const UnitInfo BUNSU6_INFO;
void BUNJYOU6T(), BUNJYOU6M();
extern const UnitInfo BUNJYOU6_INFO;
void BUNJYO6T(), BUNJYO6M();
extern const UnitInfo BUNJYO6_INFO;
void BUNJJ61T(), BUNJJ61M();
extern const UnitInfo BUNJJ61_INFO;
void BUNJJ62T(), BUNJJ62M();
extern const UnitInfo BUNJJ62_INFO;

// Decimal drills.
void SYOSU41T(), SYOSU41M();
extern const UnitInfo SYOSU41_INFO;
void SYOSU42T(), SYOSU42M();
extern const UnitInfo SYOSU42_INFO;
void SYOSU51T(), SYOSU51M();
extern const UnitInfo SYOSU51_INFO;
void SYOSU52T(), SYOSU52M();
extern const UnitInfo SYOSU52_INFO;
void SYOSU53T(), SYOSU53M();
extern const UnitInfo SYOSU53_INFO;

// Measurement and time drills.
void TOKEI1T(), TOKEI1M();
extern const UnitInfo TOKEI1_INFO;
void NAGASA21T(), NAGASA21M();
extern const UnitInfo NAGASA21_INFO;
void NAGASA22T(), NAGASA22M();
extern const UnitInfo NAGASA22_INFO;
void TOKEI2T(), TOKEI2M();
extern const UnitInfo TOKEI2_INFO;
void TOKEI3T(), TOKEI3M();
extern const UnitInfo TOKEI3_INFO;
void KASA3T(), KASA3M();
extern const UnitInfo KASA3_INFO;
void TANI3T(), TANI3M();
extern const UnitInfo TANI3_INFO;
void METER6T(), METER6M();
extern const UnitInfo METER6_INFO;
// The second water-volume unit: no row of the unit table names it and the dispatch table has no
// line for it, so only a caller of its own entries runs it.
void KASA2T(), KASA2M();
extern const UnitInfo KASA2_INFO;

// Geometry and graph drills.
void GRAPH3T(), GRAPH3M();
extern const UnitInfo GRAPH3_INFO;
void MENSEKI4T(), MENSEKI4M();
extern const UnitInfo MENSEKI4_INFO;
void KAKU4T(), KAKU4M();
extern const UnitInfo KAKU4_INFO;
void MENSEKI5T(), MENSEKI5M();
extern const UnitInfo MENSEKI5_INFO;
void TAISEKI5T(), TAISEKI5M();
extern const UnitInfo TAISEKI5_INFO;
void EN5T(), EN5M();
extern const UnitInfo EN5_INFO;
void RITTAI6T(), RITTAI6M();
extern const UnitInfo RITTAI6_INFO;

// Ratio, expression and number-relation drills.
void SIKI41T(), SIKI41M();
extern const UnitInfo SIKI41_INFO;
void SIKI42T(), SIKI42M();
extern const UnitInfo SIKI42_INFO;
void MOJI5T(), MOJI5M();
extern const UnitInfo MOJI5_INFO;
void BY6T(), BY6M();
extern const UnitInfo BY6_INFO;
void TANI6T(), TANI6M();
extern const UnitInfo TANI6_INFO;
void WARIAI6T(), WARIAI6M();
extern const UnitInfo WARIAI6_INFO;
void HI6T(), HI6M();
extern const UnitInfo HI6_INFO;
void HIREI6T(), HIREI6M();
extern const UnitInfo HIREI6_INFO;
void JUNRETU6T(), JUNRETU6M();
extern const UnitInfo JUNRETU6_INFO;

}  // namespace sora::units
