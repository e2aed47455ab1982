// Copy, cut, paste and duplicate through the document's internal clipboard, and the bytes that
// carry a clipboard between two running editors.
#pragma once

#include <cstdint>
#include <vector>

#include "core/document/document.h"

namespace kuprova {

// The clipboard becomes a copy of the selected elements, in list order; with nothing selected it
// ends up empty. No undo snapshot, nothing changes on the board.
void CopySelection(Document& doc);
// Copy, then the delete command.
void CutSelection(Document& doc);
// Snapshot; every clipboard element moves one 2.54 mm step right and down (so the next paste
// lands one step further), and a copy of it joins the list selected, on the side of
// activeLayer, with its group ids shifted past the ids in use; the pasted elements form one
// group unless they already share one. A list that cannot take them all throws
// ListCapacityError before anything changes. Returns the number of elements pasted.
std::size_t Paste(Document& doc, int activeLayer);
// Copy, then paste: what the clipboard held before is gone.
std::size_t Duplicate(Document& doc, int activeLayer);

// The clipboard's elements as they travel between programs: the layout file's encoding (header,
// no board size, count, element records of the current version).
std::vector<std::uint8_t> EncodeClipboard(const ElementList& elements);
// Reads what EncodeClipboard wrote, as robustly as a layout file is read. Throws
// LayoutFormatError; `out` is only replaced when the whole of the bytes could be read.
void DecodeClipboard(const std::uint8_t* data, std::size_t size, ElementList& out);

}  // namespace kuprova
