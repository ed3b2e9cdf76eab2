#pragma once
// The kana that the romaji units ask, each with its romaji in upper-case letters as the pupil types
// it: one system throughout (し SI, ち TI, つ TU, ふ HU, じ ZI, ぢ DI, づ DU, を WO, ん a single N);
// a kana before a small ゃ, ゅ, ょ drops its final I for YA, YU, YO (きゃ KYA, じゃ ZYA); a small
// っ doubles the next letter (とっか TOKKA); long vowels are written out (きゅう KYUU); katakana
// are typed as the same hiragana.
#include <array>
#include <string_view>

namespace sora::units::typing {

struct KanaEntry {
  std::string_view kana;
  std::string_view romaji;
};

// The single kana: あ い う え お, the plain rows か to ろ (positions 1-40), the voiced and
// half-voiced rows が to ぽ (41-65), や ゆ よ わ を ん (66-71).
extern const std::array<KanaEntry, 71> kSingleKana;
// ROME62's words with っ and with ゃ, ゅ, ょ, its table positions 72-127.
extern const std::array<KanaEntry, 56> kRome62Words;
// ROME63's words of two, three and four kana.
extern const std::array<KanaEntry, 79> kTwoKanaItems;
extern const std::array<KanaEntry, 75> kThreeKanaItems;
extern const std::array<KanaEntry, 30> kFourKanaItems;

}  // namespace sora::units::typing
