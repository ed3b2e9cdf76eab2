// The yardstick for the window benchmark: the least a Qt Widgets program does to show one line of
// text in the program's font at the program's drawing size, and to show a typed key. Whatever
// ソラミト costs beyond this is its own.
#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
 public:
  BareWindow() {
    setWindowTitle("bare");
    font_.setPixelSize(32);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setFont(font_);
    p.setPen(Qt::white);
    p.drawText(QPoint(32, 64), text_);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Backspace) {
      text_.chop(1);
    } else {
      text_ += e->text();
    }
    update();
  }

 private:
  QFont font_{"IPAGothic"};
  QString text_ = QString::fromUtf8("いまは 1年1組 ");
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  window.resize(640, 480);
  window.show();
  return app.exec();
}
