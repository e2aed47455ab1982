// The shell's texts reach the screen through the translator: with a catalogue that brackets
// every text it is asked for, no text of the main window, its menus and its own windows may show
// up unbracketed.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTranslator>

#include "tests/ui/shell/window_fixture.h"
#include "ui/shell/help_window.h"
#include "ui/shell/text_dialogs.h"
#include "ui/shell/titel_dlg.h"
#include "ui/shell/value_popups.h"

namespace kuprova::ui {
namespace {

// Translates the interface's and the core's texts into «text»; Qt's own stay as they are.
class BracketingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    const QByteArray c(context);
    if (!c.startsWith("kuprova::ui::") && c != "core") return {};
    return QString::fromUtf8("«") + QString::fromUtf8(source) + QString::fromUtf8("»");
  }
};

bool Bracketed(const QString& s) {
  return s.contains(QChar(0xAB)) || s.contains(QChar(0xBB));
}

// Numbers, per cent, degrees, "#", the "?" menu and the product's name are no texts to translate.
bool NeedsNoTranslation(const QString& s) {
  static const QRegularExpression symbols(R"(^[\d°#&?%\s]*$)");
  return s.isEmpty() || s == "Kuprova" || symbols.match(s).hasMatch();
}

// The export menu belongs to the output's commands and is checked with them.
bool OfTheExportMenu(const QAction* a) {
  for (const QObject* o = a; o; o = o->parent())
    if (o->objectName() == "Gerber274Xerzeugen1") return true;
  return false;
}

void Check(QStringList& bad, const QObject* o, const char* what, const QString& s) {
  if (!NeedsNoTranslation(s) && !Bracketed(s)) bad << o->objectName() + " " + what + ": " + s;
}

void CheckAction(QStringList& bad, const QAction* a) {
  if (a->isSeparator() || OfTheExportMenu(a)) return;
  Check(bad, a, "text", a->text());
  Check(bad, a, "tooltip", a->toolTip());
  Check(bad, a, "status tip", a->statusTip());
}

// Every text the user reads in the window and the windows it owns, one line each.
std::string Untranslated(QWidget* root) {
  QStringList bad;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    if (w->objectName() == "Gerber274Xerzeugen1") continue;
    if (w->isWindow()) Check(bad, w, "title", w->windowTitle());
    Check(bad, w, "tooltip", w->toolTip());
    Check(bad, w, "status tip", w->statusTip());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) Check(bad, w, "text", b->text());
    if (auto* l = qobject_cast<QLabel*>(w)) Check(bad, w, "text", l->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) Check(bad, w, "title", g->title());
    if (auto* m = qobject_cast<QMenu*>(w)) Check(bad, w, "title", m->title());
    for (QAction* a : w->actions()) CheckAction(bad, a);
  }
  return bad.join('\n').toStdString();
}

struct ShellTranslation : WindowFixture {
  BracketingTranslator translator;
  void SetUp() override {
    QCoreApplication::installTranslator(&translator);
    WindowFixture::SetUp();
  }
  void TearDown() override {
    form.reset();
    QCoreApplication::removeTranslator(&translator);
  }
};

TEST_F(ShellTranslation, NoTextOfTheWindowsEscapesTheCatalogue) {
  // The windows that are made on demand are made first.
  CancelBoardSizeDialog();
  form->SB_NeuClick();
  form->TXT_Dlg();
  form->LinienText_Dlg();
  form->Index1Click();
  form->SB_ToolWindowClick();
  for (QMenu* m : {form->ValuePopups->LinienPopup, form->ValuePopups->LA_Popup,
                   form->ValuePopups->RasterPopup})
    emit m->aboutToShow();
  EXPECT_EQ(Untranslated(form.get()), "");
  form->SB_ToolWindowClick();

  EXPECT_EQ(form->item("Kopieren1")->text(), "«&Копировать»");
  EXPECT_EQ(form->item("Kopieren1")->statusTip(), "Скопировать объект в буферную память»");
  EXPECT_EQ(form->item("Neu1")->statusTip(), "Начать новый чертёж»");
  EXPECT_EQ(form->ValuePopups->LinienPopup->actions().last()->text().front(), QChar(0xAB));

  TTitelDlg about(*prompter);
  EXPECT_EQ(Untranslated(&about), "");
}

TEST_F(ShellTranslation, MessagesAndTheAboutTextAreTranslated) {
  form->OpenFile(Path("missing.LAY"));
  form->Makrospeichern1Click();
  ASSERT_EQ(prompter->asked.size(), 2u);
  EXPECT_EQ(prompter->asked[0].caption, "«Öffnen»");
  EXPECT_EQ(prompter->asked[0].text, "«Datei nicht gefunden»");
  EXPECT_EQ(prompter->asked[1].caption, "«Сохранить Макрос»");
  EXPECT_TRUE(Bracketed(prompter->asked[1].text));

  // The licence a build names stays as given; the build that names none says so translated.
  QCoreApplication::removeTranslator(&translator);
  const QString plain = TTitelDlg::InfoText();
  QCoreApplication::installTranslator(&translator);
  const QString translated = TTitelDlg::InfoText();
  EXPECT_TRUE(translated.startsWith("«Kuprova " KUPROVA_TEST_VERSION));
  if (plain.endsWith("Лицензия: не указана в этой сборке"))
    EXPECT_TRUE(translated.endsWith("Лицензия: «не указана в этой сборке»»"));
  else
    EXPECT_EQ(translated.mid(translated.indexOf("Лицензия: ")),
              plain.mid(plain.indexOf("Лицензия: ")) + "»");
}

}  // namespace
}  // namespace kuprova::ui
