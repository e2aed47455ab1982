// Copy, cut, paste and duplicate on their buttons, menu items and keys.
#include "core/document/clipboard.h"
#include "ui/shell/drawing_area.h"
#include "ui/shell/main_window.h"
#include "ui/shell/mouse_host.h"
#include "ui/shell/system_clipboard.h"

namespace kuprova::ui {

void TForm1::SB_CopyClick() {
  CopySelection(doc_);
  systemClipboard_->Publish(doc_.clipboard);
}

void TForm1::SB_CutClick() {
  mouse_->interaction().DropDrag();
  EraseFeedback();
  CopySelection(doc_);
  systemClipboard_->Publish(doc_.clipboard);
  doc_.DeleteSelected();
  PaintBox1->update();
}

void TForm1::SB_InsertClick() {
  // What another editor copied after this one's last copy comes first; it then shifts with every
  // paste like anything copied here.
  systemClipboard_->TakeForeign(doc_.clipboard);
  PasteOrDuplicate(false);
}

void TForm1::Duplizieren1Click() {
  PasteOrDuplicate(true);
}

void TForm1::PasteOrDuplicate(bool duplicate) {
  // The pasted elements go to the end of the list, where a track being drawn must not find them.
  mouse_->interaction().EndFigure();
  EraseFeedback();
  try {
    if (duplicate) {
      CopySelection(doc_);
      systemClipboard_->Publish(doc_.clipboard);
    }
    Paste(doc_, layers_.activeLayer);
  } catch (const ListCapacityError& e) {
    ShowFileError(e);
  }
  PaintBox1->InvalidateAll();
  PaintBox1->repaint();
}

bool TForm1::CanPaste() const {
  return !doc_.clipboard.empty() || systemClipboard_->HasForeign();
}

}  // namespace kuprova::ui
