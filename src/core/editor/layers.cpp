/*
 * Changes the active layer and layer visibility, keeping the selection to what stays selectable.
 */
#include "core/editor/layers.h"

namespace kuprova {

void SetActiveLayer(Document& doc, LayerView& layers, int t) {
  if (t != layers.activeLayer) doc.DeselectAll();
  layers.activeLayer = t;
  if (t >= 1 && t <= 4) layers.visible[t] = true;
}

void SetLayerShown(Document& doc, LayerView& layers, int t, bool shown) {
  for (std::size_t i = 0; i < doc.elements.size(); ++i)
    if (doc.elements[i].layer == t) doc.SelectWithGroup(i, false);
  if (t < 1 || t > 4) return;
  // Only indices 1..4 have a visibility flag; the active layer stays shown.
  layers.visible[t] = shown || t == layers.activeLayer;
}

}  // namespace kuprova
