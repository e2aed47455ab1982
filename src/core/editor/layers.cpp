#include "core/editor/layers.h"

namespace kuprova {

void SetActiveLayer(Document& doc, int& active, std::array<bool, 4>& visible, int t) {
  if (t != active) doc.DeselectAll();
  active = t;
  if (t >= 1 && t <= 4) visible[t - 1] = true;
}

void SetLayerShown(Document& doc, int active, std::array<bool, 4>& visible, int t, bool shown) {
  for (std::size_t i = 0; i < doc.elements.size(); ++i)
    if (doc.elements[i].layer == t) doc.SelectWithGroup(i, false);
  if (t < 1 || t > 4) return;
  visible[t - 1] = shown || t == active;
}

}  // namespace kuprova
