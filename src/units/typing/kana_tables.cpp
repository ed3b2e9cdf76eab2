#include "units/typing/kana_tables.h"

namespace sora::units::typing {

const std::array<KanaEntry, 71> kSingleKana = {{
    {"あ", "A"}, {"い", "I"}, {"う", "U"}, {"え", "E"}, {"お", "O"}, {"か", "KA"}, {"き", "KI"},
    {"く", "KU"}, {"け", "KE"}, {"こ", "KO"}, {"さ", "SA"}, {"し", "SI"}, {"す", "SU"}, {"せ", "SE"},
    {"そ", "SO"}, {"た", "TA"}, {"ち", "TI"}, {"つ", "TU"}, {"て", "TE"}, {"と", "TO"}, {"な", "NA"},
    {"に", "NI"}, {"ぬ", "NU"}, {"ね", "NE"}, {"の", "NO"}, {"は", "HA"}, {"ひ", "HI"}, {"ふ", "HU"},
    {"へ", "HE"}, {"ほ", "HO"}, {"ま", "MA"}, {"み", "MI"}, {"む", "MU"}, {"め", "ME"}, {"も", "MO"},
    {"ら", "RA"}, {"り", "RI"}, {"る", "RU"}, {"れ", "RE"}, {"ろ", "RO"}, {"が", "GA"}, {"ぎ", "GI"},
    {"ぐ", "GU"}, {"げ", "GE"}, {"ご", "GO"}, {"ざ", "ZA"}, {"じ", "ZI"}, {"ず", "ZU"}, {"ぜ", "ZE"},
    {"ぞ", "ZO"}, {"だ", "DA"}, {"ぢ", "DI"}, {"づ", "DU"}, {"で", "DE"}, {"ど", "DO"}, {"ば", "BA"},
    {"び", "BI"}, {"ぶ", "BU"}, {"べ", "BE"}, {"ぼ", "BO"}, {"ぱ", "PA"}, {"ぴ", "PI"}, {"ぷ", "PU"},
    {"ぺ", "PE"}, {"ぽ", "PO"}, {"や", "YA"}, {"ゆ", "YU"}, {"よ", "YO"}, {"わ", "WA"}, {"を", "WO"},
    {"ん", "N"},
}};

const std::array<KanaEntry, 56> kRome62Words = {{
    {"とっか", "TOKKA"}, {"にっき", "NIKKI"}, {"きっく", "KIKKU"}, {"やっけ", "YAKKE"}, {"ごっこ", "GOKKO"},
    {"えっさ", "ESSA"}, {"ざっし", "ZASSI"}, {"おっす", "OSSU"}, {"せっせ", "SESSE"}, {"ちっそ", "TISSO"},
    {"つった", "TUTTA"}, {"たっち", "TATTI"}, {"むっつ", "MUTTU"}, {"きって", "KITTE"}, {"ぱっと", "PATTO"},
    {"はっぱ", "HAPPA"}, {"とっぴ", "TOPPI"}, {"きっぷ", "KIPPU"}, {"しっぺ", "SIPPE"}, {"のっぽ", "NOPPO"},
    {"きゃく", "KYAKU"}, {"きゅう", "KYUU"}, {"きょか", "KYOKA"}, {"しゃつ", "SYATU"}, {"しゅろ", "SYURO"},
    {"しょち", "SYOTI"}, {"ちゃんこ", "TYANKO"}, {"ちゅうい", "TYUUI"}, {"ちょう", "TYOU"}, {"にゃ", "NYA"},
    {"ゆにゅう", "YUNYUU"}, {"にょう", "NYOU"}, {"ひゃく", "HYAKU"}, {"ひゅ", "HYU"}, {"ひょうし", "HYOUSI"},
    {"みゃ", "MYA"}, {"みゅ", "MYU"}, {"みょう", "MYOU"}, {"りゃく", "RYAKU"}, {"りゅっく", "RYUKKU"},
    {"りょこう", "RYOKOU"}, {"ぎゃく", "GYAKU"}, {"ぎゅう", "GYUU"}, {"ぎょぎょう", "GYOGYOU"}, {"じゃま", "ZYAMA"},
    {"じゅし", "ZYUSI"}, {"じょうろ", "ZYOURO"}, {"ぢゃ", "DYA"}, {"ぢゅ", "DYU"}, {"ぢょ", "DYO"},
    {"びゃ", "BYA"}, {"びゅ", "BYU"}, {"びょ", "BYO"}, {"ぴゃ", "PYA"}, {"ぴゅ", "PYU"}, {"ぴょ", "PYO"},
}};

const std::array<KanaEntry, 79> kTwoKanaItems = {{
    {"あめ", "AME"}, {"いし", "ISI"}, {"うす", "USU"}, {"えら", "ERA"}, {"おび", "OBI"}, {"かぜ", "KAZE"},
    {"きり", "KIRI"}, {"くろ", "KURO"}, {"けん", "KEN"}, {"こし", "KOSI"}, {"さく", "SAKU"}, {"しか", "SIKA"},
    {"すみ", "SUMI"}, {"せき", "SEKI"}, {"そら", "SORA"}, {"たに", "TANI"}, {"ちず", "TIZU"}, {"つる", "TURU"},
    {"てま", "TEMA"}, {"とみ", "TOMI"}, {"なつ", "NATU"}, {"にち", "NITI"}, {"ぬの", "NUNO"}, {"ねこ", "NEKO"},
    {"のる", "NORU"}, {"はけ", "HAKE"}, {"ひと", "HITO"}, {"ふた", "HUTA"}, {"へそ", "HESO"}, {"ほろ", "HORO"},
    {"まげ", "MAGE"}, {"みせ", "MISE"}, {"むじ", "MUZI"}, {"めも", "MEMO"}, {"もり", "MORI"}, {"やみ", "YAMI"},
    {"ゆげ", "YUGE"}, {"よむ", "YOMU"}, {"らん", "RAN"}, {"りす", "RISU"}, {"れつ", "RETU"}, {"るす", "RUSU"},
    {"ろじ", "ROZI"}, {"がす", "GASU"}, {"ぎり", "GIRI"}, {"ぐん", "GUN"}, {"げん", "GEN"}, {"ごま", "GOMA"},
    {"ざい", "ZAI"}, {"じき", "ZIKI"}, {"ずし", "ZUSI"}, {"ぜん", "ZEN"}, {"ぞう", "ZOU"}, {"だし", "DASI"},
    {"づつ", "DUTU"}, {"ぜひ", "ZEHI"}, {"ばす", "BASU"}, {"びか", "BIKA"}, {"ぶし", "BUSI"}, {"べつ", "BETU"},
    {"ぼく", "BOKU"}, {"ぱい", "PAI"}, {"ぴざ", "PIZA"}, {"ぷろ", "PURO"}, {"ぺそ", "PESO"}, {"ぽち", "POTI"},
    {"ぢゃ", "DYA"}, {"ぢゅ", "DYU"}, {"ぢょ", "DYO"}, {"びゃ", "BYA"}, {"びゅ", "BYU"}, {"びょ", "BYO"},
    {"ぴゃ", "PYA"}, {"ぴゅ", "PYU"}, {"ぴょ", "PYO"}, {"にゃ", "NYA"}, {"ひゅ", "HYU"}, {"みゃ", "MYA"},
    {"みゅ", "MYU"},
}};

const std::array<KanaEntry, 75> kThreeKanaItems = {{
    {"あじあ", "AZIA"}, {"いしゃ", "ISYA"}, {"うえき", "UEKI"}, {"えかき", "EKAKI"}, {"おせろ", "OSERO"},
    {"かしゃ", "KASYA"}, {"きっぷ", "KIPPU"}, {"くせん", "KUSEN"}, {"けっか", "KEKKA"}, {"こっく", "KOKKU"},
    {"さらだ", "SARADA"}, {"しょり", "SYORI"}, {"スリル", "SURIRU"}, {"せなか", "SENAKA"}, {"そぞろ", "SOZORO"},
    {"たんぼ", "TANBO"}, {"ちしき", "TISIKI"}, {"つがる", "TUGARU"}, {"てすき", "TESUKI"}, {"とっか", "TOKKA"},
    {"なすび", "NASUBI"}, {"にゅう", "NYUU"}, {"ぬりえ", "NURIE"}, {"ねぼう", "NEBOU"}, {"のはら", "NOHARA"},
    {"ハッチ", "HATTI"}, {"ひさし", "HISASI"}, {"ふるす", "HURUSU"}, {"へんじ", "HENZI"}, {"ほしゅ", "HOSYU"},
    {"マップ", "MAPPU"}, {"みりん", "MIRIN"}, {"むすび", "MUSUBI"}, {"めじろ", "MEZIRO"}, {"もめん", "MOMEN"},
    {"やじり", "YAZIRI"}, {"ゆびわ", "YUBIWA"}, {"よなべ", "YONABE"}, {"とっか", "TOKKA"}, {"にっき", "NIKKI"},
    {"きっく", "KIKKU"}, {"やっけ", "YAKKE"}, {"ごっこ", "GOKKO"}, {"パナマ", "PANAMA"}, {"ざっし", "ZASSI"},
    {"おっす", "OSSU"}, {"せっせ", "SESSE"}, {"ちっそ", "TISSO"}, {"タッチ", "TATTI"}, {"むっつ", "MUTTU"},
    {"きって", "KITTE"}, {"ぱっと", "PATTO"}, {"はっぱ", "HAPPA"}, {"とっぴ", "TOPPI"}, {"きっぷ", "KIPPU"},
    {"しっぺ", "SIPPE"}, {"のっぽ", "NOPPO"}, {"きゃく", "KYAKU"}, {"きゅう", "KYUU"}, {"きょか", "KYOKA"},
    {"しゃつ", "SYATU"}, {"しゅろ", "SYURO"}, {"しょち", "SYOTI"}, {"にょう", "NYOU"}, {"ひゃく", "HYAKU"},
    {"みょう", "MYOU"}, {"ちゃんこ", "TYANKO"}, {"ちゅうい", "TYUUI"}, {"ちょう", "TYOU"}, {"りゃく", "RYAKU"},
    {"ぎゃく", "GYAKU"}, {"ぎゅう", "GYUU"}, {"ぎょうざ", "GYOUZA"}, {"じゃま", "ZYAMA"}, {"じゅし", "ZYUSI"},
}};

const std::array<KanaEntry, 30> kFourKanaItems = {{
    {"ゆにゅう", "YUNYUU"}, {"ひょうし", "HYOUSI"}, {"りゅっく", "RYUKKU"}, {"りょこう", "RYOKOU"},
    {"じょうろ", "ZYOURO"}, {"らんぱく", "RANPAKU"}, {"りんかく", "RINKAKU"}, {"るすばん", "RUSUBAN"},
    {"れっせい", "RESSEI"}, {"ろうそく", "ROUSOKU"}, {"ガソリン", "GASORIN"}, {"ぎんこう", "GINKOU"},
    {"ぐうはつ", "GUUHATU"}, {"げんろん", "GENRON"}, {"ごせんふ", "GOSENHU"}, {"ざりがに", "ZARIGANI"},
    {"じかたび", "ZIKATABI"}, {"ずぶずぶ", "ZUBUZUBU"}, {"ぜいきん", "ZEIKIN"}, {"ぞんぶん", "ZONBUN"},
    {"ばりかん", "BARIKAN"}, {"びしょう", "BISYOU"}, {"ぶちょう", "BUTYOU"}, {"べっかん", "BEKKAN"},
    {"ぼんじん", "BONZIN"}, {"さんぱつ", "SANPATU"}, {"ピクルス", "PIKURUSU"}, {"プッシュ", "PUSSYU"},
    {"ペンさき", "PENSAKI"}, {"ポンペイ", "PONPEI"},
}};


}  // namespace sora::units::typing
