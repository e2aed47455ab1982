// The Qt application behind the commands that paint (render, print): offscreen unless a platform
// is named, and quiet, since the platform's chatter (no runtime directory and the like) is not
// ours to report; errors of a command come as its one line.
#pragma once

#include <QGuiApplication>
#include <memory>

namespace kuprova::cli {

inline std::unique_ptr<QGuiApplication> StartHeadlessGui() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static int argc = 1;
  static char name[] = "kuprova-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace kuprova::cli
