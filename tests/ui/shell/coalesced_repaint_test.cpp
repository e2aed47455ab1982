// A command on many elements invalidates many scattered rectangles; the drawing area paints them
// as a few and must end with the same picture as a full repaint.
#include "tests/ui/shell/window_fixture.h"

namespace kuprova::ui {
namespace {

using CoalescedRepaint = WindowFixture;

TEST_F(CoalescedRepaint, ManyInvalidationsPaintFewTimesAndMatchAFullRepaint) {
  // Pads and tracks scattered over the board, every other one selected; the first selected one,
  // which the rotation turns about, in the middle.
  ElementList list{SelectedPad(8000, -5000, kCopper1)};
  for (int i = 0; i < 300; ++i) {
    const int x = 500 + (i * 397) % 15000, y = -500 - (i * 211) % 9000;
    Element e = i % 3 ? NewPad({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}, 60, 20,
                               i % 2 ? kCopper1 : kCopper2, 1 + i % 9)
                      : NewTrack(40 + i % 100, kCopper1);
    if (e.kind == kTrack)
      for (int k = 0; k < 4; ++k)
        AppendVertex(e, {static_cast<std::int16_t>(x + k * 150),
                         static_cast<std::int16_t>(y - (k % 2) * 120)});
    e.selected = i % 2;
    list.push_back(std::move(e));
  }
  Load(WriteFile("many.LAY", 16000, 10000, list));
  Grab();
  const int before = form->PaintBox1->renderCount();
  form->SB_RotateClick();  // invalidates every selected element before and after it turns
  const QImage coalesced = Grab();
  EXPECT_LE(form->PaintBox1->renderCount() - before, 4);
  form->PaintBox1->InvalidateAll();
  EXPECT_EQ(coalesced, Grab());
  // Deselecting them all: they turn from magenta to their layer's colour.
  const int beforeDeselect = form->PaintBox1->renderCount();
  form->doc().DeselectAll();
  const QImage deselected = Grab();
  EXPECT_LE(form->PaintBox1->renderCount() - beforeDeselect, 4);
  form->PaintBox1->InvalidateAll();
  EXPECT_EQ(deselected, Grab());

  // A few rectangles are still painted one by one, not as the rectangle around them.
  form->doc().elements = {SelectedPad(1000, -1000, kCopper1), SelectedPad(14000, -9000, kCopper1)};
  form->PaintBox1->InvalidateAll();
  Grab();
  const long long pixels = form->PaintBox1->renderedPixels();
  form->doc().DeselectAll();
  Grab();
  EXPECT_LE(form->PaintBox1->renderedPixels() - pixels, 2 * 60 * 60);
}

}  // namespace
}  // namespace kuprova::ui
