// Editing with the mouse and the edit commands through the real window.
#include <QApplication>
#include <QCursor>
#include <QMenu>

#include "core/view/feedback_overlay.h"
#include "tests/ui/shell/window_fixture.h"
#include "ui/controls/my_spin.h"
#include "ui/shell/mouse_host.h"

namespace kuprova::ui {
namespace {

// At the start zoom (position 10) pixel (x, y) of the drawing area is logical (10x, -10y); the
// grid is 2.54 mm.
struct Editing : WindowFixture {
  void Click(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
    QTest::mouseMove(form->PaintBox1, p);
    QTest::mouseClick(form->PaintBox1, b, m, p);
  }
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), form->PaintBox1->mapToGlobal(QPointF(to)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(form->PaintBox1, &move);
    overlayDuringDrag = form->mouse().interaction().overlay().FigureCount();
    QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, to);
  }
  std::size_t overlayDuringDrag = 0;
};

TEST_F(Editing, DrawsATrackWithACornerAndEndsItWithTheRightButton) {
  form->toolButtons[static_cast<int>(Tool::kTrack)]->click();
  Click({25, 25});
  QTest::mouseMove(form->PaintBox1, {127, 76});
  EXPECT_EQ(form->mouse().interaction().overlay().FigureCount(), 1u);  // the rubber band
  EXPECT_TRUE(form->mouse().cursorConfined());
  Click({127, 76});
  Click({127, 76}, Qt::RightButton);
  ASSERT_EQ(form->doc().elements.size(), 1u);
  EXPECT_EQ(form->doc().elements[0].vertices,
            (std::vector<Vertex>{{254, -254}, {762, -254}, {1270, -762}}));
  EXPECT_EQ(form->mouse().interaction().overlay().FigureCount(), 0u);
  EXPECT_FALSE(form->mouse().cursorConfined());
}

// While a track is drawn the pointer stays inside the scroll box, but the scroll bars and the
// margin beside the board keep their clicks: a scroll bar scrolls, the margin adds no vertex.
TEST_F(Editing, ThePointerIsConfinedWithoutTakingTheScrollBarsClicks) {
  Load(WriteFile("small.LAY", 3000, 1000, {}));
  QApplication::setActiveWindow(form.get());
  form->toolButtons[static_cast<int>(Tool::kTrack)]->click();
  Click({25, 25});
  ASSERT_TRUE(form->mouse().cursorConfined());
  QWidget* viewport = form->ScrollBoxEx1->viewport();
  ASSERT_LT(form->PaintBox1->height() + 20, viewport->height());  // a margin below the board
  QTest::mouseClick(viewport, Qt::LeftButton, {}, {20, viewport->height() - 5});
  QScrollBar* bar = form->ScrollBoxEx1->horizontalScrollBar();
  form->SetZoomPosition(100);  // now the board is wider than the window
  QCoreApplication::processEvents();
  ASSERT_GT(bar->maximum(), 0);
  ASSERT_TRUE(bar->isVisible());
  QTest::mouseClick(bar, Qt::LeftButton, {}, {bar->width() - 40, bar->height() / 2});
  EXPECT_GT(bar->value(), 0);
  EXPECT_EQ(form->doc().elements[0].vertices.size(), 1u);

  // A pointer that left the scroll box is put back at its edge.
  const QRect box(form->ScrollBoxEx1->mapToGlobal(QPoint(0, 0)), form->ScrollBoxEx1->size());
  QCursor::setPos(box.right() + 300, box.top() + 10);
  form->mouse().KeepPointerInside();
  EXPECT_EQ(QCursor::pos(), QPoint(box.right(), box.top() + 10));
  Click({25, 25}, Qt::RightButton);
  EXPECT_FALSE(form->mouse().cursorConfined());
  QCursor::setPos(box.right() + 300, box.top() + 10);
  form->mouse().KeepPointerInside();
  EXPECT_EQ(QCursor::pos(), QPoint(box.right() + 300, box.top() + 10));
}

TEST_F(Editing, SelectMoveAndUndoWithTheMenusFollowingTheSelection) {
  form->doc().elements = {NewPad({1016, -1016}, 100, 40, 1, 4)};
  form->PaintBox1->InvalidateAll();
  form->BearbeitenClick();
  for (const char* name : {"Rotieren1", "Lschen1", "amRasterausrichten1", "Gruppieren1"})
    EXPECT_FALSE(form->item(name)->isEnabled()) << name;
  EXPECT_TRUE(form->item("Rckgngig1")->isEnabled());
  EXPECT_FALSE(form->item("Einfgen1")->isEnabled());

  Drag({102, 102}, {153, 127});      // pick the pad, move it by (508, -254)
  EXPECT_EQ(overlayDuringDrag, 1u);  // the move outline
  EXPECT_EQ(form->mouse().interaction().overlay().FigureCount(), 0u);
  const Element& pad = form->doc().elements[0];
  EXPECT_EQ(pad.selected, 1);
  EXPECT_EQ(pad.x1, 1524);
  EXPECT_EQ(pad.y1, -1270);

  form->BearbeitenClick();
  for (const char* name : {"Rotieren1", "Horizontalspiegeln2", "Vertikalspiegeln2", "Lschen1",
                           "amRasterausrichten1", "Rotieren2", "Lschen2"})
    EXPECT_TRUE(form->item(name)->isEnabled()) << name;
  form->item("Rotieren1")->trigger();
  EXPECT_EQ(form->doc().elements[0].shape, 7);

  form->item("Rckgngig1")->trigger();  // back to before the rotation
  EXPECT_EQ(form->doc().elements[0].shape, 4);
  EXPECT_EQ(form->doc().elements[0].x1, 1524);
}

TEST_F(Editing, VertexMenuInsertsAndRemovesVertices) {
  Element t = NewTrack(20, 1);
  for (Vertex v : {Vertex{254, -254}, Vertex{1270, -254}, Vertex{1270, -1270}}) AppendVertex(t, v);
  t.selected = 1;
  form->doc().elements = {t};
  Click({127, 25}, Qt::RightButton);  // on the second vertex
  EXPECT_TRUE(form->KnotenPopup->isVisible());
  EXPECT_TRUE(form->item("Knotenentfernen1")->isEnabled());
  form->KnotenPopup->hide();
  form->item("NeuerKnoten1")->trigger();  // midpoint (762, -254), on the grid
  EXPECT_EQ(form->doc().elements[0].vertices.size(), 4u);
  EXPECT_EQ(form->doc().elements[0].vertices[1], (Vertex{762, -254}));

  Click({400, 400}, Qt::RightButton);  // on no vertex: the drawing area's menu
  EXPECT_TRUE(form->PopupMenu->isVisible());
  form->PopupMenu->hide();
}

TEST_F(Editing, SavingWhileATrackIsDrawnEndsIt) {
  form->toolButtons[static_cast<int>(Tool::kTrack)]->click();
  Click({25, 25});  // a track of one vertex so far
  prompter->saveNames.push_back(Path("a.LAY"));
  form->Speichernals1Click();  // drops the one-vertex track
  EXPECT_TRUE(form->doc().elements.empty());
  Click({51, 51});  // starts a new track instead of adding to another element
  ASSERT_EQ(form->doc().elements.size(), 1u);
  EXPECT_EQ(form->doc().elements[0].vertices, (std::vector<Vertex>{{508, -508}}));
}

TEST_F(Editing, DeleteKeyWhileDrawingTakesBackTheLastVertex) {
  form->toolButtons[static_cast<int>(Tool::kTrack)]->click();
  Click({25, 25});
  Click({76, 25});
  Click({76, 76});
  QTest::keyClick(form->PaintBox1, Qt::Key_Delete);
  EXPECT_EQ(form->doc().elements[0].vertices.size(), 2u);
  // On a track of one vertex the key leaves the rubber band shown.
  Click({76, 76}, Qt::RightButton);
  Click({127, 127});
  QTest::mouseMove(form->PaintBox1, {178, 127});
  ASSERT_TRUE(form->mouse().interaction().feedback().trackRubberBand);
  QTest::keyClick(form->PaintBox1, Qt::Key_Delete);
  EXPECT_EQ(form->doc().elements[1].vertices.size(), 1u);
  EXPECT_TRUE(form->mouse().interaction().feedback().trackRubberBand);
}

TEST_F(Editing, ChangingTheToolTakesTheRubberBandAway) {
  form->toolButtons[static_cast<int>(Tool::kTrack)]->click();
  Click({25, 25});
  QTest::mouseMove(form->PaintBox1, {76, 51});
  ASSERT_TRUE(form->mouse().interaction().feedback().trackRubberBand);
  form->SB_RingClick();
  EXPECT_EQ(form->mouse().interaction().overlay().FigureCount(), 0u);
  EXPECT_FALSE(form->mouse().cursorConfined());
  EXPECT_EQ(form->doc().elements[0].vertices.size(), 1u);  // the track stays as it was
}

TEST_F(Editing, OnlyTheLeftAndRightButtonsActAndAFullListIsReported) {
  form->toolButtons[static_cast<int>(Tool::kPad)]->click();
  QTest::mouseMove(form->PaintBox1, {50, 50});
  QTest::mouseClick(form->PaintBox1, Qt::BackButton, {}, {50, 50});
  EXPECT_TRUE(form->doc().elements.empty());

  form->doc().elements.assign(kListCapacity, NewPad({5000, -5000}, 70, 40, 1, 1));
  QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, {50, 50});
  EXPECT_EQ(form->doc().elements.size(), kListCapacity);
  ASSERT_EQ(prompter->asked.size(), 1u);
  EXPECT_EQ(prompter->asked[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(prompter->asked[0].text.contains("16380"));
  // The track tool's failed press must not keep the pointer confined for the error box.
  form->toolButtons[static_cast<int>(Tool::kTrack)]->click();
  QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, {50, 50});
  EXPECT_EQ(prompter->asked.size(), 2u);
  EXPECT_FALSE(form->mouse().cursorConfined());
  EXPECT_FALSE(form->state().gesture);
}

TEST_F(Editing, MovingOverTheDrawingAreaTakesTheKeysFromTheValueEdits) {
  QApplication::setActiveWindow(form.get());
  form->SE_Breite->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form->SE_Breite));
  QTest::mouseMove(form->PaintBox1, {60, 60});
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form->ScrollBoxEx1));
}

TEST_F(Editing, DeleteDuringAVertexDragDropsTheDrag) {
  Element a = NewTrack(20, 1), b = NewTrack(20, 1);
  for (Vertex v : {Vertex{254, -254}, Vertex{1016, -254}}) AppendVertex(a, v);
  for (Vertex v : {Vertex{1016, -1016}, Vertex{2032, -1016}}) AppendVertex(b, v);
  a.selected = 1;
  form->doc().elements = {a, b};
  QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, {25, 25});
  ASSERT_TRUE(form->mouse().interaction().nodeDrag());
  form->SB_DelClick();
  EXPECT_FALSE(form->mouse().interaction().nodeDrag());
  QMouseEvent move(QEvent::MouseMove, QPointF(76, 76),
                   form->PaintBox1->mapToGlobal(QPointF(76, 76)), Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(form->PaintBox1, &move);
  QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, {76, 76});
  ASSERT_EQ(form->doc().elements.size(), 1u);
  EXPECT_EQ(form->doc().elements[0].vertices, b.vertices);
}

}  // namespace
}  // namespace kuprova::ui
