// The editor: the interface's language, the splash, one main window, and the layout file named
// on the command line, if any.
#include <QApplication>
#include <cstdio>

#include "ui/shell/main_window.h"
#include "ui/shell/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("kuprova");
  // Desktops match the window to kuprova.desktop (its name and icon) by this name.
  QGuiApplication::setDesktopFileName("kuprova");
  const auto args = kuprova::ui::ParseEditorArguments(QApplication::arguments());
  if (!args.error.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(args.error));
    return 2;
  }
  const auto language = kuprova::ui::InstallLanguage(args.language);
  const auto form = kuprova::ui::StartEditor(args.layoutFile);
  return QApplication::exec();
}
