// The interface's language: which one, and the catalogues that make it.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>
#include <optional>

namespace kuprova::ui {

// kSource shows the texts as they are written in the program, without a catalogue.
enum class Language { kRussian, kEnglish, kSource };

// "ru", "en" or "source"; nothing for any other name.
std::optional<Language> ParseLanguage(const QString& name);

// Russian for a Russian system and for the C/POSIX locale (the program's own language), English
// for every other language.
Language SystemLanguage(const QLocale& system);

// The command line's choice wins over LAYOUT.INI's Optionen/Sprache, which wins over the
// system's language. A LAYOUT.INI value that names no language is passed over.
Language ChooseLanguage(std::optional<Language> commandLine, const QString& iniValue,
                        const QLocale& system);

// The program's catalogue and Qt's own of the same language, installed for as long as this
// lives, with the default locale of that language where the system's speaks another. Installing
// makes the language the current one.
class LanguageSetup {
 public:
  explicit LanguageSetup(Language language);
  ~LanguageSetup();
  LanguageSetup(const LanguageSetup&) = delete;
  LanguageSetup& operator=(const LanguageSetup&) = delete;

  // False when a catalogue that should be there could not be loaded (the texts then stay as
  // written).
  bool complete() const { return complete_; }

 private:
  std::unique_ptr<QTranslator> own_, qt_;
  Language previous_;
  QLocale previousLocale_;
  bool complete_ = true;
};

// The language installed last; kSource while none is.
Language CurrentLanguage();

// The manual in the current language, as the help window opens it.
QString ManualUrl();

}  // namespace kuprova::ui
