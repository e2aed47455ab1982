// Macros in the main window: saving part of the board as a macro, the macro window's two
// services (reading the chosen file, painting the preview) and the drop onto the drawing area.
#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

#include "core/document/macro_file.h"
#include "core/view/macro_preview.h"
#include "ui/canvas/qt_canvas.h"
#include "ui/shell/drawing_area.h"
#include "ui/shell/macro_window.h"
#include "ui/shell/main_window.h"
#include "ui/shell/mouse_host.h"
#include "ui/shell/system_clipboard.h"

namespace kuprova::ui {

namespace {

const char kMacroCaption[] = QT_TRANSLATE_NOOP("kuprova::ui::TForm1", "Сохранить Макрос");

}  // namespace

void TForm1::CreateMacroWindow() {
  MakroFenster = new TMakroFenster(this, *prompter_, systemClipboard_->editorId());
  MakroFenster->readMacro = [this](const QString& path) { ReadChosenMacro(path); };
  MakroFenster->paintMacro = [this](QPainter& p, QSize size) { PaintMacroPreview(p, size); };
  MakroFenster->hasMacro = [this] { return !doc_.macroBuffer.empty(); };
}

void TForm1::SB_MakrofensterClick() {
  SB_Standard->setChecked(true);
  SB_StandardClick();
  PaintBox1->unsetCursor();
  EraseFeedback();
  MakroFenster->show();
  MakroFenster->raise();
}

void TForm1::Makrospeichern1Click() {
  EraseFeedback();
  const MacroSaveCheck check = CheckMacroSave(doc_.elements, layers_.activeLayer);
  if (check.activeSideEmpty) {
    prompter_->Ask(this, QMessageBox::Warning, tr(kMacroCaption),
                   tr("Ни один объект на чертеже не отмечен. Сохранить невозможно. "),
                   QMessageBox::Ok);
    return;
  }
  if (check.bothSides)
    prompter_->Ask(
        this, QMessageBox::Information, tr(kMacroCaption),
        tr("Es werden nur die Objekte der aktuellen Platinenseite als Makro gespeichert."),
        QMessageBox::Ok);
  bool selectedOnly = false;
  if (check.anySelected)
    selectedOnly = prompter_->Ask(this, QMessageBox::Question, tr(kMacroCaption),
                                  tr("Вы Уверены в правильности выделения элемента для Макроса ?"),
                                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  // A selection that lies wholly on the other side would make an empty macro.
  if (selectedOnly &&
      std::none_of(doc_.elements.begin(), doc_.elements.end(),
                   [&](const Element& e) { return IsMacroMember(e, layers_.activeLayer, true); })) {
    prompter_->Ask(this, QMessageBox::Warning, tr(kMacroCaption),
                   tr("Ни один объект на чертеже не отмечен. Сохранить невозможно. "),
                   QMessageBox::Ok);
    return;
  }
  const QString name = prompter_->SaveMacroFileName(this);
  if (name.isEmpty()) return;
  // Saving drops degenerate tracks and areas from the list; a figure being drawn ends first.
  mouse_->interaction().EndFigure();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    WriteMacro(name.toStdString(), doc_, layers_.activeLayer, selectedOnly, state_.gridStep);
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    ShowFileError(e);
    return;
  }
  QApplication::restoreOverrideCursor();
  PaintBox1->InvalidateAll();
}

void TForm1::ReadChosenMacro(const QString& path) {
  // A file that has gone since the list showed it is passed over; the buffer keeps its macro.
  if (!QFileInfo(path).isFile()) return;
  try {
    ReadMacro(path.toStdString(), doc_.macroBuffer);
  } catch (const std::exception& e) {
    ShowFileError(e);
  }
}

void TForm1::PaintMacroPreview(QPainter& p, QSize size) {
  const PreviewMapping m = MacroPreviewMapping(doc_.macroBuffer, size.width(), size.height());
  if (m.empty) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // Logical (x, y) to pixel ((x - originX) * s, (originY - y) * s).
  p.setTransform(QTransform(m.scale, 0, 0, -m.scale, -m.originX * m.scale, m.originY * m.scale));
  const auto I16 = [](double v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
  };
  Rect visible{I16(m.originX), I16(m.originY - size.height() / m.scale),
               I16(m.originX + size.width() / m.scale), I16(m.originY)};
  {
    QtCanvas canvas(p);
    kuprova::PaintMacroPreview(canvas, m, doc_.macroBuffer, layers_, doc_.boardWidth,
                               doc_.boardHeight, visible);
    canvas.Flush();
  }
  p.restore();
}

void TForm1::WireMacroDrop() {
  // Only a drag from this editor's macro window is taken, and only with a macro to drop.
  const auto ours = [this](const QMimeData* mime) {
    return mime && mime->hasFormat(kMacroDragMime) &&
           mime->data(kMacroDragMime) == systemClipboard_->editorId().toUtf8();
  };
  PaintBox1->onDragMove = [this, ours](QDragMoveEvent* e) {
    const QPoint at = e->position().toPoint();
    if (ours(e->mimeData()) && mouse_->interaction().MacroDragOver({at.x(), at.y()})) {
      e->setDropAction(Qt::CopyAction);
      e->accept();
    } else {
      e->ignore();
    }
  };
  PaintBox1->onDragLeave = [this] { mouse_->interaction().MacroDragLeave(); };
  PaintBox1->onDrop = [this, ours](QDropEvent* e) {
    if (!ours(e->mimeData())) {
      e->ignore();
      return;
    }
    try {
      mouse_->interaction().MacroDrop();
    } catch (const ListCapacityError& err) {
      ShowFileError(err);
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
    PaintBox1->InvalidateAll();
  };
}

}  // namespace kuprova::ui
