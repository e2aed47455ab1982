// Macros: groups of elements kept in files of their own (*.LMK), relative to a reference point
// and with side-neutral layers, saved from the board and dropped back onto either side.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/document/document.h"
#include "core/document/file_io.h"
#include "core/document/layout_file.h"

namespace kuprova {

inline constexpr int kMacroWriteVersion = 2;
inline constexpr std::size_t kMacroHeaderSize = 6;

// Reads a macro from src into `out` (appending): header, count, element records. `selected` is
// taken as stored and version-1 records have no group list. Only the versions 1 to 3 of the
// layout file's family are macros. Throws LayoutFormatError; what was read before stays.
// Returns the format version.
int ParseMacro(ByteSource& src, ElementList& out);
// The bytes of a macro file of the current version holding exactly these elements.
std::vector<std::uint8_t> EncodeMacro(const ElementList& elements);

// The macro window's reading of a chosen file: the buffer is emptied, filled with the file's
// elements and rid of degenerate tracks and areas. Throws FileError naming the file and what is
// wrong; the buffer is then left empty, so that half a macro is never dropped.
int ReadMacro(const std::string& path, ElementList& buffer);

// The elements a macro of this side stores: the candidates (all elements, or the selected ones)
// that lie on the side of activeLayer.
bool IsMacroMember(const Element& e, int activeLayer, bool selectedOnly);

// The point the stored elements are made relative to: the centre of the left- and uppermost pad
// in list order (a later pad replaces it only when it lies neither right of it nor below it);
// without pads the upper left corner of the elements' box, snapped to the grid.
Vertex MacroReferencePoint(const ElementList& list, int activeLayer, bool selectedOnly,
                           double gridStep);

// The records a macro file of this side holds: each member moved by -R, layer 5 (copper) or 6
// (print), unselected. R is returned through `reference` when given.
ElementList MacroRecords(const ElementList& list, int activeLayer, bool selectedOnly,
                         double gridStep, Vertex* reference = nullptr);

// Save as macro: degenerate tracks and areas leave the element list, the macro of the active
// side goes to the file atomically. The layout is not otherwise changed. Throws FileError.
// Returns the number of elements stored.
std::size_t WriteMacro(const std::string& path, Document& doc, int activeLayer, bool selectedOnly,
                       double gridStep);

// What the save-as-macro command needs to know before it asks anything.
struct MacroSaveCheck {
  bool activeSideEmpty = true;  // nothing to save: the command stops with its message
  bool bothSides = false;       // only the active side will be saved: the user is told
  bool anySelected = false;     // the selection question is asked
};
MacroSaveCheck CheckMacroSave(const ElementList& list, int activeLayer);

// The drop of the macro buffer with its reference point at `offset`: undo snapshot, everything
// deselected, each macro element copied onto the active side, selected, its group ids shifted
// past the ids in use, and all of them one group unless they already share one. Refuses with
// ListCapacityError before changing anything when the list cannot take them all.
std::size_t DropMacro(Document& doc, int activeLayer, Vertex offset);

// The preview's mapping of a macro: s pixels per logical unit, the logical point at the
// preview's pixel (0, 0), and the pen of the dot grid.
struct PreviewMapping {
  bool empty = true;
  double scale = 1.0;
  int originX = 0;  // B.left - 10
  int originY = 0;  // B's largest y + 10
  int penWidth = 0;
  bool dotGrid = false;
};
// The scale is the smaller of the two sides' whole percents, lowered to the exact scale that
// fits when rounding up would cut the macro off. A box of zero width or height (a vertical line,
// a single pad of radius 0) is scaled by its other side alone, and a point by 1 pixel per unit.
PreviewMapping MacroPreviewMapping(const ElementList& buffer, int previewWidth, int previewHeight);

}  // namespace kuprova
