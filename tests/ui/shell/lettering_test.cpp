// Both lettering tools and the double click through the real window.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "core/view/feedback_overlay.h"
#include "tests/ui/shell/window_fixture.h"
#include "ui/controls/my_spin.h"
#include "ui/shell/mouse_host.h"
#include "ui/shell/text_dialogs.h"

namespace kuprova::ui {
namespace {

// At the start zoom pixel (x, y) of the drawing area is logical (10x, -10y); the grid is 2.54 mm.
struct Lettering : WindowFixture {
  // Runs `answer` on the next modal dialog that comes up; counts the dialogs answered.
  void WhenDialogOpens(std::function<void(QDialog&)> answer) {
    pending = std::move(answer);
    if (!watcher) {
      watcher = new QTimer(form.get());
      watcher->setInterval(5);
      QObject::connect(watcher, &QTimer::timeout, [this] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || !pending) return;
        ++dialogsShown;
        auto answer = std::move(pending);
        pending = nullptr;
        answer(*d);
      });
      watcher->start();
    }
  }
  void Click(QPoint p) {
    QTest::mouseMove(form->PaintBox1, p);
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, p);
  }
  // What the platform delivers for a double click: press, release, double click, release.
  // `between` runs after the first click.
  void DoubleClick(QPoint p, const std::function<void()>& between = {}) {
    QTest::mouseMove(form->PaintBox1, p);
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, p);
    if (between) between();
    const QPointF at(p), global = form->PaintBox1->mapToGlobal(at);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(form->PaintBox1, &dbl);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(form->PaintBox1, &up);
  }
  std::size_t Figures() { return form->mouse().interaction().overlay().FigureCount(); }
  int dialogsShown = 0;
  std::function<void(QDialog&)> pending;
  QTimer* watcher = nullptr;
};

TEST_F(Lettering, StrokeTextToolPlacesOneGroupOfTracks) {
  WhenDialogOpens([](QDialog& d) {
    auto& dlg = dynamic_cast<TLinienText_Dlg&>(d);
    EXPECT_EQ(dlg.windowTitle(), "Чертёжный шрифт");
    EXPECT_TRUE(dlg.RB_Proportional->isChecked() && dlg.RB_Normal->isChecked() &&
                dlg.RB_0->isChecked());
    EXPECT_EQ(dlg.SE_Hoehe->text(), "5.0");
    dlg.E_Text->setText("TT");
    dlg.RB_90->click();
    dlg.OKBtn->click();
  });
  form->toolButtons[static_cast<int>(Tool::kStrokeText)]->click();
  EXPECT_EQ(dialogsShown, 1);
  EXPECT_EQ(form->state().tool, Tool::kStrokeText);

  // The frame follows the pointer: at 90 degrees it reaches 8 frame units to the right.
  QTest::mouseMove(form->PaintBox1, {50, 50});
  EXPECT_EQ(Figures(), 1u);
  Click({50, 50});
  ASSERT_EQ(form->doc().elements.size(), 4u);
  const Element& first = form->doc().elements[0];
  EXPECT_EQ(first.kind, kTrack);
  EXPECT_EQ(first.width, 50);
  // "T" starts with its stem at gx 2: (O.x + 0, O.y - 2u) at 90 degrees, O the snapped pointer.
  EXPECT_EQ(first.vertices.front(), (Vertex{508, -508 - 110}));
  for (const Element& e : form->doc().elements) {
    EXPECT_EQ(e.groups.size(), 2u);
    EXPECT_EQ(e.groups.back(), 3);
    EXPECT_FALSE(e.selected);
  }
  // One undo takes the whole text away.
  form->Rckgngig1Click();
  EXPECT_TRUE(form->doc().elements.empty());

  // The dialog keeps its settings for the next time.
  WhenDialogOpens([](QDialog& d) {
    auto& dlg = dynamic_cast<TLinienText_Dlg&>(d);
    EXPECT_EQ(dlg.E_Text->text(), "TT");
    EXPECT_TRUE(dlg.RB_90->isChecked());
    dlg.CancelBtn->click();
  });
  form->toolButtons[static_cast<int>(Tool::kStrokeText)]->click();
  EXPECT_EQ(dialogsShown, 2);
  EXPECT_EQ(form->state().tool, Tool::kPointer);
  EXPECT_TRUE(form->SB_Standard->isChecked());
}

TEST_F(Lettering, TextToolPlacesAndDoubleClickEdits) {
  int ppi = 0;
  WhenDialogOpens([&ppi](QDialog& d) {
    auto& dlg = dynamic_cast<TTXT_Dlg&>(d);
    EXPECT_EQ(dlg.windowTitle(), "Текст-Windows");
    EXPECT_EQ(dlg.Edit1->text(), "Text");
    EXPECT_EQ(dlg.SE_Hoehe->text(), "3.0");
    dlg.Edit1->setText("AB");
    ppi = dlg.PixelsPerInch();
    dlg.OKBtn->click();
  });
  form->toolButtons[static_cast<int>(Tool::kText)]->click();
  ASSERT_EQ(dialogsShown, 1);
  EXPECT_EQ(form->state().textHeight, -Round(ppi * 300 / 72.0));
  QTest::mouseMove(form->PaintBox1, {40, 40});
  EXPECT_EQ(Figures(), 1u);
  Click({50, 50});
  ASSERT_EQ(form->doc().elements.size(), 1u);
  auto text = [this]() -> const Element& { return form->doc().elements[0]; };
  EXPECT_EQ(text().kind, kText);
  EXPECT_EQ(text().text(), "AB");
  EXPECT_EQ((Vertex{text().x1, text().y1}), (Vertex{508, -508}));
  EXPECT_GT(text().x2, text().x1);
  EXPECT_LT(text().y2, text().y1);
  const int width = text().x2 - text().x1, height = text().y1 - text().y2;

  // Back to the pointer tool; a pad beside the text().
  form->SB_StandardClick();
  form->doc().elements.push_back(NewPad({3000, -3000}, 100, 40, 1, 1));
  form->PaintBox1->InvalidateAll();

  // A double click on the pad opens nothing; its press selects the pad as usual.
  WhenDialogOpens([](QDialog& d) { d.reject(); });
  DoubleClick({300, 300});
  EXPECT_EQ(dialogsShown, 1);
  EXPECT_TRUE(form->doc().elements[1].selected);

  // On the text: the dialog filled from it; the second press neither selects nor places.
  WhenDialogOpens([](QDialog& d) {
    auto& dlg = dynamic_cast<TTXT_Dlg&>(d);
    EXPECT_EQ(dlg.Edit1->text(), "AB");
    EXPECT_EQ(dlg.SE_Hoehe->text(), "3.0");
    EXPECT_TRUE(dlg.RB_0->isChecked());
    dlg.Edit1->setText("ЖAB");
    dlg.OKBtn->click();
  });
  // The first click selects the text; what the second press would do shows once that is undone.
  auto deselect = [&] {
    EXPECT_TRUE(text().selected);
    form->doc().DeselectAll();
  };
  DoubleClick({55, 55}, deselect);
  EXPECT_EQ(dialogsShown, 2);
  ASSERT_EQ(form->doc().elements.size(), 2u);
  EXPECT_EQ(text().text(),
            "\xC6"
            "AB");
  EXPECT_FALSE(text().selected);
  EXPECT_EQ(form->doc().undoSnapshot.size(), 0u) << "editing takes no snapshot";
  const int widened = text().x2 - text().x1;
  EXPECT_GT(widened, width);

  // Editing the rotation turns the box about the reference corner: (w, -t) becomes (-t, -w).
  WhenDialogOpens([](QDialog& d) {
    dynamic_cast<TTXT_Dlg&>(d).RB_90->click();
    dynamic_cast<TTXT_Dlg&>(d).OKBtn->click();
  });
  DoubleClick({55, 55}, deselect);
  EXPECT_EQ(dialogsShown, 3);
  EXPECT_EQ(text().rotation, 90);
  EXPECT_EQ(form->state().textRotation, 90);
  EXPECT_EQ((Vertex{text().x1, text().y1}), (Vertex{508, -508}));
  EXPECT_EQ(text().x2 - text().x1, -height);
  EXPECT_EQ(text().y2 - text().y1, -widened);

  // Cancelling the text tool's dialog leaves the pointer tool.
  WhenDialogOpens([](QDialog& d) { d.reject(); });
  form->toolButtons[static_cast<int>(Tool::kText)]->click();
  EXPECT_EQ(dialogsShown, 4);
  EXPECT_EQ(form->state().tool, Tool::kPointer);
  EXPECT_TRUE(form->SB_Standard->isChecked());
}

TEST_F(Lettering, TheDialogOfADoubleClickGetsTheMouseWhileATrackIsDrawn) {
  form->doc().elements.push_back(NewText({2000, -2000}, "AB", 1, {2600, -2400}, -400, 0));
  form->PaintBox1->InvalidateAll();
  form->toolButtons[static_cast<int>(Tool::kTrack)]->click();
  Click({100, 100});
  ASSERT_TRUE(form->mouse().cursorConfined());
  QWidget* grabberDuringDialog = form->PaintBox1;
  WhenDialogOpens([&](QDialog& d) {
    grabberDuringDialog = QWidget::mouseGrabber();
    d.reject();
  });
  DoubleClick({210, 210});
  EXPECT_EQ(dialogsShown, 1);
  EXPECT_EQ(grabberDuringDialog, nullptr);
  EXPECT_TRUE(form->mouse().cursorConfined()) << "the track goes on being drawn";
}

// Types each character as a key press carrying that text.
void Type(QWidget* w, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
    const QString one = text.mid(i, pair ? 2 : 1);
    if (pair) ++i;
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, one, {});
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, one, {});
  }
}

TEST(TextDialogs, RefuseWhatCodePage1251CannotHold) {
  TTXT_Dlg dlg;
  // 15 bytes at most; a Cyrillic letter is one byte.
  dlg.Edit1->setText("");
  Type(dlg.Edit1, "Плата v1.2 ok 12345");
  EXPECT_EQ(dlg.Edit1->text(), "Плата v1.2 ok 1");
  dlg.Edit1->setText("");
  Type(dlg.Edit1, QString::fromUtf8("A\u4e2dB\U0001F600C"));
  EXPECT_EQ(dlg.Edit1->text(), "ABC");
  EXPECT_EQ(ToCp1251("Ж№"), "\xC6\xB9");

  // A height typed past the limits and confirmed with Enter counts at the limit.
  TLinienText_Dlg stroke;
  stroke.SE_Hoehe->setText("70");
  EXPECT_EQ(stroke.settings().height, 50.0);
  stroke.SE_Hoehe->setText("0");
  EXPECT_FLOAT_EQ(static_cast<float>(stroke.settings().height), 0.1f);
  dlg.SE_Hoehe->setText("0.5");
  EXPECT_EQ(dlg.values().heightMm, 1.0);
  EXPECT_EQ(FromCp1251("\xC6\xB9"), "Ж№");

  // Nothing to place, nothing to confirm.
  for (auto [edit, ok] :
       {std::pair{dlg.Edit1, dlg.OKBtn}, std::pair{stroke.E_Text, stroke.OKBtn}}) {
    edit->setText("   ");
    EXPECT_FALSE(ok->isEnabled());
    edit->setText("R1");
    EXPECT_TRUE(ok->isEnabled());
  }
}

}  // namespace
}  // namespace kuprova::ui
