/*
 * Builds the main window in a fixed order: the tool bar, the tool panel, the drawing area with its
 * rulers, the status line and the menus. Then come the macro and layer windows, the document, the
 * mouse host, the settings and the autosave. An application-wide event filter routes keys to
 * FormKeyDown, sends status tips from owned windows to the status line, drops tooltips while hints
 * are off and clears the pointer markers when the pointer leaves the scroll box. closeEvent lets
 * FormClose write the options only once SaveChangesPrompt agrees. The destructor removes the
 * filter, blocks every child's signals and empties the hooks that capture this window.
 */
#include "ui/shell/main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/editor/layers.h"
#include "core/view/ruler.h"
#include "core/view/view_transform.h"
#include "ui/controls/my_spin.h"
#include "ui/controls/scroll_box_ex.h"
#include "ui/shell/autosave.h"
#include "ui/shell/drawing_area.h"
#include "ui/shell/glyphs.h"
#include "ui/shell/layer_window.h"
#include "ui/shell/macro_window.h"
#include "ui/shell/mouse_host.h"
#include "ui/shell/settings.h"
#include "ui/shell/system_clipboard.h"
#include "ui/shell/value_popups.h"

namespace kuprova::ui {

namespace {

// "tooltip|status text": the part before the bar floats, the part after it goes to the status
// line.
void SetHint(QWidget* w, const QString& hint) {
  // Only the first bar splits the text. For example, "Новый|Начать новый чертёж" gives the tooltip
  // "Новый" and the status text "Начать новый чертёж"; without a bar, both get the whole string.
  const int bar = hint.indexOf('|');
  w->setToolTip(bar < 0 ? hint : hint.left(bar));
  w->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

void SetHint(QAction* a, const QString& hint) {
  const int bar = hint.indexOf('|');
  // Menu actions get the same split as widgets.
  a->setToolTip(bar < 0 ? hint : hint.left(bar));
  a->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// Tooltips wait this long before they show: long enough not to cover the board while drawing.
constexpr int kHintPause = 3000;

class HintPauseStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    // Only the tooltip delay is changed; every other hint comes from the style this proxy wraps.
    if (hint == SH_ToolTip_WakeUpDelay) return kHintPause;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// The pause is the application's, as tooltips are; a second window keeps the style it finds.
void SetHintPause() {
  // If the proxy is already installed it is left alone, so a second window does not wrap it again.
  if (dynamic_cast<HintPauseStyle*>(QApplication::style())) return;
  // The proxy wraps a new style of the current style's name, and QApplication takes ownership of
  // it.
  QApplication::setStyle(new HintPauseStyle(QApplication::style()->name()));
}

}  // namespace

TForm1::TForm1(std::unique_ptr<Prompter> prompter, QWidget* parent)
    : QMainWindow(parent),
      prompter_(prompter ? std::move(prompter) : std::make_unique<DialogPrompter>()) {
  setObjectName("Form1");
  setWindowTitle("Kuprova");
  QFont f("MS Sans Serif");
  f.setPixelSize(11);
  setFont(f);
  resize(694, 543);
  // Narrower or lower than 200 pixels the window is made 200 again.
  setMinimumSize(200, 200);
  FormCreate();
}

TForm1::~TForm1() {
  // The controls go after this object's own part: nothing they report on their way out (a field
  // losing the focus, a scroll bar shrinking) may reach the handlers here any more.
  qApp->removeEventFilter(this);
  for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
  // Each hook emptied below captures this; none may still point at the window once it is gone.
  PaintBox1->renderLayout = nullptr;
  PaintBox1->elementRect = nullptr;
  PaintBox1->paintFeedback = nullptr;
  PaintBox1->onMousePress = PaintBox1->onMouseMove = PaintBox1->onMouseRelease = nullptr;
  PaintBox1->onMouseDoubleClick = nullptr;
  PaintBox1->onWheel = nullptr;
  PaintBox1->onDragMove = nullptr;
  PaintBox1->onDragLeave = nullptr;
  PaintBox1->onDrop = nullptr;
  MakroFenster->readMacro = nullptr;
  MakroFenster->paintMacro = nullptr;
  MakroFenster->hasMacro = nullptr;
  HScalePaintBox->paint = nullptr;
  VScalePaintbox->paint = nullptr;
}

// The widgets come first, because the macro window, the layer window, the mouse host and the
// settings below all use the controls and the drawing area built here.
void TForm1::FormCreate() {
  // The splash of the title window comes first once that window exists. The file magic and
  // format version of the writers are constants of the core.
  BuildToolBar();
  BuildToolPanel();
  BuildDrawingArea();
  auto* central = new QWidget(this);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  // The tool bar is on top, the tool panel and the drawing area share the row that takes all extra
  // height, and the status line is at the bottom.
  outer->addWidget(Panel1);
  auto* middle = new QHBoxLayout;
  toolPanelLayout_ = middle;
  middle->setSpacing(0);
  middle->addWidget(ToolPanel);
  middle->addWidget(Panel4, 1);
  outer->addLayout(middle, 1);
  Statuszeile = new QLabel(tr("Statuszeile"), central);
  Statuszeile->setObjectName("Statuszeile");
  Statuszeile->setFixedHeight(18);
  Statuszeile->setStyleSheet("color: navy");
  Statuszeile->setContentsMargins(6, 0, 6, 0);
  Statuszeile->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  outer->addWidget(Statuszeile);
  setCentralWidget(central);
  BuildMenus();

  // The macro window, then the layer window, both owned by this window.
  systemClipboard_ = std::make_unique<SystemClipboard>();
  CreateMacroWindow();
  P_Layer = new TP_Layer(this);
  connect(P_Layer, &TP_Layer::ViewPopupLayerClick, this, &TForm1::ViewPopupLayerMessage);
  connect(P_Layer, &TP_Layer::ActiveLayerClick, this, &TForm1::ActiveLayerClick);
  LA_Form = new TLA_Form(this);

  layers_ = StartLayerView();
  // P_Layer was created just above, so its controls can now show the starting layer view.
  SyncLayerWindow();
  state_ = EditorState{};
  doc_ = Document{};
  // The fresh Document is assigned first, because assigning it would replace the invalidator set
  // here.
  doc_.invalidator = PaintBox1;
  mouse_ = std::make_unique<TMouseHost>(*this);
  // The mouse host comes after doc_ and state_ are reset; both this call and WireMacroDrop use its
  // interaction().
  SetFeedbackOverlay(&mouse_->interaction().overlay(),
                     [this] { mouse_->interaction().EraseFeedback(); });
  WireMacroDrop();
  zoom_ = ZoomFactorOf(kStartZoomPosition);
  // zoom_ and the hidden bar get the same start position, so they agree from the outset; the label
  // shows the caption of that zoom.
  ZoomFactor->setValue(kStartZoomPosition);
  ApplyPaintBoxSize(0, 0);
  ScaleAnzeige->setText(QString::fromStdString(ZoomCaption(zoom_)));

  // The hint handler: Qt sends status tips to this window (event()); tooltips are filtered
  // while hints are off.
  qApp->installEventFilter(this);

  // Each option missing from the file takes the default given here: hints, the status line and
  // backups are on, and Autosave is read as text and parsed by ParseAutosaveMinutes.
  ini_ = std::make_unique<QSettings>(SettingsFilePath(), QSettings::IniFormat);
  ini_->beginGroup("Optionen");
  showHints_ = ReadIniBool(*ini_, "Kurzhilfe", true);
  Statuszeile->setVisible(ReadIniBool(*ini_, "Statuszeile", true));
  keepBackup = ReadIniBool(*ini_, "Backup", true);
  const int autosaveMinutes = ParseAutosaveMinutes(
      ini_->value("Autosave", QString::number(kDefaultAutosaveMinutes)).toString());
  ini_->endGroup();
  autosave_ = std::make_unique<TAutosave>(
      doc_, [this] { return fileName_; },
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/recovery");
  autosave_->SetInterval(autosaveMinutes);
  // Autosave failures go to the status line rather than to a dialog.
  autosave_->onError = [this](const QString& message) {
    Statuszeile->setText(tr("Автосохранение не удалось: %1").arg(message));
  };
  // The value lists are read after endGroup, so they start from the top level of the settings
  // file.
  ValuePopups->LoadValueLists(*ini_);
  ReadRecentFiles();
  // Changes come from everywhere (mouse, menus, keys, dialogs); the caption's "*" follows them
  // within a moment.
  connect(&captionTimer_, &QTimer::timeout, this, &TForm1::UpdateCaption);
  captionTimer_.start(250);

  SetTrackWidth(kDefaultTrackWidth);
  // The spin boxes show diameters, while the defaults are radii, hence the doubling.
  SetPadInnerSize(2 * kDefaultPadInnerRadius);
  SetPadOuterSize(2 * kDefaultPadOuterRadius);
  // The grid step is held in hundredths and shown with two decimals: for example, a step of 127
  // shows as 1.27.
  SE_Raster->SetValue(static_cast<float>(state_.gridStep / 100.0));
  SetPadShape(kDefaultPadShape);

  rulerInches_ = false;
  SB_Einheit->setText(tr("M"));
  SetHintPause();
  SB_Standard->setChecked(true);
  // setChecked does not emit clicked, so the handler is called directly to make the pointer tool
  // take effect.
  SB_StandardClick();
}

QAction* TForm1::item(const QString& name) const {
  // Looks the action up by the name given to AddItem; an unknown name returns nullptr.
  return items_.value(name, nullptr);
}

QAction* TForm1::AddItem(QMenu* menu, const QString& name, const QString& caption,
                         const QString& hint) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  if (!hint.isEmpty()) SetHint(a, hint);
  // Registering a second action under the same name replaces the first one in items_.
  items_.insert(name, a);
  return a;
}

QToolButton* TForm1::AddToolBarButton(const QString& name, const QString& hint) {
  // Panel1 and its row layout have to exist already; BuildToolBar creates them before adding any
  // button.
  auto* b = new QToolButton(Panel1);
  b->setObjectName(name);
  b->setFixedSize(25, 25);
  b->setIcon(ToolBarGlyph(name));
  b->setAutoRaise(false);
  SetHint(b, hint);
  Panel1->layout()->addWidget(b);
  return b;
}

void TForm1::BuildToolBar() {
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFixedHeight(33);
  auto* row = new QHBoxLayout(Panel1);
  row->setContentsMargins(4, 4, 4, 4);
  row->setSpacing(1);
  struct Button {
    const char* name;
    const char* hint;
    void (TForm1::*handler)();
  };
  const Button buttons[] = {
      {"SB_Neu", QT_TR_NOOP("Новый|Начать новый чертёж"), &TForm1::SB_NeuClick},
      {"SB_Load", QT_TR_NOOP("Открыть|Открыть файл чертежа платы"), &TForm1::SB_LoadClick},
      {"SB_Save", QT_TR_NOOP("Сохранить|Сохранить текущий чертёж     "), &TForm1::SB_SaveClick},
      {"SB_Print", QT_TR_NOOP("Печать|Печать текущего чертежа платы"), &TForm1::SB_PrintClick},
      {"SB_Copy", QT_TR_NOOP("Копировать|Скопировать объект в буферную память"),
       &TForm1::SB_CopyClick},
      {"SB_Cut", QT_TR_NOOP("Вырезать|Вырезать выделенный объект в буферную память"),
       &TForm1::SB_CutClick},
      {"SB_Insert", QT_TR_NOOP("Вставить|Вставить объект из буферной памяти"),
       &TForm1::SB_InsertClick},
      {"SB_Del", QT_TR_NOOP("Удалить|Удалить выделенный объект с платы"), &TForm1::SB_DelClick},
      {"SB_Duplizieren", QT_TR_NOOP("Дубликат|Дублировать выделенный объект"),
       &TForm1::Duplizieren1Click},
      {"SB_Rotate", QT_TR_NOOP("Повернуть|Повернуть выделенный объект на 90°"),
       &TForm1::SB_RotateClick},
      {"SB_HSpiegeln", QT_TR_NOOP("Отобразить (гориз)|Отобразить выделенный объект по горизонтали"),
       &TForm1::SB_HSpiegelnClick},
      {"SB_VSpiegeln", QT_TR_NOOP("Отобразить (верт)|Отобразить выделенный объект по вертикали"),
       &TForm1::SB_VSpiegelnClick},
      {"SB_Ausrichten", QT_TR_NOOP("Выровнять|Подровнять выделенные объекты под сетку"),
       &TForm1::SB_AusrichtenClick},
      {"SB_Gruppieren", QT_TR_NOOP("Группировать|Группировать выделенные объекты"),
       &TForm1::SB_GruppierenClick},
      {"SB_GruppeAufloesen",
       QT_TR_NOOP("Разгруппировать|Разгруппировать выделенную группу объектов"),
       &TForm1::SB_GruppeAufloesenClick},
      {"SB_Makro", QT_TR_NOOP("Макросы|Библиотека макросов"), &TForm1::SB_MakrofensterClick},
      {"SB_Layer", QT_TR_NOOP("Стороны|Выбор активной стороны платы"),
       &TForm1::LayerPopupfenster1Click},
      {"SB_Neuzeichnen", QT_TR_NOOP("Отверстия|Очистка отверстий в пятачках"),
       &TForm1::SB_NeuzeichnenClick},
      {"SB_ToolWindow",
       QT_TR_NOOP("Переключатель окна|При включении можно перемещать панель инструментов"),
       &TForm1::SB_ToolWindowClick},
  };
  for (const Button& b : buttons) {
    // The hints are marked with QT_TR_NOOP and translated here at run time.
    QToolButton* tb = AddToolBarButton(b.name, tr(b.hint));
    // Commands that come with later parts of the program are shown but cannot be used yet.
    if (b.handler)
      connect(tb, &QToolButton::clicked, this, b.handler);
    else
      tb->setEnabled(false);
  }
  // The stretch keeps the buttons packed at the left end of the bar.
  row->addStretch(1);
}

void TForm1::BuildToolPanel() {
  ToolPanel = new QFrame(this);
  ToolPanel->setObjectName("ToolPanel");
  ToolPanel->setFixedWidth(93);
  ToolPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  struct ToolButton {
    Tool tool;
    const char* name;
    const char* caption;
    const char* hint;
  };
  const ToolButton tools[] = {
      {Tool::kPointer, "SB_Standard", QT_TR_NOOP("Указка"),
       QT_TR_NOOP(
           "Указка|Указка: Выделение,Перемещение,Копирование,Разделение,Вырезка,Вставка и Удаление "
           "объектов")},
      {Tool::kZoom, "SB_Zoom", QT_TR_NOOP("Лупа"),
       QT_TR_NOOP("Лупа|Лупа: Для Увеличения/Уменьшения объектов")},
      {Tool::kTrack, "SB_Line", QT_TR_NOOP("Проводн."),
       QT_TR_NOOP("Вычерчивание проводников|Для вычерчивания проводников платы")},
      {Tool::kPad, "SB_Circle", QT_TR_NOOP("Пятачок"),
       QT_TR_NOOP(
           "Вычерчивание Пятачков|Вход в режим - нажать левую а для выбора формы пятачка правую "
           "кнопку")},
      {Tool::kRing, "SB_Ring", QT_TR_NOOP("Кружок"),
       QT_TR_NOOP("Вычерчивание Кружков|Вычерчивание Кружков")},
      {Tool::kArea, "SB_POLYGON", QT_TR_NOOP("Закрас"),
       QT_TR_NOOP(
           "Закраска участков платы|Закраска больших участков платы не подлежащих травлению")},
      {Tool::kText, "SB_Text", QT_TR_NOOP("Надпись"),
       QT_TR_NOOP("Надпись 1|Используется стандартный системный фонтовый шрифт")},
      {Tool::kStrokeText, "SB_LineText", QT_TR_NOOP("Надпись"),
       QT_TR_NOOP("Надпись 2|Используется уникальный чертёжный шрифт на линейной основе")},
  };
  toolGroup_ = new QButtonGroup(this);
  // Exactly one tool is checked at a time; each button's id in the group is its Tool value.
  toolGroup_->setExclusive(true);
  int y = 4;
  for (const ToolButton& t : tools) {
    auto* b = new QToolButton(ToolPanel);
    b->setObjectName(t.name);
    b->setText(tr(t.caption));
    b->setIcon(ToolGlyph(static_cast<int>(t.tool)));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setCheckable(true);
    b->setGeometry(6, y, 81, 28);
    SetHint(b, tr(t.hint));
    toolGroup_->addButton(b, static_cast<int>(t.tool));
    // toolButtons is indexed by Tool value, so a tool can find its button directly.
    toolButtons[static_cast<int>(t.tool)] = b;
    y += 28;
  }
  SB_Standard = toolButtons[0];
  SB_Circle = toolButtons[static_cast<int>(Tool::kPad)];
  // The tool buttons have to exist before ConnectTools wires them.
  ConnectTools();

  auto makeSpin = [this](const char* name, float min, float max, int decimals) {
    auto* se = new TMySpinEdit(ToolPanel);
    se->setObjectName(name);
    se->SetMinValue(min);
    se->SetMaxValue(max);
    se->SetNachkommaStellen(decimals);
    se->SetIncrement(0.1f);
    se->SetTypingLimit(4);
    return se;
  };
  auto makePanel = [this](const char* name, int top, int height, const QString& hint) {
    auto* panel = new QFrame(ToolPanel);
    panel->setObjectName(name);
    panel->setGeometry(4, top, 85, height);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SetHint(panel, hint);
    return panel;
  };
  // The panels stack below the eight 28-pixel tool buttons: y is 4 + 8×28 = 228, then 234 after
  // this gap. Each panel's height plus 4 moves y on, so L_Panel is at 234, LA_Panel at 272 and
  // R_Panel at 334.
  y += 6;
  QFrame* L_Panel = makePanel("L_Panel", y, 34,
                              tr("Толщина проводн.|Изменение толщины проводников-левая кнопка"));
  SE_Breite = makeSpin("SE_Breite", 0.0f, 99.9f, 1);
  SE_Breite->setParent(L_Panel);
  SE_Breite->setGeometry(30, 6, 50, 22);
  auto* lIcon = new QLabel(L_Panel);
  lIcon->setPixmap(ToolGlyph(static_cast<int>(Tool::kTrack)).pixmap(16, 16));
  lIcon->setGeometry(6, 9, 16, 16);
  y += 38;
  QFrame* LA_Panel = makePanel("LA_Panel", y, 58, tr("Пятачок|Установка размеров пятачка"));
  SE_Innen = makeSpin("SE_Innen", 0.0f, 99.9f, 1);
  SE_Innen->setParent(LA_Panel);
  SE_Innen->setGeometry(30, 5, 50, 22);
  SetHint(SE_Innen,
          tr("Внутр. Диаметр|Изменение Внутреннего диаметра Пятачка или Кружка нажатием левой "
             "кнопки"));
  SE_Aussen = makeSpin("SE_Aussen", 0.1f, 99.9f, 1);
  SE_Aussen->setParent(LA_Panel);
  SE_Aussen->setGeometry(30, 31, 50, 22);
  SetHint(SE_Aussen,
          tr("Внешн. Диаметр|Изменение Внешнего диаметра Пятачка или Круга нажатием левой кнопки "
             "мыши"));
  auto* laIcon = new QLabel(LA_Panel);
  laIcon->setPixmap(PadShapeGlyph(1).pixmap(20, 20));
  laIcon->setGeometry(4, 19, 20, 20);
  y += 62;
  QFrame* R_Panel =
      makePanel("R_Panel", y, 34, tr("Сетка|Изменение размеров сетки нажатием левой кнопки мыши"));
  // Two decimals match the grid step being held in hundredths.
  SE_Raster = makeSpin("SE_Raster", 0.64f, 99.99f, 2);
  SE_Raster->setParent(R_Panel);
  SE_Raster->setGeometry(30, 6, 50, 22);
  auto* rIcon = new QLabel("#", R_Panel);
  rIcon->setGeometry(8, 8, 16, 16);
  y += 38;

  // The popups receive the four spin boxes whose value lists they load and save.
  ValuePopups = new TValuePopups(this, SE_Breite, SE_Innen, SE_Aussen, SE_Raster);

  // The zoom position lives in this hidden bar; its label shows the zoom in per cent.
  ZoomFactor = new QScrollBar(Qt::Horizontal, ToolPanel);
  ZoomFactor->setObjectName("ZoomFactor");
  ZoomFactor->setRange(1, 100);
  ZoomFactor->setPageStep(10);
  ZoomFactor->setGeometry(4, y, 85, 16);
  ZoomFactor->hide();
  ScaleAnzeige = new QLabel(ToolPanel);
  ScaleAnzeige->setObjectName("ScaleAnzeige");
  ScaleAnzeige->setGeometry(4, y + 18, 85, 14);
  ScaleAnzeige->hide();
  // With the bar at y = 372, the minimum height is 408, which leaves room for the bar and the
  // label below it.
  ToolPanel->setMinimumHeight(y + 36);
}

void TForm1::BuildDrawingArea() {
  Panel4 = new QWidget(this);
  Panel4->setObjectName("Panel4");
  auto* grid = new QGridLayout(Panel4);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  HPanel = new QWidget(Panel4);
  HPanel->setObjectName("HPanel");
  HPanel->setFixedHeight(kHorizontalRulerHeight);
  HScalePaintBox = new TRuler(Qt::Horizontal, HPanel);
  auto* hl = new QHBoxLayout(HPanel);
  hl->setContentsMargins(0, 0, 0, 0);
  hl->addWidget(HScalePaintBox);
  SB_Einheit = new QToolButton(HPanel);
  SB_Einheit->setObjectName("SB_Einheit");
  // The unit button is placed by hand over the left end of the ruler, outside the row layout, and
  // is raised so that it draws above the ruler.
  SB_Einheit->setGeometry(4, 2, 15, 15);
  SB_Einheit->setText(tr("M"));
  QFont small = SB_Einheit->font();
  small.setPixelSize(10);
  small.setBold(true);
  SB_Einheit->setFont(small);
  SB_Einheit->raise();
  connect(SB_Einheit, &QToolButton::clicked, this, &TForm1::SB_EinheitClick);
  VPanel = new QWidget(Panel4);
  VPanel->setObjectName("VPanel");
  VPanel->setFixedWidth(kVerticalRulerWidth);
  VScalePaintbox = new TRuler(Qt::Vertical, VPanel);
  auto* vl = new QVBoxLayout(VPanel);
  vl->setContentsMargins(0, 0, 0, 0);
  vl->addWidget(VScalePaintbox);
  ScrollBoxEx1 = new TScrollBoxEx(Panel4);
  ScrollBoxEx1->setObjectName("ScrollBoxEx1");
  ScrollBoxEx1->setFrameShape(QFrame::NoFrame);
  ScrollBoxEx1->setBackgroundRole(QPalette::Base);
  // PaintBox1 keeps its own size; the scroll bars appear whenever it is larger than the visible
  // area.
  ScrollBoxEx1->setWidgetResizable(false);
  PaintBox1 = new TPaintBox;
  ScrollBoxEx1->setWidget(PaintBox1);
  // The horizontal ruler spans both columns; the vertical ruler and the scroll box share the
  // second row, and the scroll box takes all extra space.
  grid->addWidget(HPanel, 0, 0, 1, 2);
  grid->addWidget(VPanel, 1, 0);
  grid->addWidget(ScrollBoxEx1, 1, 1);
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(1, 1);
  // Wiring needs PaintBox1, which is created just above.
  WireDrawingArea();
  ConnectTextTools();
}

void TForm1::closeEvent(QCloseEvent* e) {
  // FormCloseQuery: the window closes only when the layout may be dropped.
  if (!SaveChangesPrompt()) {
    e->ignore();
    return;
  }
  // The options are written only after the prompt has agreed to the close.
  FormClose();
  e->accept();
}

void TForm1::FormClose() {
  ini_->beginGroup("Optionen");
  WriteIniBool(*ini_, "Kurzhilfe", showHints_);
  // The status line is saved as shown or hidden, which is the same flag that FormCreate reads back
  // under this key.
  WriteIniBool(*ini_, "Statuszeile", !Statuszeile->isHidden());
  WriteIniBool(*ini_, "Backup", keepBackup);
  ini_->setValue("Autosave", QString::number(autosave_->interval()));
  ini_->endGroup();
  ValuePopups->SaveValueLists(*ini_);
  // The settings are written to disk now instead of waiting for QSettings to flush on its own.
  ini_->sync();
  P_Layer->hide();
}

bool TForm1::event(QEvent* e) {
  if (e->type() == QEvent::StatusTip) {
    // The tip is consumed here, so QMainWindow's own status tip handling never sees it.
    ShowHintText(static_cast<QStatusTipEvent*>(e)->tip());
    return true;
  }
  return QMainWindow::event(e);
}

void TForm1::ShowHintText(const QString& longHint) {
  Statuszeile->setText(longHint);
}

bool TForm1::eventFilter(QObject* watched, QEvent* e) {
  // A right press on the pad button opens the shape choice at the pointer and is consumed, so the
  // button is neither pressed nor toggled.
  if (watched == SB_Circle && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    SB_CircleMouseDown(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
    return true;
  }
  // Key preview: this window sees every key of its controls first, and the key then goes on to
  // the control. A key press travels up the parents; only its first receiver counts.
  if (e->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    // For example, a key in a spin box is filtered once for the spin box and again for each parent
    // it propagates to; only the pass where the receiver is the focus widget calls FormKeyDown.
    // Keys in other windows are skipped, and the event is never consumed.
    if (w == first && w->window() == this) FormKeyDown(static_cast<QKeyEvent*>(e));
  }
  // The markers follow the pointer only while it is over the drawing area. Leaving the scroll
  // box (not merely the board for the margin beside it or a scroll bar) takes away the figures
  // that follow the pointer.
  if (watched == ScrollBoxEx1 && e->type() == QEvent::Leave) {
    if (mouse_) mouse_->interaction().Idle(false);
    HScalePaintBox->HideMarker();
    VScalePaintbox->HideMarker();
  }
  // Status tips stop at their window; those of the floating tool panel and the other windows
  // this one owns reach the status line all the same.
  if (e->type() == QEvent::StatusTip && watched != this) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->isWindow() && w->parentWidget() && w->parentWidget()->window() == this) {
      ShowHintText(static_cast<QStatusTipEvent*>(e)->tip());
      return true;
    }
  }
  if (e->type() == QEvent::ToolTip && !showHints_) {
    auto* w = qobject_cast<QWidget*>(watched);
    // Tooltips are blocked only inside this window; the macro and layer windows keep theirs.
    if (w && w->window() == this) return true;
  }
  return QMainWindow::eventFilter(watched, e);
}

}  // namespace kuprova::ui
