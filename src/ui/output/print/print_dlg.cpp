/*
 * Builds the print dialog, its colour swatches and its preview, and routes every modal step
 * through a PrintPrompts set. Settings reads the check boxes, radio buttons, swatches and the
 * correction and tiling sub-dialogs together into one PrintSettings, which both printing and the
 * preview use. The free scale and the board's offset are kept in s_, offX_ and offY_, which the
 * scroll bar and dragging in the preview change. TPreviewBox passes its painting and mouse events
 * to the dialog, and Preview repositions and repaints it after each change, resize or show. The
 * dialog owns the printer, which writes PDF when no system printer is available.
 */
#include "ui/output/print/print_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/controls/dialog_parts.h"
#include "ui/controls/my_spin.h"
#include "ui/output/print/korrektur_dlg.h"

namespace kuprova::ui {

namespace {

// Dots per inch for PDF output, set on the printer only when no system printer is used.
constexpr int kPdfResolution = 1200;
const char kHintProperty[] = "kuprovaHint";

// A hint of the form "short|long" gives the part before the bar to the tooltip and the part after
// it to the status tip. With no bar, both get the whole text. For example, "Ввести поправочный
// коэффиц|" yields that tooltip and an empty status tip. The full hint is kept as a property so
// that SetShowHint can rebuild the tooltips later.
void SetHint(QWidget* w, const QString& hint) {
  w->setProperty(kHintProperty, hint);
  const int bar = hint.indexOf('|');
  w->setToolTip(bar < 0 ? hint : hint.left(bar));
  w->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

Colour ToColour(QColor c) {
  // Only red, green and blue are carried over; the alpha channel is dropped.
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

}  // namespace

PrintPrompts PrintPrompts::Interactive() {
  PrintPrompts p;
  // getColor returns an invalid colour when cancelled, and ShapeMouseDown ignores that.
  p.chooseColour = [](QWidget* parent, QColor colour) {
    return QColorDialog::getColor(colour, parent);
  };
  p.execDialog = [](QDialog& d) { return d.exec() == QDialog::Accepted; };
  p.setupPrinter = [](QPrinter& printer, QWidget* parent) {
    // With system printers the printer is chosen with its paper; without them only the paper
    // of the PDF file.
    if (printer.outputFormat() == QPrinter::NativeFormat) {
      QPrintDialog d(&printer, parent);
      d.setWindowTitle(
          QCoreApplication::translate("kuprova::ui::PrintPrompts", "Настройка принтера"));
      // Printing to a file is hidden in the system dialog. PDF output is used only when the
      // constructor found no system printer.
      d.setOption(QAbstractPrintDialog::PrintToFile, false);
      return d.exec() == QDialog::Accepted;
    }
    // With PDF output, only the page layout can be changed here.
    QPageSetupDialog d(&printer, parent);
    return d.exec() == QDialog::Accepted;
  };
  p.pdfFileName = [](QWidget* parent) {
    QFileDialog d(parent,
                  QCoreApplication::translate("kuprova::ui::PrintPrompts", "Печать в файл PDF"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix("pdf");
    d.setNameFilter(QCoreApplication::translate("kuprova::ui::PrintPrompts", "PDF (*.pdf)"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    // Returns an empty string on cancel or when nothing is selected; PrintPage then prints
    // nothing.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().constFirst();
  };
  p.error = [](QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.exec();
  };
  return p;
}

TColourShape::TColourShape(QColor colour, QWidget* parent) : QFrame(parent), colour_(colour) {
  // A 17 by 17 pixel swatch with a pointing-hand cursor to show that it can be clicked.
  setFixedSize(17, 17);
  setCursor(Qt::PointingHandCursor);
}

void TColourShape::setColour(QColor c) {
  colour_ = c;
  update();
}

void TColourShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A pen of width 0 is cosmetic, one device pixel wide. Shrinking the rectangle by one pixel
  // keeps its right and bottom edges inside the widget.
  p.setPen(QPen(Qt::black, 0));
  p.setBrush(colour_);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TColourShape::mousePressEvent(QMouseEvent*) {
  // Any mouse button emits pressed, which opens the colour choice.
  emit pressed();
}

TPreviewBox::TPreviewBox(TPrint_Dlg& dlg, QWidget* parent) : QWidget(parent), dlg_(dlg) {
  setObjectName("Vorschau");
  setCursor(Qt::SizeAllCursor);
}

void TPreviewBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  dlg_.PaintPreview(p);
}

void TPreviewBox::mousePressEvent(QMouseEvent* e) {
  // Only the left button starts or ends a drag; the dialog holds the drag state.
  if (e->button() == Qt::LeftButton) dlg_.PreviewMouseDown(e->position().toPoint());
}

void TPreviewBox::mouseMoveEvent(QMouseEvent* e) {
  // Every move is passed on; PreviewMouseMove acts only while the left button is held.
  dlg_.PreviewMouseMove(e->position().toPoint(), e->buttons() & Qt::LeftButton);
}

void TPreviewBox::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) dlg_.PreviewMouseUp();
}

TPrint_Dlg::TPrint_Dlg(QWidget* parent, PrintPrompts prompts)
    : QDialog(parent), prompts_(std::move(prompts)) {
  setObjectName("TPrint_Dlg");
  setModal(true);
  setSizeGripEnabled(true);
  setAutoFillBackground(true);
  QPalette silver = palette();
  silver.setColor(QPalette::Window, QColor(192, 192, 192));
  // The same silver palette is also given to the preview panel further down.
  setPalette(silver);

  // HighResolution makes the printer use its device resolution.
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // If no printer is listed, or the default printer does not print natively, the output becomes
  // PDF.
  if (QPrinterInfo::availablePrinterNames().isEmpty() ||
      printer_->outputFormat() != QPrinter::NativeFormat) {
    // No system printer: the page goes to a PDF file at 1200 dpi, A4 until the set-up chooses
    // another paper, the board measured from the paper's corner.
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setResolution(kPdfResolution);
    printer_->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer_->setFullPage(true);
  }
  // Both are children of the dialog, so they live as long as it does and keep their factors and
  // counts between prints.
  korrektur_ = new TKorrekturDlg(this);
  kachel_ = new TKachel_Dlg(this);

  auto radio = [](const char* name, const QString& caption, const QString& hint) {
    auto* r = new QRadioButton(caption);
    r->setObjectName(name);
    SetHint(r, hint);
    return r;
  };
  auto check = [](const char* name, const QString& caption, const QString& hint) {
    auto* c = new QCheckBox(caption);
    c->setObjectName(name);
    SetHint(c, hint);
    return c;
  };
  auto shape = [this](const char* name, QColor colour, const QString& hint) {
    auto* s = new TColourShape(colour);
    s->setObjectName(name);
    SetHint(s, hint);
    // Each swatch opens the colour choice for itself when pressed.
    connect(s, &TColourShape::pressed, this, [this, s] { ShapeMouseDown(s); });
    return s;
  };
  auto button = [](const char* name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    SetHint(b, hint);
    return b;
  };

  S1 = radio("S1", tr("Сторона &1"), tr("Печать 1 стороны"));
  S2 = radio("S2", tr("Сторона &2"), tr("Печать 2 стороны|"));
  S1->setChecked(true);
  WillsteLayout = check("WillsteLayout", tr("&Плата"), tr("Чертёж медных Дорожек"));
  WillsteLayout->setChecked(true);
  WillsteBestueckung = check("WillsteBestueckung", tr("&Элемент"), tr("Чертёж с элементами|"));
  WillsteLoetStopp = check("WillsteLoetStopp", tr("Па&йка"), tr("Печать \"маски\" паек|"));
  WillsteBohrplan = check("WillsteBohrplan", tr("С&верлов"), tr("План сверловки|"));
  L_Shape = shape("L_Shape", Qt::black, tr("Farbe für Kupferlayer|"));
  B_Shape = shape("B_Shape", Qt::red, tr("Farbe für Bestückungslayer|"));
  S_Shape = shape("S_Shape", Qt::black, tr("Farbe für Lötstoppmaske|"));
  P_Shape = shape("P_Shape", Qt::black, tr("Farbe für Bohrplan|"));
  Spiegeln = check("Spiegeln", tr("&Зеркально"), tr("Печатать Зеркально"));
  Passkreuze = check("Passkreuze", tr("&Кресты"), tr("Крестовая разметка|"));
  Rahmen = check("Rahmen", tr("&Рамка"), tr("Печать с рамкой|"));
  Negativ = check("Negativ", tr("&Негатив"),
                  tr("Негатив|Слои белым по цвету слоя внутри платы, для негативного фоторезиста"));
  S_1zu1 = radio("S_1zu1", "1:1", tr("Масштаб в оригинале"));
  S_1zu1->setChecked(true);
  S_Frei = radio("S_Frei", "<  >", tr("Выборочный масштаб|"));
  // The bar runs from 1 to 100, starts at 10 and stays disabled until the free scale is chosen.
  // OptionClick turns position 10 into scale 1.0 and position 20 into 0.5.
  S_Wert = new QScrollBar(Qt::Horizontal);
  S_Wert->setObjectName("S_Wert");
  S_Wert->setRange(1, 100);
  S_Wert->setValue(10);
  S_Wert->setEnabled(false);
  SetHint(S_Wert, tr("Skalierung einstellen|"));
  L_Scale = new QLabel("100%");
  L_Scale->setObjectName("L_Scale");
  L_Scale->setMinimumWidth(40);
  SetupBtn = button("SetupBtn", tr("&Настр-ка"), tr("Настройка принтера|"));
  KorrekturBtn = button("KorrekturBtn", tr("&Поправка"), tr("Ввести поправочный коэффиц|"));
  KachelBtn = button("KachelBtn", tr("К&олич-во"), tr("Кол-во на листе|"));
  PrintBtn = button("PrintBtn", tr("&Печать"), tr("Начать печать"));
  PrintBtn->setDefault(true);
  CancelBtn = button("CancelBtn", tr("О&тмена"), tr("Отмена диалога|"));

  // The two sides and the scale are groups of their own, as their radio buttons are.
  auto* sides = new QGroupBox;
  auto* sidesRow = new QVBoxLayout(sides);
  sidesRow->addWidget(S1);
  sidesRow->addWidget(S2);
  auto* layers = new QGroupBox;
  auto* layerGrid = new QGridLayout(layers);
  // Each layer's check box shares a grid row with its colour swatch.
  const std::pair<QCheckBox*, TColourShape*> rows[] = {{WillsteLayout, L_Shape},
                                                       {WillsteBestueckung, B_Shape},
                                                       {WillsteLoetStopp, S_Shape},
                                                       {WillsteBohrplan, P_Shape}};
  for (int i = 0; i < 4; ++i) {
    layerGrid->addWidget(rows[i].first, i, 0);
    layerGrid->addWidget(rows[i].second, i, 1);
  }
  auto* options = new QGroupBox;
  auto* optionsCol = new QVBoxLayout(options);
  for (QCheckBox* c : {Spiegeln, Passkreuze, Rahmen, Negativ}) optionsCol->addWidget(c);
  auto* scale = new QGroupBox;
  auto* scaleGrid = new QGridLayout(scale);
  scaleGrid->addWidget(S_1zu1, 0, 0);
  scaleGrid->addWidget(S_Frei, 0, 1);
  scaleGrid->addWidget(S_Wert, 1, 0, 1, 2);
  scaleGrid->addWidget(L_Scale, 2, 0, 1, 2, Qt::AlignHCenter);

  auto* column = new QVBoxLayout;
  column->addWidget(sides);
  column->addWidget(layers);
  column->addWidget(options);
  column->addWidget(scale);
  for (QPushButton* b : {SetupBtn, KorrekturBtn, KachelBtn}) column->addWidget(b);
  column->addStretch();
  column->addWidget(PrintBtn);
  column->addWidget(CancelBtn);

  VorschauPanel = new QFrame;
  VorschauPanel->setObjectName("VorschauPanel");
  VorschauPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  VorschauPanel->setAutoFillBackground(true);
  VorschauPanel->setPalette(silver);
  VorschauPanel->setMinimumSize(200, 260);
  VorschauPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // The preview is a child of the panel but is not in any layout; Preview sets its geometry by
  // hand.
  Vorschau = new TPreviewBox(*this, VorschauPanel);
  // Resizes of the panel itself, and not only of the dialog, reach Preview through eventFilter.
  VorschauPanel->installEventFilter(this);

  auto* top = new QHBoxLayout(this);
  top->addLayout(column);
  top->addWidget(VorschauPanel, 1);
  resize(560, 480);

  // These connect to clicked rather than toggled, so only clicks by the user recompute the scale
  // and redraw. A radio button that is unchecked by its partner emits no clicked of its own.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           S1, S2, WillsteLayout, WillsteBestueckung, WillsteLoetStopp, WillsteBohrplan, Spiegeln,
           Passkreuze, Rahmen, Negativ, S_1zu1, S_Frei})
    connect(b, &QAbstractButton::clicked, this, &TPrint_Dlg::OptionClick);
  connect(S_Wert, &QScrollBar::valueChanged, this, &TPrint_Dlg::S_WertChange);
  connect(SetupBtn, &QPushButton::clicked, this, &TPrint_Dlg::SetupClick);
  connect(KorrekturBtn, &QPushButton::clicked, this, &TPrint_Dlg::KorrekturClick);
  connect(KachelBtn, &QPushButton::clicked, this, &TPrint_Dlg::KachelClick);
  connect(PrintBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // The title shows the printer's name or "PDF", and it is refreshed after each set-up.
  setWindowTitle(PrinterCaption());
}

TPrint_Dlg::~TPrint_Dlg() {
  // The panel outlives the printer while the children are torn down; no preview then.
  VorschauPanel->removeEventFilter(this);
}

// Only the tooltips follow the switch; the status tips set by SetHint stay as they are. Widgets
// without the hint property are skipped.
void TPrint_Dlg::SetShowHint(bool on) {
  showHint_ = on;
  for (QWidget* w : findChildren<QWidget*>()) {
    const QVariant hint = w->property(kHintProperty);
    if (!hint.isValid()) continue;
    const QString h = hint.toString();
    const int bar = h.indexOf('|');
    w->setToolTip(on ? (bar < 0 ? h : h.left(bar)) : QString());
  }
}

bool TPrint_Dlg::PrintsToPdf() const {
  return printer_->outputFormat() == QPrinter::PdfFormat;
}

QString TPrint_Dlg::PrinterCaption() const {
  return PrintsToPdf() ? QString("PDF") : printer_->printerName();
}

QSize TPrint_Dlg::PageMm() const {
  // The page size in whole millimetres, rounded, so 209.9 by 297.0 becomes 210 by 297.
  const QRectF r = printer_->pageRect(QPrinter::Millimeter);
  return {qRound(r.width()), qRound(r.height())};
}

QSize TPrint_Dlg::PagePixels() const {
  // The same page in device pixels, which gives the preview its proportions.
  const QRectF r = printer_->pageRect(QPrinter::DevicePixel);
  return {qRound(r.width()), qRound(r.height())};
}

PrintSettings TPrint_Dlg::Settings() const {
  PrintSettings p;
  p.side = S2->isChecked() ? 2 : 1;
  p.copper = WillsteLayout->isChecked();
  p.componentPrint = WillsteBestueckung->isChecked();
  p.solderStop = WillsteLoetStopp->isChecked();
  p.drillPlan = WillsteBohrplan->isChecked();
  p.copperColour = ToColour(L_Shape->colour());
  p.printColour = ToColour(B_Shape->colour());
  p.maskColour = ToColour(S_Shape->colour());
  p.drillColour = ToColour(P_Shape->colour());
  p.mirror = Spiegeln->isChecked();
  p.crosses = Passkreuze->isChecked();
  p.frame = Rahmen->isChecked();
  p.negative = Negativ->isChecked();
  // With 1:1 chosen, the scale is exactly 1 whatever s_ holds.
  p.s = S_1zu1->isChecked() ? 1.0 : s_;
  p.offX = offX_;
  p.offY = offY_;
  p.hc = korrektur_->hc();
  p.vc = korrektur_->vc();
  p.tilesAcross = kachel_->tilesAcross();
  p.tilesDown = kachel_->tilesDown();
  p.gapMm = kachel_->gapMm();
  const QString point = QLocale::system().decimalPoint();
  // A decimal point of one ASCII character from the system locale is used as it is, such as ','
  // under a German locale. Anything else falls back to '.'.
  p.decimalSeparator = point.size() == 1 && point[0].unicode() < 128 ? point[0].toLatin1() : '.';
  return p;
}

void TPrint_Dlg::OptionClick() {
  // Every option click lands here. The scroll bar is enabled only for the free scale, which
  // recomputes s_ from the bar's position; otherwise s_ goes back to 1.0.
  if (S_Frei->isChecked()) {
    S_Wert->setEnabled(true);
    s_ = 10.0 / S_Wert->value();
  } else {
    S_Wert->setEnabled(false);
    s_ = 1.0;
  }
  Preview();
}

void TPrint_Dlg::S_WertChange(int position) {
  // Only the scale and the offsets are filled in. ScaleBarChange returns the label text, and all
  // three values are copied back from it afterwards.
  PrintSettings p;
  p.s = s_;
  p.offX = offX_;
  p.offY = offY_;
  L_Scale->setText(QString::fromStdString(ScaleBarChange(p, position)));
  s_ = p.s;
  offX_ = p.offX;
  offY_ = p.offY;
  Preview();
}

void TPrint_Dlg::ShapeMouseDown(TColourShape* shape) {
  const QColor chosen = prompts_.chooseColour(this, shape->colour());
  // A cancelled colour dialog leaves the swatch unchanged.
  if (chosen.isValid()) shape->setColour(chosen);
  Preview();
}

void TPrint_Dlg::SetupClick() {
  prompts_.setupPrinter(*printer_, this);
  setWindowTitle(PrinterCaption());
  Preview();
}

void TPrint_Dlg::KorrekturClick() {
  // The result is ignored, because the correction dialog stores its factors only on a valid OK;
  // the preview is simply redrawn.
  prompts_.execDialog(*korrektur_);
  Preview();
}

void TPrint_Dlg::KachelClick() {
  // The spin edits keep typed text after a cancel, so their texts are saved first and put back
  // when the dialog is not accepted.
  const QString x = kachel_->KachelX->text();
  const QString y = kachel_->KachelY->text();
  const QString gap = kachel_->Abstand->text();
  if (prompts_.execDialog(*kachel_)) {
    Preview();
    return;
  }
  kachel_->KachelX->setText(x);
  kachel_->KachelY->setText(y);
  kachel_->Abstand->setText(gap);
}

void TPrint_Dlg::Preview() {
  const QRect client = VorschauPanel->contentsRect();
  // The box fits the page's pixel proportions inside the panel's contents rectangle. Its offsets
  // are relative to that area, so the contents' top-left corner is added.
  const PreviewBox box =
      PreviewBoxFor(client.width(), client.height(), PagePixels().width(), PagePixels().height());
  Vorschau->setGeometry(client.left() + box.left, client.top() + box.top, box.width, box.height);
  PrintSettings p = Settings();
  // Here s_ is used as it stands, without the 1:1 override that Settings applies.
  p.s = s_;
  origin_ = SheetOriginFor(p, PageMm().width());
  Vorschau->update();
}

void TPrint_Dlg::PaintPreview(QPainter& painter) {
  PrintSettings p = Settings();
  p.s = s_;
  // Recomputed at paint time as well, so a repaint that comes without a call to Preview still uses
  // the current settings.
  origin_ = SheetOriginFor(p, PageMm().width());
  PaintPreviewPage(painter, Vorschau->width(), Vorschau->height(), PageMm().width(),
                   PageMm().height(), job_, p, origin_);
}

void TPrint_Dlg::PreviewMouseDown(QPoint at) {
  // A second press during a drag does not move the anchor point.
  if (dragging_) return;
  dragPoint_ = at;
  dragging_ = true;
}

void TPrint_Dlg::PreviewMouseMove(QPoint at, bool leftHeld) {
  if (!dragging_ || !leftHeld) return;
  PrintSettings p;
  p.s = s_;
  p.mirror = Spiegeln->isChecked();
  p.offX = offX_;
  p.offY = offY_;
  // DragBoard gets the scale and mirroring along with the pointer's step and shifts the offsets.
  // Because dragPoint_ is then moved up, each event adds only its own step: going from (10,10) to
  // (13,8) passes just 3 and -2.
  DragBoard(p, dragPoint_.x(), dragPoint_.y(), at.x(), at.y());
  offX_ = p.offX;
  offY_ = p.offY;
  Preview();
  dragPoint_ = at;
}

void TPrint_Dlg::PreviewMouseUp() {
  dragging_ = false;
}

void TPrint_Dlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The dialog is centred first, and the preview is then laid out for the size it is shown at.
  CentreOnScreen(this);
  Preview();
}

void TPrint_Dlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Preview();
}

bool TPrint_Dlg::eventFilter(QObject* watched, QEvent* event) {
  // The event is still passed on, so the panel handles its resize as usual.
  if (watched == VorschauPanel && event->type() == QEvent::Resize) Preview();
  return QDialog::eventFilter(watched, event);
}

}  // namespace kuprova::ui
