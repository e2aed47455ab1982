// The print dialog, its correction and tiling dialogs, and printing to a PDF file.
#include "ui/output/print/print_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "core/document/document.h"
#include "core/document/element_ops.h"
#include "tests/ui/shell/window_fixture.h"
#include "ui/controls/my_spin.h"
#include "ui/output/print/korrektur_dlg.h"
#include "ui/output/print/print_commands.h"

namespace kuprova::ui {
namespace {

// Opens the print dialog over a 10000 by 8000 document holding one pad. Before the job is set and
// the dialog shown, every prompt is replaced by a scripted lambda, so no real colour, file,
// printer or modal dialog ever opens. Each prompt's call is appended to asked.
struct PrintDialog : testing::Test {
  QWidget mainWindow;
  Document doc;
  TPrint_Dlg* dlg = nullptr;
  QStringList asked;  // what the scripted prompts were asked, in order
  // Returned by the colour prompt; an invalid QColor plays a cancelled colour dialog.
  QColor nextColour;
  // Decides what execDialog returns; the default true plays accepting the dialog.
  std::function<bool(QDialog&)> onDialog = [](QDialog&) { return true; };
  // Returned as the chosen PDF name; an empty name plays a cancelled file dialog.
  QString pdfName;
  // Texts handed to the error prompt, so the tests can count the reported failures.
  QStringList errors;

  void SetUp() override {
    doc.boardWidth = 10000;
    doc.boardHeight = 8000;
    doc.elements.push_back(NewPad({1000, -1000}, 100, 40, 1, 1));
    dlg = PrintDlg(&mainWindow);
    PrintPrompts& p = dlg->prompts();
    p.chooseColour = [this](QWidget*, QColor c) {
      asked << "colour " + c.name();
      return nextColour;
    };
    p.execDialog = [this](QDialog& d) {
      asked << d.objectName();
      return onDialog(d);
    };
    // The printer setup always reports success in this fixture.
    p.setupPrinter = [this](QPrinter&, QWidget*) {
      asked << "setup";
      return true;
    };
    p.pdfFileName = [this](QWidget*) {
      asked << "pdf";
      return pdfName;
    };
    p.error = [this](QWidget*, const QString& text) { errors << text; };
    dlg->SetJob({&doc.elements, doc.boardWidth, doc.boardHeight});
    dlg->resize(600, 500);
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
  }
};

TEST_F(PrintDialog, StartsAsAFreshProgramDoes) {
  // The title is only checked when the system has no printer and the dialog falls back to PDF.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    EXPECT_EQ(dlg->windowTitle(), "PDF");
  }
  EXPECT_TRUE(dlg->S1->isChecked());
  EXPECT_TRUE(dlg->WillsteLayout->isChecked());
  for (QCheckBox* c : {dlg->WillsteBestueckung, dlg->WillsteLoetStopp, dlg->WillsteBohrplan,
                       dlg->Spiegeln, dlg->Passkreuze, dlg->Rahmen, dlg->Negativ})
    EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
  EXPECT_TRUE(dlg->S_1zu1->isChecked());
  // The scale field stays disabled while 1:1 is chosen; its value 10 corresponds to the 100%
  // label.
  EXPECT_FALSE(dlg->S_Wert->isEnabled());
  EXPECT_EQ(dlg->S_Wert->value(), 10);
  EXPECT_EQ(dlg->L_Scale->text(), "100%");
  EXPECT_EQ(dlg->L_Shape->colour(), QColor(Qt::black));
  EXPECT_EQ(dlg->B_Shape->colour(), QColor(Qt::red));
  EXPECT_EQ(dlg->WillsteLoetStopp->text(), "Па&йка");
  EXPECT_EQ(dlg->WillsteLoetStopp->toolTip(), "Печать \"маски\" паек");
  EXPECT_EQ(dlg->S2->toolTip(), "Печать 2 стороны");
  EXPECT_EQ(dlg->S2->statusTip(), "");
  EXPECT_EQ(dlg->S1->statusTip(), "Печать 1 стороны");
  EXPECT_EQ(dlg->S_Wert->toolTip(), "Skalierung einstellen");
  EXPECT_EQ(dlg->S_Wert->statusTip(), "");
  EXPECT_TRUE(dlg->PrintBtn->isDefault());
  // Turning hints off empties the tool tips, and turning them back on restores the same texts.
  dlg->SetShowHint(false);
  EXPECT_TRUE(dlg->S1->toolTip().isEmpty());
  dlg->SetShowHint(true);
  EXPECT_EQ(dlg->S1->toolTip(), "Печать 1 стороны");

  // The page: A4 at 1200 dpi, the board at its upper left corner at 1:1.
  if (!dlg->PrintsToPdf()) GTEST_SKIP() << "a system printer is installed";
  EXPECT_EQ(dlg->PageMm(), QSize(210, 297));
  const QImage preview = dlg->Vorschau->grab().toImage();
  ASSERT_GT(preview.width(), 100);
  // The preview keeps the page's aspect ratio to within 1%.
  EXPECT_NEAR(preview.width() / double(preview.height()), 210.0 / 297, 0.01);
  // The pad 10 mm in from the corner: 10 / 210 of the width.
  const int px = qRound(preview.width() * 10.0 / 210);
  // The alpha bits are forced on, so only the colour is compared with white.
  EXPECT_EQ(preview.pixel(px, px) | 0xff000000, qRgb(255, 255, 255));  // its hole
  EXPECT_EQ(preview.pixel(preview.width() / 2, preview.height() / 2), qRgb(255, 255, 255));
}

TEST_F(PrintDialog, ScaleBarAndDraggingMoveTheBoard) {
  dlg->S_Frei->click();
  EXPECT_TRUE(dlg->S_Wert->isEnabled());
  // Dragging 3 pixels right and 2 down is expected to give offX -300 and offY 200. The sign of the
  // offset differs between x and y.
  QTest::mousePress(dlg->Vorschau, Qt::LeftButton, {}, QPoint(50, 50));
  QTest::mouseMove(dlg->Vorschau, QPoint(53, 52));
  QTest::mouseRelease(dlg->Vorschau, Qt::LeftButton, {}, QPoint(53, 52));
  EXPECT_EQ(dlg->Settings().offX, -300);
  EXPECT_EQ(dlg->Settings().offY, 200);
  // A value of 20 shows 200%, sets s to 0.5 and halves offX from -300 to -150.
  dlg->S_Wert->setValue(20);
  EXPECT_EQ(dlg->L_Scale->text(), "200%");
  EXPECT_DOUBLE_EQ(dlg->Settings().s, 0.5);
  EXPECT_EQ(dlg->Settings().offX, -150);
  // 1:1 again: s is 1, the offset stays.
  dlg->S_1zu1->click();
  EXPECT_FALSE(dlg->S_Wert->isEnabled());
  EXPECT_DOUBLE_EQ(dlg->Settings().s, 1.0);
  EXPECT_EQ(dlg->Settings().offX, -150);
  // With mirroring, the expected x of the sheet origin is 10500 plus the offset of -150.
  dlg->Spiegeln->click();
  EXPECT_EQ(dlg->sheetOrigin().x, 10500 - 150);
}

TEST_F(PrintDialog, CancellingTheColourOrTilingDialogsKeepsTheValues) {
  // An invalid colour plays a cancelled dialog, so the button keeps red.
  nextColour = QColor();
  QTest::mousePress(dlg->B_Shape, Qt::LeftButton);
  EXPECT_EQ(dlg->B_Shape->colour(), QColor(Qt::red));
  nextColour = QColor(0, 0, 255);
  QTest::mousePress(dlg->B_Shape, Qt::LeftButton);
  EXPECT_EQ(dlg->B_Shape->colour(), QColor(0, 0, 255));
  // Both prompts start from red, because the first, cancelled one changed nothing.
  EXPECT_EQ(asked, (QStringList{"colour #ff0000", "colour #ff0000"}));
  EXPECT_EQ(dlg->Settings().printColour, (Colour{0, 0, 255}));

  TKachel_Dlg* kachel = dlg->KachelDlg();
  // The lambda edits the tiling fields and then rejects the dialog. Because only an accepted
  // dialog applies the fields, the settings stay at 1, 1 and 0.
  auto change = [kachel](QDialog&) {
    kachel->KachelX->SetValue(3);
    kachel->KachelY->SetValue(2);
    kachel->Abstand->SetValue(5);
    return false;
  };
  onDialog = change;
  dlg->KachelBtn->click();
  EXPECT_EQ(dlg->Settings().tilesAcross, 1);
  EXPECT_EQ(dlg->Settings().tilesDown, 1);
  EXPECT_DOUBLE_EQ(dlg->Settings().gapMm, 0.0);
  // The same edits, but accepted this time, so they reach the settings.
  onDialog = [change](QDialog& d) { return !change(d); };
  dlg->KachelBtn->click();
  EXPECT_EQ(dlg->Settings().tilesAcross, 3);
  EXPECT_EQ(dlg->Settings().tilesDown, 2);
  EXPECT_NEAR(dlg->Settings().gapMm, 5.0, 1e-6);
  // The gap is shown with one decimal.
  EXPECT_EQ(kachel->Abstand->text(), "5.0");
}

TEST_F(PrintDialog, CorrectionFactorsAreCheckedBeforeTheDialogCloses) {
  TKorrekturDlg* k = dlg->KorrekturDlg();
  QStringList refused;
  // The refusal message is captured here instead of being shown in a box.
  k->refuse = [&](QWidget*, const QString& text) { refused << text; };
  k->show();
  EXPECT_EQ(k->HKorrektur->text(), "1.00000");
  struct Case {
    const char* h;
    const char* v;
    bool closes;
  };
  // The cases check that a comma decimal, 0.7 (below 0.8) and a non-number are refused. The bounds
  // 0.8 and 1.2 are accepted, and so is a value with leading spaces.
  const Case cases[] = {{"1,1", "1", false},
                        {"1.2", "0.7", false},
                        {"abc", "1", false},
                        {"1.2", "0.8", true},
                        {"  1.05", "1", true}};
  for (const Case& c : cases) {
    k->show();
    refused.clear();
    k->HKorrektur->setText(c.h);
    k->VKorrektur->setText(c.v);
    k->OKBtn->click();
    EXPECT_EQ(k->isVisible(), !c.closes) << c.h << " " << c.v;
    // Each refused case produces exactly one message, and an accepted one produces none.
    EXPECT_EQ(refused.size(), c.closes ? 0 : 1) << c.h;
    if (!c.closes) {
      EXPECT_EQ(refused.value(0), "Die Korrekturfaktoren müssen\nzwischen 0.8...1.2 liegen.");
      EXPECT_EQ(k->HKorrektur->text(), c.h);  // the texts stay for correcting
    }
  }
  // The factors are those of the last accepted case.
  EXPECT_DOUBLE_EQ(k->hc(), 1.05);
  EXPECT_DOUBLE_EQ(k->vc(), 1.0);
  // Cancelling keeps the factors in force, whatever was typed.
  k->show();
  // Reopening shows the accepted factor formatted with five decimals.
  EXPECT_EQ(k->HKorrektur->text(), "1.05000");
  k->HKorrektur->setText("0.9");
  k->CancelBtn->click();
  EXPECT_FALSE(k->isVisible());
  // Cancel leaves the typed 0.9 unused, so the settings keep 1.05.
  EXPECT_DOUBLE_EQ(dlg->Settings().hc, 1.05);
}

TEST_F(PrintDialog, PrintsToTheNamedPdfFile) {
  if (!dlg->PrintsToPdf()) GTEST_SKIP() << "a system printer is installed";
  QTemporaryDir dir;
  const QString existing = dir.filePath("old.pdf");
  {
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me");
  }
  // Cancelling the file dialog prints nothing and leaves the file alone.
  pdfName.clear();
  // An empty name is a cancelled file dialog: PrintPage returns false, and the existing file's
  // content stays as it was.
  EXPECT_FALSE(PrintPage(*dlg));
  {
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "keep me");
  }
  pdfName = existing;
  ASSERT_TRUE(PrintPage(*dlg));
  QFile f(existing);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("%PDF"));
  // A folder that does not exist: reported, nothing printed.
  pdfName = dir.filePath("no/such/folder/x.pdf");
  // A path in a folder that does not exist fails, and the failure is reported exactly once through
  // the error prompt.
  EXPECT_FALSE(PrintPage(*dlg));
  EXPECT_EQ(errors.size(), 1);
  // Each of the three PrintPage calls asked only for a file name, never for the dialog or printer
  // setup.
  EXPECT_EQ(asked, (QStringList{"pdf", "pdf", "pdf"}));

  // The command: cancelling the dialog asks for no file.
  asked.clear();
  onDialog = [](QDialog&) { return false; };
  // The command opens the dialog first; because it is rejected, no file name is requested.
  SB_PrintClick(&mainWindow, doc, true);
  EXPECT_EQ(asked, (QStringList{"TPrint_Dlg"}));
}

// The main window's print button and menu items reach the dialog with the open layout.
using MainWindowPrint = WindowFixture;

TEST_F(MainWindowPrint, ButtonAndMenuPrintTheOpenLayout) {
  Load(WriteFile("b.LAY", 10000, 8000, {NewPad({1000, -1000}, 100, 40, 1, 1)}));
  TPrint_Dlg* dlg = PrintDlg(form.get());
  if (!dlg->PrintsToPdf()) GTEST_SKIP() << "a system printer is installed";
  QStringList asked;
  std::size_t handedOver = 0;
  dlg->prompts().execDialog = [&](QDialog& d) {
    asked << d.objectName();
    // The job's element count is recorded at the moment the dialog runs, to check that the open
    // layout's single pad was handed over.
    handedOver = dlg->job().elements ? dlg->job().elements->size() : 0;
    return true;
  };
  dlg->prompts().pdfFileName = [&](QWidget*) {
    asked << "pdf";
    return Path("page.pdf");
  };
  dlg->prompts().setupPrinter = [&](QPrinter&, QWidget*) {
    asked << "setup";
    // Printer setup reports cancel here; the test only checks that it was asked.
    return false;
  };
  auto* button = form->findChild<QToolButton*>("SB_Print");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  button->click();
  // The toolbar button runs the dialog and then asks for the PDF name, and the page is written to
  // that file.
  EXPECT_EQ(asked, (QStringList{"TPrint_Dlg", "pdf"}));
  EXPECT_EQ(handedOver, 1u);
  EXPECT_EQ(dlg->windowTitle(), "PDF");
  EXPECT_TRUE(QFile::exists(Path("page.pdf")));
  asked.clear();
  // The print item repeats the dialog and file steps; the printer-setup item asks only for setup.
  form->item("Drucken1")->trigger();
  form->item("Druckereinrichten1")->trigger();
  EXPECT_EQ(asked, (QStringList{"TPrint_Dlg", "pdf", "setup"}));
  // One dialog for the whole run: its settings last from one print to the next.
  EXPECT_EQ(PrintDlg(form.get()), dlg);
}

}  // namespace
}  // namespace kuprova::ui
