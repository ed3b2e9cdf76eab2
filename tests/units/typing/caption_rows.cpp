// The rows of the typing units' captions (support/caption_rows.h).
#include "support/caption_rows.h"

namespace sora::test::rows {
namespace {

// A romaji caption: its practice title and hint line, which every step shows, the home key's wait
// where the caption has one, and at a wrong key "「BS」なおし " beside the kit's "もういちど".
HelpRow romaji(const char* code, int caption, const char* title, const char* hint, const char* homeKey = nullptr) {
  HelpRow row{code, caption, {{At::Screen, std::string("=== ") + title + " ==="}, {At::Screen, hint}, {At::FirstTry, "「BS」なおし"}}};
  if (homeKey) {
    row.help.push_back({At::Screen, std::string(homeKey) + "←おして!"});
    row.help.push_back({At::Screen, " (ホームポジション)"});
  }
  return row;
}

const SubjectRows kRows{
    // A romaji run waits for nothing but the pupil's keys.
    .waits =
        {
            {"ROME62", 1, {}},
            {"ROME62", 2, {}},
            {"ROME62", 3, {}},
            {"ROME62", 4, {}},
            {"ROME62", 5, {}},
            {"ROME62", 6, {}},
            {"ROME62", 7, {}},
            {"ROME62", 8, {}},
            {"ROME61", 1, {}},
            {"ROME61", 2, {}},
            {"ROME61", 3, {}},
            {"ROME61", 4, {}},
            {"ROME61", 5, {}},
            {"ROME61", 6, {}},
            {"ROME61", 7, {}},
            {"ROME61", 8, {}},
            // The kana and alphabet runs: no pause between keys or lines (a give-up's 0.4 s aside).
            {"SHIP31", 1, {}},
            {"SHIP31", 2, {}},
            {"SHIP31", 3, {}},
            {"SHIP31", 4, {}},
            {"SHIP31", 5, {}},
            {"SHIP31", 6, {}},
            {"SHIP31", 7, {}},
            {"SHIP31", 8, {}},
            {"SHIP32", 1, {}},
            {"SHIP32", 2, {}},
            {"SHIP32", 3, {}},
            {"SHIP32", 4, {}},
            {"SHIP32", 5, {}},
            {"SHIP32", 6, {}},
            {"SHIP32", 7, {}},
            {"SHIP32", 8, {}},
            {"SHIP41", 1, {}},
            {"SHIP41", 2, {}},
            {"SHIP41", 3, {}},
            {"SHIP41", 4, {}},
            {"SHIP41", 5, {}},
            {"SHIP41", 6, {}},
            {"SHIP41", 7, {}},
            {"SHIP41", 8, {}},
            {"ABC51", 1, {}},
            {"ABC51", 2, {}},
            {"ABC51", 3, {}},
            {"ABC51", 4, {}},
            {"ABC51", 5, {}},
            {"ABC51", 6, {}},
            {"ABC51", 7, {}},
            {"ABC51", 8, {}},
            {"ABC52", 1, {}},
            {"ABC52", 2, {}},
            {"ABC52", 3, {}},
            {"ABC52", 4, {}},
            {"ABC52", 5, {}},
            {"ABC52", 6, {}},
            {"ABC52", 7, {}},
            {"ABC52", 8, {}},
        },
    // Each right letter clicks; a wrong key sounds the buzzer.
    .sounds =
        {
            {"ROME62", 1, {"click"}, {"buzzer"}},
            {"ROME62", 2, {"click"}, {"buzzer"}},
            {"ROME62", 3, {"click"}, {"buzzer"}},
            {"ROME62", 4, {"click"}, {"buzzer"}},
            {"ROME62", 5, {"click"}, {"buzzer"}},
            {"ROME62", 6, {"click"}, {"buzzer"}},
            {"ROME62", 7, {"click"}, {"buzzer"}},
            {"ROME62", 8, {"click"}, {"buzzer"}},
            {"ROME61", 1, {"click"}, {"buzzer"}},
            {"ROME61", 2, {"click"}, {"buzzer"}},
            {"ROME61", 3, {"click"}, {"buzzer"}},
            {"ROME61", 4, {"click"}, {"buzzer"}},
            {"ROME61", 5, {"click"}, {"buzzer"}},
            {"ROME61", 6, {"click"}, {"buzzer"}},
            {"ROME61", 7, {"click"}, {"buzzer"}},
            {"ROME61", 8, {"click"}, {"buzzer"}},
            // Each right key clicks (0 to 10 of pi.wav), each wrong one sounds the buzzer of NG0.
            {"SHIP31", 1, {"click"}, {"buzzer"}},
            {"SHIP31", 2, {"click"}, {"buzzer"}},
            {"SHIP31", 3, {"click"}, {"buzzer"}},
            {"SHIP31", 4, {"click"}, {"buzzer"}},
            {"SHIP31", 5, {"click"}, {"buzzer"}},
            {"SHIP31", 6, {"click"}, {"buzzer"}},
            {"SHIP31", 7, {"click"}, {"buzzer"}},
            {"SHIP31", 8, {"click"}, {"buzzer"}},
            {"SHIP32", 1, {"click"}, {"buzzer"}},
            {"SHIP32", 2, {"click"}, {"buzzer"}},
            {"SHIP32", 3, {"click"}, {"buzzer"}},
            {"SHIP32", 4, {"click"}, {"buzzer"}},
            {"SHIP32", 5, {"click"}, {"buzzer"}},
            {"SHIP32", 6, {"click"}, {"buzzer"}},
            {"SHIP32", 7, {"click"}, {"buzzer"}},
            {"SHIP32", 8, {"click"}, {"buzzer"}},
            {"SHIP41", 1, {"click"}, {"buzzer"}},
            {"SHIP41", 2, {"click"}, {"buzzer"}},
            {"SHIP41", 3, {"click"}, {"buzzer"}},
            {"SHIP41", 4, {"click"}, {"buzzer"}},
            {"SHIP41", 5, {"click"}, {"buzzer"}},
            {"SHIP41", 6, {"click"}, {"buzzer"}},
            {"SHIP41", 7, {"click"}, {"buzzer"}},
            {"SHIP41", 8, {"click"}, {"buzzer"}},
            {"ABC51", 1, {"click"}, {"buzzer"}},
            {"ABC51", 2, {"click"}, {"buzzer"}},
            {"ABC51", 3, {"click"}, {"buzzer"}},
            {"ABC51", 4, {"click"}, {"buzzer"}},
            {"ABC51", 5, {"click"}, {"buzzer"}},
            {"ABC51", 6, {"click"}, {"buzzer"}},
            {"ABC51", 7, {"click"}, {"buzzer"}},
            {"ABC51", 8, {"click"}, {"buzzer"}},
            {"ABC52", 1, {"click"}, {"buzzer"}},
            {"ABC52", 2, {"click"}, {"buzzer"}},
            {"ABC52", 3, {"click"}, {"buzzer"}},
            {"ABC52", 4, {"click"}, {"buzzer"}},
            {"ABC52", 5, {"click"}, {"buzzer"}},
            {"ABC52", 6, {"click"}, {"buzzer"}},
            {"ABC52", 7, {"click"}, {"buzzer"}},
            {"ABC52", 8, {"click"}, {"buzzer"}},
        },
    .help =
        {
            romaji("ROME62", 1, "「ぱ行」の練習", "「ぱ行」⇒「Ｐ」(小指で)", "J"),
            romaji("ROME62", 2, "「が行」の練習", "「が行」⇒「Ｇ」(人さし指で)", "F"),
            romaji("ROME62", 3, "「ざ行」の練習", "「ざ行」⇒「Ｚ」(小指で)", "F"),
            romaji("ROME62", 4, "「だ行」の練習", "「だ行」⇒「Ｄ」(中指で)", "F"),
            romaji("ROME62", 5, "「ば行」の練習", "「ば行」⇒「Ｂ」(人さし指で)", "F"),
            romaji("ROME62", 6, "「や行」の練習", "「や行」⇒「Ｙ」(人さし指で)"),
            romaji("ROME62", 7, "「っ」の練習", "「っ」⇒ 子音を重ねて"),
            romaji("ROME62", 8, "「ゃゅょ」の練習", "（間にＹを入れて）"),
            romaji("ROME61", 1, "「あ行」の練習", "「あ行」⇒「一文字で」"),
            romaji("ROME61", 2, "「か行」の練習", "「か行」⇒「Ｋ」(中指で)", "J"),
            romaji("ROME61", 3, "「な行」の練習", "「な行」⇒「Ｎ」(人さし指で)", "J"),
            romaji("ROME61", 4, "「は行」の練習", "「は行」⇒「Ｈ」(人さし指で)", "J"),
            romaji("ROME61", 5, "「ま行」の練習", "「ま行」⇒「Ｍ」(人さし指で)", "J"),
            romaji("ROME61", 6, "「さ行」の練習", "「さ行」⇒「Ｓ」(薬指で)", "F"),
            romaji("ROME61", 7, "「た行」の練習", "「た行」⇒「Ｔ」(人さし指で)", "F"),
            romaji("ROME61", 8, "「ら行」の練習", "「ら行」⇒「Ｒ」(人さし指で)", "F"),
        },
    // The romaji captions ask fixed lists of the kana table.
    .ranges =
        {
            {"ROME62", 1, {}},
            {"ROME62", 2, {}},
            {"ROME62", 3, {}},
            {"ROME62", 4, {}},
            {"ROME62", 5, {}},
            {"ROME62", 6, {}},
            {"ROME62", 7, {}},
            {"ROME62", 8, {}},
            {"ROME61", 1, {}},
            {"ROME61", 2, {}},
            {"ROME61", 3, {}},
            {"ROME61", 4, {}},
            {"ROME61", 5, {}},
            {"ROME61", 6, {}},
            {"ROME61", 7, {}},
            {"ROME61", 8, {}},
        },
};
const ListRows kListed(kRows);

}  // namespace
}  // namespace sora::test::rows
