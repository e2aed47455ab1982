// The layout the editor holds, with its undo snapshot, clipboard and macro buffer.
#pragma once

#include <cstdint>

#include "core/document/element.h"
#include "core/document/element_ops.h"

namespace kuprova {

// Board size a new layout starts with: 160 x 100 mm.
inline constexpr std::int32_t kDefaultBoardWidth = 16000;
inline constexpr std::int32_t kDefaultBoardHeight = 10000;

class Document {
 public:
  std::int32_t boardWidth = kDefaultBoardWidth;
  std::int32_t boardHeight = kDefaultBoardHeight;
  ElementList elements;
  ElementList undoSnapshot;
  ElementList clipboard;
  ElementList macroBuffer;
  // While set, TakeUndoSnapshot keeps the snapshot it has (stroke text places many tracks as
  // one undoable edit).
  bool undoSuppressed = false;
  // Set when the layout was written to its file and not changed since the save command ran.
  bool saved = false;
  // Set by every change of the list or the board since the layout was opened, saved or begun:
  // the work a person would lose. Reading, writing and a new layout clear it.
  bool changed = false;
  // Told about elements whose screen area needs repainting; may be null.
  Invalidator* invalidator = nullptr;

  // Copies the element list into the undo snapshot.
  void TakeUndoSnapshot();
  // Exchanges the element list and the snapshot, so that a second undo redoes.
  void Undo();
  // The delete command: snapshot, then every selected element goes.
  void DeleteSelected();
  // Grouping commands on the selection.
  void GroupSelection();
  void UngroupSelection();
  void MarkChanged() {
    changed = true;
    ++revision;
  }
  // Counts the changes ever made, so that a watcher can tell whether anything happened since it
  // last looked.
  std::uint64_t revision = 0;

  void SelectWithGroup(std::size_t index, bool flag) {
    kuprova::SelectWithGroup(elements, index, flag, invalidator);
  }
  void DeselectAll() { kuprova::DeselectAll(elements, invalidator); }
};

}  // namespace kuprova
