/*
 * Converts between the text dialog's height in mm and the stored negative font height, and
 * measures a text's box on a canvas. Placing and editing both store the reference corner in x1/y1
 * and the measured opposite corner in x2/y2. Both invalidate the element through the document's
 * invalidator and mark the document changed.
 */
#include "core/editor/text_placement.h"

#include "core/document/element_ops.h"
#include "core/view/geometry.h"
#include "core/view/renderer.h"

namespace kuprova {

std::int16_t TextHeightFromDialog(int h100, int ppi) {
  // Example: 3.00 mm (h100 = 300) at 96 ppi gives 96*300/72 = 400, stored as -400;
  // DialogHeightFromText(-400, 96) gives back 3.0.
  return Saturate16(-static_cast<long long>(Round(static_cast<double>(ppi) * h100 / 72.0)));
}

double DialogHeightFromText(int textHeight, int ppi) {
  if (ppi <= 0) return 0.0;
  return (-static_cast<double>(textHeight) / ppi) * 72.0 / 100.0;
}

WidePoint MeasureText(Canvas& c, std::string_view text, int textHeight, int rotation) {
  c.SetFont(TextFont(textHeight, kBlack));
  const TextSize size = c.TextExtent(text);
  const std::int32_t w = size.width, t = size.height;
  // Each quarter turn rotates the unrotated offset (w, -t); any other angle gives a zero extent,
  // so the box collapses onto the reference corner.
  switch (rotation) {
    case 0:
      return {w, -t};
    case 90:
      return {-t, -w};
    case 180:
      return {-w, t};
    case 270:
      return {t, w};
    default:
      return {};
  }
}

Vertex TextCorner(Vertex p, WidePoint extent) {
  return {Saturate16(static_cast<long long>(p.x) + extent.x),
          Saturate16(static_cast<long long>(p.y) + extent.y)};
}

void PlaceText(Document& doc, const EditorState& state, int layer, Canvas& measure, Vertex p,
               std::string_view text) {
  // The text is cut before measuring, so the box fits exactly what is stored.
  const std::string_view kept = text.substr(0, kMaxTextLength);
  // The snapshot comes before the append, so undoing removes the new text.
  doc.TakeUndoSnapshot();
  const WidePoint extent = MeasureText(measure, kept, state.textHeight, state.textRotation);
  AppendChecked(doc.elements, NewText(p, kept, layer, TextCorner(p, extent), state.textHeight,
                                      state.textRotation));
  if (doc.invalidator) doc.invalidator->InvalidateElement(doc.elements.back());
  doc.MarkChanged();
}

TextEdit TextEditOf(const Element& e, int ppi) {
  TextEdit edit;
  edit.text = e.text();
  edit.heightMm = DialogHeightFromText(e.width, ppi);
  edit.rotation = e.rotation;
  return edit;
}

void ApplyTextEdit(Document& doc, EditorState& state, std::size_t index, Canvas& measure,
                   const TextEdit& edit, int ppi) {
  Element& e = doc.elements.at(index);
  // Invalidated before and after the change, so both the old and the new box get repainted.
  if (doc.invalidator) doc.invalidator->InvalidateElement(e);
  e.width = TextHeightFromDialog(Round(edit.heightMm * 100), ppi);
  e.SetText(std::string_view(edit.text).substr(0, kMaxTextLength));
  e.rotation = static_cast<std::int16_t>(edit.rotation);
  // Later texts placed with the tool take this rotation.
  state.textRotation = e.rotation;
  const WidePoint extent = MeasureText(measure, e.text(), e.width, e.rotation);
  const Vertex corner = TextCorner({e.x1, e.y1}, extent);
  e.x2 = corner.x;
  e.y2 = corner.y;
  if (doc.invalidator) doc.invalidator->InvalidateElement(e);
  doc.MarkChanged();
}

}  // namespace kuprova
