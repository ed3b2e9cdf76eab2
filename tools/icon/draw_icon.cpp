// Draws the program icon QX32: a sky-blue tile with a white "ソ" and a small yellow star, 32 by 32
// pixels, the size a window's title bar and a task bar show. The same drawing at other sizes gives
// the icons of the desktop menu (every length scales with the size, so 32 stays QX32).
//
// Usage: draw_icon <output.png> [size]
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kDesignSize = 32;  // the lengths below are in pixels of the 32-pixel icon

QPainterPath star(QPointF centre, qreal outer, qreal inner) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    const qreal r = i % 2 == 0 ? outer : inner;
    const qreal a = qDegreesToRadians(-90.0 + 36.0 * i);
    const QPointF p(centre.x() + r * qCos(a), centre.y() + r * qSin(a));
    if (i == 0) path.moveTo(p); else path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

QImage drawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(qreal(size) / kDesignSize, qreal(size) / kDesignSize);
  p.setPen(QPen(QColor(20, 70, 150), 1.5));
  p.setBrush(QColor(70, 160, 235));
  p.drawRoundedRect(QRectF(1, 1, kDesignSize - 2, kDesignSize - 2), 6, 6);

  // The glyph is stroked as well as filled: at this size the font's thin strokes would fade.
  QFont font("IPAGothic");
  font.setPixelSize(26);
  QPainterPath glyph;
  glyph.addText(QPointF(1, 28), font, QString::fromUtf8("ソ"));
  p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(glyph);

  p.setPen(QPen(QColor(150, 100, 0), 0.8));
  p.setBrush(QColor(255, 215, 40));
  p.drawPath(star(QPointF(25, 7.5), 5.5, 2.4));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const int size = argc == 3 ? std::atoi(argv[2]) : kDesignSize;
  if (argc < 2 || argc > 3 || size < 16 || size > 1024) {
    std::fprintf(stderr, "usage: draw_icon <output.png> [size 16..1024]\n");
    return 2;
  }
  return drawIcon(size).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
