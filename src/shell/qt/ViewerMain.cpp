// The viewer's run: one copy per user, the Qt platform installed, the program
// folder made the current folder (names resolve against it), the content
// archive opened, then the main window and the message loop.
#include "shell/qt/ViewerMain.h"

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QProcess>
#include <QTimer>
#include <exception>

#include "archive/Pack.h"
#include "common/Cp1251.h"
#include "common/Helpers.h"
#include "common/Messages.h"
#include "common/qt/QtPlatform.h"
#include "common/qt/QtText.h"
#include "common/qt/Translations.h"
#include "shell/SingleInstance.h"
#include "shell/qt/FrmMain.h"
#include "shell/qt/QuitOnSignal.h"

namespace remont {
namespace {

// Calls back once, after the first paint of the window or any widget in it
// has been handled (the elements cover the window itself).
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget* window, std::function<void()> done) : window_(window), done_(std::move(done)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && done_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
      QTimer::singleShot(0, this, [done = std::move(done_)] { done(); });
      done_ = nullptr;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  std::function<void()> done_;
};

}  // namespace

int RunViewer(int argc, char** argv, std::function<void()> first_paint) {
  const bool first_paint_wanted = static_cast<bool>(first_paint);
  SingleInstance instance;
  if (!instance.Acquire()) return 0;  // another copy runs: end at once, silently

  QApplication app(argc, argv);
  QApplication::setApplicationName("Remont");
  InstallQtTranslations();
  QuitOnTerminationSignals();
  QtPlatform platform;
  SetPlatform(&platform);

  const std::string dir = GetProgramDir();
  if (chdir(Cp1251ToUtf8(dir).c_str()) != 0) {
    // Names still resolve against the program folder through GetProgramPath.
  }
  // Ctrl+Alt+Q: the lock goes first, so the new copy does not see this one.
  TSkForm::SetRestartHandler([&instance] {
    instance.Release();
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    std::_Exit(0);
  });

  int rc = 0;
  {
    TfrmMain main_window;
    TfrmSearch search(&main_window);
    main_window.SetSearchWindow(&search);
    try {
      main_window.FormCreate();
      search.FormCreate();
    } catch (const std::exception& e) {
      // A description that stops building: the application's default error box.
      platform.ShowErrorBox(e.what());
    }
    FirstPaint painted(&main_window, std::move(first_paint));
    if (first_paint_wanted) app.installEventFilter(&painted);
    main_window.show();
    rc = app.exec();
  }
  SetPlatform(nullptr);
  return rc;
}

}  // namespace remont
