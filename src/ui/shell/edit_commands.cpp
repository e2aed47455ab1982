// The edit commands on the selection and the vertex menu.
#include "core/editor/edit_commands.h"

#include "ui/shell/drawing_area.h"
#include "ui/shell/main_window.h"
#include "ui/shell/mouse_host.h"

namespace kuprova::ui {

void TForm1::SB_RotateClick() {
  RotateSelection(doc_);
  PaintBox1->update();
}

void TForm1::SB_HSpiegelnClick() {
  MirrorSelectionHorizontally(doc_);
  PaintBox1->update();
}

void TForm1::SB_VSpiegelnClick() {
  MirrorSelectionVertically(doc_);
  PaintBox1->update();
}

void TForm1::SB_AusrichtenClick() {
  AlignSelectionToGrid(doc_, state_.gridStep);
  PaintBox1->update();
}

void TForm1::Knotenentfernen1Click() {
  const Interaction& ui = mouse_->interaction();
  if (ui.nodeElement() < 0 || ui.nodeIndex() < 0) return;
  RemoveVertex(doc_, static_cast<std::size_t>(ui.nodeElement()),
               static_cast<std::size_t>(ui.nodeIndex()));
}

void TForm1::NeuerKnoten1Click() {
  const Interaction& ui = mouse_->interaction();
  if (ui.nodeElement() < 0 || ui.nodeIndex() < 0) return;
  try {
    InsertVertex(doc_, static_cast<std::size_t>(ui.nodeElement()),
                 static_cast<std::size_t>(ui.nodeIndex()), state_.gridStep);
  } catch (const ListCapacityError& e) {
    ShowFileError(e);
  }
}

}  // namespace kuprova::ui
