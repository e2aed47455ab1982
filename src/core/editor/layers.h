// The layer commands: choosing the active layer and showing or hiding layers.
#pragma once

#include <array>

#include "core/document/document.h"

namespace kuprova {

// Layers 1 and 2 (side 1) are shown at start; 3 and 4 hidden.
inline constexpr std::array<bool, 4> kDefaultLayerVisibility{true, true, false, false};

// Layers 5 and 6 (macros only) are always shown; anything outside 1..6 never is.
inline bool LayerVisible(const std::array<bool, 4>& visible, int layer) {
  if (layer >= 1 && layer <= 4) return visible[layer - 1];
  return layer == 5 || layer == 6;
}

// Both below 3 or both above 2.
inline bool OnActiveSide(int elementLayer, int activeLayer) {
  return (elementLayer < 3) == (activeLayer < 3);
}

// Makes t the active layer. Changing the layer drops the selection, since only the active side
// can be selected; a layer made active is always shown. The caller repaints.
void SetActiveLayer(Document& doc, int& active, std::array<bool, 4>& visible, int t);

// Hiding or showing layer t (the layer window's check box already holds `shown`): its elements
// leave the selection, and the active layer cannot be hidden. The caller repaints.
void SetLayerShown(Document& doc, int active, std::array<bool, 4>& visible, int t, bool shown);

// The menu's toggle of layer t.
inline void ToggleLayerShown(Document& doc, int active, std::array<bool, 4>& visible, int t) {
  const bool shown = t >= 1 && t <= 4 ? !visible[t - 1] : true;
  SetLayerShown(doc, active, visible, t, shown);
}

}  // namespace kuprova
