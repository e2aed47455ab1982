/*
 * Draws the title window's picture with the layout painter and frames it in a frameless dialog.
 * TitleBoard builds a Document in memory from hand-placed tracks, pads, a ring and an area.
 * TitlePicture paints that board into a 265 × 145 image, which the constructor puts into the Bild
 * label. The constructor also places black frames behind the panel and the two buttons, and turns
 * on a translucent background only where WindowsCanBeTranslucent allows it. Info hands InfoText to
 * the Prompter, Close accepts the dialog, and ShrinkToPicture cuts the window down to the picture.
 */
#include "ui/shell/titel_dlg.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <vector>

#include "core/document/document.h"
#include "core/document/element_ops.h"
#include "core/editor/layers.h"
#include "core/view/layout_painter.h"
#include "ui/canvas/qt_canvas.h"
#include "ui/shell/prompter.h"

#if __has_include(<xcb/xcb.h>) && defined(KUPROVA_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
// Defined only when the XCB header exists and the build enables it; otherwise the xcb platform
// falls through to false.
#define KUPROVA_CHECK_XCB_COMPOSITOR 1
#endif

namespace kuprova::ui {

namespace {

constexpr int kPictureWidth = 265;
constexpr int kPictureHeight = 145;

using Stroke = std::vector<Vertex>;

// Letters on a grid 4 wide and 6 high, y upwards, drawn as tracks.
std::vector<Stroke> Letter(char c) {
  // Any other character, a blank included, gives no strokes, but TitleBoard still advances x past
  // it.
  switch (c) {
    case 'K':
      return {{{0, 0}, {0, 6}}, {{4, 6}, {0, 2}}, {{1, 3}, {4, 0}}};
    case 'U':
      return {{{0, 6}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 6}}};
    case 'P':
      return {{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}}};
    case 'R':
      // R is P's outline plus a leg from the middle of the bowl to the bottom right.
      return {{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}}, {{2, 3}, {4, 0}}};
    case 'O':
      return {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}};
    case 'V':
      return {{{0, 6}, {2, 0}, {4, 6}}};
    case 'A':
      return {{{0, 0}, {0, 4}, {2, 6}, {4, 4}, {4, 0}}, {{0, 2}, {4, 2}}};
    default:
      return {};
  }
}

Vertex V(int x, int y) {
  // Narrows to int16_t; every coordinate of the title board lies between -2600 and 5200, inside
  // that type's range.
  return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

Element Track(std::initializer_list<Vertex> points, int width, int layer) {
  Element t = NewTrack(width, layer);
  for (Vertex p : points) AppendVertex(t, p);
  return t;
}

// A board of 52 × 28 mm: the name in copper tracks, a row of pads with their tracks below it,
// an area and a ring, the component print of side 1 around it.
Document TitleBoard() {
  Document d;
  // Board units are hundredths of a millimetre: 5200 is 52 mm and 2800 is 28 mm.
  d.boardWidth = 5200;
  d.boardHeight = 2800;
  const int unit = 100;  // 1 mm per grid step of the letters
  int x = 450;
  for (char c : std::string("KUPROVA")) {
    for (const Stroke& s : Letter(c)) {
      Element t = NewTrack(70, 1);
      // Letter y grows upwards and board y here runs negative downwards from the top, so each
      // letter spans y -1250 to -650.
      for (Vertex p : s) AppendVertex(t, V(x + p.x * unit, -1250 + p.y * unit));
      d.elements.push_back(t);
    }
    // Each letter advances 6 grid steps plus 40 units, that is 640. The seventh letter starts at
    // 450 + 6 × 640 = 4290 and ends at 4690, inside the 5200 width.
    x += 6 * unit + 40;
  }
  const int pads[] = {600, 1400, 2200, 3000, 3800, 4600};
  for (int i = 0; i < 6; ++i) {
    // The last argument alternates between 1 and 3 for even and odd pads.
    d.elements.push_back(NewPad(V(pads[i], -2150), 110, 40, 1, i % 2 == 0 ? 1 : 3));
    // Joins each pad to the next except after the third, which leaves a gap between x 2200 and
    // 3000: four tracks for six pads. Each track climbs 200 units up and right from a pad, runs at
    // -1950 and drops to the next pad.
    if (i + 1 < 6 && i != 2)
      d.elements.push_back(Track({V(pads[i], -2150), V(pads[i] + 200, -1950),
                                  V(pads[i + 1] - 200, -1950), V(pads[i + 1], -2150)},
                                 50, 1));
  }
  // The ring sits at x 2600, midway across the gap the pad tracks leave.
  d.elements.push_back(NewRing(V(2600, -2500), 120, 90, 1, 1));
  Element area = NewArea(0, 1);
  for (Vertex p : {V(4850, -300), V(5000, -300), V(5000, -1300), V(4850, -1450)})
    AppendVertex(area, p);
  area.filled = 1;
  d.elements.push_back(area);
  d.elements.push_back(
      Track({V(200, -200), V(5000 - 300, -200)}, 30, 2));  // the print's upper edge
  // Left edge of the print, from -2600 up to the upper edge at -200.
  d.elements.push_back(Track({V(200, -2600), V(200, -200)}, 30, 2));
  return d;
}

}  // namespace

QImage TitlePicture() {
  const Document board = TitleBoard();
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // At zoom 0.05 the board's 2800 units of height become 140 pixels. With the 2-pixel shift the
  // board ends at 262 × 142, inside 265 × 145.
  const double zoom = 0.05;  // 52 mm become 260 pixels
  p.translate(2, 2);
  // Multiplying on the left applies the board transform first and the 2-pixel shift after it.
  p.setTransform(QtCanvas::BoardTransform(zoom) * p.transform());
  QtCanvas canvas(p);
  PaintLayout(canvas, board, StartLayerView(), zoom, kNoClip, 254);
  canvas.Flush();
  return image;
}

bool WindowsCanBeTranslucent() {
  const QString platform = QGuiApplication::platformName();
  // Matches "wayland" and any platform name that starts with it.
  if (platform.startsWith("wayland")) return true;
#ifdef KUPROVA_CHECK_XCB_COMPOSITOR
  if (platform == "xcb") {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return false;
    // A compositing manager owns the selection _NET_WM_CM_S<screen>.
    const QByteArray name = "_NET_WM_CM_S0";
    // only_if_exists is 0, so the server creates the atom if it does not know it yet. A failed
    // request gives a null reply and the answer false.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.constData()),
        nullptr);
    if (!atom) return false;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
    const bool composited = owner && owner->owner != XCB_NONE;
    // XCB replies belong to the caller and are released with free. Both are freed only after the
    // result is read, and free on a null owner does nothing.
    free(owner);
    free(atom);
    return composited;
  }
#endif
  // Any platform other than Wayland and X11 ends here.
  return false;
}

TTitelDlg::TTitelDlg(Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), prompter_(prompter) {
  setObjectName("TitelDlg");
  setWindowTitle("Kuprova");
  setFixedSize(275, 182);
  // Around the picture the window shows what lies under it where windows can be translucent;
  // elsewhere it is a plain window.
  if (WindowsCanBeTranslucent()) setAttribute(Qt::WA_TranslucentBackground);
  // PB_Hintergrund covers the whole window and is created first, so every widget made after it is
  // drawn over it.
  PB_Hintergrund = new QWidget(this);
  PB_Hintergrund->setObjectName("PB_Hintergrund");
  PB_Hintergrund->setGeometry(0, 0, 275, 182);
  auto shape = [this](const char* name, QRect r) {
    auto* s = new QFrame(this);
    s->setObjectName(name);
    s->setGeometry(r);
    s->setStyleSheet("background: black");
    return s;
  };
  // Each black frame lies 3 pixels right of and below its widget and is created before it, so it
  // shows as a drop shadow. Shape3 sits behind Panel2, Shape1 behind SB_Info (153,155 against
  // 150,152) and Shape2 behind SB_Close.
  Shape3 = shape("Shape3", QRect(3, 3, 265, 145));
  Panel2 = new QFrame(this);
  Panel2->setObjectName("Panel2");
  Panel2->setGeometry(0, 0, 265, 145);
  Panel2->setFrameStyle(QFrame::Box | QFrame::Plain);
  Panel2->setLineWidth(1);
  Bild = new QLabel(Panel2);
  Bild->setObjectName("Bild");
  // The picture is rendered once for each dialog, at construction.
  Bild->setPixmap(QPixmap::fromImage(TitlePicture()));
  Bild->setGeometry(0, 0, 265, 145);
  Shape1 = shape("Shape1", QRect(153, 155, 54, 24));
  Shape2 = shape("Shape2", QRect(213, 155, 54, 24));
  SB_Info = new QToolButton(this);
  SB_Info->setObjectName("SB_Info");
  SB_Info->setText(tr("Инфо"));
  SB_Info->setGeometry(150, 152, 54, 24);
  SB_Close = new QToolButton(this);
  SB_Close->setObjectName("SB_Close");
  SB_Close->setText(tr("Закрыть"));
  SB_Close->setGeometry(210, 152, 54, 24);
  connect(SB_Info, &QToolButton::clicked, this, &TTitelDlg::SB_InfoClick);
  // Close accepts, so exec() returns QDialog::Accepted.
  connect(SB_Close, &QToolButton::clicked, this, &QDialog::accept);
}

void TTitelDlg::ShrinkToPicture() {
  // 265 × 145 is exactly Panel2's size, so the buttons at y 152 and their shadows fall outside and
  // are cut off.
  setFixedSize(265, 145);
  PB_Hintergrund->hide();
}

QString TTitelDlg::InfoText() {
  // A build that names no licence says so in the reader's language; a licence it names is shown
  // as given.
  static const char* const kNoLicence = QT_TR_NOOP("не указана в этой сборке");
  const QString licence = QString::fromUtf8(KUPROVA_LICENCE);
  return tr("Kuprova %1\n\n"
            "Редактор рисунка одно- и двусторонних печатных плат: проводники, пятачки, "
            "закраски и надписи на четырёх сторонах, вывод в форматах Gerber RS-274X и "
            "Excellon.\n\n"
            "Интерфейс программы на русском языке; немецкие сообщения оставлены такими, какими "
            "их знают её пользователи.\n\n"
            "Лицензия: %2")
      .arg(QString::fromUtf8(KUPROVA_VERSION),
           licence == QString::fromUtf8(kNoLicence) ? tr(kNoLicence) : licence);
}

void TTitelDlg::SB_InfoClick() {
  // Shown through the prompter with the information icon and a single Ok button.
  prompter_.Ask(this, QMessageBox::Information, tr("Перевод"), InfoText(), QMessageBox::Ok);
}

}  // namespace kuprova::ui
