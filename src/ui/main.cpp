// The editor: one main window, opening the layout file named on the command line, if any.
#include <QApplication>
#include <QScreen>

#include "ui/shell/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("kuprova");
  kuprova::ui::TForm1 form;
  // Without a window manager (a bare X server) maximising does nothing; take the screen anyway.
  form.setGeometry(form.screen()->availableGeometry());
  form.showMaximized();
  // Layouts of editors that ended without saving come first; a file named on the command line
  // then asks before it replaces a recovered one.
  form.OfferRecovery();
  const QStringList args = QApplication::arguments();
  if (args.size() > 1) form.OpenFile(args.at(1));
  return QApplication::exec();
}
