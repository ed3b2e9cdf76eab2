#pragma once
// The large-number drills, SU3 (numbers grouped by 万, up to twelve places) and SU4 (up to sixteen
// places grouped by 兆, 億 and 万): one run, one checking, one wrong-answer routine and one set of
// eight caption screens, with each unit's positions, texts and rules as a constant table
// (kSu3Design, kSu4Design). Numbers of more than nine places stay digit text from the question to
// the check: they are never put into a float, whose places would run out.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sora::units::numbers {

struct Cell {
  int col = 0;
  int row = 0;
};
struct Area {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The row of boxes, one for each group of four places, 128 pixels (four full-width digits) wide,
// placed by a caption at a left offset x0 and a label line y0; at levels 1 and 2 it names its groups.
struct FrameLabel {
  int dx = 0;
  const char* word = "";
  int color = 0;
};
struct GroupFrameLook {
  int boxes = 4;
  int above = 8;  // the boxes' top above the label line
  int height = 48;
  int edge = 3;
  std::array<FrameLabel, 3> labels{};
  int labelCount = 0;
};
struct FramePlace {
  int x0 = 0;
  int y0 = 0;
  int boxes = 0;  // 0: as many as the look has
};

// The rules of a screen: rows of 38 "=" in colour 7 from a column, or, with no rows, a dotted line of
// colour 1 across y 150.
struct Rules {
  int col = 0;
  int row1 = 0;
  int row2 = 0;
};

// A chart of blocks, one column per place, a block for each unit of the digit. Place i counts from
// the ones (1); its column stands at x = rightX - dx * i; block k of it from (x, base - h(k - 1)) to
// (x + w, base - hk); the outline's colour by the group of four places; a 0 a flat line zeroW long
// (none for zeroW 0).
struct DigitChart {
  int rightX = 0, dx = 0, base = 0, h = 0, w = 0, zeroW = 0;
  std::array<int, 4> groupColors{};
};

// The number line of captions 5 to 7: ticks only, one unit every 12 pixels.
struct NumberLineLook {
  int x0 = 0;
  int y = 0;
  int smallColor = 0;
};

// Caption 1: the digit in a named place.
struct PlaceLook {
  Area clear;
  bool clearRestAtFirst = false;  // the screen below `clear` at question 1 only
  FramePlace frame;
  bool newOrders = false;  // RND0(9) at every question
  Rules rules;
  Cell number;
  const char* numberTail = "";
  Cell question;
  bool cubeLadder = false;  // at question 1; else the chart of the number and the answer bar
  DigitChart chart;
  Cell field;
};

// Caption 2: how many of each group unit, one group a step.
struct GroupLine {
  Cell at;
  const char* text = "";
  Cell tail;                 // after 8 cells erased where the text ends
  const char* tailText = nullptr;
};
struct GroupsLook {
  Area clear;
  FramePlace frame;
  bool newOrders = false;
  Area blank;  // x2 0: none
  std::array<GroupLine, 3> lines{};
  int steps = 3;
};

// Caption 3: a number written in kanji, asked in digits.
struct KanjiLook {
  Area clear;
  Rules rules;
  FramePlace frame;
  bool randomDigits = false;  // m digits of a random number; else the sixteen places cut
  Cell kanji;
  int kanjiColor = 0;
  int kanjiErase = 0;  // cells erased before the numeral
  const char* kanjiTail = "";
  Cell prompt;
  const char* promptText = "";
  Cell fix;  // col < 0: right after the prompt
  const char* fixText = "";
  int pictureQuestions = 0;
  DigitChart chart;
  Cell field;
  int fieldLength = 0;
};

// Caption 4: an amount of 億 or 万 multiplied or divided by 10^k.
struct PowerLook {
  Area clear;
  Rules rules;
  FramePlace frame;
  bool cycleC = false;    // C becomes C MOD 4 + 1 once the frame stands
  int powers = 4;         // k = C MOD powers + 1
  bool divideByB = false; // divide when B is below 5, else when C is
  const char* timesText = "";
  bool fixFirst = false;  // the help line before the question, else after it
  Cell fix;
  Cell question;
  int questionColor = 0;
  int questionErase = 0;  // cells erased at the question's cell first
  const char* groupText = "";
  int groupZeros = 0;
  Cell field;
  int fieldLength = 0;
};

// Caption 8, levels 1-2 (multiply) or 3-4 (divide an amount of hundreds of 億).
struct TenfoldLook {
  Area clear;
  Rules rules;
  int powers = 4;  // k = A MOD powers + 1
  bool divide = false;
  int zeros = 0;   // multiplying: the zeros after v * 10^k
  Cell question;
  const char* mask = "";
  FramePlace frame;
  bool frameWords = false;
  int shownZeros = 0;     // the number shown: v and these zeros,
  int shownWidth = 0;     // in a text field of this many bytes
  int shownEnd = 0;       // ending at this column
  Cell fix;               // col 0: no help line
  const char* fixText = "";
  Cell field;
  int fieldLength = 0;
};

// Caption 5: the amount a bar reaches on the number line.
struct MeterLook {
  int barX = 0, barY = 0;
  const char* gap = "";
  Cell scale;
  int scaleColor = 0;
  const char* scaleText = "";
  int markerTip = 0;
  Cell hint;
};

// Caption 6: the amount left out of a staircase.
struct StairLook {
  bool filled = false;  // filled bars, else outlines
  int barX = 0, barY = 0, rowStep = 0, barHeight = 0, perUnit = 0;
  int fieldBase = 0;    // the field at column 2h + fieldBase (- k where fieldMinusK)
  bool fieldMinusK = false;
  int fieldLength = 0;
  int typedMax = 0;     // the typed bar at most this many units (0: no bound)
};

// Caption 7: the sign between two amounts.
struct CompareLook {
  int clearRight = 639;
  bool scaled = false;  // the amounts in units of 10^k, k = C MOD 4 + 1
  int markerTip = 0;
  Cell zero;
};

struct LargeDesign {
  std::string_view questionCounts;
  bool clearsAtStart = false;
  bool headerEveryStep = false;
  bool comparesValues = false;  // captions 1, 2, 5 and 6 judge the value, not the text
  bool endsInPlainColors = false;
  int pauseAfterRight = 0;      // hundredths of a second, no key ends it
  const char* caption7Miss = "";
  int places = 16;              // of the numbers of captions 1 and 2
  std::array<const char*, 2> groupWords{};  // of positions 1-4 and 5-8
  std::array<const char*, 4> unitWords{};   // of captions 5 to 7, by level
  GroupFrameLook frame;
  NumberLineLook line;
  PlaceLook place;
  GroupsLook groups;
  KanjiLook kanji;
  PowerLook power;
  std::array<TenfoldLook, 2> tenfold{};     // levels 1-2, 3-4
  MeterLook meter;
  StairLook stair;
  CompareLook compare;
};

extern const LargeDesign kSu3Design;
extern const LargeDesign kSu4Design;

// The run of EXERCISE_NO in a unit of this design.
void runLargeNumbers(const LargeDesign& d);

// --- The questions, apart from the screen.

// The number of a question of captions 1 and 2: SU4 the nine digits followed by seven zeros, SU3
// their first eight.
std::string largeNumber(const LargeDesign& d, std::string_view distinctDigits);

// The place pick: C becomes C MOD 8 + 1, the position counted from the left of the number.
int pickPlace(int orderC);
// "千", "百", "十" or "一", and the group word, of a position 1..8.
std::string placeWord(int position);
std::string groupWord(const LargeDesign& d, int position);

// An answer text as the unit writes it: SU4, which judges these by value, the number text and a
// tail; SU3 the digits alone.
std::string answerText(const LargeDesign& d, long long value, std::string_view tail = "");

// Caption 2, step s (1..): the answer of the group of places 4s - 3 .. 4s.
std::string groupAnswer(const LargeDesign& d, std::string_view number, int step);

// SU3 caption 3: the digits of a random draw r for m (C MOD 4 + 6) places: the first m characters
// of the number text of INT(r * 10^9 + 1) without its blank, or nothing when that text is shorter.
std::optional<std::string> randomDigits(float r, int m);
// SU4 caption 3: the sixteen places cut to their first 17 - C.
std::string kanjiDigits(std::string_view distinctDigits, int orderC);

// Caption 4: A amounts of 億 (万) multiplied or divided by 10^k.
struct PowerQuestion {
  int a = 0;
  int k = 0;
  bool divide = false;
  std::string answer;
};
// C is the order's value as the caption uses it (SU3: already made C MOD 4 + 1).
PowerQuestion powerQuestion(const LargeDesign& d, int A, int B, int C);

// Caption 8: v = A * B with 10^k.
struct TenfoldQuestion {
  int v = 0;
  int k = 0;
  std::string answer;
};
TenfoldQuestion tenfoldQuestion(const LargeDesign& d, int level, int A, int B);

// Caption 5: v units of 10^k (of the unit word).
struct MeterQuestion {
  int v = 0;
  int k = 0;
  long long amount() const;
};
MeterQuestion meterQuestion(int A, int B, int C);

// Caption 6: the amounts (v + i) * 10^k, row h hidden.
struct StairQuestion {
  int v = 0;
  int h = 0;
  int k = 0;
  long long amount(int i) const;
};
StairQuestion stairQuestion(int level, int A, int B, int C);

// Caption 7: v and w of the scale 10^k (k 0 in SU4); the answer "1", "2" or "3".
struct CompareQuestion {
  int v = 0;
  int w = 0;
  int k = 0;
  std::string answer;
};
CompareQuestion compareQuestion(const LargeDesign& d, int A, int B, int C);

}  // namespace sora::units::numbers
