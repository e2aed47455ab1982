/*
 * Draws the print sheet onto a QPainter, either on a printer or PDF page or in the print dialog's
 * preview box. Both paths go through Sheet, which sets the world transform from a SheetMapping and
 * then runs DrawSheet with a QtCanvas and a QtSheetWindow. The window moves the origin for each
 * tile, so the canvas must first flush its batch and then re-read the transform. PrintPdf renders
 * into an in-memory buffer.
 */
#include "ui/canvas/print_page.h"

#include <QBuffer>
#include <QPdfWriter>

namespace kuprova {

QtSheetWindow::QtSheetWindow(QPainter& painter, QtCanvas& canvas, const SheetMapping& mapping,
                             QPointF viewportOrigin)
    : p_(painter), canvas_(canvas), mapping_(mapping), viewportOrigin_(viewportOrigin) {}

QTransform QtSheetWindow::Transform(const SheetMapping& m, double originX, double originY,
                                    QPointF viewportOrigin) {
  // For example, windowX 100 and viewportX 50 give sx 0.5, so with originX 200 the logical x 200
  // lands exactly on the viewport origin.
  const double sx = m.viewportX / m.windowX;
  const double sy = m.viewportY / m.windowY;
  return QTransform(sx, 0, 0, sy, viewportOrigin.x() - originX * sx,
                    viewportOrigin.y() - originY * sy);
}

void QtSheetWindow::SetWindowOrigin(int x, int y) {
  // What is batched belongs to the previous tile.
  canvas_.Flush();
  p_.setWorldTransform(Transform(mapping_, x, y, viewportOrigin_));
  // The canvas caches the pixel size and the fast-path target from the transform, so it must
  // re-read both after every origin move.
  canvas_.SyncTransform();
}

namespace {

void Sheet(QPainter& painter, const SheetMapping& m, const PrintJob& job, const PrintSettings& p,
           SheetOrigin origin) {
  // Zero extents would divide by zero in Transform, and with no elements there is nothing to draw.
  if (!job.elements || m.windowX == 0 || m.windowY == 0 || m.viewportX == 0 || m.viewportY == 0)
    return;
  painter.save();
  painter.setWorldTransform(QtSheetWindow::Transform(m, origin.x, origin.y));
  {
    QtCanvas canvas(painter);
    QtSheetWindow window(painter, canvas, m);
    DrawSheet(canvas, window, *job.elements, job.boardWidth, job.boardHeight, p, origin);
  }
  painter.restore();
}

}  // namespace

void PaintPrintedPage(QPainter& painter, double dpiX, double dpiY, const PrintJob& job,
                      const PrintSettings& p, SheetOrigin origin) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  Sheet(painter, PrinterMapping(dpiX, dpiY, p), job, p, origin);
}

void PaintPreviewPage(QPainter& painter, int pw, int ph, int pageWidthMm, int pageHeightMm,
                      const PrintJob& job, const PrintSettings& p, SheetOrigin origin) {
  painter.save();
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::white);
  painter.drawRect(0, 0, pw - 1, ph - 1);
  // The folded corner at the lower right.
  painter.drawLine(pw - 10, ph, pw, ph - 10);
  // The clip sits one pixel inside the border, so the sheet cannot paint over the frame or the
  // folded corner.
  painter.setClipRect(1, 1, pw - 2, ph - 2);
  Sheet(painter, PreviewMapping(pw, ph, pageWidthMm, pageHeightMm, p), job, p, origin);
  painter.restore();
}

QSize PaperMm(const QPageLayout& layout) {
  const QSizeF mm = layout.fullRect(QPageLayout::Millimeter).size();
  return {qRound(mm.width()), qRound(mm.height())};
}

QByteArray PrintPdf(const QPageLayout& layout, const QString& title, const PrintJob& job,
                    const PrintSettings& p) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    // Zero margins put the painter's device origin at the paper's corner.
    writer.setPageLayout(
        QPageLayout(layout.pageSize(), layout.orientation(), QMarginsF(0, 0, 0, 0)));
    writer.setCreator("Kuprova");
    writer.setTitle(title);
    QPainter painter;
    // Returning an empty array tells the caller that the PDF could not be made.
    if (!painter.begin(&writer)) return {};
    PaintPrintedPage(painter, kPdfResolution, kPdfResolution, job, p,
                     SheetOriginFor(p, PaperMm(writer.pageLayout()).width()));
    if (!painter.end()) return {};
  }
  return pdf;
}

}  // namespace kuprova
