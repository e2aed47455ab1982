// The file commands of the main window: new, open, save, save as and exit.
#include <QApplication>
#include <QFileInfo>
#include <QScrollBar>

#include "core/document/layout_file.h"
#include "core/view/view_transform.h"
#include "core/view/zoom.h"
#include "ui/controls/scroll_box_ex.h"
#include "ui/i18n/core_texts.h"
#include "ui/shell/autosave.h"
#include "ui/shell/drawing_area.h"
#include "ui/shell/main_window.h"
#include "ui/shell/mouse_host.h"

namespace kuprova::ui {

namespace {

// The wait cursor for as long as a command reads or writes.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

bool TForm1::SaveChangesPrompt() {
  // Whatever comes next (a save, a new or another layout) ends a figure under construction.
  mouse_->interaction().EndFigure();
  if (doc_.elements.empty()) {
    autosave_->Discard();
    return true;
  }
  // Only a layout changed since it was opened, saved or begun holds work to lose; asking after
  // every save teaches people to answer No.
  if (!doc_.changed) {
    autosave_->Discard();
    doc_.elements.clear();
    EraseFeedbackAndRepaint();
    return true;
  }
  const auto answer = prompter_->Ask(this, QMessageBox::Question, "Kuprova",
                                     tr("Сохранить текущий чертёж или нет ?"),
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (answer == QMessageBox::Yes) {
    doc_.saved = false;
    SB_SaveClick();
    if (!doc_.saved) return false;
  } else if (answer != QMessageBox::No) {
    return false;
  }
  // Dropped on purpose (or saved): nothing left to recover.
  autosave_->Discard();
  doc_.elements.clear();
  EraseFeedbackAndRepaint();
  return true;
}

void TForm1::UpdateCaption() {
  // A leading "*" while the layout holds changes no file has.
  const QString title = QString(doc_.changed ? "*" : "") +
                        (fileName_.isEmpty() ? QString("Kuprova") : "Kuprova [" + fileName_ + "]");
  if (windowTitle() != title) setWindowTitle(title);
}

void TForm1::SB_NeuClick() {
  if (!SaveChangesPrompt()) return;
  fileName_.clear();
  RunBoardSizeDialog();
  // A new layout is begun once its board has its size.
  doc_.changed = false;
  UpdateCaption();
  doc_.TakeUndoSnapshot();
}

void TForm1::SB_LoadClick() {
  EraseFeedback();
  const QString name = prompter_->OpenFileName(this);
  if (name.isEmpty()) return;
  OpenFile(name);
}

void TForm1::OpenFile(const QString& name) {
  if (!QFileInfo(name).isFile()) {
    prompter_->Ask(this, QMessageBox::Warning, tr("Öffnen"), tr("Datei nicht gefunden"),
                   QMessageBox::Ok);
    return;
  }
  if (!SaveChangesPrompt()) return;
  // After a failed read the board holds a salvaged part of another file: a save must ask for a
  // name instead of overwriting the file that was open before.
  fileName_ = ReadLayoutFile(name) ? QFileInfo(name).absoluteFilePath() : QString();
  UpdateCaption();
}

bool TForm1::ReadLayoutFile(const QString& path) {
  WaitCursor wait;
  bool ok = true;
  try {
    ReadLayout(LocalPath(path), doc_);
    AddRecentFile(path);
  } catch (const std::exception& e) {
    // What was read before the damage stays and is shown; the view is prepared all the same.
    ok = false;
    QApplication::restoreOverrideCursor();
    ShowFileError(e);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ShowReadLayout();
  return ok;
}

void TForm1::ShowReadLayout() {
  // The board as read: scrolled to its origin, the surface as large as the board, rulers anew.
  ScrollBoxEx1->horizontalScrollBar()->setValue(0);
  ScrollBoxEx1->verticalScrollBar()->setValue(0);
  ApplyPaintBoxSize(0, 0);
  RepaintRuler(true);
  RepaintRuler(false);
  EraseFeedbackAndRepaint();
  const QSize client = ScrollBoxEx1->viewport()->size();
  SetZoomPosition(
      ZoomToFitPosition(client.width(), client.height(), doc_.boardWidth, doc_.boardHeight));
  PaintBox1->InvalidateAll();
}

void TForm1::SB_SaveClick() {
  // Saving drops a track or area of fewer than two vertices from the list; the mouse must not go
  // on adding vertices to whatever element is last then.
  mouse_->interaction().EndFigure();
  WaitCursor wait;
  if (fileName_.isEmpty()) {
    Speichernals1Click();
    return;
  }
  try {
    WriteLayout(LocalPath(fileName_), doc_, keepBackup);
    autosave_->Saved(fileName_);
    AddRecentFile(fileName_);
  } catch (const std::exception& e) {
    ShowFileError(e);
  }
  UpdateCaption();
  // Saving drops degenerate tracks and areas.
  PaintBox1->InvalidateAll();
}

void TForm1::Speichernals1Click() {
  mouse_->interaction().EndFigure();
  EraseFeedback();
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const QString name = prompter_->SaveFileName(this);
  QApplication::restoreOverrideCursor();
  if (name.isEmpty()) return;
  WaitCursor wait;
  try {
    WriteLayout(LocalPath(name), doc_, keepBackup);
    AddRecentFile(name);
  } catch (const std::exception& e) {
    ShowFileError(e);
    return;
  }
  fileName_ = QFileInfo(name).absoluteFilePath();
  autosave_->Saved(fileName_);
  UpdateCaption();
  PaintBox1->InvalidateAll();
}

void TForm1::Beenden1Click() {
  close();
}

void TForm1::ShowFileError(const std::exception& e) {
  prompter_->Ask(this, QMessageBox::Critical, "Kuprova", TrCore(e.what()), QMessageBox::Ok);
}

}  // namespace kuprova::ui
