// GoogleTest with one QApplication for all Qt tests, on the offscreen platform unless one is
// chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings go to a throw-away folder, never the user's LAYOUT.INI.
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  // CTest runs test processes side by side; each gets its own settings folder.
  QApplication::setApplicationName(
      QString("kuprova-tests-%1").arg(QCoreApplication::applicationPid()));
  testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
  QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
  return rc;
}
