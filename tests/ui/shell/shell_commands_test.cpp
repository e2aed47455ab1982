// Recent files, the board size dialog and the new-layout command through the real window.
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "tests/ui/shell/window_fixture.h"
#include "ui/shell/board_size_dlg.h"

namespace kuprova::ui {
namespace {

struct Shell : WindowFixture {
  QStringList shown;  // what the fields held when the dialog opened

  // Answers the next board size dialog: each pair is typed and confirmed with OK; a dialog
  // still open after the last pair is cancelled.
  void AnswerBoardSize(std::vector<std::pair<QString, QString>> tries) {
    QTimer::singleShot(0, form.get(), [this, tries] {
      TL_Groesse* d = form->L_Groesse;
      ASSERT_TRUE(d->isVisible());
      shown = {d->Breite->text(), d->Hoehe->text()};
      for (const auto& [w, h] : tries) {
        d->Breite->setText(w);
        d->Hoehe->setText(h);
        d->OKBtn->click();
        if (!d->isVisible()) return;
      }
      d->CancelBtn->click();
    });
  }
  QAction* History(int tag) { return form->item(QString("History%1").arg(tag)); }
  QAction* Trenner() {
    for (QAction* a : form->menuBar()->findChild<QMenu*>("Datei1")->actions())
      if (a->objectName() == "HistoryTrenner") return a;
    return nullptr;
  }
  QString Save(const QString& name) {
    const QString path = Path(name);
    prompter->saveNames.push_back(path);
    form->Speichernals1Click();
    return QFileInfo(path).absoluteFilePath();
  }
};

TEST_F(Shell, RecentFilesFollowSavesAndOpensAndShowInTheFileMenu) {
  form->Datei1Click();
  for (int t = 1; t <= 4; ++t) EXPECT_FALSE(History(t)->isVisible());
  EXPECT_FALSE(Trenner()->isVisible());

  form->doc().elements = {SelectedPad(100, -100, 1)};
  const QString a = Save("Alpha.LAY");
  const QString b = Save("b&c.LAY");
  prompter->answers.push_back(QMessageBox::No);
  Load(a);  // known already: the order stays
  form->Datei1Click();
  EXPECT_EQ(History(1)->text(), "&1 " + QString(b).replace("&", "&&"));
  EXPECT_EQ(History(2)->text(), "&2 " + a);  // spelled as on disk
  EXPECT_TRUE(History(2)->isVisible());
  EXPECT_FALSE(History(3)->isVisible());
  EXPECT_TRUE(Trenner()->isVisible());
  EXPECT_EQ(form->windowTitle(), "Kuprova [" + a + "]");

  // Written at once, and read back by the next window.
  QSettings ini(SettingsFilePath(), QSettings::IniFormat);
  EXPECT_EQ(ini.value("History/D1").toString(), b);
  EXPECT_EQ(ini.value("History/D2").toString(), a);
  form.reset();
  Open();
  EXPECT_EQ(form->recentFiles().entry(0), b.toStdString());
  EXPECT_EQ(form->recentFiles().entry(1), a.toStdString());
}

TEST_F(Shell, HistoryClickOpensTheEntryOrReportsItGone) {
  const QString kept = WriteFile("kept.LAY", 5000, 4000, {NewPad({500, -500}, 50, 20, 1, 1)});
  const QString gone = WriteFile("gone.LAY", 5000, 4000, {});
  Load(kept);
  prompter->answers.push_back(QMessageBox::No);
  Load(gone);
  ASSERT_TRUE(QFile::remove(gone));
  prompter->asked.clear();
  form->doc().elements = {SelectedPad(100, -100, 1), SelectedPad(300, -300, 1)};
  form->doc().MarkChanged();
  form->HistoryClick(1);  // gone
  ASSERT_EQ(prompter->asked.size(), 1u);
  EXPECT_EQ(prompter->asked[0].caption, "Öffnen");
  EXPECT_EQ(prompter->asked[0].text, "Datei nicht gefunden");
  EXPECT_EQ(prompter->asked[0].icon, QMessageBox::Warning);
  EXPECT_EQ(form->doc().elements.size(), 2u);  // nothing else changed
  EXPECT_EQ(form->recentFiles().entry(0), QFileInfo(gone).absoluteFilePath().toStdString());

  prompter->answers.push_back(QMessageBox::No);
  form->HistoryClick(2);  // kept: asks first, then opens
  ASSERT_EQ(prompter->asked.size(), 2u);
  EXPECT_EQ(prompter->asked[1].text, "Сохранить текущий чертёж или нет ?");
  ASSERT_EQ(form->doc().elements.size(), 1u);
  EXPECT_EQ(form->doc().boardWidth, 5000);
  EXPECT_EQ(form->fileName(), QFileInfo(kept).absoluteFilePath());
}

TEST_F(Shell, BoardSizeDialogChecksTheRangeAndKeepsElementsAndScrolling) {
  form->doc().elements = {SelectedPad(15000, -9000, 1)};  // outside the board it will get
  form->SetZoomPosition(40);
  form->ScrollBoxEx1->horizontalScrollBar()->setValue(300);
  form->ScrollBoxEx1->verticalScrollBar()->setValue(200);

  AnswerBoardSize({{"5", "100"}, {"160", "301"}, {"300", "10"}});
  form->Layoutgroesse1Click();
  EXPECT_EQ(shown, (QStringList{"160", "100"}));
  ASSERT_EQ(prompter->asked.size(), 2u);  // 5 and 301 refused, the dialog stayed open
  for (const Asked& a : prompter->asked) {
    EXPECT_EQ(a.text, "Der Wert muß zwischen 10..300 мм liegen.");
    EXPECT_EQ(a.icon, QMessageBox::Information);
  }
  EXPECT_EQ(form->doc().boardWidth, 30000);
  EXPECT_EQ(form->doc().boardHeight, 1000);
  ASSERT_EQ(form->doc().elements.size(), 1u);
  EXPECT_EQ(form->doc().elements[0].x1, 15000);
  EXPECT_EQ(form->doc().elements[0].y1, -9000);
  EXPECT_EQ(form->PaintBox1->size(), QSize(Round(0.4 * 30000 + 1), Round(0.4 * 1000 + 1)));
  EXPECT_EQ(form->ScrollBoxEx1->horizontalScrollBar()->value(), 300);

  // A fractional part is dropped; Cancel changes nothing.
  AnswerBoardSize({{"120.7", "80,2"}});
  form->Layoutgroesse1Click();
  EXPECT_EQ(shown, (QStringList{"300", "10"}));
  EXPECT_EQ(form->doc().boardWidth, 12000);
  EXPECT_EQ(form->doc().boardHeight, 8000);
  AnswerBoardSize({{"abc", "100"}});  // refused, then cancelled
  form->Layoutgroesse1Click();
  EXPECT_EQ(form->doc().boardWidth, 12000);
}

TEST_F(Shell, NewLayoutAsksForTheBoardSize) {
  form->doc().elements = {SelectedPad(100, -100, 1)};
  prompter->answers.push_back(QMessageBox::No);
  AnswerBoardSize({{"50", "40"}});
  form->SB_NeuClick();
  EXPECT_TRUE(form->doc().elements.empty());
  EXPECT_EQ(form->doc().boardWidth, 5000);
  EXPECT_EQ(form->doc().boardHeight, 4000);
  // Cancelled: the empty layout keeps the previous size.
  AnswerBoardSize({});
  form->SB_NeuClick();
  EXPECT_EQ(form->doc().boardWidth, 5000);
}

}  // namespace
}  // namespace kuprova::ui
