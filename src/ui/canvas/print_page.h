// The printed sheet on a QPainter: the page of a printer or a PDF file, and the page of the print
// dialog's preview. Both draw with the core's DrawSheet; they differ only in the mapping.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPainter>
#include <QPointF>
#include <QTransform>

#include "core/document/element.h"
#include "core/output/print_sheet.h"
#include "ui/canvas/qt_canvas.h"

namespace kuprova {

// Moves the painter's window origin for DrawSheet, keeping the mapping's extents.
class QtSheetWindow : public SheetWindow {
 public:
  QtSheetWindow(QPainter& painter, QtCanvas& canvas, const SheetMapping& mapping,
                QPointF viewportOrigin = {});
  void SetWindowOrigin(int x, int y) override;

  // device = viewport origin + (logical - window origin) * viewport / window extent.
  static QTransform Transform(const SheetMapping& m, double originX, double originY,
                              QPointF viewportOrigin = {});

 private:
  QPainter& p_;
  QtCanvas& canvas_;
  SheetMapping mapping_;
  QPointF viewportOrigin_;
};

// What the sheet prints: the layout's elements and board size.
struct PrintJob {
  const ElementList* elements = nullptr;
  int boardWidth = 0;
  int boardHeight = 0;
};

// The page of a printer or PDF writer whose painter is open, at dpiX x dpiY, with the
// correction factors; the painter's device origin is the corner of the page's printable area.
void PaintPrintedPage(QPainter& painter, double dpiX, double dpiY, const PrintJob& job,
                      const PrintSettings& p, SheetOrigin origin);

// The preview box of pw x ph pixels: the white page with its border and folded corner, and the
// sheet at 1/s of the page, without correction.
void PaintPreviewPage(QPainter& painter, int pw, int ph, int pageWidthMm, int pageHeightMm,
                      const PrintJob& job, const PrintSettings& p, SheetOrigin origin);

inline constexpr int kPdfResolution = 1200;

// The page as a PDF document at 1200 dpi on the paper of `layout` (its full page, margins
// ignored: the board is measured from the paper's corner), with the sheet origin the page's
// width gives. Empty when the PDF could not be made.
QByteArray PrintPdf(const QPageLayout& layout, const QString& title, const PrintJob& job,
                    const PrintSettings& p);
// The paper's full width and height in whole millimetres.
QSize PaperMm(const QPageLayout& layout);

}  // namespace kuprova
