#pragma once
// JYO43's pictures of a division: the dividend at the lower left as blocks in columns of ten or as
// strokes in columns of a hundred, one frame per share at the right, and the moves that empty the
// pieces a step shares out from the dividend (an outline stays where each was) and draw them again in
// the frames, with a click per group. A move given a count per share of 0 draws nothing.
namespace sora::units::jyo43 {

// The width of one share frame when the 240 pixels at the right are shared among d.
float shareWidth(int d);

// The dividend of n units, its left edge at x0, its base line at y 420.
void blockPicture(int x0, int n);
void strokePicture(int x0, int n);

// One frame per share, d of them from x 354, between two heights.
void shareFrames(int d, int top, int bottom);
void tallShareFrames(int d);    // 34 to 250
void middleShareFrames(int d);  // 250 to 354
void lowShareFrames(int d);     // 354 to 386
void sharesAtBase(int d, int base);
// The two frames of a split dividend, left (the tens) and right (the rest).
void pairFrames();
// One narrow frame per share for the columns of a deal.
void columnFrames(int d);

// --- The moves of the written form (three-digit and two-digit dividends).

// Hundred-columns 0..last of the stroke picture at x0, q1 columns a share.
void hundredsMove(int x0, int last, int q1, int d);
// The p2 tens after the p1 hundreds, q2 tens a share.
void tensMoveThree(int x0, int p1, int p2, int q2, int d);
// The ones after them up to the remainder, which stays; q3 a share.
void onesMoveThree(int x0, int p1, int p2, int D, int r, int q3, int d);
// The block picture at 40: the 10 x p1 units of the tens, q1 tens a share.
void tensMoveTwo(int p1, int q1, int d);
// The units after them, the remainder included (in one column right of the last share, x 600).
void onesMoveTwo(int p1, int D, int q2, int d);
// Q x d units taken from the last back, one a column frame in turn.
void deal(int D, int Q, int d);

// --- The moves of the reasoning screens.

// Units from..to of the block picture at 40 into the left (side 0) or right (side 1) pair frame.
void splitMove(int from, int to, int side);
// The 10 x d blocks of the left pair frame, a ten a share.
void tensShareMove(int d);
// The R blocks of the right pair frame, m a share, beside each share's ten.
void restShareMove(int R, int m, int d);
// The stroke picture of D at 40 after its hundreds: a tens a share, then c ones a share.
void tensMovePlace(int D, int a, int d);
void onesMovePlace(int D, int c, int d);

}  // namespace sora::units::jyo43
