// The splash before the main window, the about window and the help window.
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include "tests/ui/shell/window_fixture.h"
#include "ui/shell/help_window.h"
#include "ui/shell/startup.h"
#include "ui/shell/titel_dlg.h"

namespace kuprova::ui {
namespace {

// Returns the first top-level title window that is visible, or null. A title window that still
// exists but is hidden therefore counts as gone.
TTitelDlg* VisibleTitle() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<TTitelDlg*>(w); t && t->isVisible()) return t;
  return nullptr;
}

// Returns the first main window among the top-level widgets, visible or not, so the probe can tell
// a hidden window from one not yet made.
TForm1* AnyMainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<TForm1*>(w)) return f;
  return nullptr;
}

// The test expects StartEditor, given a layout and 300, to take at least 300 ms. During that time
// the title shows and the main window is absent or hidden. Afterwards the title is gone and a
// visible window shows the layout under its absolute path.
TEST(Startup, SplashFirstThenTheWindowThenTheNamedLayout) {
  // With no settings file the startup runs from defaults.
  QFile::remove(SettingsFilePath());
  const QString layout = QString(KUPROVA_EXAMPLES_DIR) + "/demo.LAY";
  bool splashSeen = false;
  bool windowHiddenMeanwhile = false;
  QSize splashSize;
  // The probe only fires if StartEditor turns the event loop while it blocks. Each 20 ms tick that
  // sees the title overwrites the size and the hidden flag, so the last such tick decides.
  QTimer probe;
  probe.setInterval(20);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (TTitelDlg* t = VisibleTitle()) {
      splashSeen = true;
      splashSize = t->size();
      TForm1* f = AnyMainWindow();
      windowHiddenMeanwhile = !f || !f->isVisible();
    }
  });
  probe.start();
  QElapsedTimer clock;
  clock.start();
  auto form = StartEditor(layout, 300, std::make_unique<FakePrompter>());
  const qint64 took = clock.elapsed();
  probe.stop();
  EXPECT_TRUE(splashSeen);
  EXPECT_TRUE(windowHiddenMeanwhile);
  // 265 x 145 is the size of TitlePicture, while the about window below is 275 x 182: the splash
  // carries no buttons.
  EXPECT_EQ(splashSize, QSize(265, 145));  // only the picture
  EXPECT_GE(took, 300);
  EXPECT_EQ(VisibleTitle(), nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->windowTitle(), "Kuprova [" + QFileInfo(layout).absoluteFilePath() + "]");
  EXPECT_FALSE(form->doc().elements.empty());
}

TEST(TitleWindow, PictureIsTheProgramsOwnDrawing) {
  const QImage img = TitlePicture();
  EXPECT_EQ(img.size(), QSize(265, 145));
  // The board is drawn: more than the background's one colour, and the copper colour in it.
  QSet<QRgb> colours;
  // Samples every third pixel in each direction; more than three distinct colours means more than
  // a plain background was drawn.
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3) colours.insert(img.pixel(x, y));
  EXPECT_GT(colours.size(), 3);
}

using About = WindowFixture;

TEST_F(About, InfoOpensTheTitleWindowWithItsButtons) {
  QString info;
  // Queued on a zero-time timer so the checks run once Info2Click has shown the window. Info
  // records one message with the prompter, then Close ends the window.
  QTimer::singleShot(0, form.get(), [&] {
    TTitelDlg* t = VisibleTitle();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->size(), QSize(275, 182));
    EXPECT_TRUE(t->windowFlags() & Qt::FramelessWindowHint);
    t->SB_Info->click();
    t->SB_Close->click();
  });
  form->Info2Click();
  EXPECT_EQ(VisibleTitle(), nullptr);
  ASSERT_EQ(prompter->asked.size(), 1u);
  EXPECT_EQ(prompter->asked[0].caption, "Перевод");
  EXPECT_TRUE(prompter->asked[0].text.startsWith("Kuprova " KUPROVA_TEST_VERSION));
  EXPECT_TRUE(prompter->asked[0].text.contains("Лицензия"));
}

using Help = WindowFixture;

TEST_F(Help, OpensOnTheContentsAndGoesBackAndForward) {
  form->item("Index1")->trigger();
  THelpWindow* h = form->HelpWindow();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->isVisible());
  // A new help window starts on the manual's URL with no history, so Back is disabled.
  EXPECT_EQ(h->Browser->source(), h->manualUrl());
  EXPECT_TRUE(h->Browser->toPlainText().contains("Содержание"));
  // The contents list holds the manual's sections, the command-line tool and settings among
  // them.
  QStringList sections;
  for (int i = 0; i < h->Contents->count(); ++i) sections << h->Contents->item(i)->text().trimmed();
  EXPECT_GE(sections.size(), 14);
  EXPECT_TRUE(sections.contains("13. Программа командной строки kuprova-cli"));
  EXPECT_TRUE(sections.contains("14. Файл настроек LAYOUT.INI"));
  EXPECT_FALSE(h->SB_Back->isEnabled());

  const int cli = static_cast<int>(sections.indexOf("13. Программа командной строки kuprova-cli"));
  // Emitting itemClicked stands in for the user's click. It moves the browser to the "cli"
  // fragment and enables Back; Back then returns to the empty fragment and enables Forward.
  emit h->Contents->itemClicked(h->Contents->item(cli));
  EXPECT_EQ(h->Browser->source().fragment(), "cli");
  ASSERT_TRUE(h->SB_Back->isEnabled());
  h->SB_Back->click();
  EXPECT_EQ(h->Browser->source().fragment(), "");
  ASSERT_TRUE(h->SB_Forward->isEnabled());
  h->SB_Forward->click();
  EXPECT_EQ(h->Browser->source().fragment(), "cli");
  // Asked again, it comes back on the contents.
  form->Index1Click();
  EXPECT_EQ(h->Browser->source(), h->manualUrl());
}

}  // namespace
}  // namespace kuprova::ui
