// Draws the carried picture CAR: 80 by 200 pixels on black, five vehicles of 80 by 40 stacked from
// the top, each facing right: a passenger car (0,0), a bus (0,40), a truck (0,80), an ambulance
// (0,120) and a motorcycle with its rider (0,160).
//
// Usage: draw_car <output.png> [<preview.png>]   (the preview is enlarged five times)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cstdio>
#include <functional>

namespace {

// The palette the vehicles share; colours used by only one of them are written where they are
// used.
const QColor kOutline(40, 25, 20);
const QColor kGlass(170, 225, 250);
const QColor kTyre(35, 35, 40);
const QColor kHub(190, 190, 200);
const QColor kLamp(255, 230, 90);

// Draws nothing itself: it leaves pen and brush set on the painter, and they hold for every shape
// until the next change. Half the stroke's width falls outside the shape's geometry.
void outlined(QPainter& p, const QColor& fill, qreal width = 1.2) {
  p.setPen(QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
}

// Without a pen a shape covers just its own geometry, so windows, lamps and stripes gain no dark
// edge.
void plain(QPainter& p, const QColor& fill) {
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
}

// Leaves the hub's brush and no pen behind, so a caller sets its own before drawing on. With the
// default radius a centre at y 32 puts the tyre's foot at y 38.
void wheel(QPainter& p, QPointF centre, qreal r = 6) {
  outlined(p, kTyre, 1.0);
  p.drawEllipse(centre, r, r);
  plain(p, kHub);
  p.drawEllipse(centre, r * 0.4, r * 0.4);
}

// A rounded box from its corners.
void body(QPainter& p, QRectF r, const QColor& fill, qreal radius = 3) {
  outlined(p, fill);
  p.drawRoundedRect(r, radius, radius);
}

void passengerCar(QPainter& p) {
  // The outline runs from the rear bumper over the roof to the front and back underneath; the last
  // curve ends at the starting point, which closes it.
  QPainterPath shape(QPointF(3, 30));
  shape.lineTo(3, 22);
  shape.quadTo(QPointF(4, 17), QPointF(12, 17));
  shape.lineTo(20, 16);
  shape.lineTo(27, 7);
  shape.quadTo(QPointF(29, 5), QPointF(33, 5));
  shape.lineTo(50, 5);
  shape.quadTo(QPointF(54, 5), QPointF(56, 8));
  shape.lineTo(62, 16);
  shape.quadTo(QPointF(76, 17), QPointF(77, 23));
  shape.lineTo(77, 30);
  shape.quadTo(QPointF(77, 32), QPointF(74, 32));
  shape.lineTo(6, 32);
  shape.quadTo(QPointF(3, 32), QPointF(3, 30));
  outlined(p, QColor(230, 30, 35));
  p.drawPath(shape);
  plain(p, kGlass);
  // The two windows stop at x 39 and start again at x 42, so the body's red shows between them as
  // the post.
  p.drawPolygon(QPolygonF({QPointF(24, 16), QPointF(30, 8), QPointF(39, 8), QPointF(39, 16)}));
  p.drawPolygon(QPolygonF({QPointF(42, 16), QPointF(42, 8), QPointF(52, 8), QPointF(58, 16)}));
  plain(p, kLamp);
  p.drawRect(QRectF(73, 20, 4, 3));
  // The wheels come last, to cover the body's lower edge at y 32.
  wheel(p, QPointF(19, 32));
  wheel(p, QPointF(61, 32));
}

void bus(QPainter& p) {
  body(p, QRectF(2, 4, 76, 28), QColor(250, 170, 30), 4);
  plain(p, QColor(255, 245, 220));
  p.drawRect(QRectF(3, 20, 74, 3));
  plain(p, kGlass);
  // Windows 9 wide every 12 pixels, from x 5 to 62, which leaves the last one clear of the door
  // line at x 64.
  for (int i = 0; i < 5; ++i) p.drawRoundedRect(QRectF(5 + 12 * i, 8, 9, 9), 1.5, 1.5);
  p.drawRoundedRect(QRectF(66, 8, 10, 11), 1.5, 1.5);
  outlined(p, kGlass, 0.8);
  // A rectangle 0.1 wide is all outline: it shows as a thin upright line.
  p.drawRect(QRectF(64, 8, 0.1, 22));
  plain(p, kLamp);
  p.drawRect(QRectF(75, 24, 3, 3));
  wheel(p, QPointF(16, 32));
  wheel(p, QPointF(62, 32));
}

void truck(QPainter& p) {
  body(p, QRectF(2, 4, 51, 25), QColor(235, 235, 235), 2);
  p.setPen(QPen(QColor(170, 170, 175), 0.8));
  // Ribs at x 12, 22, 32, 42 and 52, ending 2 pixels short of the box's upper and lower edges.
  for (int x = 12; x < 53; x += 10) p.drawLine(QPointF(x, 6), QPointF(x, 27));
  QPainterPath cab(QPointF(55, 31));
  cab.lineTo(55, 10);
  cab.quadTo(QPointF(55, 8), QPointF(58, 8));
  cab.lineTo(68, 8);
  cab.lineTo(77, 19);
  cab.lineTo(77, 31);
  cab.closeSubpath();
  outlined(p, QColor(40, 110, 220));
  p.drawPath(cab);
  plain(p, kGlass);
  p.drawPolygon(QPolygonF({QPointF(59, 11), QPointF(67, 11), QPointF(73, 18), QPointF(59, 18)}));
  plain(p, QColor(60, 60, 65));
  // The chassis bridges the gap between the box, which ends at x 53, and the cab, which starts at
  // x 55.
  p.drawRect(QRectF(2, 29, 75, 2));
  plain(p, kLamp);
  p.drawRect(QRectF(74, 23, 3, 3));
  wheel(p, QPointF(13, 32));
  wheel(p, QPointF(29, 32));
  wheel(p, QPointF(65, 32));
}

void ambulance(QPainter& p) {
  QPainterPath van(QPointF(3, 31));
  van.lineTo(3, 10);
  van.quadTo(QPointF(3, 8), QPointF(6, 8));
  van.lineTo(60, 8);
  van.lineTo(71, 18);
  van.quadTo(QPointF(77, 19), QPointF(77, 24));
  van.lineTo(77, 31);
  van.closeSubpath();
  outlined(p, QColor(250, 250, 250));
  p.drawPath(van);
  plain(p, QColor(225, 40, 45));
  p.drawRect(QRectF(3, 22, 74, 3));
  // This bar and the next share the centre (27,16) and make the cross; it ends at y 21, just above
  // the stripe.
  p.drawRect(QRectF(25, 11, 4, 10));
  p.drawRect(QRectF(22, 14, 10, 4));
  plain(p, kGlass);
  p.drawPolygon(QPolygonF({QPointF(59, 11), QPointF(62, 11), QPointF(69, 18), QPointF(59, 18)}));
  p.drawRect(QRectF(40, 11, 12, 7));
  outlined(p, QColor(60, 120, 255), 0.8);
  p.drawRoundedRect(QRectF(40, 3, 7, 5), 2, 2);
  plain(p, kLamp);
  p.drawRect(QRectF(74, 20, 3, 3));
  wheel(p, QPointF(17, 32));
  wheel(p, QPointF(63, 32));
}

void motorcycle(QPainter& p) {
  // Drawn before the frame, so that the fork and the rear strut lie over the hubs. Radius 8 at y
  // 30 reaches y 38, the same ground as the other vehicles' wheels.
  wheel(p, QPointF(17, 30), 8);
  wheel(p, QPointF(63, 30), 8);
  p.setPen(QPen(QColor(120, 120, 130), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(17, 30), QPointF(32, 22));
  p.drawLine(QPointF(63, 30), QPointF(56, 14));
  QPainterPath tank(QPointF(28, 24));
  tank.lineTo(34, 17);
  tank.lineTo(54, 16);
  tank.lineTo(58, 22);
  tank.lineTo(46, 26);
  tank.closeSubpath();
  outlined(p, QColor(40, 170, 70));
  p.drawPath(tank);
  plain(p, kLamp);
  p.drawEllipse(QPointF(60, 15), 2.2, 2.2);
  // The rider: a jacket leaning forward, a leg along the bike, a round helmet.
  outlined(p, QColor(60, 90, 200));
  p.drawPolygon(QPolygonF({QPointF(34, 17), QPointF(40, 5), QPointF(48, 7), QPointF(52, 15),
                           QPointF(44, 17)}));
  p.setPen(QPen(QColor(60, 90, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(46, 9), QPointF(56, 13));
  p.setPen(QPen(QColor(70, 60, 50), 3.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(38, 17), QPointF(44, 24));
  outlined(p, QColor(240, 240, 240));
  // Drawn after the jacket to cover its collar. The helmet's top is at y 0, so its outline reaches
  // above the vehicle's own origin.
  p.drawEllipse(QPointF(47, 3.5), 4.5, 3.5);
  plain(p, kGlass);
  p.drawRect(QRectF(48, 2.5, 3.5, 2));
}

}  // namespace

int main(int argc, char** argv) {
  // Qt takes the options it knows out of argc and argv here, so the arguments are counted only
  // afterwards.
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: draw_car <output.png> [<preview.png>]\n");
    return 2;
  }
  QImage picture(80, 200, QImage::Format_RGB32);
  picture.fill(Qt::black);
  // The order here is the order in the picture: entry i fills the band that starts at y 40 * i.
  const std::function<void(QPainter&)> vehicles[] = {passengerCar, bus, truck, ambulance,
                                                     motorcycle};
  for (int i = 0; i < 5; ++i) {
    // A new painter for each vehicle, so no pen, clip or shift carries over from the one before.
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Set before the shift, because the clip is given in the painter's current coordinates. For
    // the truck (i = 2) it keeps y 80 to 119, and the origin then moves to y 82, so a vehicle may
    // draw from y -2 to 38 of its own.
    p.setClipRect(0, 40 * i, 80, 40);
    p.translate(0, 40 * i + 2);
    vehicles[i](p);
  }
  if (!picture.save(QString::fromLocal8Bit(argv[1]))) return 1;
  if (argc > 2) picture.scaled(400, 1000).save(QString::fromLocal8Bit(argv[2]));
  return 0;
}
