// The smaller services of the main window: recent files, the board size, help and about.
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "ui/controls/scroll_box_ex.h"
#include "ui/shell/board_size_dlg.h"
#include "ui/shell/drawing_area.h"
#include "ui/shell/help_window.h"
#include "ui/shell/ini_profile.h"
#include "ui/shell/main_window.h"
#include "ui/shell/titel_dlg.h"

namespace kuprova::ui {

void TForm1::BuildShellMenus() {
  QMenu* datei = menuBar()->findChild<QMenu*>("Datei1");
  connect(datei, &QMenu::aboutToShow, this, &TForm1::Datei1Click);
  for (int tag = 1; tag <= RecentFiles::kCount; ++tag) {
    QAction* h = item(QString("History%1").arg(tag));
    h->setData(tag);
    connect(h, &QAction::triggered, this, [this, tag] { HistoryClick(tag); });
  }
  L_Groesse = new TL_Groesse(*prompter_, this);
  QAction* groesse = item("Layoutgroesse1");
  groesse->setEnabled(true);
  connect(groesse, &QAction::triggered, this, &TForm1::Layoutgroesse1Click);
  QAction* index = item("Index1");
  index->setEnabled(true);
  connect(index, &QAction::triggered, this, &TForm1::Index1Click);
  QAction* info = item("Info2");
  info->setEnabled(true);
  connect(info, &QAction::triggered, this, &TForm1::Info2Click);
}

void TForm1::ReadRecentFiles() {
  IniProfile profile(*ini_);
  recent_.Load(profile);
  RefreshRecentFiles();
}

void TForm1::RefreshRecentFiles() {
  for (int k = 0; k < RecentFiles::kCount; ++k)
    item(QString("History%1").arg(k + 1))->setText(QString::fromStdString(recent_.Caption(k)));
  IniProfile profile(*ini_);
  recent_.Save(profile);
  ini_->sync();
}

void TForm1::AddRecentFile(const QString& path) {
  if (recent_.Add(QFileInfo(path).absoluteFilePath().toStdString())) RefreshRecentFiles();
}

void TForm1::Datei1Click() {
  for (int k = 0; k < RecentFiles::kCount; ++k)
    item(QString("History%1").arg(k + 1))->setVisible(recent_.Visible(k));
  for (QAction* a : menuBar()->findChild<QMenu*>("Datei1")->actions())
    if (a->objectName() == "HistoryTrenner") a->setVisible(recent_.Visible(0));
}

void TForm1::HistoryClick(int tag) {
  if (tag < 1 || tag > RecentFiles::kCount) return;
  EraseFeedback();
  // A missing file is reported there and the entry stays.
  OpenFile(QString::fromStdString(recent_.entry(tag - 1)));
}

void TForm1::Layoutgroesse1Click() {
  RunBoardSizeDialog();
}

bool TForm1::RunBoardSizeDialog() {
  std::int32_t w = doc_.boardWidth;
  std::int32_t h = doc_.boardHeight;
  if (!L_Groesse->Execute(w, h)) return false;
  if (w != doc_.boardWidth || h != doc_.boardHeight) doc_.MarkChanged();
  doc_.boardWidth = w;
  doc_.boardHeight = h;
  // The view stays where it was: the surface changes size under the same scroll positions, as
  // far as the smaller board still allows them. The elements are not touched, not even those
  // now outside the board.
  QScrollBar* hb = ScrollBoxEx1->horizontalScrollBar();
  QScrollBar* vb = ScrollBoxEx1->verticalScrollBar();
  const int hpos = hb->value();
  const int vpos = vb->value();
  ApplyPaintBoxSize(-hpos, -vpos);
  hb->setValue(hpos);
  vb->setValue(vpos);
  EraseFeedbackAndRepaint();
  RepaintRuler(true);
  RepaintRuler(false);
  return true;
}

void TForm1::Index1Click() {
  EraseFeedback();
  if (!helpWindow_) helpWindow_ = new THelpWindow(this);
  helpWindow_->ShowContents();
}

void TForm1::Info2Click() {
  EraseFeedback();
  TTitelDlg about(*prompter_, this);
  about.exec();
}

}  // namespace kuprova::ui
