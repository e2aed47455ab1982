// The main window's print commands.
#include "ui/output/print/print_commands.h"
#include "ui/shell/main_window.h"

namespace kuprova::ui {

void TForm1::SB_PrintClick() {
  kuprova::ui::SB_PrintClick(this, doc_, showHints_);
}

void TForm1::Druckereinrichten1Click() {
  EraseFeedback();
  kuprova::ui::Druckereinrichten1Click(this);
}

}  // namespace kuprova::ui
