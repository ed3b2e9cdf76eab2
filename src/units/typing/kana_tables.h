#pragma once
// The kana that the romaji units ask, each with its romaji in upper-case letters as the pupil types
// it: one system throughout (し SI, ち TI, つ TU, ふ HU, じ ZI, ぢ DI, づ DU, を WO, ん a single N);
// a kana before a small ゃ, ゅ, ょ drops its final I for YA, YU, YO (きゃ KYA, じゃ ZYA); a small
// っ doubles the next letter (とっか TOKKA); long vowels are written out (きゅう KYUU); katakana
// are typed as the same hiragana. The units carry them as built-in records.
#include <string>
#include <vector>

namespace sora::units::typing {

struct KanaEntry {
  std::string kana;
  std::string romaji;
};

enum class KanaBlock {
  Single = 1,   // あ い う え お, the plain rows か to ろ (1-40), が to ぽ (41-65), や to ん (66-71)
  Rome62Words,  // ROME62's words with っ and with ゃ ゅ ょ, its table positions 72-127
  TwoKana,      // ROME63's words of two, three and four kana
  ThreeKana,
  FourKana,
};

// The records of a block, in order.
const std::vector<KanaEntry>& kanaBlock(KanaBlock block);

}  // namespace sora::units::typing
