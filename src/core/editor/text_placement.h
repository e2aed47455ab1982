// Texts in the system font: the height the text dialog gives, the box a text covers, placing a
// new text and changing one by double click.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/document/document.h"
#include "core/editor/editor_state.h"
#include "core/view/canvas.h"

namespace kuprova {

// The dialog's height limits in mm.
inline constexpr double kMinTextHeightMm = 1.0;
inline constexpr double kMaxTextHeightMm = 99.9;

// The stored text height for a dialog height of h100 (0.01 mm) on a screen of ppi pixels per
// inch: minus the character height without internal leading, -Round(ppi * h100 / 72). Screens
// of very high resolution give heights past 16 bits; they stop at -32768.
std::int16_t TextHeightFromDialog(int h100, int ppi);
// The dialog height in mm for a stored text height: (-height / ppi) * 72 / 100.
double DialogHeightFromText(int textHeight, int ppi);

// Offset from a text's reference corner to the opposite corner of its box, measured on c with
// the placing font, in 32 bits (a long text in a large height is wider than 16 bits say).
WidePoint MeasureText(Canvas& c, std::string_view text, int textHeight, int rotation);
// The box corner p + extent, its coordinates stopping at the 16-bit ends rather than wrapping.
Vertex TextCorner(Vertex p, WidePoint extent);

// The text tool's press: a new text of the current height and rotation on layer at p, as one
// undoable edit. text is bytes of code page 1251 (15 are kept).
void PlaceText(Document& doc, const EditorState& state, int layer, Canvas& measure, Vertex p,
               std::string_view text);

// What the text dialog says after editing an element.
struct TextEdit {
  std::string text;       // code page 1251
  double heightMm = 3.0;  // as the dialog shows it
  int rotation = 0;
};

// The text dialog's values for element e (a text): the height computed back from its width.
TextEdit TextEditOf(const Element& e, int ppi);

// Applies the dialog to text element `index`: height, text, rotation and a box measured anew
// around its reference corner. The current text rotation follows; no undo snapshot is taken.
void ApplyTextEdit(Document& doc, EditorState& state, std::size_t index, Canvas& measure,
                   const TextEdit& edit, int ppi);

}  // namespace kuprova
