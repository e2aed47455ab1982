// The editor: the splash, one main window, and the layout file named on the command line, if
// any.
#include <QApplication>
#include <QTranslator>

#include "ui/shell/main_window.h"
#include "ui/shell/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("kuprova");
  // Desktops match the window to kuprova.desktop (its name and icon) by this name.
  QGuiApplication::setDesktopFileName("kuprova");
  const auto translation = kuprova::ui::InstallQtTranslation();
  const QStringList args = QApplication::arguments();
  const auto form = kuprova::ui::StartEditor(args.size() > 1 ? args.at(1) : QString());
  return QApplication::exec();
}
