// GoogleTest with one QApplication for all Qt tests, on the offscreen platform unless one is
// chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings go to a throw-away folder, never the user's LAYOUT.INI.
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QApplication::setApplicationName("kuprova-tests");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
