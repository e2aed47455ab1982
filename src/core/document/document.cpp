#include "core/document/document.h"

#include <utility>

namespace kuprova {

namespace {

// What CopyElement would make of every element of the list, done in place.
void NormaliseCopies(ElementList& list) {
  for (Element& e : list) {
    if (e.kind == kArea) e.filled = 1;
    e.hasGroupList = true;
  }
}

bool AnySelected(const ElementList& list) {
  for (const Element& e : list)
    if (e.selected) return true;
  return false;
}

}  // namespace

void Document::TakeUndoSnapshot() {
  if (undoSuppressed) return;
  undoSnapshot = elements;
  NormaliseCopies(undoSnapshot);
}

void Document::Undo() {
  // Copying the list into a new snapshot and the old snapshot back gives the same lists as an
  // exchange of the two, which costs nothing.
  std::swap(elements, undoSnapshot);
  NormaliseCopies(elements);
  NormaliseCopies(undoSnapshot);
  MarkChanged();
}

void Document::DeleteSelected() {
  if (undoSuppressed) {
    const std::size_t before = elements.size();
    RemoveSelected(elements, invalidator);
    if (elements.size() != before) MarkChanged();
    return;
  }
  // The same lists as a snapshot followed by the removal, but only the survivors are copied: the
  // old list itself becomes the snapshot.
  ElementList kept;
  for (const Element& e : elements) {
    if (e.selected) {
      if (invalidator) invalidator->InvalidateElement(e);
    } else {
      kept.push_back(e);
    }
  }
  const bool removed = kept.size() != elements.size();
  undoSnapshot = std::move(elements);
  NormaliseCopies(undoSnapshot);
  elements = std::move(kept);
  if (removed) MarkChanged();
}

void Document::GroupSelection() {
  if (!AnySelected(elements)) return;
  kuprova::GroupSelection(elements);
  MarkChanged();
}

void Document::UngroupSelection() {
  if (!AnySelected(elements)) return;
  kuprova::UngroupSelection(elements);
  MarkChanged();
}

}  // namespace kuprova
