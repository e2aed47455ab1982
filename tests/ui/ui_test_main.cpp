// GoogleTest with one QApplication for all widget tests, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings go to a throw-away folder, never the user's LAYOUT.INI.
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QApplication::setApplicationName("kuprova-tests");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
