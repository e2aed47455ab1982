#include "core/editor/layers.h"

#include <gtest/gtest.h>

namespace kuprova {
namespace {

Element Selected(int layer) {
  Element e = NewPad({0, 0}, 100, 40, layer, 1);
  e.selected = 1;
  return e;
}

TEST(Layers, ActivatingAHiddenLayerShowsItAndDropsTheSelection) {
  Document doc;
  doc.elements = {Selected(kCopper1), Selected(kPrint1)};
  int active = 1;
  auto visible = kDefaultLayerVisibility;
  SetActiveLayer(doc, active, visible, 3);
  EXPECT_EQ(active, 3);
  EXPECT_TRUE(visible[2]);
  EXPECT_FALSE(visible[3]);
  EXPECT_EQ(doc.elements[0].selected, 0);
  EXPECT_EQ(doc.elements[1].selected, 0);
}

TEST(Layers, ChoosingTheActiveLayerAgainKeepsTheSelection) {
  Document doc;
  doc.elements = {Selected(kCopper1)};
  int active = 1;
  auto visible = kDefaultLayerVisibility;
  SetActiveLayer(doc, active, visible, 1);
  EXPECT_EQ(doc.elements[0].selected, 1);
}

TEST(Layers, HidingDeselectsOnlyThatLayerWithItsGroups) {
  Document doc;
  doc.elements = {Selected(kCopper1), Selected(kPrint1), Selected(kCopper1), Selected(kCopper1)};
  // A group spanning layers 2 and 1 goes out of the selection whole.
  AppendGroupId(doc.elements[1], 1);
  AppendGroupId(doc.elements[2], 1);
  int active = 1;
  auto visible = kDefaultLayerVisibility;
  ToggleLayerShown(doc, active, visible, 2);
  EXPECT_FALSE(visible[1]);
  EXPECT_EQ(doc.elements[0].selected, 1);
  EXPECT_EQ(doc.elements[1].selected, 0);
  EXPECT_EQ(doc.elements[2].selected, 0);
  EXPECT_EQ(doc.elements[3].selected, 1);
  ToggleLayerShown(doc, active, visible, 2);
  EXPECT_TRUE(visible[1]);
}

TEST(Layers, TheActiveLayerCannotBeHidden) {
  Document doc;
  int active = 3;
  std::array<bool, 4> visible{true, true, true, false};
  SetLayerShown(doc, active, visible, 3, false);
  EXPECT_TRUE(visible[2]);
  ToggleLayerShown(doc, active, visible, 3);
  EXPECT_TRUE(visible[2]);
}

TEST(Layers, VisibilityAndSides) {
  const std::array<bool, 4> v{true, false, false, true};
  const bool expected[] = {false, true, false, false, true, true, true, false};
  for (int layer = 0; layer <= 7; ++layer)
    EXPECT_EQ(LayerVisible(v, layer), expected[layer]) << layer;
  EXPECT_TRUE(OnActiveSide(2, 1));
  EXPECT_FALSE(OnActiveSide(3, 2));
  EXPECT_TRUE(OnActiveSide(4, 3));
  EXPECT_FALSE(OnActiveSide(1, 4));
}

}  // namespace
}  // namespace kuprova
