// One editor of the two-editor clipboard test: `copy IN.LAY STOPFILE` opens a layout, selects
// everything and copies it, then stays (the system clipboard needs its owner alive) until
// STOPFILE appears; `paste OUT.LAY` starts with an empty layout, pastes and saves.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include "core/document/layout_file.h"
#include "ui/shell/main_window.h"

using namespace kuprova;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) return 2;
  ui::TForm1 form;
  form.show();
  if (args[1] == "copy" && args.size() == 4) {
    form.OpenFile(args[2]);
    for (Element& e : form.doc().elements) e.selected = 1;
    form.SB_CopyClick();
    std::printf("copied %zu\n", form.doc().clipboard.size());
    std::fflush(stdout);
    const QString stop = args[3];
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // exit, not quit: quitting closes the window, which asks to save the layout first.
      if (QFile::exists(stop)) QCoreApplication::exit(0);
    });
    poll.start(20);
    QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(1); });
    return app.exec();
  }
  if (args[1] == "paste" && args.size() == 3) {
    QApplication::processEvents();
    form.SB_InsertClick();
    form.SB_InsertClick();
    std::printf("pasted %zu\n", form.doc().elements.size());
    WriteLayout(args[2].toStdString(), form.doc());
    return 0;
  }
  return 2;
}
