/*
 * Drives the real main window through its menu items, layer window, tool buttons and entry fields,
 * and checks the resulting document, state and widgets. Pixel checks read a fresh Grab() of the
 * drawing area. Layer tests check that the active side, visible sides, layer-window boxes and menu
 * checks stay in step. They also check that leaving the pointer tool or hiding a layer drops the
 * selection. Other tests cover taking a selection over into the width and pad-size fields, the
 * pad-shape popup, and the floating tool panel.
 */
#include <QCheckBox>
#include <QRadioButton>
#include <QTimer>

#include "core/view/renderer.h"
#include "tests/ui/shell/window_fixture.h"
#include "ui/controls/my_spin.h"
#include "ui/shell/layer_window.h"

namespace kuprova::ui {
namespace {

using LayersAndTools = WindowFixture;

QColor At(const QImage& img, int x, int y) {
  return img.pixelColor(x, y);
}

// QColor(r, g, b) is opaque, so it can be compared directly with a grabbed pixel.
QColor ToQ(Colour c) {
  return QColor(c.r, c.g, c.b);
}

// At start zoom pixel (x, y) shows logical (10x, -10y), so columns 107 and 307 fall inside the
// pads at x 1000 and 3000.
TEST_F(LayersAndTools, SwitchingSidesDimsTheOtherSide) {
  Element front = NewPad({1000, -1000}, 100, 40, kCopper1, 1);
  Element back = NewPad({3000, -1000}, 100, 40, kCopper2, 1);
  form->doc().elements = {front, back};
  // Without side 2 shown, the back pad would not be drawn in the first grab.
  form->item("SK2")->trigger();  // show side 2 as well
  const QImage side1 = Grab();
  EXPECT_EQ(At(side1, 107, 100), ToQ(ElementColourOf(front, 1)));
  EXPECT_EQ(At(side1, 307, 100), ToQ(ElementColourOf(back, 1)));
  // K2 makes layer 3 active, so both colours are then looked up for that active layer.
  form->item("K2")->trigger();
  const QImage side2 = Grab();
  EXPECT_EQ(At(side2, 107, 100), ToQ(ElementColourOf(front, 3)));
  EXPECT_EQ(At(side2, 307, 100), ToQ(ElementColourOf(back, 3)));
  // Guards against both colour lookups giving the same colour, which would let the side-2 checks
  // pass trivially.
  EXPECT_NE(At(side1, 107, 100), At(side2, 107, 100));
}

TEST_F(LayersAndTools, ChoosingAHiddenLayerShowsItEverywhere) {
  form->doc().elements = {SelectedPad(100, -100, kCopper1)};
  // Choosing side 2 also drops the selection of the pad on layer 1.
  form->item("K2")->trigger();
  EXPECT_EQ(form->layers().activeLayer, 3);
  EXPECT_TRUE(form->layers().visible[3]);
  EXPECT_TRUE(form->P_Layer->Layer(3)->isChecked());
  EXPECT_TRUE(form->P_Layer->ActiveLayer(3)->isChecked());
  EXPECT_EQ(form->doc().elements[0].selected, 0);
  // The menu's checks are only compared after this refresh.
  form->MenuLayerClick();
  EXPECT_TRUE(form->item("K2")->isChecked());
  EXPECT_FALSE(form->item("K1")->isChecked());
  EXPECT_TRUE(form->item("SK2")->isChecked());
  EXPECT_FALSE(form->item("SB2")->isChecked());
}

TEST_F(LayersAndTools, TheLayerWindowDrivesTheMainWindow) {
  form->LayerPopupfenster1Click();
  EXPECT_TRUE(form->P_Layer->isVisible());
  EXPECT_EQ(form->P_Layer->windowTitle(), "Стороны платы");
  form->doc().elements = {SelectedPad(100, -100, kPrint1), SelectedPad(500, -500, kCopper1)};
  // Hiding layer 2 deselects only its elements; the pad on layer 1 stays selected.
  form->P_Layer->Layer(2)->click();  // hide layer 2
  EXPECT_FALSE(form->layers().visible[2]);
  EXPECT_EQ(form->doc().elements[0].selected, 0);
  EXPECT_EQ(form->doc().elements[1].selected, 1);
  // The click on the active layer's box is undone, so it stays checked.
  form->P_Layer->Layer(1)->click();  // the active layer cannot be hidden
  EXPECT_TRUE(form->P_Layer->Layer(1)->isChecked());
  EXPECT_TRUE(form->layers().visible[1]);
  form->P_Layer->ActiveLayer(4)->click();
  EXPECT_EQ(form->layers().activeLayer, 4);
  EXPECT_TRUE(form->P_Layer->Layer(4)->isChecked());
}

TEST_F(LayersAndTools, OnlyThePointerToolKeepsTheSelection) {
  form->doc().elements = {SelectedPad(100, -100, kCopper1)};
  form->SB_Standard->click();
  EXPECT_EQ(form->doc().elements[0].selected, 1);
  const struct {
    int tool;
    const char* caption;
  } tools[] = {{3, "Лупа"}, {1, "Проводн."}, {2, "Пятачок"}, {6, "Кружок"}, {5, "Закрас"}};
  for (const auto& t : tools) {
    // Each pass restores the selection and returns to the pointer, so every tool starts from the
    // same state.
    form->doc().elements[0].selected = 1;
    form->SB_Standard->click();
    form->toolButtons[t.tool]->click();
    // The tool's enum value equals its index in toolButtons.
    EXPECT_EQ(static_cast<int>(form->state().tool), t.tool);
    EXPECT_TRUE(form->toolButtons[t.tool]->isChecked());
    EXPECT_FALSE(form->SB_Standard->isChecked());
    EXPECT_EQ(form->toolButtons[t.tool]->text(), t.caption);
    EXPECT_EQ(form->doc().elements[0].selected, 0) << t.caption;
  }
  EXPECT_EQ(form->SB_Standard->toolTip(), "Указка");
  EXPECT_EQ(form->toolButtons[3]->statusTip(), "Лупа: Для Увеличения/Уменьшения объектов");
}

TEST_F(LayersAndTools, TakingOverATrackShowsItsWidthAsTheFieldReadsIt) {
  Element track = NewTrack(33, kCopper1);
  AppendVertex(track, {0, 0});
  AppendVertex(track, {100, 0});
  track.selected = 1;
  form->doc().elements = {track};
  // Width 33 is 0.33 mm, which the field shows as "0.3". Reading that text back gives 30, not 33.
  form->TakeOverSelection();
  EXPECT_EQ(form->SE_Breite->text(), "0.3");
  EXPECT_EQ(form->state().trackWidth, 30);
}

TEST_F(LayersAndTools, TakingOverPadsFollowsTheirSizesAndShape) {
  form->doc().elements = {SelectedPad(100, -100, kCopper1, 5)};
  form->doc().elements[0].x2 = 150;
  form->doc().elements[0].y2 = 50;
  form->TakeOverSelection();
  EXPECT_EQ(form->state().padShape, 5);
  // The fields show diameters: outer radius 150 gives 2×150/100 = 3.0 mm and inner radius 50 gives
  // 1.0.
  EXPECT_EQ(form->SE_Aussen->text(), "3.0");
  EXPECT_EQ(form->SE_Innen->text(), "1.0");
  EXPECT_EQ(form->state().padOuterRadius, 150);
  EXPECT_EQ(form->state().padInnerRadius, 50);
  EXPECT_FALSE(form->SB_Circle->icon().isNull());
  form->doc().elements.push_back(SelectedPad(900, -900, kCopper1, 2));
  // With a second pad of shape 2 also selected, the icon is cleared but padShape keeps 5.
  form->TakeOverSelection();
  EXPECT_TRUE(form->SB_Circle->icon().isNull());
  EXPECT_EQ(form->state().padShape, 5);
}

TEST_F(LayersAndTools, PadButtonPicksTheShapeAndKeepsTheTool) {
  form->toolButtons[1]->click();  // track tool
  // Queued before the right click, so it presses button 7 while the shape popup is up.
  QTimer::singleShot(0,
                     [this] { form->LA_Form->findChild<QToolButton*>("SpeedButton7")->click(); });
  QTest::mouseClick(form->SB_Circle, Qt::RightButton);
  EXPECT_EQ(form->state().padShape, 7);
  EXPECT_EQ(form->state().tool, Tool::kTrack);
  EXPECT_EQ(form->LA_Form->size(), QSize(252, 28));
}

TEST_F(LayersAndTools, PadToolShowsTheCurrentPadSizes) {
  form->SE_Aussen->setText("3.5");
  form->SE_Innen->setText("1.2");
  form->toolButtons[2]->click();
  // The fields are read as diameters: 3.5 mm gives 3.5×100/2 = 175, and 1.2 gives 60.
  EXPECT_EQ(form->state().padOuterRadius, 175);
  EXPECT_EQ(form->state().padInnerRadius, 60);
  EXPECT_EQ(form->SE_Aussen->text(), "3.5");
  EXPECT_EQ(form->SE_Innen->text(), "1.2");
  EXPECT_FLOAT_EQ(form->SE_Innen->MaxValue(), 99.9f);
}

TEST_F(LayersAndTools, TheToolPanelFloatsAndClosingItsWindowDocksIt) {
  form->findChild<QToolButton*>("SB_ToolWindow")->click();
  ASSERT_TRUE(form->ToolPanelFloats());
  QWidget* w = form->ToolWindow();
  EXPECT_EQ(w->windowTitle(), "Инстр");
  EXPECT_EQ(form->ToolPanel->parentWidget(), w);
  EXPECT_FALSE(w->close());  // refused: the panel docks instead
  // The panel only returns to the main window once pending events are processed.
  QCoreApplication::processEvents();
  EXPECT_FALSE(form->ToolPanelFloats());
  EXPECT_EQ(form->ToolPanel->window(), form.get());
  EXPECT_TRUE(form->ToolPanel->isVisible());
  form->toolButtons[1]->click();  // still works docked again
  EXPECT_EQ(form->state().tool, Tool::kTrack);
}

}  // namespace
}  // namespace kuprova::ui
