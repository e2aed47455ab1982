// Copy and paste, saving as a macro, the macro window and dropping a macro, through the real
// window.
#include <QCheckBox>
#include <QClipboard>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListView>
#include <QMimeData>

#include "core/document/clipboard.h"
#include "core/document/macro_file.h"
#include "tests/ui/shell/window_fixture.h"
#include "ui/shell/macro_window.h"
#include "ui/shell/mouse_host.h"
#include "ui/shell/system_clipboard.h"

namespace kuprova::ui {
namespace {

struct Macros : WindowFixture {
  // A macro file written by the core from these board elements (side 1).
  QString WriteMacroFile(const QString& name, const ElementList& list) {
    Document d;
    d.elements = list;
    WriteMacro(Path(name).toStdString(), d, kCopper1, false, 254);
    return Path(name);
  }
  // Shows the macro window on the scratch folder and chooses a file in it.
  void Choose(const QString& name) {
    form->SB_MakrofensterClick();
    TMakroFenster* w = form->MakroFenster;
    w->SetFolder(dir.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ChooseFile(name); }, 5000)) << name.toStdString();
  }
  // What a drag from the preview does on its way over the drawing area to the drop: the events
  // Qt delivers to the drawing area, carrying what the preview's drag carries. (The offscreen
  // platform has no drag of its own, so QDrag::exec cannot run here.)
  bool DragAndDrop(const QMimeData* mime, QPoint over, QPoint drop) {
    QDragEnterEvent enter(over, Qt::CopyAction, mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(form->PaintBox1, &enter);
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(drop, Qt::CopyAction, mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(form->PaintBox1, &move);
    outlineShown = form->mouse().interaction().feedback().moveOutline;
    QDropEvent dropEvent(drop, Qt::CopyAction, mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(form->PaintBox1, &dropEvent);
    return dropEvent.isAccepted();
  }
  bool outlineShown = false;
};

TEST_F(Macros, CopyAndPasteOnKeysAndMenusWithTheirEnabling) {
  form->doc().elements = {SelectedPad(1000, -1000, kCopper1), NewPad({0, 0}, 50, 20, 1, 1)};
  form->BearbeitenClick();
  EXPECT_FALSE(form->item("Einfgen1")->isEnabled());  // nothing copied yet
  EXPECT_TRUE(form->item("Kopieren1")->isEnabled());
  QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
  form->BearbeitenClick();
  EXPECT_TRUE(form->item("Einfgen2")->isEnabled());
  QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
  form->item("Einfgen2")->trigger();
  auto& list = form->doc().elements;
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[2].x1, 1254);
  EXPECT_EQ(list[3].x1, 1508);
  EXPECT_EQ(list[3].y1, -1508);
  EXPECT_TRUE(list[3].selected && !list[2].selected);
  // Duplicate and cut on their buttons; the cut is undone in one step.
  form->findChild<QToolButton*>("SB_Duplizieren")->click();
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[4].x1, 1762);
  form->findChild<QToolButton*>("SB_Cut")->click();
  EXPECT_EQ(list.size(), 4u);
  form->Rckgngig1Click();
  EXPECT_EQ(form->doc().elements.size(), 5u);
  // The copy went to the system clipboard as well, marked as this editor's.
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(mime && mime->hasFormat(kElementsMime));
  EXPECT_TRUE(
      mime->data(kElementsSourceMime).startsWith(form->systemClipboard().editorId().toUtf8()));
}

TEST_F(Macros, PasteTakesWhatAnotherEditorCopiedOnceThenShiftsAsUsual) {
  form->doc().elements = {SelectedPad(100, -100, kCopper1)};
  form->SB_CopyClick();
  // Another editor copies a pad of side 2 after this one's copy.
  ElementList theirs = {SelectedPad(2000, -2000, kCopper2)};
  const std::vector<std::uint8_t> bytes = EncodeClipboard(theirs);
  auto* mime = new QMimeData;
  mime->setData(kElementsMime, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                          static_cast<qsizetype>(bytes.size())));
  mime->setData(kElementsSourceMime, "other-editor/1");
  QGuiApplication::clipboard()->setMimeData(mime);
  form->doc().clipboard.clear();
  form->BearbeitenClick();
  EXPECT_TRUE(form->item("Einfgen1")->isEnabled());  // what the other editor copied
  form->SB_InsertClick();
  form->SB_InsertClick();
  auto& list = form->doc().elements;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].x1, 2254);
  EXPECT_EQ(list[1].layer, kCopper1);
  EXPECT_EQ(list[2].x1, 2508);
  // Copying here again makes this editor's clipboard the one that counts.
  form->doc().DeselectAll();
  list[0].selected = 1;
  form->SB_CopyClick();
  form->SB_InsertClick();
  EXPECT_EQ(form->doc().elements.back().x1, 354);

  // A copy of nothing leaves the desktop's clipboard alone, and what another editor put there
  // before it is not pasted here.
  QGuiApplication::clipboard()->setText("some text");
  form->doc().DeselectAll();
  form->SB_CopyClick();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "some text");
  mime = new QMimeData;
  mime->setData(kElementsMime, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                          static_cast<qsizetype>(bytes.size())));
  mime->setData(kElementsSourceMime, "other-editor/2");
  QGuiApplication::clipboard()->setMimeData(mime);
  form->doc().DeselectAll();
  form->SB_CopyClick();
  const std::size_t before = form->doc().elements.size();
  form->SB_InsertClick();
  EXPECT_EQ(form->doc().elements.size(), before);
}

TEST_F(Macros, SaveAsMacroAsksWhatItMustAndSavesTheActiveSide) {
  auto& list = form->doc().elements;
  // Nothing on the active side: the warning, no dialog.
  list = {NewPad({0, 0}, 50, 20, kCopper2, 1)};
  form->Makrospeichern1Click();
  ASSERT_EQ(prompter->asked.size(), 1u);
  EXPECT_EQ(prompter->asked[0].icon, QMessageBox::Warning);
  EXPECT_EQ(prompter->asked[0].caption, "Сохранить Макрос");
  EXPECT_EQ(prompter->asked[0].text,
            "Ни один объект на чертеже не отмечен. Сохранить невозможно. ");

  // Both sides and a selection: the notice, then the question; Yes keeps only the selection.
  list = {NewPad({0, 0}, 50, 20, kCopper2, 1), SelectedPad(508, -508, kCopper1),
          NewPad({254, -254}, 50, 20, kCopper1, 1)};
  prompter->asked.clear();
  prompter->answers = {QMessageBox::Ok, QMessageBox::Yes};
  prompter->macroNames = {Path("sel.LMK")};
  form->Makrospeichern1Click();
  ASSERT_EQ(prompter->asked.size(), 2u);
  EXPECT_EQ(prompter->asked[0].icon, QMessageBox::Information);
  EXPECT_EQ(prompter->asked[0].text,
            "Es werden nur die Objekte der aktuellen Platinenseite als Makro gespeichert.");
  EXPECT_EQ(prompter->asked[1].icon, QMessageBox::Question);
  EXPECT_EQ(prompter->asked[1].text, "Вы Уверены в правильности выделения элемента для Макроса ?");
  ElementList read;
  ReadMacro(Path("sel.LMK").toStdString(), read);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].x1, 0);  // relative to its own centre

  // No: every element of the side.
  prompter->answers = {QMessageBox::Ok, QMessageBox::No};
  prompter->macroNames = {Path("all.LMK")};
  form->Makrospeichern1Click();
  ReadMacro(Path("all.LMK").toStdString(), read);
  EXPECT_EQ(read.size(), 2u);

  // Yes with the selection only on the other side: nothing to save, said as when the side is
  // empty, and no dialog.
  for (Element& e : list) e.selected = e.layer == kCopper2;
  prompter->asked.clear();
  prompter->answers = {QMessageBox::Ok, QMessageBox::Yes};
  prompter->macroNames = {Path("none.LMK")};
  form->Makrospeichern1Click();
  ASSERT_EQ(prompter->asked.size(), 3u);
  EXPECT_EQ(prompter->asked[2].icon, QMessageBox::Warning);
  EXPECT_EQ(prompter->macroNames.size(), 1u);
  EXPECT_FALSE(QFile::exists(Path("none.LMK")));
  prompter->macroNames.clear();

  // A file that cannot be created: one message naming it; the layout is as it was.
  prompter->asked.clear();
  prompter->answers = {QMessageBox::Ok, QMessageBox::No};
  prompter->macroNames = {Path("missing/x.LMK")};
  form->Makrospeichern1Click();
  ASSERT_EQ(prompter->asked.size(), 3u);
  EXPECT_EQ(prompter->asked[2].icon, QMessageBox::Critical);
  EXPECT_TRUE(prompter->asked[2].text.contains(Path("missing/x.LMK")));
  EXPECT_EQ(list.size(), 3u);
}

TEST_F(Macros, TheWindowBrowsesShowsAndDeletes) {
  WriteMacroFile("pads.LMK", {NewPad({0, 0}, 100, 40, 1, 1), NewPad({1000, -500}, 100, 40, 1, 1)});
  QFile junk(Path("notes.txt"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.close();
  WriteMacroFile("ring.LMK", {NewRing({0, 0}, 100, 40, 1, 1)});  // listed after pads.LMK
  Choose("pads.LMK");
  TMakroFenster* w = form->MakroFenster;
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Макрос");
  EXPECT_FALSE(w->ChooseFile("notes.txt"));  // only macro files are listed
  ASSERT_EQ(form->doc().macroBuffer.size(), 2u);
  EXPECT_EQ(w->PaintBox1->cursor().shape(), Qt::OpenHandCursor);

  // Created once, shown again.
  w->hide();
  form->findChild<QToolButton*>("SB_Makro")->click();
  EXPECT_EQ(form->MakroFenster, w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(form->state().tool, Tool::kPointer);

  // The preview: green dots and the pads in their copper colour on white.
  const QImage img = w->PaintBox1->grab().toImage();
  int green = 0, white = 0, other = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c == QColor(0, 128, 0))
        ++green;
      else if (c == Qt::white)
        ++white;
      else
        ++other;
    }
  EXPECT_GT(green, 0);
  EXPECT_GT(other, 100);
  EXPECT_GT(white, other);

  // The window keeps its minimum size, and the label its corner.
  w->resize(200, 60);
  EXPECT_GE(w->width(), 384);
  EXPECT_GE(w->height(), 128);
  const QLabel* label = w->DragDropLabel;
  EXPECT_EQ(label->text(), "Нажми-Тащи");
  EXPECT_EQ(label->geometry().right() + 1 + 5, w->PaintBox1->width());
  EXPECT_EQ(label->geometry().bottom() + 1 + 2, w->PaintBox1->height());
  w->Ontop->click();
  EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(w->isVisible());

  // Delete: No keeps the file, Yes removes it; the buffer stays for further drops.
  prompter->answers = {QMessageBox::No};
  w->SB_DelClick();
  ASSERT_EQ(prompter->asked.size(), 1u);
  EXPECT_EQ(prompter->asked[0].caption, "Kuprova");
  EXPECT_EQ(prompter->asked[0].text, "Möchten Sie das Makro \"pads.LMK\" löschen ?");
  EXPECT_TRUE(QFile::exists(Path("pads.LMK")));
  prompter->answers = {QMessageBox::Yes};
  w->SB_DelClick();
  EXPECT_FALSE(QFile::exists(Path("pads.LMK")));
  // The neighbour in the list is not read unasked, even once the list has caught up.
  QTest::qWait(300);
  EXPECT_EQ(form->doc().macroBuffer.size(), 2u);
}

TEST_F(Macros, ADamagedMacroGivesOneMessageAndNothingToDrop) {
  QFile bad(Path("bad.LMK"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write(QByteArray::fromHex("0233aaff0500"));  // five elements announced, none there
  bad.close();
  Choose("bad.LMK");
  ASSERT_EQ(prompter->asked.size(), 1u);
  EXPECT_EQ(prompter->asked[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(prompter->asked[0].text.contains(Path("bad.LMK")));
  EXPECT_TRUE(prompter->asked[0].text.contains("element 1 of 5"));
  EXPECT_TRUE(form->doc().macroBuffer.empty());
  std::unique_ptr<QMimeData> mime(form->MakroFenster->MakeDragData());
  EXPECT_FALSE(DragAndDrop(mime.get(), {50, 50}, {60, 60}));
}

TEST_F(Macros, DraggingFromThePreviewDropsANewGroupInOneUndoStep) {
  form->doc().elements = {SelectedPad(254, -254, kCopper1)};
  WriteMacroFile("two.LMK",
                 {NewPad({0, 0}, 100, 40, kCopper1, 1), NewLine({0, 0}, {508, 0}, 30, kPrint1)});
  Choose("two.LMK");
  form->ActiveLayerClick(kCopper2);
  std::unique_ptr<QMimeData> mime(form->MakroFenster->MakeDragData());
  // Pixel (203, 98) is (2030, -980): snapped, the reference point lands at (2032, -1016).
  ASSERT_TRUE(DragAndDrop(mime.get(), {100, 100}, {203, 98}));
  EXPECT_TRUE(outlineShown);
  EXPECT_FALSE(form->mouse().interaction().feedback().moveOutline);
  const ElementList& list = form->doc().elements;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].x1, 2032);
  EXPECT_EQ(list[1].y1, -1016);
  EXPECT_EQ(list[1].layer, kCopper2);
  EXPECT_EQ(list[2].layer, kPrint2);
  EXPECT_FALSE(list[0].selected);
  EXPECT_TRUE(list[1].selected && list[2].selected);
  EXPECT_TRUE(list[1].IsGrouped());
  EXPECT_EQ(list[1].groups, list[2].groups);
  // Repeatable, and each drop is one undo step.
  ASSERT_TRUE(DragAndDrop(mime.get(), {10, 10}, {300, 200}));
  EXPECT_EQ(form->doc().elements.size(), 5u);
  form->Rckgngig1Click();
  EXPECT_EQ(form->doc().elements.size(), 3u);

  // A drag another editor started is refused.
  QMimeData foreign;
  foreign.setData(kMacroDragMime, "someone-else");
  EXPECT_FALSE(DragAndDrop(&foreign, {50, 50}, {60, 60}));
  EXPECT_EQ(form->doc().elements.size(), 3u);
}

}  // namespace
}  // namespace kuprova::ui
