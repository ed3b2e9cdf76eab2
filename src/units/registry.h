#pragma once
// The two entries of every unit, as the dispatch table (shell/dispatch.cpp) calls them: the title
// entry (code + "T") and the run entry (code + "M"), no arguments, no result; everything between a
// unit and the shell passes through the shared variables (shared/vars.h).
//
// A unit's source defines its two entries in this namespace; its row in the dispatch table then
// names them. An entry declared here and not yet defined is simply never named there.
namespace sora::units {

// Addition and subtraction drills.
void KA11T(), KA11M();
void KA12T(), KA12M();
void GEN11T(), GEN11M();
void GEN12T(), GEN12M();
void KAGEN1T(), KAGEN1M();
void KA21T(), KA21M();
void GEN21T(), GEN21M();
void KA22T(), KA22M();
void GEN22T(), GEN22M();
void KAGEN3T(), KAGEN3M();

// Multiplication drills.
void QQ21T(), QQ21M();
void QQ22T(), QQ22M();
void QQ23T(), QQ23M();
void JYOU31T(), JYOU31M();
void JYOU32T(), JYOU32M();
void JYOU33T(), JYOU33M();
void JYOU34T(), JYOU34M();
void JYOU4T(), JYOU4M();

// Kanji, history and prefecture drills.
void KANJI1T(), KANJI1M();
void KANJI2T(), KANJI2M();
void KANJI3T(), KANJI3M();
void KANJI4T(), KANJI4M();
void KEN5T(), KEN5M();
void KANJI5T(), KANJI5M();
void KANJI6T(), KANJI6M();
void REKISI6T(), REKISI6M();

// Keyboard typing drills.
void SHIP31T(), SHIP31M();
void SHIP32T(), SHIP32M();
void SHIP41T(), SHIP41M();
void SHIP42T(), SHIP42M();
void ABC51T(), ABC51M();
void ABC52T(), ABC52M();
void ROME61T(), ROME61M();
void ROME62T(), ROME62M();
void ROME63T(), ROME63M();

// Grid calculation drills.
void M_TOBI2T(), M_TOBI2M();
void M_TOBI5T(), M_TOBI5M();
void M_NARU5T(), M_NARU5M();
void M_NARU10T(), M_NARU10M();
void M_KA1T(), M_KA1M();
void M_GEN1T(), M_GEN1M();
void M_KA2T(), M_KA2M();
void M_GEN2T(), M_GEN2M();
void M_JYOU1T(), M_JYOU1M();
void M_JYO1T(), M_JYO1M();

// Numbers and counting drills.
void SU7T(), SU7M();
void SU10T(), SU10M();
void BAN1T(), BAN1M();
void SU100T(), SU100M();
void IKUTU1T(), IKUTU1M();
void SU1000T(), SU1000M();
void SU10000T(), SU10000M();
void SU3T(), SU3M();
void SU4T(), SU4M();
void GAISU4T(), GAISU4M();

// Division drills.
void JYO31T(), JYO31M();
void JYO32T(), JYO32M();
void JYO41T(), JYO41M();
void JYO42T(), JYO42M();
void JYO43T(), JYO43M();
void JYO44T(), JYO44M();
void JYO4T(), JYO4M();

// Fraction drills.
void BUNSU41T(), BUNSU41M();
void BUNSU42T(), BUNSU42M();
void BUNSU51T(), BUNSU51M();
void BUNSU6T(), BUNSU6M();
void BUNJYOU6T(), BUNJYOU6M();
void BUNJYO6T(), BUNJYO6M();
void BUNJJ61T(), BUNJJ61M();
void BUNJJ62T(), BUNJJ62M();

// Decimal drills.
void SYOSU41T(), SYOSU41M();
void SYOSU42T(), SYOSU42M();
void SYOSU51T(), SYOSU51M();
void SYOSU52T(), SYOSU52M();
void SYOSU53T(), SYOSU53M();

// Measurement and time drills.
void TOKEI1T(), TOKEI1M();
void NAGASA21T(), NAGASA21M();
void NAGASA22T(), NAGASA22M();
void TOKEI2T(), TOKEI2M();
void TOKEI3T(), TOKEI3M();
void KASA3T(), KASA3M();
void TANI3T(), TANI3M();
void METER6T(), METER6M();

// Geometry and graph drills.
void GRAPH3T(), GRAPH3M();
void MENSEKI4T(), MENSEKI4M();
void KAKU4T(), KAKU4M();
void MENSEKI5T(), MENSEKI5M();
void TAISEKI5T(), TAISEKI5M();
void EN5T(), EN5M();
void RITTAI6T(), RITTAI6M();

// Ratio, expression and number-relation drills.
void SIKI41T(), SIKI41M();
void SIKI42T(), SIKI42M();
void MOJI5T(), MOJI5M();
void BY6T(), BY6M();
void TANI6T(), TANI6M();
void WARIAI6T(), WARIAI6M();
void HI6T(), HI6M();
void HIREI6T(), HIREI6M();
void JUNRETU6T(), JUNRETU6M();

}  // namespace sora::units
