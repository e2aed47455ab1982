// Program start: the interface's language, the splash, the main window, the command line's
// layout.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "ui/i18n/language.h"

namespace kuprova::ui {

class TForm1;
class Prompter;

inline constexpr int kSplashMs = 1200;

// kuprova [--lang ru|en|source] [FILE.LAY]
struct EditorArguments {
  std::optional<Language> language;
  QString layoutFile;
  QString error;  // for the user, when the command line cannot be used
};
EditorArguments ParseEditorArguments(const QStringList& args);

// The language the command line names, else LAYOUT.INI's Optionen/Sprache, else the system's,
// with its catalogues installed.
std::unique_ptr<LanguageSetup> InstallLanguage(std::optional<Language> commandLine);

// Shows the splash, builds the main window while it shows, closes the splash once splashMs
// have passed, shows the main window maximised and then opens the layout file, if one is
// named.
std::unique_ptr<TForm1> StartEditor(const QString& layoutFile, int splashMs = kSplashMs,
                                    std::unique_ptr<Prompter> prompter = nullptr);

}  // namespace kuprova::ui
