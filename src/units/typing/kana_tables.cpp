#include "units/typing/kana_tables.h"

#include <array>
#include <string_view>

#include "units/kit/built_in_records.h"

namespace sora::units::typing {

namespace {

// Records of two items, the kana and its romaji; each block ends at "**".
constexpr std::array<std::string_view, 5> kKanaRecords = {
    // The single kana: あ い う え お, the plain rows か to ろ (positions 1-40), the voiced and half-
    // voiced rows が to ぽ (41-65), や ゆ よ わ を ん (66-71).
    "あ,A,い,I,う,U,え,E,お,O,か,KA,き,KI,く,KU\n"
    "け,KE,こ,KO,さ,SA,し,SI,す,SU,せ,SE,そ,SO,た,TA\n"
    "ち,TI,つ,TU,て,TE,と,TO,な,NA,に,NI,ぬ,NU,ね,NE\n"
    "の,NO,は,HA,ひ,HI,ふ,HU,へ,HE,ほ,HO,ま,MA,み,MI\n"
    "む,MU,め,ME,も,MO,ら,RA,り,RI,る,RU,れ,RE,ろ,RO\n"
    "が,GA,ぎ,GI,ぐ,GU,げ,GE,ご,GO,ざ,ZA,じ,ZI,ず,ZU\n"
    "ぜ,ZE,ぞ,ZO,だ,DA,ぢ,DI,づ,DU,で,DE,ど,DO,ば,BA\n"
    "び,BI,ぶ,BU,べ,BE,ぼ,BO,ぱ,PA,ぴ,PI,ぷ,PU,ぺ,PE\n"
    "ぽ,PO,や,YA,ゆ,YU,よ,YO,わ,WA,を,WO,ん,N,**",
    // ROME62's words with っ and with ゃ, ゅ, ょ, its table positions 72-127.
    "とっか,TOKKA,にっき,NIKKI,きっく,KIKKU,やっけ,YAKKE,ごっこ,GOKKO,えっさ,ESSA,ざっし,ZASSI,おっす,OSSU\n"
    "せっせ,SESSE,ちっそ,TISSO,つった,TUTTA,たっち,TATTI,むっつ,MUTTU,きって,KITTE,ぱっと,PATTO,はっぱ,HAPPA\n"
    "とっぴ,TOPPI,きっぷ,KIPPU,しっぺ,SIPPE,のっぽ,NOPPO,きゃく,KYAKU,きゅう,KYUU,きょか,KYOKA,しゃつ,SYATU\n"
    "しゅろ,SYURO,しょち,SYOTI,ちゃんこ,TYANKO,ちゅうい,TYUUI,ちょう,TYOU,にゃ,NYA,ゆにゅう,YUNYUU,にょう,NYOU\n"
    "ひゃく,HYAKU,ひゅ,HYU,ひょうし,HYOUSI,みゃ,MYA,みゅ,MYU,みょう,MYOU,りゃく,RYAKU,りゅっく,RYUKKU\n"
    "りょこう,RYOKOU,ぎゃく,GYAKU,ぎゅう,GYUU,ぎょぎょう,GYOGYOU,じゃま,ZYAMA,じゅし,ZYUSI,じょうろ,ZYOURO,ぢゃ,DYA\n"
    "ぢゅ,DYU,ぢょ,DYO,びゃ,BYA,びゅ,BYU,びょ,BYO,ぴゃ,PYA,ぴゅ,PYU,ぴょ,PYO,**",
    // ROME63's words of two kana.
    "あめ,AME,いし,ISI,うす,USU,えら,ERA,おび,OBI,かぜ,KAZE,きり,KIRI,くろ,KURO\n"
    "けん,KEN,こし,KOSI,さく,SAKU,しか,SIKA,すみ,SUMI,せき,SEKI,そら,SORA,たに,TANI\n"
    "ちず,TIZU,つる,TURU,てま,TEMA,とみ,TOMI,なつ,NATU,にち,NITI,ぬの,NUNO,ねこ,NEKO\n"
    "のる,NORU,はけ,HAKE,ひと,HITO,ふた,HUTA,へそ,HESO,ほろ,HORO,まげ,MAGE,みせ,MISE\n"
    "むじ,MUZI,めも,MEMO,もり,MORI,やみ,YAMI,ゆげ,YUGE,よむ,YOMU,らん,RAN,りす,RISU\n"
    "れつ,RETU,るす,RUSU,ろじ,ROZI,がす,GASU,ぎり,GIRI,ぐん,GUN,げん,GEN,ごま,GOMA\n"
    "ざい,ZAI,じき,ZIKI,ずし,ZUSI,ぜん,ZEN,ぞう,ZOU,だし,DASI,づつ,DUTU,ぜひ,ZEHI\n"
    "ばす,BASU,びか,BIKA,ぶし,BUSI,べつ,BETU,ぼく,BOKU,ぱい,PAI,ぴざ,PIZA,ぷろ,PURO\n"
    "ぺそ,PESO,ぽち,POTI,ぢゃ,DYA,ぢゅ,DYU,ぢょ,DYO,びゃ,BYA,びゅ,BYU,びょ,BYO\n"
    "ぴゃ,PYA,ぴゅ,PYU,ぴょ,PYO,にゃ,NYA,ひゅ,HYU,みゃ,MYA,みゅ,MYU,**",
    // ROME63's words of three kana (とっか and きっぷ stand twice).
    "あじあ,AZIA,いしゃ,ISYA,うえき,UEKI,えかき,EKAKI,おせろ,OSERO,かしゃ,KASYA,きっぷ,KIPPU,くせん,KUSEN\n"
    "けっか,KEKKA,こっく,KOKKU,さらだ,SARADA,しょり,SYORI,スリル,SURIRU,せなか,SENAKA,そぞろ,SOZORO,たんぼ,TANBO\n"
    "ちしき,TISIKI,つがる,TUGARU,てすき,TESUKI,とっか,TOKKA,なすび,NASUBI,にゅう,NYUU,ぬりえ,NURIE,ねぼう,NEBOU\n"
    "のはら,NOHARA,ハッチ,HATTI,ひさし,HISASI,ふるす,HURUSU,へんじ,HENZI,ほしゅ,HOSYU,マップ,MAPPU,みりん,MIRIN\n"
    "むすび,MUSUBI,めじろ,MEZIRO,もめん,MOMEN,やじり,YAZIRI,ゆびわ,YUBIWA,よなべ,YONABE,とっか,TOKKA,にっき,NIKKI\n"
    "きっく,KIKKU,やっけ,YAKKE,ごっこ,GOKKO,パナマ,PANAMA,ざっし,ZASSI,おっす,OSSU,せっせ,SESSE,ちっそ,TISSO\n"
    "タッチ,TATTI,むっつ,MUTTU,きって,KITTE,ぱっと,PATTO,はっぱ,HAPPA,とっぴ,TOPPI,きっぷ,KIPPU,しっぺ,SIPPE\n"
    "のっぽ,NOPPO,きゃく,KYAKU,きゅう,KYUU,きょか,KYOKA,しゃつ,SYATU,しゅろ,SYURO,しょち,SYOTI,にょう,NYOU\n"
    "ひゃく,HYAKU,みょう,MYOU,ちゃんこ,TYANKO,ちゅうい,TYUUI,ちょう,TYOU,りゃく,RYAKU,ぎゃく,GYAKU,ぎゅう,GYUU\n"
    "ぎょうざ,GYOUZA,じゃま,ZYAMA,じゅし,ZYUSI,**",
    // ROME63's words of four kana.
    "ゆにゅう,YUNYUU,ひょうし,HYOUSI,りゅっく,RYUKKU,りょこう,RYOKOU,じょうろ,ZYOURO,らんぱく,RANPAKU,りんかく,RINKAKU,るすばん,RUSUBAN\n"
    "れっせい,RESSEI,ろうそく,ROUSOKU,ガソリン,GASORIN,ぎんこう,GINKOU,ぐうはつ,GUUHATU,げんろん,GENRON,ごせんふ,GOSENHU,ざりがに,ZARIGANI\n"
    "じかたび,ZIKATABI,ずぶずぶ,ZUBUZUBU,ぜいきん,ZEIKIN,ぞんぶん,ZONBUN,ばりかん,BARIKAN,びしょう,BISYOU,ぶちょう,BUTYOU,べっかん,BEKKAN\n"
    "ぼんじん,BONZIN,さんぱつ,SANPATU,ピクルス,PIKURUSU,プッシュ,PUSSYU,ペンさき,PENSAKI,ポンペイ,PONPEI,**",
};

constexpr std::string_view kEndMark = "**";

std::vector<KanaEntry> readBlock(KanaBlock block) {
  std::vector<KanaEntry> entries;
  kit::RecordReader read(kKanaRecords, int(block));
  for (std::string kana = read.text(); kana != kEndMark; kana = read.text()) entries.push_back({kana, read.text()});
  return entries;
}

}  // namespace

const std::vector<KanaEntry>& kanaBlock(KanaBlock block) {
  static const std::array<std::vector<KanaEntry>, kKanaRecords.size()> blocks = [] {
    std::array<std::vector<KanaEntry>, kKanaRecords.size()> all;
    for (size_t b = 0; b < all.size(); ++b) all[b] = readBlock(KanaBlock(b + 1));
    return all;
  }();
  return blocks[size_t(block) - 1];
}

}  // namespace sora::units::typing
