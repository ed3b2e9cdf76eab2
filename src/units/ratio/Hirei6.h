#pragma once
// HIREI6 "比例と反比例", direct and inverse proportion: tables of a wire's weight and of rectangle
// areas, widths taken twice or a third, the formula y = a × x and its graph, rectangles of one area
// and the formula y = S ÷ x. The numbers of the questions and their answers, apart from the screen.
#include <string_view>

namespace sora::units::hirei6 {

inline constexpr std::string_view kQuestionCounts =
    " 5 5 6 6 4 4 4 4 3 3 3 3 8 8 8 8 3 4 5 7 4 4 4 4 4 4 4 4 3 4 5 6";

// Caption 1, levels 1 and 2: the weight of 1 m of the wire in g (10..90), from ORDER_A(1); question q
// asks the weight of q + 1 m.
int wireWeight(int orderA1);
// Caption 1, levels 3 and 4: the rectangles' height in m (3..8), from ORDER_A(1); question q asks the
// area of the rectangle q m wide.
int rectangleHeight(int orderA1);

// Captions 2 and 3: the rectangle whose width is taken several times (2) or cut into parts (3),
// from ORDER_A(2) and ORDER_B(2). Caption 3 starts from the full width 12 × w.
struct Rectangle {
  int h = 0;  // 4..9 m
  int w = 0;  // 2..4 m
};
Rectangle rectangleOf(int orderA2, int orderB2);

// The two answers of a question of captions 2 and 3: the width, then the area.
struct WidthAndArea {
  int width = 0;
  int area = 0;
  bool operator==(const WidthAndArea&) const = default;
};
// Caption 2, question q: the width taken q + 1 times.
WidthAndArea timesWider(const Rectangle& r, int q);
// Caption 3, question q: the full width 12 × w cut into q + 1 parts.
WidthAndArea partOfWidth(const Rectangle& r, int q);

// Captions 4 and 5: the rate a (2..9) from a random number in [0, 1).
int rateOf(double random);
// Caption 4 asks question q while its point stays inside the graph's frame (a × q × 8 up to 260).
bool seriesGoesOn(int a, int q);
// Caption 5: the points the graph shows beyond x = 1, as many as fit the frame (at most 14).
int pointsBeyondFirst(int a);

// Captions 6 to 8: rectangles of one area S whose width goes up in steps of w0; in captions 6 and 7
// question q has the width w0 × q and the height S ÷ (w0 × q).
struct Area {
  int w0 = 0;  // 4..9 m
  int k = 0;   // 2..8
  int s = 0;   // 12 × k × w0 in captions 6 and 7, 2 × k × w0 in caption 8
  int heightAt(int q) const { return s / (w0 * q); }
};
// From ORDER_A and ORDER_B at 2 (captions 6 and 7, for the run) or at q + 1 (caption 8).
Area areaOf(int caption, int orderA, int orderB);

}  // namespace sora::units::hirei6
