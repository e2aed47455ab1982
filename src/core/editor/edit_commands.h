// The geometric commands on the selection (rotate, mirror, align to grid) and the two commands of
// the vertex menu. Each invalidates what it changes through the document's invalidator.
#pragma once

#include "core/document/document.h"

namespace kuprova {

// The point the selection turns or mirrors about: the first vertex of the first selected element
// when that is a track or an area, its point x1, y1 otherwise. False when nothing is selected.
bool SelectionPivot(const ElementList& elements, Vertex& pivot);

// A quarter turn clockwise (y grows upward) about the pivot; oblong pad shapes turn with it.
void RotateSelection(Document& doc);
// Mirror about the vertical line through the pivot.
void MirrorSelectionHorizontally(Document& doc);
// Mirror about the horizontal line through the pivot.
void MirrorSelectionVertically(Document& doc);
// Snaps the selection to the grid; grouped elements move rigidly with their outermost group.
void AlignSelectionToGrid(Document& doc, double gridStep);

// The vertex menu: no undo snapshot. RemoveVertex leaves elements of 2 or fewer vertices alone.
void RemoveVertex(Document& doc, std::size_t element, std::size_t index);
// Inserts before vertex `index` the snapped midpoint of it and its predecessor, or for the first
// vertex a point 2.54 mm left of and above it.
void InsertVertex(Document& doc, std::size_t element, std::size_t index, double gridStep);

}  // namespace kuprova
