// Draws the carried picture ZU: 480 by 80 pixels on black, two rows of twelve 40 by 40 icons. Units
// copy the 34 by 34 square at (40k + 2, 40r + 3) of icon (r, k), one to one or enlarged; the car is
// also taken as 34 by 32 from (42, 43), the small bean as 30 by 28 from (3, 43), and the Enter key as
// 34 by 34 from (362, 42), so every icon keeps inside its square with a pixel of black around it.
//
// Usage: draw_zu <output.png> [<preview.png>]   (the preview is enlarged five times)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {

// Paints 24 small icons and saves them as one picture, with an enlarged copy on request. An icon
// function draws in a square of its own, with the origin at its top left and y growing downwards;
// main keeps the functions in a table, and moves and clips the painter for each. The helpers
// outlined and plain just set pen and brush, which stay until changed, so a shape takes its look
// from the last setting before it. Later shapes cover earlier ones, which fixes the order of
// drawing inside an icon.
constexpr int kIcon = 34;

// --- Colours of the picture: bright, friendly, clearly apart on black.
const QColor kOutline(40, 25, 20);
const QColor kWhite(250, 250, 250);
const QColor kLeaf(60, 170, 60);
const QColor kLeafDark(30, 120, 40);
const QColor kStem(110, 70, 35);
const QColor kKeyFace(235, 235, 240);
const QColor kKeyEdge(150, 150, 165);
const QColor kKeySymbol(40, 40, 60);

using Painter = QPainter;

// The pen runs along the middle of the edge, so half its width falls outside the shape: the
// baseball's circle from 2 to 32 with a pen of 1.2 really reaches from 1.4 to 32.6.
void outlined(Painter& p, const QColor& fill, qreal width = 1.2) {
  p.setPen(QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
}

void plain(Painter& p, const QColor& fill) {
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
}

// Leaves the painter without a pen and with a see-through white brush, so a caller that goes on
// drawing has to set its colours again, as grapes does for each berry.
void shine(Painter& p, QRectF spot, int alpha = 170) {
  plain(p, QColor(255, 255, 255, alpha));
  p.drawEllipse(spot);
}

// Two curves join base and tip, pulled to either side by a control point beside the middle. Such a
// curve goes just halfway to its control point, so a bulge of 3 makes a leaf 3 wide, 1.5 on each
// side. Base and tip must differ, since the distance between them is a divisor.
QPainterPath leafPath(QPointF base, QPointF tip, qreal bulge) {
  const QPointF mid = (base + tip) / 2;
  const QPointF d = tip - base;
  const QPointF normal(-d.y(), d.x());
  const qreal len = std::hypot(normal.x(), normal.y());
  const QPointF n = normal / len * bulge;
  QPainterPath path(base);
  path.quadTo(mid + n, tip);
  path.quadTo(mid - n, base);
  return path;
}

void leaf(Painter& p, QPointF base, QPointF tip, qreal bulge, const QColor& color = kLeaf) {
  p.setPen(QPen(kLeafDark, 1.0));
  p.setBrush(color);
  p.drawPath(leafPath(base, tip, bulge));
}

// --- Row 0.

// A peanut in its shell: two lobes with a waist, dimpled.
void nut(Painter& p) {
  p.save();
  p.translate(17, 17);
  p.rotate(-35);
  QPainterPath shell(QPointF(-14, 0));
  shell.cubicTo(QPointF(-14, -9), QPointF(-4, -10), QPointF(0, -5));
  shell.cubicTo(QPointF(4, -10), QPointF(14, -9), QPointF(14, 0));
  shell.cubicTo(QPointF(14, 9), QPointF(4, 10), QPointF(0, 5));
  shell.cubicTo(QPointF(-4, 10), QPointF(-14, 9), QPointF(-14, 0));
  outlined(p, QColor(215, 170, 110), 1.3);
  p.drawPath(shell);
  plain(p, QColor(180, 135, 80));
  for (QPointF d : {QPointF(-9, -3), QPointF(-6, 2), QPointF(-10, 3), QPointF(-5, -3),
                    QPointF(9, -3), QPointF(6, 2), QPointF(10, 3), QPointF(5, -3)})
    p.drawEllipse(d, 1.0, 1.0);
  shine(p, QRectF(-11, -6, 4, 2.5), 110);
  shine(p, QRectF(4, -6, 4, 2.5), 110);
  p.restore();
}

void chestnut(Painter& p) {
  QPainterPath body(QPointF(17, 4));
  body.cubicTo(QPointF(22, 8), QPointF(31, 14), QPointF(31, 22));
  body.cubicTo(QPointF(31, 29), QPointF(25, 31), QPointF(17, 31));
  body.cubicTo(QPointF(9, 31), QPointF(3, 29), QPointF(3, 22));
  body.cubicTo(QPointF(3, 14), QPointF(12, 8), QPointF(17, 4));
  outlined(p, QColor(125, 65, 30), 1.3);
  p.drawPath(body);
  plain(p, QColor(225, 190, 135));
  // Arc angles count in sixteenths of a degree, counterclockwise from three o'clock. A span of 180
  // degrees from 0 gives the upper half of the ellipse: a pale patch from y 20 to its flat side at
  // y 30.
  p.drawChord(QRectF(4, 20, 26, 20), 0, 180 * 16);
  shine(p, QRectF(9, 11, 6, 4), 120);
  plain(p, QColor(90, 45, 20));
  p.drawEllipse(QRectF(15.5, 2.5, 3, 3));
}

void apple(Painter& p) {
  QPainterPath body(QPointF(17, 9));
  body.cubicTo(QPointF(24, 4), QPointF(33, 9), QPointF(32, 19));
  body.cubicTo(QPointF(31, 28), QPointF(24, 33), QPointF(17, 31));
  body.cubicTo(QPointF(10, 33), QPointF(3, 28), QPointF(2, 19));
  body.cubicTo(QPointF(1, 9), QPointF(10, 4), QPointF(17, 9));
  outlined(p, QColor(225, 35, 40), 1.3);
  p.drawPath(body);
  p.setPen(QPen(kStem, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(17, 9), QPointF(18, 2));
  leaf(p, QPointF(18.5, 5), QPointF(27, 2), 3);
  shine(p, QRectF(7, 12, 5, 7));
}

void mandarin(Painter& p) {
  outlined(p, QColor(255, 150, 20), 1.3);
  p.drawEllipse(QRectF(2, 7, 30, 25));
  p.setPen(QPen(QColor(225, 115, 10), 0.8));
  // One arc runs from 100 to 260 degrees and the other from -80 to 80 on the same ellipse, which
  // leaves gaps of 20 degrees at top and bottom.
  p.drawArc(QRectF(8, 8, 18, 23), 100 * 16, 160 * 16);
  p.drawArc(QRectF(8, 8, 18, 23), -80 * 16, 160 * 16);
  plain(p, kLeafDark);
  p.drawEllipse(QRectF(14.5, 6, 5, 3.5));
  leaf(p, QPointF(17, 7.5), QPointF(27, 2), 3);
  shine(p, QRectF(7, 12, 6, 5));
}

void banana(Painter& p) {
  auto finger = [&p](qreal dy, const QColor& color) {
    QPainterPath path(QPointF(4, 9 + dy));
    path.cubicTo(QPointF(6, 24 + dy), QPointF(22, 28 + dy), QPointF(31, 17 + dy));
    path.cubicTo(QPointF(24, 23 + dy), QPointF(11, 20 + dy), QPointF(7, 8 + dy));
    path.closeSubpath();
    outlined(p, color, 1.1);
    p.drawPath(path);
  };
  finger(-1, QColor(245, 210, 40));
  finger(3, QColor(255, 225, 60));
  finger(7, QColor(255, 235, 80));
  plain(p, QColor(90, 60, 20));
  p.drawRect(QRectF(3, 5, 4, 5));
  p.drawEllipse(QRectF(29, 22, 3, 3));
}

void watermelon(Painter& p) {
  // The ellipse starts above the square because just its lower half is drawn: its centre is at y
  // 9, so the slice hangs from there to y 32. The smaller ellipses painted over it leave 2 of
  // green and 2 of pale rind at the bottom.
  const QRectF outer(0.5, -14, 33, 46);
  plain(p, QColor(40, 140, 50));
  p.drawChord(outer, 180 * 16, 180 * 16);
  plain(p, QColor(235, 250, 210));
  p.drawChord(outer.adjusted(2, 2, -2, -2), 180 * 16, 180 * 16);
  plain(p, QColor(240, 50, 70));
  p.drawChord(outer.adjusted(4, 3, -4, -4), 180 * 16, 180 * 16);
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(Qt::NoBrush);
  // Outlined last and without a brush, which would cover the flesh. The line along the cut, from y
  // 8.4 to 9.6, also hides that the flesh begins at 8.5, half a pixel above the rind.
  p.drawChord(outer, 180 * 16, 180 * 16);
  plain(p, QColor(30, 20, 20));
  for (QPointF seed : {QPointF(9, 13), QPointF(17, 20), QPointF(25, 13), QPointF(12, 20),
                       QPointF(22, 20), QPointF(17, 12), QPointF(17, 27)})
    p.drawEllipse(seed, 1.1, 1.6);
}

QPolygonF star(QPointF centre, qreal outerR, qreal innerR) {
  QPolygonF points;
  for (int i = 0; i < 10; ++i) {
    const qreal r = i % 2 == 0 ? outerR : innerR;
    // Starts at -90 degrees, which points up, and steps by 36 between outer and inner corners, so
    // i = 0 is the top tip and i = 1 the notch to its right.
    const qreal a = qDegreesToRadians(-90.0 + 36.0 * i);
    points << centre + QPointF(r * std::cos(a), r * std::sin(a));
  }
  return points;
}

// A rosette: a scalloped disc with two ribbon tails and a star in the middle.
void starBadge(Painter& p, const QColor& main, const QColor& dark) {
  // The tails come first so that the disc hides their upper ends.
  plain(p, dark);
  p.drawPolygon(QPolygonF({QPointF(9, 20), QPointF(15, 22), QPointF(11, 32), QPointF(8, 29),
                           QPointF(5, 31)}));
  p.drawPolygon(QPolygonF({QPointF(25, 20), QPointF(19, 22), QPointF(23, 32), QPointF(26, 29),
                           QPointF(29, 31)}));
  QPainterPath scallop;
  for (int i = 0; i < 12; ++i) {
    const qreal a = qDegreesToRadians(30.0 * i);
    // Each bump reaches 15 from the middle, 11.5 plus 3.5. Around (17, 14) that is 2 to 32 across,
    // but y -1 at the top, where the clip set in main cuts it.
    scallop.addEllipse(QPointF(17 + 11.5 * std::cos(a), 14 + 11.5 * std::sin(a)), 3.5, 3.5);
  }
  scallop.addEllipse(QPointF(17, 14), 12, 12);
  plain(p, main);
  p.drawPath(scallop.simplified());
  p.setPen(QPen(dark, 1.2));
  p.setBrush(main.lighter(125));
  p.drawEllipse(QPointF(17, 14), 9.5, 9.5);
  p.setPen(QPen(QColor(200, 150, 0), 0.8));
  p.setBrush(QColor(255, 225, 40));
  p.drawPolygon(star(QPointF(17, 14.5), 8.5, 3.6));
}

void grapes(Painter& p) {
  p.setPen(QPen(kStem, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(17, 7), QPointF(19, 2));
  leaf(p, QPointF(18, 4), QPointF(29, 3), 3.5);
  const QPointF berries[] = {{10, 11}, {17, 10}, {24, 11}, {7, 17},  {13.5, 17}, {20.5, 17},
                             {27, 17}, {10, 23}, {17, 23}, {24, 23}, {13.5, 29}, {20.5, 29}};
  // Neighbours in a row are about 7 apart and 7.8 wide, so they overlap and the later berry lies
  // in front.
  for (QPointF b : berries) {
    outlined(p, QColor(130, 60, 170), 0.9);
    p.drawEllipse(b, 3.9, 3.9);
    shine(p, QRectF(b.x() - 2.5, b.y() - 2.6, 1.8, 1.8), 160);
  }
}

void mouseFace(Painter& p) {
  const QColor fur(165, 165, 175);
  outlined(p, fur, 1.1);
  p.drawEllipse(QPointF(7.5, 9), 6.5, 6.5);
  p.drawEllipse(QPointF(26.5, 9), 6.5, 6.5);
  plain(p, QColor(245, 170, 185));
  p.drawEllipse(QPointF(7.5, 9), 3.8, 3.8);
  p.drawEllipse(QPointF(26.5, 9), 3.8, 3.8);
  outlined(p, fur, 1.1);
  p.drawEllipse(QRectF(6, 8, 22, 22));
  plain(p, QColor(215, 215, 222));
  p.drawEllipse(QRectF(11, 19, 12, 10));
  plain(p, QColor(20, 20, 25));
  p.drawEllipse(QPointF(13, 17), 1.8, 2.2);
  p.drawEllipse(QPointF(21, 17), 1.8, 2.2);
  plain(p, QColor(240, 110, 140));
  p.drawEllipse(QPointF(17, 22), 2.0, 1.6);
  p.setPen(QPen(QColor(70, 70, 80), 0.7));
  for (int side : {-1, 1}) {
    p.drawLine(QPointF(17 + side * 4, 23), QPointF(17 + side * 12, 21));
    p.drawLine(QPointF(17 + side * 4, 24.5), QPointF(17 + side * 12, 25.5));
  }
}

void baseball(Painter& p) {
  outlined(p, kWhite, 1.2);
  p.drawEllipse(QRectF(2, 2, 30, 30));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(220, 40, 40), 1.2));
  // The seams are parts of two large ellipses centred outside the ball, at x -1 and 35. Their half
  // width of 11 brings the seams to x 10 and 24 at mid-height.
  const QRectF left(-12, 5, 22, 24);
  const QRectF right(24, 5, 22, 24);
  p.drawArc(left, -60 * 16, 120 * 16);
  p.drawArc(right, 120 * 16, 120 * 16);
  p.setPen(QPen(QColor(220, 40, 40), 0.9));
  for (int i = -3; i <= 3; ++i) {
    const qreal y = 17 + i * 3.4;
    // Solves the seam's ellipse for x at this height, so that the stitches sit on the curve: 11 at
    // y 17, about 5.8 at the outermost stitches, 10.2 above and below. The drawn seams end at
    // about 10.4, so wider steps would put stitches past them.
    const qreal dx = std::sqrt(std::max(0.0, 1 - std::pow((y - 17) / 12.0, 2))) * 11;
    p.drawLine(QPointF(-1 + dx - 1.5, y - 1), QPointF(-1 + dx + 1.5, y + 1));
    p.drawLine(QPointF(35 - dx + 1.5, y - 1), QPointF(35 - dx - 1.5, y + 1));
  }
}

void balloon(Painter& p, const QColor& main) {
  p.setPen(QPen(QColor(200, 200, 200), 0.9));
  QPainterPath string(QPointF(17, 26));
  string.cubicTo(QPointF(14, 29), QPointF(20, 30), QPointF(16, 33));
  p.setBrush(Qt::NoBrush);
  p.drawPath(string);
  outlined(p, main, 1.1);
  p.drawEllipse(QRectF(6, 1, 22, 24));
  p.drawPolygon(QPolygonF({QPointF(17, 24), QPointF(14.5, 27.5), QPointF(19.5, 27.5)}));
  shine(p, QRectF(10, 5, 5, 7), 150);
}

void umbrella(Painter& p, const QColor& main, const QColor& dark) {
  QPainterPath canopy(QPointF(2, 17));
  canopy.cubicTo(QPointF(3, 6), QPointF(10, 3), QPointF(17, 3));
  canopy.cubicTo(QPointF(24, 3), QPointF(31, 6), QPointF(32, 17));
  // Runs from right to left because the dome ends at x 32: i = 3 goes from 32 to 24.5, and i = 0
  // arrives at x 2, closing the outline. Each scallop rises to y 15.25, halfway to its control
  // point.
  for (int i = 3; i >= 0; --i) {
    const qreal x1 = 2 + 7.5 * (i + 1), x0 = 2 + 7.5 * i;
    canopy.quadTo(QPointF((x0 + x1) / 2, 13.5), QPointF(x0, 17));
  }
  outlined(p, main, 1.2);
  p.drawPath(canopy);
  p.setPen(QPen(dark, 1.0));
  for (qreal x : {9.5, 17.0, 24.5}) p.drawLine(QPointF(17, 3.5), QPointF(x, 16));
  p.setPen(QPen(QColor(120, 80, 40), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(17, 15.5), QPointF(17, 28));
  p.drawArc(QRectF(11, 25, 6, 6), 180 * 16, 180 * 16);
  plain(p, dark);
  p.drawEllipse(QPointF(17, 2.5), 1.5, 1.5);
}

// --- Row 1.

// The small bean: it also serves as a counter taken as 30 by 28 from (1, 0) of its square.
void bean(Painter& p) {
  p.save();
  // (16, 14) is the middle of the 30 by 28 cut that starts at (1, 0), so the bean turns about the
  // centre of the counter.
  p.translate(16, 14);
  p.rotate(-20);
  QPainterPath body(QPointF(-11, -3));
  body.cubicTo(QPointF(-10, -10), QPointF(-2, -9), QPointF(0, -6));
  body.cubicTo(QPointF(2, -9), QPointF(10, -10), QPointF(11, -3));
  body.cubicTo(QPointF(12, 6), QPointF(4, 9), QPointF(0, 8));
  body.cubicTo(QPointF(-4, 9), QPointF(-12, 6), QPointF(-11, -3));
  outlined(p, QColor(150, 85, 40), 1.2);
  p.drawPath(body);
  plain(p, QColor(235, 225, 200));
  p.drawEllipse(QRectF(-3, -6.5, 6, 3));
  shine(p, QRectF(-8, -4, 4, 3), 110);
  p.restore();
}

// Facing right; it also serves as the race car taken as 34 by 32 from the top of its square.
void car(Painter& p) {
  QPainterPath body(QPointF(1.5, 22));
  body.lineTo(1.5, 16);
  body.quadTo(QPointF(2, 13), QPointF(6, 13));
  body.lineTo(9, 13);
  body.lineTo(12, 6);
  body.quadTo(QPointF(13, 5), QPointF(15, 5));
  body.lineTo(23, 5);
  body.quadTo(QPointF(25, 5), QPointF(26, 7));
  body.lineTo(29, 13);
  body.quadTo(QPointF(32.5, 14), QPointF(32.5, 18));
  body.lineTo(32.5, 22);
  body.quadTo(QPointF(32.5, 24), QPointF(30.5, 24));
  body.lineTo(3.5, 24);
  body.quadTo(QPointF(1.5, 24), QPointF(1.5, 22));
  outlined(p, QColor(230, 30, 35), 1.2);
  p.drawPath(body);
  plain(p, QColor(170, 225, 250));
  p.drawPolygon(QPolygonF({QPointF(11.5, 13), QPointF(14, 7.5), QPointF(18.5, 7.5),
                           QPointF(18.5, 13)}));
  p.drawPolygon(QPolygonF({QPointF(20.5, 13), QPointF(20.5, 7.5), QPointF(23.5, 7.5),
                           QPointF(26.5, 13)}));
  plain(p, QColor(255, 230, 90));
  p.drawRect(QRectF(29.5, 15, 3, 2.5));
  // The wheels reach y 29.5, which is 24 plus the radius and half the pen, and so stay within the
  // 32 rows taken for the race.
  for (qreal x : {9.0, 25.0}) {
    outlined(p, QColor(35, 35, 40), 1.0);
    p.drawEllipse(QPointF(x, 24), 5, 5);
    plain(p, QColor(190, 190, 200));
    p.drawEllipse(QPointF(x, 24), 2, 2);
  }
}

void strawberry(Painter& p) {
  QPainterPath body(QPointF(17, 32));
  body.cubicTo(QPointF(8, 28), QPointF(2, 18), QPointF(5, 11));
  body.cubicTo(QPointF(8, 6), QPointF(26, 6), QPointF(29, 11));
  body.cubicTo(QPointF(32, 18), QPointF(26, 28), QPointF(17, 32));
  outlined(p, QColor(235, 30, 55), 1.2);
  p.drawPath(body);
  plain(p, QColor(255, 230, 120));
  const QPointF seeds[] = {{10, 14}, {17, 13}, {24, 14}, {8, 19},  {13.5, 19}, {20.5, 19},
                           {26, 19}, {11, 24}, {17, 24}, {23, 24}, {17, 29}};
  for (QPointF s : seeds) p.drawEllipse(s, 0.9, 1.3);
  for (int i = 0; i < 5; ++i) {
    // Angles from 180 to 324 fan the leaves out over the top of the berry; i = 0 puts a tip at (7,
    // 13). At 270 degrees the tip would fall on the base (17, 8) and leafPath would have no length
    // to divide by; the steps of 36 pass from 252 to 288.
    const qreal a = 180 + 36 * i;
    const QPointF tip(17 + 10 * std::cos(qDegreesToRadians(a)),
                      9 + 5 * std::sin(qDegreesToRadians(a)) + 1);
    leaf(p, QPointF(17, 8), QPointF(tip.x(), tip.y() + 3), 2.2);
  }
  p.setPen(QPen(kLeafDark, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(17, 8), QPointF(17, 2));
}

// A white Japanese radish with its leaves.
void radish(Painter& p) {
  leaf(p, QPointF(17, 12), QPointF(9, 1), 3.5);
  leaf(p, QPointF(17, 12), QPointF(25, 1), 3.5);
  leaf(p, QPointF(17, 12), QPointF(17, 0.5), 3.0, QColor(80, 190, 70));
  QPainterPath root(QPointF(11, 12));
  root.quadTo(QPointF(17, 9), QPointF(23, 12));
  root.cubicTo(QPointF(24, 20), QPointF(21, 28), QPointF(17, 33));
  root.cubicTo(QPointF(13, 28), QPointF(10, 20), QPointF(11, 12));
  outlined(p, QColor(248, 248, 240), 1.1);
  p.drawPath(root);
  plain(p, QColor(200, 235, 170));
  p.drawEllipse(QRectF(12, 11, 10, 4));
  p.setPen(QPen(QColor(190, 190, 180), 0.7));
  p.drawLine(QPointF(14, 19), QPointF(16.5, 19.5));
  p.drawLine(QPointF(18, 24), QPointF(20, 24.5));
}

// A key cap: a raised rounded square with a lighter face.
void keyCap(Painter& p) {
  plain(p, kKeyEdge);
  p.drawRoundedRect(QRectF(1.5, 2, 31, 30), 5, 5);
  p.setPen(QPen(QColor(110, 110, 125), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(1.5, 2, 31, 30), 5, 5);
  plain(p, kKeyFace);
  // The face sits high on the cap, 1.5 below its top and 4.5 above its bottom, which makes the key
  // look raised.
  p.drawRoundedRect(QRectF(4.5, 3.5, 25, 24), 4, 4);
}

// At 0 degrees the arrow points up, and the angle turns it clockwise: 90 is right, 180 down, -90
// left. The cap is drawn before the turn so that it stays upright, and the turn is about the
// middle of its face, (17, 15.5).
void arrowKey(Painter& p, qreal degrees) {
  keyCap(p);
  p.save();
  p.translate(17, 15.5);
  p.rotate(degrees);
  plain(p, kKeySymbol);
  p.drawPolygon(QPolygonF({QPointF(0, -9), QPointF(7, -1), QPointF(2.5, -1), QPointF(2.5, 9),
                           QPointF(-2.5, 9), QPointF(-2.5, -1), QPointF(-7, -1)}));
  p.restore();
}

void enterKey(Painter& p) {
  keyCap(p);
  plain(p, kKeySymbol);
  QPainterPath hook(QPointF(23, 7));
  hook.lineTo(26, 7);
  hook.lineTo(26, 19);
  hook.lineTo(13, 19);
  hook.lineTo(13, 23);
  hook.lineTo(7, 17.5);
  hook.lineTo(13, 12);
  hook.lineTo(13, 16);
  hook.lineTo(23, 16);
  hook.closeSubpath();
  p.drawPath(hook);
}

struct Icon {
  std::function<void(Painter&)> draw;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: draw_zu <output.png> [<preview.png>]\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QImage zu(480, 80, QImage::Format_RGB32);
  zu.fill(Qt::black);

  const QColor blue(40, 110, 240), blueDark(20, 60, 170);
  const QColor red(235, 40, 45), redDark(160, 20, 25);
  // The place in this table fixes the place in the picture, where units find an icon by position.
  // The car in row 1, column 1 lands at (40 + 2, 40 + 3) = (42, 43), so moving an entry changes
  // what the units show.
  const Icon rows[2][12] = {
      {{nut}, {chestnut}, {apple}, {mandarin}, {banana}, {watermelon},
       {[&](Painter& p) { starBadge(p, blue, blueDark); }}, {grapes}, {mouseFace}, {baseball},
       {[&](Painter& p) { balloon(p, blue); }}, {[&](Painter& p) { umbrella(p, blue, blueDark); }}},
      {{bean}, {car}, {strawberry}, {radish}, {[](Painter& p) { arrowKey(p, 0); }},
       {[](Painter& p) { arrowKey(p, 180); }}, {[&](Painter& p) { starBadge(p, red, redDark); }},
       {[](Painter& p) { arrowKey(p, -90); }}, {[](Painter& p) { arrowKey(p, 90); }}, {enterKey},
       {[&](Painter& p) { balloon(p, red); }}, {[&](Painter& p) { umbrella(p, red, redDark); }}}};

  QPainter painter(&zu);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int r = 0; r < 2; ++r) {
    for (int k = 0; k < 12; ++k) {
      painter.save();
      painter.translate(40 * k + 2, 40 * r + 3);
      // Set after the move, since the rectangle is in the icon's own coordinates. The restore
      // below drops clip, move, pen and brush; without it the moves would add up from icon to
      // icon.
      painter.setClipRect(QRectF(0, 0, kIcon, kIcon));
      rows[r][k].draw(painter);
      painter.restore();
    }
  }
  painter.end();
  if (!zu.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "draw_zu: cannot write %s\n", argv[1]);
    return 1;
  }
  // FastTransformation copies pixels without blending, so each becomes a block of 5 by 5 in a
  // preview of 2400 by 400.
  if (argc == 3) zu.scaled(zu.size() * 5, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                     .save(QString::fromLocal8Bit(argv[2]), "PNG");
  return 0;
}
