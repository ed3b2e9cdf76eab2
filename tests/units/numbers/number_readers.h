#pragma once
// How a pupil reads the numbers units to 100, 1000 and 10000 off the screen: the pictures of tens and
// ones and the place-value pictures counted piece by piece, the zoom marker found on its line, a
// number written in kanji read back, the member of a sequence; and a fixture in which he answers
// every field of every exercise.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "units/numbers/icons.h"

namespace sora::test {

// --- SU100: the items of the groups of the picture of tens and ones (colour 13, five to a column).
inline int tensAndOnesCount(const platform::Canvas& s) {
  int n = 0;
  for (int i = 0; i <= 9; ++i) {
    const int x = 40 + 56 * i + (i >= 5 ? 12 : 0);
    for (int item = 0; item < 10; ++item)
      if (s.point(x + 12 + 18 * (item / 5), 329 - 32 * (item % 5)) == 13) ++n;
  }
  return n;
}

// --- The place-value pictures: piece m of a place is there when its left edge shows beside its face
// (the pieces of a pile overlap, each over the one before), the ones by their face alone.
struct PileProbe {
  int x0, y0, dxi, dyi, dxj, dyj;  // piece (i, j) at (x0 + dxi i + dxj j, y0 + dyi i + dyj j)
  int pile;
  int edgeX, faceX, probeY;        // from the corner: the edge pixel (colour 0) and the face pixel
  int face;                        // the face's colour
  bool edged = true;               // false: the face alone tells the piece
};

inline int countPile(const platform::Canvas& s, const PileProbe& p) {
  int n = 0;
  for (int m = 1; m <= 9; ++m) {
    const int i = (m - 1) % p.pile, j = (m - 1) / p.pile;
    const int x = p.x0 + p.dxi * i + p.dxj * j, y = p.y0 + p.dyi * i + p.dyj * j;
    const bool edge = !p.edged || s.point(x + p.edgeX, y + p.probeY) == 0;
    if (!edge || s.point(x + p.faceX, y + p.probeY) != p.face) break;
    n = m;
  }
  return n;
}

// SU1000, block style: hundred squares and ten strips in piles of five, ones in a column.
inline int blockPicture1000(const platform::Canvas& s) {
  const int h = countPile(s, {20, 220, 14, -10, 88, -14, 5, -1, 2, 155, 3});
  const int t = countPile(s, {400, 220, 14, -10, 92, -14, 5, -1, 2, 155, 3});
  const int o = countPile(s, {600, 378, 0, -26, 0, -140, 5, 0, 10, 10, 3, false});
  return 100 * h + 10 * t + o;
}

// SU1000, card style: hundred and ten cards in piles, one cards in a column.
inline int cardPicture1000(const platform::Canvas& s) {
  const int h = countPile(s, {40, 270, 14, -10, 128, -54, 5, -1, 2, 110, 4});
  const int t = countPile(s, {380, 300, 14, -10, 92, -86, 5, -1, 2, 50, 5});
  const int o = countPile(s, {606, 374, 0, -26, 0, -140, 5, 0, 2, 2, 15, false});
  return 100 * h + 10 * t + o;
}

// SU10000, block style: thousand cubes three to a column (read on their top flat), hundred flats and
// ten rods in piles (read at a corner no other piece covers), one cells in a column.
inline int blockPicture10000(const platform::Canvas& s) {
  const int th = countPile(s, {20, 104, 0, 110, 88, -10, 3, 0, 150, 35, 3, false});
  const int h = countPile(s, {300, 324, 5, -18, 38, -94, 5, 0, 138, 88, 3, false});
  const int t = countPile(s, {512, 324, 10, -7, 0, -134, 5, 0, 7, 97, 3, false});
  const int o = countPile(s, {600, 380, 0, -20, 0, -120, 5, 0, 7, 5, 3, false});
  return 1000 * th + 100 * h + 10 * t + o;
}

// --- The zoomed lines: the marker's base, a solid run of its colour on row y (the dotted guides
// cross the row as single pixels); its apex is `half` right of the run's start.
inline std::optional<int> markerApex(const platform::Canvas& s, int y, int color, int half) {
  for (int x = 0; x < 640; ++x) {
    int run = 0;
    while (x + run < 640 && s.point(x + run, y) == color) ++run;
    if (run >= 2 * half - 2) return x + half;
    x += run;
  }
  return std::nullopt;
}

// --- Kanji numerals read back, for numbers below 10000.
inline int readKanji(const std::string& text) {
  static const std::vector<std::pair<std::string, int>> kDigits = {
      {"一", 1}, {"二", 2}, {"三", 3}, {"四", 4}, {"五", 5},
      {"六", 6}, {"七", 7}, {"八", 8}, {"九", 9}};
  static const std::vector<std::pair<std::string, int>> kPlaces = {
      {"千", 1000}, {"百", 100}, {"十", 10}};
  int total = 0, digit = 0;
  for (size_t at = 0; at < text.size();) {
    bool matched = false;
    for (const auto& [word, d] : kDigits)
      if (text.compare(at, word.size(), word) == 0) {
        digit = d;
        at += word.size();
        matched = true;
      }
    for (const auto& [word, unit] : kPlaces)
      if (!matched && text.compare(at, word.size(), word) == 0) {
        total += (digit == 0 ? 1 : digit) * unit;
        digit = 0;
        at += word.size();
        matched = true;
      }
    if (!matched) break;
  }
  return total + digit;
}

// A row of six sequence members with one "?": the member asked, from two neighbours that are shown.
// `cells(i)` reads member i (nullopt for the one asked).
inline int missingMember(const std::vector<std::optional<int>>& members) {
  size_t asked = 0;
  for (size_t i = 0; i < members.size(); ++i)
    if (!members[i]) asked = i;
  for (size_t i = 0; i + 1 < members.size(); ++i)
    if (members[i] && members[i + 1]) {
      const int step = *members[i + 1] - *members[i];
      return *members[0] + int(asked) * step;
    }
  return 0;
}

// What the pupil reads as the answer of the field on the screen.
using ReadAnswer = std::function<int(const platform::Canvas&, Field)>;

class NumbersUnit : public UnitTest {
protected:
  // A pupil who looks at the screen whenever the program waits for a key with nothing typed: `keys`
  // gets the field's cursor "_" if one is shown and says what he presses ("" for nothing).
  void keysBy(std::function<std::string(std::optional<Field>)> keys) { pupil(std::move(keys), "_"); }
  // A pupil at every answer field, "_" or the full-width "＿": `typed` gives his keys, Enter after
  // them unless they are Esc.
  void answerBy(std::function<std::string(Field)> typed) {
    seatReadingPupil([typed](const platform::Canvas&, Field f) { return std::optional<Typed>(typed(f)); });
  }
  // Exercise n of a unit run by a pupil who types what `read` reads, `off` beside it; the fields
  // he answered.
  int answerAll(const std::string& code, int exercise, const ReadAnswer& read, int off = 0,
                int pupil = 12) {
    prepareRun(code, exercise, pupil);
    int fields = 0;
    answerBy([&](Field f) {
      ++fields;
      return std::to_string(read(screen(), f) + off);
    });
    run();
    standUp();
    return fields;
  }
  // Every exercise 1..32 passed by a pupil who reads each question off the screen without a wrong
  // try (`readerFor(n)` his reading of exercise n), answering `fieldsOf(n)` fields.
  void passEveryExercise(const std::string& code, const std::function<ReadAnswer(int)>& readerFor,
                         const std::function<int(int)>& fieldsOf) {
    for (int exercise = 1; exercise <= 32; ++exercise) {
      SCOPED_TRACE(code + " exercise " + std::to_string(exercise));
      seed(exercise * 13);
      const int buzzers = soundsOf(kBuzzerMs);
      EXPECT_EQ(answerAll(code, exercise, readerFor(exercise)), fieldsOf(exercise));
      EXPECT_EQ(v.RESULT, "合");
      EXPECT_EQ(v.NEXT_ACTION, "");
      EXPECT_EQ(soundsOf(kBuzzerMs), buzzers);
    }
  }
  // The reading of a question as the support's pupil takes it: the number, as typed.
  static Reader typedNumber(const ReadAnswer& read) {
    return [read](const platform::Canvas& s, Field f) { return std::optional<Typed>(std::to_string(read(s, f))); };
  }
};

}  // namespace sora::test
