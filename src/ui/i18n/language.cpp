#include "ui/i18n/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace kuprova::ui {

namespace {
Language current = Language::kSource;
}

std::optional<Language> ParseLanguage(const QString& name) {
  const QString n = name.trimmed().toLower();
  if (n == u"ru") return Language::kRussian;
  if (n == u"en") return Language::kEnglish;
  if (n == u"source") return Language::kSource;
  return std::nullopt;
}

Language SystemLanguage(const QLocale& system) {
  if (system.language() == QLocale::Russian || system.language() == QLocale::C)
    return Language::kRussian;
  return Language::kEnglish;
}

Language ChooseLanguage(std::optional<Language> commandLine, const QString& iniValue,
                        const QLocale& system) {
  if (commandLine) return *commandLine;
  if (const auto fromIni = ParseLanguage(iniValue)) return *fromIni;
  return SystemLanguage(system);
}

LanguageSetup::LanguageSetup(Language language) : previous_(current), previousLocale_(QLocale()) {
  const auto install = [this](std::unique_ptr<QTranslator>& slot, const QString& name,
                              const QString& folder) {
    auto t = std::make_unique<QTranslator>();
    if (!t->load(name, folder)) {
      complete_ = false;
      return;
    }
    QCoreApplication::installTranslator(t.get());
    slot = std::move(t);
  };
  switch (language) {
    case Language::kRussian:
      install(own_, QStringLiteral("kuprova_ru"), QStringLiteral(":/i18n"));
      break;
    case Language::kEnglish:
      install(own_, QStringLiteral("kuprova_en"), QStringLiteral(":/i18n"));
      break;
    case Language::kSource:
      break;
  }
  // Qt's own texts (the file dialog, Yes/No/Cancel) are English without a catalogue; the
  // source texts are Russian, so they get Qt's Russian one too.
  if (language != Language::kEnglish)
    install(qt_, QStringLiteral("qt_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // Dates and sizes (the file dialog, the recovery offer) are written the interface's way when
  // the system's locale speaks another language; a system of the same language keeps its own.
  const QLocale::Language system = QLocale::system().language();
  if (language != Language::kEnglish && system != QLocale::Russian)
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  if (language == Language::kEnglish && (system == QLocale::Russian || system == QLocale::C))
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  current = language;
}

LanguageSetup::~LanguageSetup() {
  if (own_) QCoreApplication::removeTranslator(own_.get());
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
  QLocale::setDefault(previousLocale_);
  current = previous_;
}

Language CurrentLanguage() {
  return current;
}

QString ManualUrl() {
  return CurrentLanguage() == Language::kEnglish ? QStringLiteral("qrc:/manual/index_en.html")
                                                 : QStringLiteral("qrc:/manual/index.html");
}

}  // namespace kuprova::ui
