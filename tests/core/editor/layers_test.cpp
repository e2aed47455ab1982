/*
 * Tests the layer commands on a Document and its LayerView. Making another layer active shows it
 * if hidden and clears the whole selection; choosing the active layer again keeps the selection.
 * Hiding a layer deselects its elements together with every member of their groups. The active
 * layer cannot be hidden.
 */
#include "core/editor/layers.h"

#include <gtest/gtest.h>

namespace kuprova {
namespace {

// A pad at the origin on the given layer, already selected.
Element Selected(int layer) {
  Element e = NewPad({0, 0}, 100, 40, layer, 1);
  e.selected = 1;
  return e;
}

TEST(Layers, ActivatingAHiddenLayerShowsItAndDropsTheSelection) {
  Document doc;
  doc.elements = {Selected(kCopper1), Selected(kPrint1)};
  LayerView layers = StartLayerView();
  SetActiveLayer(doc, layers, 3);
  EXPECT_EQ(layers.activeLayer, 3);
  // The start view keeps layer 4 hidden; only the newly active layer is shown.
  EXPECT_TRUE(layers.visible[3]);
  EXPECT_FALSE(layers.visible[4]);
  EXPECT_EQ(doc.elements[0].selected, 0);
  EXPECT_EQ(doc.elements[1].selected, 0);
}

TEST(Layers, ChoosingTheActiveLayerAgainKeepsTheSelection) {
  Document doc;
  doc.elements = {Selected(kCopper1)};
  LayerView layers = StartLayerView();
  // Layer 1 is already active in the start view, so nothing changes.
  SetActiveLayer(doc, layers, 1);
  EXPECT_EQ(doc.elements[0].selected, 1);
}

TEST(Layers, HidingDeselectsOnlyThatLayerWithItsGroups) {
  Document doc;
  doc.elements = {Selected(kCopper1), Selected(kPrint1), Selected(kCopper1), Selected(kCopper1)};
  // A group spanning layers 2 and 1 goes out of the selection whole.
  AppendGroupId(doc.elements[1], 1);
  AppendGroupId(doc.elements[2], 1);
  LayerView layers = StartLayerView();
  ToggleLayerShown(doc, layers, 2);
  EXPECT_FALSE(layers.visible[2]);
  EXPECT_EQ(doc.elements[0].selected, 1);
  // Element 1 is on layer 2, and element 2 on copper shares group 1 with it, so both drop out;
  // elements 0 and 3 stay selected.
  EXPECT_EQ(doc.elements[1].selected, 0);
  EXPECT_EQ(doc.elements[2].selected, 0);
  EXPECT_EQ(doc.elements[3].selected, 1);
  ToggleLayerShown(doc, layers, 2);
  EXPECT_TRUE(layers.visible[2]);
}

TEST(Layers, TheActiveLayerCannotBeHidden) {
  Document doc;
  LayerView layers = StartLayerView();
  SetActiveLayer(doc, layers, 3);
  SetLayerShown(doc, layers, 3, false);
  // Neither SetLayerShown nor ToggleLayerShown hides active layer 3, while layer 1, no longer
  // active, can be hidden.
  EXPECT_TRUE(layers.visible[3]);
  ToggleLayerShown(doc, layers, 3);
  EXPECT_TRUE(layers.visible[3]);
  SetLayerShown(doc, layers, 1, false);
  EXPECT_FALSE(layers.visible[1]);
}

}  // namespace
}  // namespace kuprova
