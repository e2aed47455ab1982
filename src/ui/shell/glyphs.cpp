#include "ui/shell/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace kuprova::ui {

namespace {

constexpr int kGlyph = 16;

QPixmap Blank(int size = kGlyph) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  return pm;
}

const QColor kCopper(0, 0, 160);
const QColor kInk(0, 0, 0);

// The pad figure of a shape in a box of `size` pixels: body and a white drill hole.
void PaintPad(QPainter& p, int shape, QRectF box) {
  const QPointF c = box.center();
  double r = box.width() / 2.0 - 1.0;
  double w = r, h = r;
  if (shape >= 4 && shape <= 6) h = r / 2.0;
  if (shape >= 7 && shape <= 9) w = r / 2.0;
  const QRectF body(c.x() - w, c.y() - h, 2 * w, 2 * h);
  const double k = std::min(w, h) * 0.3827 * 2;  // cut of the octagons, as the board draws them
  p.setPen(Qt::NoPen);
  p.setBrush(kCopper);
  switch ((shape - 1) % 3) {
    case 0:
      if (shape == 1)
        p.drawEllipse(body);
      else
        p.drawRoundedRect(body, std::min(w, h) * 0.75, std::min(w, h) * 0.75);
      break;
    case 1: {
      const double cut = std::min(w, h) - k / 2;
      const QPolygonF oct(
          {QPointF(body.left(), body.top() + cut), QPointF(body.left() + cut, body.top()),
           QPointF(body.right() - cut, body.top()), QPointF(body.right(), body.top() + cut),
           QPointF(body.right(), body.bottom() - cut), QPointF(body.right() - cut, body.bottom()),
           QPointF(body.left() + cut, body.bottom()), QPointF(body.left(), body.bottom() - cut)});
      p.drawPolygon(oct);
      break;
    }
    default:
      p.drawRect(body);
  }
  const double hole = std::min(w, h) * 0.4;
  p.setBrush(Qt::white);
  p.drawEllipse(c, hole, hole);
}

}  // namespace

QIcon PadShapeGlyph(int shape) {
  if (shape < 1 || shape > 9) return {};
  QPixmap pm = Blank(20);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  PaintPad(p, shape, QRectF(1, 1, 18, 18));
  return QIcon(pm);
}

QIcon ToolGlyph(int tool) {
  QPixmap pm = Blank();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  switch (tool) {
    case 0: {  // pointer: an arrow
      const QPolygonF arrow({QPointF(3, 1), QPointF(3, 13), QPointF(6, 10), QPointF(8.5, 15),
                             QPointF(10.5, 14), QPointF(8, 9), QPointF(12, 9)});
      p.setBrush(Qt::white);
      p.drawPolygon(arrow);
      break;
    }
    case 3:  // zoom: a magnifying glass
      p.setPen(QPen(kInk, 1.5));
      p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
      p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
      break;
    case 1:  // track: a line with a 45-degree corner
      p.setPen(QPen(kCopper, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF({QPointF(2, 13), QPointF(8, 13), QPointF(14, 3)}));
      break;
    case 2:
      PaintPad(p, 1, QRectF(1, 1, 14, 14));
      break;
    case 6:  // ring
      p.setPen(QPen(kCopper, 2.5));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
      break;
    case 5: {  // area: a filled polygon
      p.setPen(Qt::NoPen);
      p.setBrush(kCopper);
      p.drawPolygon(QPolygonF({QPointF(1, 14), QPointF(4, 2), QPointF(15, 5), QPointF(12, 14)}));
      break;
    }
    case 4: {  // text in a system font
      QFont f("Arial");
      f.setPixelSize(13);
      f.setBold(true);
      p.setFont(f);
      p.drawText(pm.rect(), Qt::AlignCenter, "A");
      break;
    }
    case 7: {  // stroke text: an A made of strokes
      p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF({QPointF(3, 14), QPointF(8, 2), QPointF(13, 14)}));
      p.drawLine(QPointF(5, 10), QPointF(11, 10));
      break;
    }
    default:
      break;
  }
  return QIcon(pm);
}

QIcon ToolBarGlyph(const QString& name) {
  QPixmap pm = Blank();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 1.2));
  const QFont small("Arial", 7);
  auto page = [&p] {
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF(
        {QPointF(3, 1), QPointF(10, 1), QPointF(13, 4), QPointF(13, 15), QPointF(3, 15)}));
  };
  auto letter = [&p, &pm](const QString& s, int px = 11) {
    QFont f("Arial");
    f.setPixelSize(px);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, s);
  };
  Q_UNUSED(small);
  if (name == "SB_Neu") {
    page();
  } else if (name == "SB_Load") {
    p.setBrush(QColor(255, 220, 100));
    p.drawRect(QRectF(1.5, 5, 13, 9));
    p.drawLine(QPointF(1.5, 5), QPointF(4, 2.5));
    p.drawLine(QPointF(4, 2.5), QPointF(8, 2.5));
  } else if (name == "SB_Save") {
    p.setBrush(QColor(60, 60, 160));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1.5, 8, 5));
  } else if (name == "SB_Print") {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1.5, 8, 5));
    p.setBrush(QColor(180, 180, 180));
    p.drawRect(QRectF(1.5, 6.5, 13, 6));
  } else if (name == "SB_Copy") {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 8, 9));
    p.drawRect(QRectF(6.5, 5.5, 8, 9));
  } else if (name == "SB_Cut") {
    p.drawEllipse(QPointF(4.5, 12), 2.5, 2.5);
    p.drawEllipse(QPointF(11.5, 12), 2.5, 2.5);
    p.drawLine(QPointF(6, 10), QPointF(12, 1));
    p.drawLine(QPointF(10, 10), QPointF(4, 1));
  } else if (name == "SB_Insert") {
    p.setBrush(QColor(200, 160, 100));
    p.drawRect(QRectF(2.5, 2.5, 11, 12));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 6.5, 7, 8));
  } else if (name == "SB_Del") {
    p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 3), QPointF(13, 13));
    p.drawLine(QPointF(13, 3), QPointF(3, 13));
  } else if (name == "SB_Duplizieren") {
    letter("2x");
  } else if (name == "SB_Rotate") {
    p.setPen(QPen(kInk, 1.5));
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 90 * 16, 270 * 16);
    p.drawLine(QPointF(8, 2.5), QPointF(10.5, 0.5));
    p.drawLine(QPointF(8, 2.5), QPointF(10.5, 5));
  } else if (name == "SB_HSpiegeln") {
    p.setBrush(kCopper);
    p.drawPolygon(QPolygonF({QPointF(7, 3), QPointF(7, 13), QPointF(1.5, 13)}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(9, 3), QPointF(9, 13), QPointF(14.5, 13)}));
  } else if (name == "SB_VSpiegeln") {
    p.setBrush(kCopper);
    p.drawPolygon(QPolygonF({QPointF(3, 7), QPointF(13, 7), QPointF(13, 1.5)}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(13, 9), QPointF(13, 14.5)}));
  } else if (name == "SB_Ausrichten") {
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (int i = 2; i <= 14; i += 4) {
      p.drawLine(QPointF(i, 0), QPointF(i, 16));
      p.drawLine(QPointF(0, i), QPointF(16, i));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kCopper);
    p.drawEllipse(QPointF(6, 6), 2.5, 2.5);
  } else if (name == "SB_Gruppieren") {
    p.setPen(QPen(kInk, 1, Qt::DotLine));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(kCopper);
    p.drawEllipse(QPointF(5, 5), 2.5, 2.5);
    p.drawRect(QRectF(8, 8, 5, 5));
  } else if (name == "SB_GruppeAufloesen") {
    p.setPen(Qt::NoPen);
    p.setBrush(kCopper);
    p.drawEllipse(QPointF(4, 4), 2.5, 2.5);
    p.drawRect(QRectF(9, 9, 5, 5));
  } else if (name == "SB_Makro") {
    letter("M");
  } else if (name == "SB_Layer") {
    p.setBrush(kCopper);
    p.drawRect(QRectF(1.5, 5.5, 9, 9));
    p.setBrush(QColor(220, 0, 0));
    p.drawRect(QRectF(5.5, 1.5, 9, 9));
  } else if (name == "SB_Neuzeichnen") {
    PaintPad(p, 1, QRectF(1, 1, 14, 14));
  } else if (name == "SB_ToolWindow") {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(QRectF(1.5, 1.5, 13, 3));
  }
  return QIcon(pm);
}

QCursor ZoomCursor() {
  QPixmap pm = Blank(32);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(255, 255, 255, 160));
  p.drawEllipse(QPointF(11, 11), 8, 8);
  p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(17, 17), QPointF(27, 27));
  p.end();
  return QCursor(pm, 11, 11);
}

}  // namespace kuprova::ui
