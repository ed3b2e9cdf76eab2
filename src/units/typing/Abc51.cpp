// ABC51 "ＡＢＣ練習(1)": the home position, then each finger's column, then the upper and lower
// rows and the index fingers' inner columns, in fixed lessons of three or four lines. Every key of a
// line is typed under its letter, with the key's name, its finger and both hands shown; the first
// two lines light the key to strike. Six misses in one line (net of Backspaces) give the run up.
#include "units/typing/Abc51.h"

#include <algorithm>
#include <array>

#include "platform/platform.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/built_in_records.h"
#include "units/kit/erase.h"
#include "units/registry.h"
#include "units/typing/typing_frame.h"

namespace sora::units {

namespace abc51 {

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::pf;
using namespace typing;

constexpr int kExercises = 32;

// The lessons, one block of lines an exercise, each ended by "**"; a line with a comma is quoted.
constexpr std::array<std::string_view, kExercises> kLessons = {
    "FDSA,FDSA,FDSA,**",
    "JKL;,JKL;,JKL;,**",
    "FDSAJKL;,FDSAJKL;,FDSAJKL;,**",
    "FJDKSLA;,FJDKSLA;,FJDKSLA;,**",
    "FRFVF,FRFVF,FRFVF,**",
    "JUJMJ,JUJMJ,JUJMJ,**",
    "FRFVF,JUJMJ,FRFVF,JUJMJ,**",
    "FRFJUJFVFJMJ,FRFJUJFVFJMJ,FRFJUJFVFJMJ,**",
    "DEDCD,DEDCD,DEDCD,**",
    "\"KIK,K\",\"KIK,K\",\"KIK,K\",**",
    "DEDCD,\"KIK,K\",DEDCD,\"KIK,K\",**",
    "\"DEDKIKDCDK,K\",\"DEDKIKDCDK,K\",\"DEDKIKDCDK,K\",**",
    "SWSXS,SWSXS,SWSXS,**",
    "LOL.L,LOL.L,LOL.L,**",
    "SWSXS,LOL.L,SWSXS,LOL.L,**",
    "SWSLOLSXSL.L,SWSLOLSXSL.L,SWSLOLSXSL.L,**",
    "AQAZA,AQAZA,AQAZA,**",
    ";P;/;,;P;/;,;P;/;,**",
    "AQAZA,;P;/;,AQAZA,;P;/;,**",
    "AQA;P;AZA;/;,AQA;P;AZA;/;,AQA;P;AZA;/;,**",
    "FRFEFWFQF,FRFEFWFQF,FRFEFWFQF,**",
    "JUJIJOJPJ,JUJIJOJPJ,JUJIJOJPJ,**",
    "FRFEFWFQF,JUJIJOJPJ,FRFEFWFQF,JUJIJOJPJ,**",
    "FRFJUJFEFJIJ,FWFJOJFQFJPJ,FRFJUJFEFJIJ,FWFJOJFQFJPJ,**",
    "FVFCFXFZF,FVFCFXFZF,FVFCFXFZF,**",
    "\"JMJ,J.J/J\",\"JMJ,J.J/J\",\"JMJ,J.J/J\",**",
    "FVFCFXFZF,\"JMJ,J.J/J\",FVFCFXFZF,\"JMJ,J.J/J\",**",
    "\"FVFJMJFCFJ,J\",FXFJ.JFZFJ/J,\"FVFJMJFCFJ,J\",FXFJ.JFZFJ/J,**",
    "FGFTFGFBF,FGFTFGFBF,FGFTFGFBF,**",
    "JHJYJHJNJ,JHJYJHJNJ,JHJYJHJNJ,**",
    "FGFTFGFBF,JHJYJHJNJ,FGFTFGFBF,JHJYJHJNJ,**",
    "FGFTFGFBFRFVFG,JHJYJNJHJUJMJ,FGFTFGFBFRFVFG,JHJYJNJHJUJMJ,**",
};
constexpr std::string_view kEndMark = "**";
// A lesson holds at most this many lines.
constexpr int kMostLines = 20;

struct Caption {
  std::string_view title;
  std::string_view mask;
};
// By caption; the masks label the keys of the lesson (the middle fingers' mask has a 31st
// character, which is not drawn). The title of caption 2 has half-width blanks.
constexpr std::array<Caption, 8> kCaptions = {{
    {"ホームポジション", "・・・・・・・・・・ＡＳＤＦ・・ＪＫＬ；・・・・・・・・・・"},
    {" 人さし指(たて) ", "・・・Ｒ・・Ｕ・・・・・・Ｆ・・Ｊ・・・・・・Ｖ・・Ｍ・・・"},
    {"　中指(たて)　", "・・Ｅ・・・・Ｉ・・・・Ｄ・・・・Ｋ・・・・Ｃ・・・・，・・・"},
    {"　薬指(たて)　", "・Ｗ・・・・・・Ｏ・・Ｓ・・・・・・Ｌ・・Ｘ・・・・・・．・"},
    {"　小指(たて)　", "Ｑ・・・・・・・・ＰＡ・・・・・・・・；Ｚ・・・・・・・・／"},
    {"　上のだん　", "ＱＷＥＲ・・ＵＩＯＰ・・・Ｆ・・Ｊ・・・・・・・・・・・・・"},
    {"　下のだん　", "・・・・・・・・・・・・・Ｆ・・Ｊ・・・ＺＸＣＶ・・Ｍ，．／"},
    {"　人さし指　", "・・・ＲＴＹＵ・・・・・・ＦＧＨＪ・・・・・・ＶＢＮＭ・・・"},
}};

int exerciseIn(int exercise) { return std::clamp(exercise, 1, kExercises); }

const Caption& captionOf(int exercise) { return kCaptions[size_t((exerciseIn(exercise) - 1) / 4)]; }

// Guidance letters light the key to strike on the first two lines of a lesson.
constexpr int kGuidedLines = 2;

class Run : public TypingDrill {
  std::vector<std::string> lines_;

  const std::string& line() const { return lines_[size_t(number() - 1)]; }
  int lineKeys(int n) const { return n <= int(lines_.size()) ? int(lines_[size_t(n - 1)].size()) : 0; }

  void setUp() override {
    if (shared::vars().KEYCASE.empty()) setKeyCase(Case::Lower);
    shared::RND0(9);
    lines_ = lessonLines(exercise().number);
    setQuestionCount(int(lines_.size()));
    setSteps(lineKeys(1));
  }

  kit::Step step() override {
    const int k = steps() - stepsLeft() + 1;
    if (k == 1) {
      shared::vars().SYMBOL_COLOR = 5;
      lineSetUp();
    }
    keySetUp(k);
    KeyTry key;
    key.expected = line().substr(size_t(k - 1), 1);
    key.missesAllowed = kMissesAllowed;
    key.cell = {2 + 2 * k, 4, Echo::FullWidth};
    key.read = [](const KeyCell& cell) { return readKey(cell, keyCase()); };
    if (number() == 1 && k == 1)
      key.caseSwitched = [this] {
        // The run starts again from its lesson, in the other case; the line's misses go with it.
        shared::vars().MISS_COUNT = 0;
        header();
        lineSetUp();
        keySetUp(1);
      };
    key.beforeCompare = [] { pf().screen().color(7, platform::kKeep, platform::kKeep, 4); };
    key.markWrong = markWrongLetterKey;
    return kit::Step::ask(keyAnswer(key));
  }

  void afterQuestion(kit::Outcome) override {
    eraseCells(30, 0, 16);
    pf().screen().color(7, 0);
    setSteps(lineKeys(number()));
  }

  // The first key of a line: the title, the keyboard with the lesson's letters, and the line in both
  // cases above the row it is typed in.
  void lineSetUp() {
    const Caption& caption = captionOf(exercise().number);
    printAt(9, 0, 4, "==" + std::string(caption.title) + "==");
    keyboard.build(inCase(caption.mask, keyCase()));
    drawBackspaceBox();
    eraseBox(0, 66, 607, 164);
    eraseCells(4, 1, 30);
    printAt(4, 1, 1, rt::toFullWidth(inCase(line(), otherCase(keyCase()))));
    eraseCells(4, 2, 30);
    printAt(4, 2, 5, rt::toFullWidth(inCase(line(), keyCase())));
  }

  // Every key: the keyboard afresh, the arrow over the key's place with its name and finger, the
  // reminder, the hands and, on the first lines, the key lit.
  void keySetUp(int k) {
    eraseBox(0, 198, 623, 560);
    drawBackspaceLabel(7, 5);
    const Key key = *gridKey(line().substr(size_t(k - 1), 1));
    keyboard.show();
    eraseCells(30, 0, 40);
    eraseCells(0, 3, 40);
    printAt(2 + 2 * k, 3, 7, "↓ ");
    printAt(5 + 2 * k, 3, 1, key.label());
    // From the ninth key on, the finger's name stands left of the arrow.
    if (k > 8) pf().screen().locate(2 * k - rt::width(key.finger()), 3);
    pf().screen().color(key.fingerColor());
    pf().screen().print(key.finger());
    drawHomeReminder(k, number() == 1 && k == 1);
    drawHands(key);
    if (number() <= kGuidedLines) drawGuidance(key, keyCase());
  }
};

}  // namespace

std::vector<std::string> lessonLines(int exercise) {
  std::vector<std::string> lines;
  kit::RecordReader read(kLessons, exerciseIn(exercise));
  for (std::string line = read.text(); line != kEndMark && int(lines.size()) < kMostLines; line = read.text())
    lines.push_back(line);
  return lines;
}

std::string_view lessonTitle(int exercise) { return captionOf(exercise).title; }

std::string_view lessonMask(int exercise) { return captionOf(exercise).mask; }

}  // namespace abc51

const UnitInfo ABC51_INFO = {
    .code = "ABC51",
    .slot = 91,
    .title = "    ＡＢＣ練習(1)",
    .captions = {"[1] ホームポジション --", "[2] 人さし指「FRFVF」--", "[3] 中指「DEDCD」------",
                 "[4] 薬指「SWSXS」------", "[5] 小指「AQAZA」------", "[6] 上段「REWQTUIOPY」-",
                 "[7] 下段「VCXZBM,./N」-", "[8] 人さし指「FGFTFBF」"},
    .mode = "",
    .helpTopic = "ＡＢＣ練習(1)"};

void ABC51T() { describe(ABC51_INFO); }

void ABC51M() { abc51::Run().run(); }

}  // namespace sora::units
