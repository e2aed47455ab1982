// The interface in each of its languages: every window, dialog and menu built under the Russian
// and the English catalogue shows no text of another language, and its accelerators stay
// unique; the catalogues themselves keep each text's placeholders, hint bar and accelerator.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>
#include <map>

#include "tests/ui/shell/fake_prompter.h"
#include "ui/i18n/language.h"
#include "ui/output/gerber_dlg.h"
#include "ui/output/loch_dlg.h"
#include "ui/output/print/korrektur_dlg.h"
#include "ui/output/print/print_commands.h"
#include "ui/output/print/print_dlg.h"
#include "ui/shell/help_window.h"
#include "ui/shell/main_window.h"
#include "ui/shell/settings.h"
#include "ui/shell/titel_dlg.h"
#include "ui/shell/value_popups.h"

namespace kuprova::ui {
namespace {

// Latin words a Russian interface may show: names of formats, programs, keys and file types.
bool AllowedInRussian(const QString& word) {
  static const QSet<QString> allowed = {
      "Kuprova", "Gerber", "RS",  "Excellon", "EXELLON", "Windows", "PDF", "pdf", "ZIP", "zip",
      "LAY",     "lay",    "LMK", "lmk",      "GBR",     "gbr",     "DRL", "OK",  "Alt", "BkSp",
      "kuprova", "cli",    "LAYOUT", "INI"};
  return allowed.contains(word);
}

// What of a text does not belong to the language: for Russian, Latin words that are no names;
// for English, any Cyrillic letter and the words the program's German texts were made of.
QString Foreign(const QString& text, Language language) {
  if (language == Language::kEnglish) {
    static const QRegularExpression foreign(
        R"(\p{Cyrillic}+|[ÄÖÜäöüß]|\b(Datei|Dateien|Dateine|nicht|wurde|erfolgreich|erstellt|)"
        R"(konnte|werden|Sie|Makro|Platinenseite|zwischen|liegen|Wert|Farbe|für|Alle|Plazieren|)"
        R"(mit|linker|Maustaste|Statuszeile|Skalierung|einstellen|Gerberfile|im)\b)");
    const auto m = foreign.match(text);
    return m.hasMatch() ? m.captured() : QString();
  }
  static const QRegularExpression latin(R"([A-Za-zÄÖÜäöüß]{2,})");
  QStringList words;
  for (auto it = latin.globalMatch(text); it.hasNext();) {
    const QString w = it.next().captured();
    if (!AllowedInRussian(w)) words << w;
  }
  return words.join(' ');
}

// The letter after a single "&", lower-cased; none for "&&" or a text without one.
QChar Accelerator(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text.at(i) != u'&') continue;
    if (text.at(i + 1) == u'&') {
      ++i;
      continue;
    }
    return text.at(i + 1).toLower();
  }
  return {};
}

int AcceleratorCount(const QString& text) {
  return text.count(u'&') - 2 * text.count(QStringLiteral("&&"));
}

struct Findings {
  Language language;
  QStringList foreign, clashes;

  void Text(const QObject* o, const char* what, const QString& s) {
    const QString f = Foreign(s, language);
    if (!f.isEmpty()) foreign << QString("%1 %2: \"%3\" (%4)").arg(o->objectName(), what, s, f);
  }
  // Texts whose accelerators the same key press chooses between.
  void Unique(const QObject* scope, const QStringList& texts) {
    std::map<QChar, QString> seen;
    for (const QString& t : texts) {
      const QChar a = Accelerator(t);
      if (a.isNull()) continue;
      if (auto [it, fresh] = seen.emplace(a, t); !fresh)
        clashes << QString("%1: \"%2\" and \"%3\"").arg(scope->objectName(), it->second, t);
    }
  }
};

void CheckMenu(Findings& f, QMenu* menu) {
  f.Text(menu, "title", menu->title());
  QStringList texts;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    texts << a->text();
    f.Text(a, "text", a->text());
    f.Text(a, "tooltip", a->toolTip());
    f.Text(a, "status tip", a->statusTip());
    if (a->menu()) CheckMenu(f, a->menu());
  }
  f.Unique(menu, texts);
}

// Every text of a window and of what it holds; its buttons' and labels' accelerators unique.
void CheckWindow(Findings& f, QWidget* window) {
  QStringList mnemonics;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    if (w->window() != window) continue;  // a window of its own is checked on its own
    if (w == window) f.Text(w, "title", w->windowTitle());
    f.Text(w, "tooltip", w->toolTip());
    f.Text(w, "status tip", w->statusTip());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      f.Text(w, "text", b->text());
      mnemonics << b->text();
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
      f.Text(w, "text", l->text());
      if (l->buddy()) mnemonics << l->text();
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
      f.Text(w, "title", g->title());
      mnemonics << g->title();
    }
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) f.Text(w, "entry", c->itemText(i));
    if (auto* l = qobject_cast<QListWidget*>(w))
      for (int i = 0; i < l->count(); ++i) f.Text(w, "entry", l->item(i)->text());
    if (auto* bar = qobject_cast<QMenuBar*>(w)) {
      QStringList titles;
      for (QAction* a : bar->actions()) {
        titles << a->text();
        if (a->menu()) CheckMenu(f, a->menu());
      }
      f.Unique(bar, titles);
    }
    if (auto* m = qobject_cast<QMenu*>(w); m && !m->parentWidget()) CheckMenu(f, m);
  }
  f.Unique(window, mnemonics);
}

class InterfaceLanguage : public testing::TestWithParam<Language> {};

TEST_P(InterfaceLanguage, EveryWindowSpeaksItAndKeepsItsAcceleratorsUnique) {
  QFile::remove(SettingsFilePath());
  LanguageSetup language(GetParam());
  ASSERT_TRUE(language.complete());
  Findings f{GetParam(), {}, {}};
  auto owned = std::make_unique<FakePrompter>();
  FakePrompter& prompter = *owned;
  TForm1 form(std::move(owned));
  form.resize(900, 700);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // The windows made on demand, and the menus that fill as they open.
  form.TXT_Dlg();
  form.LinienText_Dlg();
  form.Index1Click();
  form.SB_ToolWindowClick();
  form.SB_MakrofensterClick();
  for (QMenu* m : {form.ValuePopups->LinienPopup, form.ValuePopups->LA_Popup,
                   form.ValuePopups->RasterPopup})
    emit m->aboutToShow();
  for (QMenu* m : form.findChildren<QMenu*>()) emit m->aboutToShow();
  // The status line shows the hint of what the pointer is over; the tool's hint otherwise.
  CheckWindow(f, &form);
  for (QWidget* w : form.findChildren<QWidget*>())
    if (w->isWindow()) CheckWindow(f, w);

  TTitelDlg about(prompter);
  CheckWindow(f, &about);
  TGerberDlg gerber(&form);
  CheckWindow(f, &gerber);
  TLochDlg drill(&form);
  CheckWindow(f, &drill);
  TPrint_Dlg* print = PrintDlg(&form);
  CheckWindow(f, print);
  CheckWindow(f, print->KorrekturDlg());
  CheckWindow(f, print->KachelDlg());

  // Messages: a file that is not there, a macro with nothing selected.
  form.OpenFile(QDir::temp().filePath("kuprova-no-such-file.LAY"));
  form.Makrospeichern1Click();
  ASSERT_GE(prompter.asked.size(), 2u);
  for (const auto& a : prompter.asked) {
    f.Text(&form, "message caption", a.caption);
    f.Text(&form, "message", a.text);
  }
  EXPECT_EQ(f.foreign.join('\n').toStdString(), "");
  EXPECT_EQ(f.clashes.join('\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(RussianAndEnglish, InterfaceLanguage,
                         testing::Values(Language::kRussian, Language::kEnglish),
                         [](const auto& info) {
                           return info.param == Language::kRussian ? "Russian" : "English";
                         });

struct Entry {
  QString context, source, translation, type;
};

// An element's text; lupdate writes characters XML cannot hold (a carriage return) as
// <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml) {
  QString text;
  while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == u"byte") {
    if (xml.isCharacters()) text += xml.text();
    if (xml.isStartElement() && xml.name() == u"byte")
      text += QChar(xml.attributes().value("value").mid(1).toUInt(nullptr, 16));
    if (xml.atEnd()) break;
  }
  return text;
}

std::vector<Entry> ReadCatalogue(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<Entry> out;
  QString context;
  Entry e;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      e = Entry{context, {}, {}, {}};
    } else if (xml.name() == u"source") {
      e.source = ReadText(xml);
    } else if (xml.name() == u"translation") {
      e.type = xml.attributes().value("type").toString();
      e.translation = ReadText(xml);
      out.push_back(e);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return out;
}

QStringList Placeholders(const QString& s) {
  static const QRegularExpression placeholder("%[1-9]");
  QStringList out;
  for (auto it = placeholder.globalMatch(s); it.hasNext();) out << it.next().captured();
  out.sort();
  return out;
}

TEST(Catalogues, EachTranslationKeepsPlaceholdersHintBarAndAccelerator) {
  for (const Language language : {Language::kRussian, Language::kEnglish}) {
    const QString path = QString(KUPROVA_TRANSLATIONS_DIR) +
                         (language == Language::kRussian ? "/kuprova_ru.ts" : "/kuprova_en.ts");
    const auto entries = ReadCatalogue(path);
    EXPECT_GT(entries.size(), 300u) << path.toStdString();
    QStringList bad;
    for (const Entry& e : entries) {
      const QString where = e.context + " \"" + e.source + "\": ";
      if (!e.type.isEmpty()) bad << where + e.type;
      if (e.translation.isEmpty()) bad << where + "no translation";
      if (Placeholders(e.source) != Placeholders(e.translation)) bad << where + "placeholders";
      if (e.source.count(u'|') != e.translation.count(u'|')) bad << where + "hint bar";
      if (AcceleratorCount(e.source) != AcceleratorCount(e.translation)) bad << where + "&";
      if (e.source.count(u'\r') != e.translation.count(u'\r')) bad << where + "line ends";
      if (const QString f = Foreign(e.translation, language); !f.isEmpty())
        bad << where + "foreign: " + f;
    }
    EXPECT_EQ(bad.join('\n').toStdString(), "") << path.toStdString();
  }
}

}  // namespace
}  // namespace kuprova::ui
