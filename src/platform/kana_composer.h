#pragma once
// Romaji typed as plain key presses, composed into hiragana as a Japanese input method does in its
// hiragana mode: for a machine whose entry gets the letters themselves (no input method, or one in
// direct mode). Both common spellings compose ("shi"/"si", "chi"/"ti", "tsu"/"tu", "fu"/"hu",
// "ji"/"zi", "ja"/"jya"/"zya"); a doubled consonant gives "っ"; "n" before a consonant, "nn", "n'"
// and an "n" left at the end give "ん"; "x" or "l" before a kana gives its small form; "-" gives
// "ー". Capitals compose as small letters. Letters that begin no kana are handed on as they are.
#include <string>

namespace sora::platform {

class KanaComposer {
public:
  // The letters that wait for the rest of their kana.
  const std::string& pending() const { return pending_; }

  // True when `c` is a key the composer takes (a letter, "-", or "'" after a waiting "n").
  bool takes(char c) const;
  // One key; returns what it completed (kana, or letters that begin no kana), often nothing.
  std::string type(char c);
  // Ends the composition: a waiting "n" becomes "ん", other waiting letters are handed on.
  std::string finish();
  // Takes back the last waiting letter; false when none waits.
  bool backspace();
  void clear() { pending_.clear(); }

private:
  std::string compose();
  std::string pending_;
};

}  // namespace sora::platform
