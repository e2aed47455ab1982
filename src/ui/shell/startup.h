// Program start: Qt's own texts in Russian, the splash, the main window, the command line's
// layout.
#pragma once

#include <QString>
#include <memory>

class QTranslator;

namespace kuprova::ui {

class TForm1;
class Prompter;

inline constexpr int kSplashMs = 1200;

// Qt's own dialogs and buttons (Yes, No, Cancel, the file dialog) speak the interface's
// language. Null when the catalogue is not installed: they stay in English then.
std::unique_ptr<QTranslator> InstallQtTranslation();

// Shows the splash, builds the main window while it shows, closes the splash once splashMs
// have passed, shows the main window maximised and then opens the layout file, if one is
// named.
std::unique_ptr<TForm1> StartEditor(const QString& layoutFile, int splashMs = kSplashMs,
                                    std::unique_ptr<Prompter> prompter = nullptr);

}  // namespace kuprova::ui
