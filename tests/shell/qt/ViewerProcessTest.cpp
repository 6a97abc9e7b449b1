// The real viewer in separate processes: a second copy ends at once while the
// first runs, and a killed copy leaves no stale lock behind.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include "support/TempDir.h"

namespace {

// Each copy gets the system environment plus the offscreen Qt platform, so no display is needed,
// and XDG_RUNTIME_DIR set to the test's folder, so copies started with the same folder look for
// the same lock file there.
QProcessEnvironment ViewerEnvironment(const std::string& runtime) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime));
  return env;
}

// Polls every 50 ms until the lock file exists or ms milliseconds pass; 5000 gives at most 100
// checks, and false means no copy took the lock in time.
bool WaitForLock(const std::string& runtime, int ms) {
  // The lock file appears once the first copy holds it.
  for (int waited = 0; waited < ms; waited += 50) {
    if (QFile::exists(QString::fromStdString(runtime + "/ЖУМ.lock"))) return true;
    QThread::msleep(50);
  }
  return false;
}

TEST(ViewerProcess, SecondCopyEndsAtOnceAndNoStaleLock) {
  remont::test::TempDir runtime;
  QProcess first;
  first.setProcessEnvironment(ViewerEnvironment(runtime.path()));
  first.start(REMONT_VIEWER_PATH, {});
  ASSERT_TRUE(first.waitForStarted(5000));
  ASSERT_TRUE(WaitForLock(runtime.path(), 5000));
  // The first copy keeps running for a moment after its lock file appears before the second one
  // starts.
  QThread::msleep(300);

  QProcess second;
  second.setProcessEnvironment(ViewerEnvironment(runtime.path()));
  second.start(REMONT_VIEWER_PATH, {});
  // The second copy must end within 5 s on its own, with a normal exit and code 0, while the first
  // stays running.
  ASSERT_TRUE(second.waitForFinished(5000)) << "the second copy kept running";
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running) << "the first copy was disturbed";

  // On Unix, kill sends SIGKILL, so the lock file may stay in the folder.
  first.kill();  // a crash: no chance to clean up
  first.waitForFinished(5000);

  QProcess third;
  third.setProcessEnvironment(ViewerEnvironment(runtime.path()));
  third.start(REMONT_VIEWER_PATH, {});
  ASSERT_TRUE(third.waitForStarted(5000));
  // Passing means the third copy is still running after 1.5 s; a copy that took the leftover file
  // for a live lock would end at once, as the second did.
  EXPECT_FALSE(third.waitForFinished(1500)) << "the third copy saw a stale lock";
  third.kill();
  third.waitForFinished(5000);
}

TEST(ViewerProcess, VersionIsPrintedWithoutOpeningAWindow) {
  remont::test::TempDir runtime;
  QProcess viewer;
  viewer.setProcessEnvironment(ViewerEnvironment(runtime.path()));
  viewer.start(REMONT_VIEWER_PATH, {"--version"});
  ASSERT_TRUE(viewer.waitForFinished(5000));
  EXPECT_EQ(viewer.exitCode(), 0);
  EXPECT_EQ(viewer.readAllStandardOutput().toStdString(), std::string("remont ") + REMONT_VERSION + "\n");
  // --version must end with code 0 without creating the lock file.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(runtime.path() + "/ЖУМ.lock"))) << "it took the lock";
}

}  // namespace
