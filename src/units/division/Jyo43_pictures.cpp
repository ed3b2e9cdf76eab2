/*
 * Paints a division as pieces on the screen: the dividend at the lower left and its shares in
 * frames at the right. No positions are stored; a move works out from a piece's index both where
 * it was drawn and where it goes, outlines the old place in black and draws the piece anew. A move
 * therefore has to follow the picture or earlier move that put its pieces there, with matching
 * arguments. Integer division picks the column or share, and the remainder of that division picks
 * the place within it.
 */
#include "units/division/Jyo43_pictures.h"

#include "platform/platform.h"
#include "shared/drill.h"
#include "units/kit/pixels.h"

namespace sora::units::jyo43 {

namespace {

using kit::px;
using platform::kNoFill;
using platform::kSameAsEdge;
using platform::pf;

constexpr int kPiece = 13, kEmptiedEdge = 12, kFrame = 11, kColumnFrame = 14;
constexpr int kBase = 420;
// Where the two-digit ones move stands the remainder: right of the last share frame (x 594).
constexpr int kRemainderColumn = 600;

auto& screen() { return pf().screen(); }

// Here y is the block's top edge, while in standingBlock it is the bottom edge, so a block stood
// at 200 has to be emptied from 188.
void hangingBlock(float x, float y) { screen().box(px(x), px(y), px(x) + 18, px(y) + 12, kPiece, kSameAsEdge); }
void standingBlock(float x, float y) { screen().box(px(x), px(y) - 12, px(x) + 18, px(y), kPiece, kSameAsEdge); }
void stroke(float x, float y) { screen().line(px(x), px(y), px(x) + 18, px(y), kPiece); }
void emptied(float x1, float y1, float x2, float y2) {
  screen().box(px(x1), px(y1), px(x2), px(y2), kEmptiedEdge, 0);
}

// Where unit k of the block picture hangs.
float blockX(int x0, int k) { return float(x0 + 24 * (k / 10)); }
// Units fill a column upward: unit 23 is in column 2, 48 pixels right of x0, with its top at 420 -
// 48 = 372.
float blockY(int k) { return float(kBase - 16 * (k % 10)); }
void emptyBlock(int x0, int k) { emptied(blockX(x0, k), blockY(k), blockX(x0, k) + 18, blockY(k) + 12); }

void click() { shared::PI0(); }

}  // namespace

// d must be above 0.
float shareWidth(int d) { return 240.0f / float(d); }

// The cleared area has room for ten columns of ten, so n goes up to 100.
void blockPicture(int x0, int n) {
  screen().box(x0, 272, x0 + 240, 432, 0, kSameAsEdge);
  for (int k = 0; k < n; ++k) hangingBlock(blockX(x0, k), blockY(k));
}

void strokePicture(int x0, int n) {
  screen().box(x0, 272, x0 + 240, 432, 0, kSameAsEdge);
  for (int k = 0; k < n; ++k) stroke(float(x0 + 24 * (k / 100)), float(kBase - 2 * (k % 100)));
}

// Both edges come from the unrounded width, so neighbouring frames share an edge and the last ends
// at 594 even where 240 / d is not whole.
void shareFrames(int d, int top, int bottom) {
  const float gw = shareWidth(d);
  for (int i = 0; i < d; ++i) screen().box(px(354 + gw * float(i)), top, px(354 + gw * float(i + 1)), bottom, kFrame, kNoFill);
}
void tallShareFrames(int d) { shareFrames(d, 34, 250); }
void middleShareFrames(int d) { shareFrames(d, 250, 354); }
void lowShareFrames(int d) { shareFrames(d, 354, 386); }
void sharesAtBase(int d, int base) { shareFrames(d, base - 166, base + 10); }

void pairFrames() {
  for (int i = 0; i < 2; ++i) screen().box(354 + 120 * i, 34, 474 + 120 * i, 210, kFrame, kNoFill);
}

void columnFrames(int d) {
  for (int i = 0; i < d; ++i) screen().box(359 + 24 * i, 41, 379 + 24 * i, 201, kColumnFrame, kNoFill);
}

void hundredsMove(int x0, int last, int q1, int d) {
  // A count of 0 would divide by zero below.
  if (q1 <= 0) return;
  const float gw = shareWidth(d);
  for (int i = 0; i <= last; ++i) {
    emptied(float(x0 + 24 * i), 220, float(x0 + 24 * i + 18), float(kBase));
    const float x = 360 + float(i / q1) * gw + float((i % q1) * 24);
    for (int j = 0; j < 100; ++j) stroke(x, float(244 - 2 * j));
    click();
  }
}

void tensMoveThree(int x0, int p1, int p2, int q2, int d) {
  if (q2 <= 0) return;
  const float gw = shareWidth(d);
  // Up to four tens a share stand in a row; more are fanned out across the frame.
  const float a = q2 < 5 ? 0 : (gw - 22) / float(q2), b = q2 < 5 ? 24 : 80.0f / float(q2);
  // i counts tens from the start of the dividend: with p1 = 2, ten 23 lies in hundred-column 2,
  // and its strokes fill y 340 to 360.
  for (int i = 10 * p1; i < 10 * p1 + p2; ++i) {
    const float x = float(x0 + 24 * (i / 10)), y = float(400 - 20 * (i % 10));
    emptied(x, y, x + 18, y + 20);
    const int k = i - 10 * p1;
    for (int j = 0; j < 10; ++j)
      stroke(360 + float(k / q2) * gw + float(k % q2) * a, float(272 - 2 * j) + float(k % q2) * b);
    click();
  }
}

void onesMoveThree(int x0, int p1, int p2, int D, int r, int q3, int d) {
  if (q3 <= 0) return;
  const float gw = shareWidth(d);
  const int first = 100 * p1 + 10 * p2;
  // Stopping at D - r leaves the remainder's strokes untouched in the picture.
  for (int i = first; i < D - r; ++i) {
    const float x = float(x0 + 24 * (i / 100)), y = float(kBase - 2 * (i % 100));
    emptied(x, y, x + 18, y + 2);
    const int k = i - first;
    stroke(360 + float(k / q3) * gw, float(360 + 3 * (k % q3)));
    if (i % q3 == 0) click();
  }
}

void tensMoveTwo(int p1, int q1, int d) {
  if (q1 <= 0) return;
  const float gw = shareWidth(d);
  for (int i = 0; i < 10 * p1; ++i) {
    emptyBlock(40, i);
    // With q1 = 2 and d = 3, unit 35 is in ten 3, so it goes to share 1, column 1: x = 360 + 80 +
    // 24 = 464, y = 200 - 80 = 120.
    standingBlock(360 + float(i / (10 * q1)) * gw + float(((i / 10) % q1) * 24), float(200 - 16 * (i % 10)));
    if (i % 10 == 0) click();
  }
}

void onesMoveTwo(int p1, int D, int q2, int d) {
  if (q2 <= 0) return;
  const float gw = shareWidth(d);
  // For 75 ÷ 4 with p1 = 4 and q2 = 8, 32 of the 35 units are dealt and the last 3 form the
  // remainder.
  const int dealt = q2 * d;
  for (int i = 10 * p1; i < D; ++i) {
    emptyBlock(40, i);
    const int k = i - 10 * p1;
    if (k < dealt) {
      standingBlock(360 + float(k / q2) * gw, float(400 - 16 * (k % q2)));
    } else {
      // The remainder, fewer than d, stands in one column right of the last share, on the screen
      // and apart from the shares, to be counted.
      standingBlock(float(kRemainderColumn), float(400 - 16 * (k - dealt)));
    }
    if (i % q2 == 0) click();
  }
}

void deal(int D, int Q, int d) {
  for (int i = 0; i < Q * d; ++i) {
    // Taking from the end leaves the remainder as the first D - Q * d blocks of the picture.
    emptyBlock(40, D - 1 - i);
    standingBlock(float(360 + 24 * (i % d)), float(200 - 16 * (i / d)));
    if (i % d == 0) click();
  }
}

void splitMove(int from, int to, int side) {
  // i follows the picture while k restarts at 0, so either side fills its frame from the first
  // column.
  for (int i = from, k = 0; i <= to; ++i, ++k) {
    emptyBlock(40, i);
    standingBlock(float(360 + 30 * (k / 10) + 120 * side), float(200 - 16 * (k % 10)));
    if (k % 10 == 9) click();
  }
}

void tensShareMove(int d) {
  const float gw = shareWidth(d);
  for (int i = 0; i < 10 * d; ++i) {
    // These are the places where splitMove stood side 0, which must have run before.
    const float x = float(360 + 30 * (i / 10)), y = float(188 - 16 * (i % 10));
    emptied(x, y, x + 18, y + 12);
    standingBlock(360 + float(i / 10) * gw, float(400 - 16 * (i % 10)));
    if (i % 10 == 0) click();
  }
}

void restShareMove(int R, int m, int d) {
  if (m <= 0) return;
  const float gw = shareWidth(d);
  for (int i = 0; i < R; ++i) {
    // The start at 480 is splitMove's side 1; the shares begin at 390, clear of the ten that
    // tensShareMove stands at 360.
    const float x = float(480 + 30 * (i / 10)), y = float(188 - 16 * (i % 10));
    emptied(x, y, x + 18, y + 12);
    standingBlock(390 + float(i / m) * gw, float(400 - 16 * (i % m)));
    if (i % 10 == 0) click();
  }
}

void tensMovePlace(int D, int a, int d) {
  if (a <= 0) return;
  const float gw = shareWidth(d);
  // The tens leave from the top of the last, partly filled column: for D = 257, u = 57 and the
  // first outline starts at y 306.
  const int xL = 40 + 24 * (D / 100), u = D % 100;
  for (int i = 0; i < a * d; ++i) {
    emptied(float(xL + 1), float(420 - 2 * u + 20 * i), float(xL + 19), float(440 - 2 * u + 20 * i));
    const float x = 360 + float(i / a) * gw + float((i % a) * 24);
    for (int j = 0; j < 10; ++j) stroke(x, float(288 - 2 * j));
    click();
  }
}

void onesMovePlace(int D, int c, int d) {
  if (c <= 0) return;
  const float gw = shareWidth(d);
  // The ones are the lowest e strokes of that column, so for D = 257 they start at y 406, just
  // where five emptied tens end.
  const int xL = 40 + 24 * (D / 100), e = D % 10;
  for (int i = 0; i < c * d; ++i) {
    const float y = float(420 - 2 * e + 2 * i);
    emptied(float(xL + 1), y, float(xL + 19), y + float(2 * c));
    stroke(360 + float(i / c) * gw + float((i % c) * 24), 368);
    click();
  }
}

}  // namespace sora::units::jyo43
