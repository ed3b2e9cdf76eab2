#pragma once
// KEN5, the prefectures and their capitals on three map pictures: what each exercise asks, the map
// records (Ken5_data.cpp) and the right numbers, as plain functions of the three random orders.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sora::units::ken5 {

// --- The map records: 16 blocks, two per area (Ken5_data.cpp). An area's first block places the
// labels and the stars, its second the double circles of the capital questions; both hold the same
// names, labels and capitals. A record: name, label ("１".."９"), label column, label row, capital,
// glyph x, glyph y.
inline constexpr int kAreas = 8;
extern const std::array<std::string_view, 2 * kAreas> kMapRecords;

struct MapRecord {
  std::string name;
  std::string label;
  int labelCol = 0;
  int labelRow = 0;
  std::string capital;
  int glyphX = 0;  // top-left pixel of the ★ or ◎ drawn on the area
  int glyphY = 0;
};

// The first `count` records of block `block` (1..16).
std::vector<MapRecord> readBlock(int block, int count);
// The block an area's questions read: its first, or its second for the double circles.
int blockOf(int area, bool doubleCircles);

// --- The exercises.

enum class Kind {
  Label,    // a number stands on every area; the prompt names one
  Star,     // a star marks an area; its row in the name list
  Capital,  // a double circle marks an area; its capital's row in the capital list
  TwoPart,  // a star question, then the same area's capital
};

enum class View { Whole, East, WestRight, Kinki, WestLeft };

// A part of one picture drawn with its top-left at a window pixel.
struct ViewCut {
  std::string_view picture;  // the name it is loaded by
  int left, top, width, height;
  int x, y;
};
const ViewCut& cutOf(View view);

struct Cell {
  int col = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
};

struct ExerciseRow {
  Kind kind;
  int area;     // 1 regions .. 8 Kyushu and Okinawa
  View view;    // of part 1
  int column;   // the prompt column of a label question, the list column of the others
  Cell input;   // row 0 stands for the question number's row (label questions)
  Cell capitalInput;  // part 2 of a two-part question
};
const ExerciseRow& exerciseRow(int exercise);  // 1..32

// Questions of exercise n: the digit at character 2n of the count literal.
int questionCount(int exercise);
// Parts of each question: 2 for the two-part questions.
int partsOf(int exercise);

// The prompt words of the list kinds.
std::string starPrompt(int exercise);         // "は何地方" / "の県名は"
std::string capitalHeading(int exercise);     // "都市名は" / "県庁所在地は"
std::string capitalPartPrompt(int exercise);  // "都市は" / "県庁所在地は"

// --- The right numbers, from the orders RND0(count) drew (elements 1..count).

using Order = std::array<int16_t, 101>;
struct Orders {
  const Order& a;
  const Order& b;
  const Order& c;
};

// The record j (1..count) with order(j) = value; 0 when none has it.
int recordWhere(const Order& order, int count, int value);
// The record question q asks about: named by a label prompt, marked by the star or double circle.
int askedRecord(const Orders& orders, int count, int q);
// The label number printed on record i's area.
int labelOn(const Orders& orders, int count, int record);
// Where a record stands in the lists: its name's row, its capital's row (1..count).
int nameRow(const Orders& orders, int record);
int capitalRow(const Orders& orders, int record);

// The right number of part `part` (1, 2) of question q.
int rightNumber(Kind kind, int part, const Orders& orders, int count, int q);

}  // namespace sora::units::ken5
