// The layer commands: choosing the active layer and showing or hiding layers.
#pragma once

#include "core/document/document.h"
#include "core/view/layer_view.h"

namespace kuprova {

// What the editor starts with: layer 1 active, side 1 shown, side 2 hidden.
inline LayerView StartLayerView() {
  LayerView v;
  v.activeLayer = 1;
  v.visible = {true, true, true, false, false};
  return v;
}

// Makes t the active layer. Changing the layer drops the selection, since only the active side
// can be selected; a layer made active is always shown. The caller repaints.
void SetActiveLayer(Document& doc, LayerView& layers, int t);

// Layer t was shown or hidden (the layer window's check box already holds `shown`): its elements
// leave the selection, and the active layer cannot be hidden. The caller repaints.
void SetLayerShown(Document& doc, LayerView& layers, int t, bool shown);

// The menu's toggle of layer t.
inline void ToggleLayerShown(Document& doc, LayerView& layers, int t) {
  const bool shown = t >= 1 && t <= 4 ? !layers.visible[t] : true;
  SetLayerShown(doc, layers, t, shown);
}

}  // namespace kuprova
