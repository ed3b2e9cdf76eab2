#pragma once
// Kana to kanji for the dialog's kana mode: the ways a dictionary writes a reading, best first. The
// dictionary is Debian's Anthy (libanthy with anthy-common). It never learns: no choice is told to
// it and no user's own dictionary is read or written, so one pupil's choice never leads for the next
// and every machine offers the same order.
#include <string>
#include <vector>

namespace sora::platform {

// The candidates for `kana` as one word (the reading itself and its katakana among them); empty
// when the dictionary cannot be opened.
std::vector<std::string> kanjiCandidates(const std::string& kana);

}  // namespace sora::platform
