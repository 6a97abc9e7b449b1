// The start-up benchmark's reference: the smallest Qt widgets program that
// shows a window of the viewer's size and ends once it has been painted.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, [] { std::_Exit(0); });
    return QObject::eventFilter(watched, event);
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Ремонт");
  window.resize(800, 560);
  FirstPaint painted;
  window.installEventFilter(&painted);
  window.show();
  return app.exec();
}
