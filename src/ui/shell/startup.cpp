#include "ui/shell/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>

#include "ui/shell/main_window.h"
#include "ui/shell/settings.h"
#include "ui/shell/titel_dlg.h"

namespace kuprova::ui {

EditorArguments ParseEditorArguments(const QStringList& args) {
  EditorArguments out;
  const auto badLanguage = [](const QString& name) {
    return QStringLiteral("kuprova: unknown language \"%1\" (use --lang ru, en or source)")
        .arg(name);
  };
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& a = args.at(i);
    if (a == u"--lang" || a.startsWith(u"--lang=")) {
      QString name;
      if (a == u"--lang") {
        if (i + 1 >= args.size()) {
          out.error = QStringLiteral("kuprova: --lang needs a language: ru, en or source");
          return out;
        }
        name = args.at(++i);
      } else {
        name = a.mid(7);
      }
      out.language = ParseLanguage(name);
      if (!out.language) {
        out.error = badLanguage(name);
        return out;
      }
    } else if (out.layoutFile.isEmpty()) {
      out.layoutFile = a;
    } else {
      out.error = QStringLiteral(
          "kuprova: one layout file only (usage: kuprova [--lang ru|en|source] [FILE.LAY])");
      return out;
    }
  }
  return out;
}

std::unique_ptr<LanguageSetup> InstallLanguage(std::optional<Language> commandLine) {
  QSettings ini(SettingsFilePath(), QSettings::IniFormat);
  const QString fromIni = ini.value(QStringLiteral("Optionen/Sprache")).toString();
  return std::make_unique<LanguageSetup>(ChooseLanguage(commandLine, fromIni, QLocale::system()));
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
