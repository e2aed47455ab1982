// TPrint_Dlg: side, layers and their colours, mirroring, crosses, frame, scale, printer set-up,
// correction, tiling and the place of the board on the page, with a live preview of the page.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFrame>
#include <QPoint>
#include <QPrinter>
#include <functional>
#include <memory>

#include "core/output/print_sheet.h"
#include "ui/canvas/print_page.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kuprova::ui {

class TKorrekturDlg;
class TKachel_Dlg;
class TPrint_Dlg;

// The modal steps of the print dialog and the print command, replaceable where no one can answer
// them (tests).
struct PrintPrompts {
  // The colour dialog preset with a colour; an invalid colour when cancelled.
  std::function<QColor(QWidget* parent, QColor colour)> chooseColour;
  // Shows a dialog modally; true when it was closed with its OK button.
  std::function<bool(QDialog&)> execDialog;
  // The printer set-up dialog.
  std::function<bool(QPrinter&, QWidget* parent)> setupPrinter;
  // Without a system printer: the PDF file to print to; empty when cancelled.
  std::function<QString(QWidget* parent)> pdfFileName;
  std::function<void(QWidget* parent, const QString& text)> error;
  static PrintPrompts Interactive();
};

// A colour swatch: a small square in its colour; a press asks for another colour.
class TColourShape : public QFrame {
  Q_OBJECT
 public:
  explicit TColourShape(QColor colour, QWidget* parent = nullptr);
  QColor colour() const { return colour_; }
  void setColour(QColor c);
 signals:
  void pressed();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  QColor colour_;
};

// The page in the preview: drawn by the dialog, dragged by the mouse.
class TPreviewBox : public QWidget {
  Q_OBJECT
 public:
  explicit TPreviewBox(TPrint_Dlg& dlg, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  TPrint_Dlg& dlg_;
};

class TPrint_Dlg : public QDialog {
  Q_OBJECT

 public:
  explicit TPrint_Dlg(QWidget* parent = nullptr,
                      PrintPrompts prompts = PrintPrompts::Interactive());
  ~TPrint_Dlg() override;

  QRadioButton* S1;
  QRadioButton* S2;
  QCheckBox* WillsteLayout;
  QCheckBox* WillsteBestueckung;
  QCheckBox* WillsteLoetStopp;
  QCheckBox* WillsteBohrplan;
  TColourShape* L_Shape;
  TColourShape* B_Shape;
  TColourShape* S_Shape;
  TColourShape* P_Shape;
  QCheckBox* Spiegeln;
  QCheckBox* Passkreuze;
  QCheckBox* Rahmen;
  QCheckBox* Negativ;
  QRadioButton* S_1zu1;
  QRadioButton* S_Frei;
  QScrollBar* S_Wert;
  QLabel* L_Scale;
  QPushButton* SetupBtn;
  QPushButton* KorrekturBtn;
  QPushButton* KachelBtn;
  QPushButton* PrintBtn;
  QPushButton* CancelBtn;
  QFrame* VorschauPanel;
  TPreviewBox* Vorschau;

  TKorrekturDlg* KorrekturDlg() const { return korrektur_; }
  TKachel_Dlg* KachelDlg() const { return kachel_; }
  QPrinter& printer() { return *printer_; }
  PrintPrompts& prompts() { return prompts_; }

  // Handed over by the print command before each showing.
  void SetJob(const PrintJob& job) { job_ = job; }
  const PrintJob& job() const { return job_; }
  // Tool tips shown or not, as the main window's hints.
  void SetShowHint(bool on);

  // Without a system printer the print goes to a PDF file.
  bool PrintsToPdf() const;
  // The caption: the printer's name, or "PDF" when the print goes to a file.
  QString PrinterCaption() const;
  // The printer's page (its printable area) in millimetres and in its pixels.
  QSize PageMm() const;
  QSize PagePixels() const;

  // Everything the print uses: switches, colours, s, offset, correction, tiles.
  PrintSettings Settings() const;
  // The sheet origin of the last preview.
  SheetOrigin sheetOrigin() const { return origin_; }

  // The handlers.
  void OptionClick();
  void S_WertChange(int position);
  void ShapeMouseDown(TColourShape* shape);
  void SetupClick();
  void KorrekturClick();
  void KachelClick();
  void Preview();
  void PreviewMouseDown(QPoint at);
  void PreviewMouseMove(QPoint at, bool leftHeld);
  void PreviewMouseUp();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TPreviewBox;
  void PaintPreview(QPainter& painter);

  PrintPrompts prompts_;
  std::unique_ptr<QPrinter> printer_;
  TKorrekturDlg* korrektur_;
  TKachel_Dlg* kachel_;
  PrintJob job_;
  double s_ = 1.0;
  int offX_ = 0;
  int offY_ = 0;
  bool dragging_ = false;
  QPoint dragPoint_;
  SheetOrigin origin_;
  bool showHint_ = true;
};

}  // namespace kuprova::ui
