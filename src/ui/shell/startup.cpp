#include "ui/shell/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include "ui/shell/main_window.h"
#include "ui/shell/titel_dlg.h"

namespace kuprova::ui {

std::unique_ptr<QTranslator> InstallQtTranslation() {
  auto t = std::make_unique<QTranslator>();
  if (!t->load("qt_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return nullptr;
  QCoreApplication::installTranslator(t.get());
  return t;
}

std::unique_ptr<TForm1> StartEditor(const QString& layoutFile, int splashMs,
                                    std::unique_ptr<Prompter> prompter) {
  QElapsedTimer shown;
  // The splash answers no questions; it only needs a prompter for its about button.
  DialogPrompter splashPrompter;
  auto splash = std::make_unique<TTitelDlg>(splashPrompter);
  splash->ShrinkToPicture();
  splash->show();
  shown.start();
  // Let it paint before the main window's building keeps the event loop busy.
  QCoreApplication::processEvents();
  splash->repaint();

  auto form = std::make_unique<TForm1>(std::move(prompter));
  const qint64 left = splashMs - shown.elapsed();
  if (left > 0) {
    QEventLoop wait;
    QTimer::singleShot(static_cast<int>(left), &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  }
  splash.reset();

  // Without a window manager (a bare X server) maximising does nothing; take the screen anyway.
  form->setGeometry(form->screen()->availableGeometry());
  form->showMaximized();
  // Layouts of editors that ended without saving come first; a file named on the command line
  // then asks before it replaces a recovered one.
  form->OfferRecovery();
  if (!layoutFile.isEmpty()) form->OpenFile(layoutFile);
  return form;
}

}  // namespace kuprova::ui
