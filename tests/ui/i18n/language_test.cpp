// Choosing the interface's language and translating the core's messages.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include "core/document/file_io.h"
#include "core/document/layout_file.h"
#include "fab/fab_archive.h"
#include "ui/i18n/core_texts.h"
#include "ui/i18n/language.h"
#include "ui/shell/settings.h"
#include "ui/shell/startup.h"

namespace kuprova::ui {
namespace {

// The cases check that --lang takes its value either as the next argument or after "=". The value
// is matched case-insensitively and may come before or after the file. A missing value, an unknown
// language or a second file is an error.
TEST(Language, CommandLine) {
  struct Case {
    QStringList args;
    std::optional<Language> language;
    QString file;
    bool error;
  };
  const Case cases[] = {
      {{"kuprova"}, std::nullopt, "", false},
      {{"kuprova", "a.LAY"}, std::nullopt, "a.LAY", false},
      {{"kuprova", "--lang", "en", "a.LAY"}, Language::kEnglish, "a.LAY", false},
      {{"kuprova", "a.LAY", "--lang", "source"}, Language::kSource, "a.LAY", false},
      {{"kuprova", "--lang=RU"}, Language::kRussian, "", false},
      {{"kuprova", "--lang"}, std::nullopt, "", true},
      {{"kuprova", "--lang", "de"}, std::nullopt, "", true},
      {{"kuprova", "a.LAY", "b.LAY"}, std::nullopt, "a.LAY", true},
  };
  for (const Case& c : cases) {
    const EditorArguments a = ParseEditorArguments(c.args);
    SCOPED_TRACE(c.args.join(' ').toStdString());
    // An empty error string means the arguments were accepted; when the check fails, the message
    // is printed.
    EXPECT_EQ(a.error.isEmpty(), !c.error) << a.error.toStdString();
    // After an error, the language and file are not compared.
    if (c.error) continue;
    EXPECT_EQ(a.language, c.language);
    EXPECT_EQ(a.layoutFile, c.file);
  }
}

TEST(Language, SystemThenLayoutIniThenCommandLine) {
  const auto ru = Language::kRussian, en = Language::kEnglish, src = Language::kSource;
  struct Case {
    const char* locale;
    const char* ini;
    std::optional<Language> commandLine;
    Language expected;
  };
  // The cases check the order of precedence: the command line beats the ini, which beats the
  // locale. A Russian or "C" locale gives Russian, and any other locale gives English, even uk_UA.
  // The ini value is trimmed and matched case-insensitively (" EN "). An unknown ini value
  // ("klingon") falls back to the locale.
  const Case cases[] = {
      {"ru_RU", "", std::nullopt, ru},       {"C", "", std::nullopt, ru},
      {"de_DE", "", std::nullopt, en},       {"en_GB", "", std::nullopt, en},
      {"uk_UA", "", std::nullopt, en},       {"de_DE", "ru", std::nullopt, ru},
      {"ru_RU", " EN ", std::nullopt, en},   {"ru_RU", "source", std::nullopt, src},
      {"de_DE", "klingon", std::nullopt, en}, {"ru_RU", "en", ru, ru},
      {"de_DE", "", src, src},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " / " + c.ini);
    EXPECT_EQ(ChooseLanguage(c.commandLine, c.ini, QLocale(c.locale)), c.expected);
  }
}

TEST(Language, LayoutIniNamesTheLanguage) {
  {
    // The scope ends the QSettings object, so the value is written out before InstallLanguage
    // reads the file.
    QSettings ini(SettingsFilePath(), QSettings::IniFormat);
    ini.setValue("Optionen/Sprache", "en");
  }
  {
    // No command-line choice, so the ini's "en" decides, and the English manual page is chosen.
    const auto setup = InstallLanguage(std::nullopt);
    EXPECT_EQ(CurrentLanguage(), Language::kEnglish);
    EXPECT_EQ(ManualUrl(), "qrc:/manual/index_en.html");
    // A second installation nested inside the first takes over. Once both are gone, the test
    // expects the language to be kSource again.
    const auto override = InstallLanguage(Language::kRussian);
    EXPECT_EQ(CurrentLanguage(), Language::kRussian);
    EXPECT_EQ(ManualUrl(), "qrc:/manual/index.html");
  }
  EXPECT_EQ(CurrentLanguage(), Language::kSource);
  // The ini is removed so later tests start without a language setting.
  QFile::remove(SettingsFilePath());
}

TEST(Language, CataloguesLoadWithQtsOwn) {
  {
    LanguageSetup ru(Language::kRussian);
    EXPECT_TRUE(ru.complete()) << "a catalogue is missing (Qt's: qt6-translations-l10n)";
    // The QPlatformTheme context belongs to Qt's own catalogue, which shows it was loaded
    // alongside the program's.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
    EXPECT_EQ(QCoreApplication::translate("core", "|Text: Plazieren mit linker Maustaste"),
              "|Текст: установить левой кнопкой мыши");
    // Dates in the file dialog and the recovery offer are written in Russian.
    EXPECT_EQ(QLocale().language(), QLocale::Russian);
  }
  {
    LanguageSetup en(Language::kEnglish);
    EXPECT_TRUE(en.complete());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    EXPECT_EQ(QCoreApplication::translate("core", "Добавить"), "Add");
    // The default locale is only checked when the system locale is Russian or C; on other systems
    // the test makes no claim about it.
    if (QLocale::system().language() == QLocale::Russian ||
        QLocale::system().language() == QLocale::C) {
      EXPECT_EQ(QLocale().language(), QLocale::English);
    }
  }
  // Once both setups are destroyed, the default locale is expected to be the system's again.
  EXPECT_EQ(QLocale(), QLocale::system()) << "the default locale is given back";
  LanguageSetup source(Language::kSource);
  // With the source language nothing is translated, so the text comes back unchanged.
  EXPECT_EQ(QCoreApplication::translate("core", "Добавить"), "Добавить");
}

// The words of a text in Latin letters, less a file path's.
QStringList LatinWords(QString text, const QString& path) {
  // The path is removed first, so Latin letters in the temporary folder's name are not counted as
  // untranslated words.
  text.remove(path);
  QStringList words;
  static const QRegularExpression word("[A-Za-z]{2,}");
  for (auto it = word.globalMatch(text); it.hasNext();) words << it.next().captured();
  return words;
}

TEST(Language, CoreMessagesTranslatePieceByPiece) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("damaged.LAY").toStdString();
  // A layout whose third element is cut short, and a file that is not there.
  std::vector<std::string> messages;
  {
    Document d;
    // Three pads are written, and then the last 3 bytes are cut, so reading stops inside the third
    // element and reports "element 3 of 3".
    d.boardWidth = d.boardHeight = 1000;
    for (int i = 0; i < 3; ++i) {
      Element e;
      e.kind = kPad;
      d.elements.push_back(e);
    }
    WriteLayout(path, d);
    const auto size = QFile(QString::fromStdString(path)).size();
    ASSERT_TRUE(QFile::resize(QString::fromStdString(path), size - 3));
    Document back;
    try {
      ReadLayout(path, back);
    } catch (const FileError& e) {
      messages.push_back(e.what());
    }
    try {
      // Constructing a FileSource on a path that does not exist throws, which supplies the second
      // message.
      FileSource missing(path + ".gone");
    } catch (const FileError& e) {
      messages.push_back(e.what());
    }
  }
  // A package whose archive cannot be written (no folder, even for root, can be made in /proc).
  FabricationPackage package;
  package.baseName = "demo";
  try {
    WriteFabricationZip("/proc/kuprova/demo.zip", package, QDateTime::currentDateTime());
  } catch (const FileError& e) {
    messages.push_back(e.what());
  }
  try {
    WriteFabricationFolder("/proc/kuprova", package, QDateTime::currentDateTime());
  } catch (const FileError& e) {
    messages.push_back(e.what());
  }
  // All four operations must have thrown; the ASSERT stops the test before the messages are
  // indexed otherwise.
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0], path + ": file ends inside element 3 of 3");
  EXPECT_EQ(messages[1], path + ".gone: cannot open file: No such file or directory");
  {
    LanguageSetup ru(Language::kRussian);
    const QString files[] = {QString::fromStdString(path), QString::fromStdString(path) + ".gone",
                             "/proc/kuprova/demo.zip", "/proc/kuprova"};
    for (int i = 0; i < 4; ++i) {
      // TrCore keeps the path prefix as it is and translates the rest, so nothing Latin remains
      // after the path.
      const QString shown = TrCore(messages[i]);
      EXPECT_TRUE(shown.startsWith(files[i] + ": ")) << shown.toStdString();
      EXPECT_EQ(LatinWords(shown, files[i]), QStringList()) << shown.toStdString();
    }
    EXPECT_EQ(TrCore("2.54 x 0.8 мм"), "2.54 x 0.8 мм");
  }
  {
    LanguageSetup en(Language::kEnglish);
    // The core writes this message in English, so the English catalogue leaves it unchanged.
    EXPECT_EQ(TrCore(messages[0]), QString::fromStdString(messages[0]));
    // The numbers and spacing pass through unchanged, while "мм" becomes "mm" and "RM" becomes
    // "pitch".
    EXPECT_EQ(TrCore("  1.27 мм (1/2 RM)"), "  1.27 mm (1/2 pitch)");
    EXPECT_EQ(TrCore("2.54 x 0.8 мм"), "2.54 x 0.8 mm");
    // A part that looks like a placeholder is not filled in again.
    EXPECT_EQ(TrCore("%2 мм"), "%2 mm");
  }
}

}  // namespace
}  // namespace kuprova::ui
