// The main menu and the drawing area's context menus, with their enabling rules.
#include <QMenu>
#include <QMenuBar>

#include "ui/output/output_commands.h"
#include "ui/shell/main_window.h"

namespace kuprova::ui {

namespace {

// Scans the list in order and stops at the first selected element; an empty list yields false, so
// every selection-bound command is disabled.
bool AnySelected(const ElementList& list) {
  for (const Element& e : list)
    if (e.selected) return true;
  return false;
}

}  // namespace

// Builds the menu bar from left to right. BuildEditMenus must run before the edit menu is filled,
// because the loop below fetches its actions by name with item(). Shell menus and desktop keys are
// added last, once every menu exists.
void TForm1::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");

  QMenu* datei = bar->addMenu(tr("&Файл"));
  datei->setObjectName("Datei1");
  // The text after the bar in each hint is the status-line part; the same convention is stripped
  // explicitly in BuildEditMenus.
  connect(AddItem(datei, "Neu1", tr("&Новый файл"), tr("|Начать новый чертёж")),
          &QAction::triggered, this, &TForm1::SB_NeuClick);
  connect(AddItem(datei, "ffnen1", tr("&Открыть  "), tr("|Открыть файл с чертежом платы")),
          &QAction::triggered, this, &TForm1::SB_LoadClick);
  connect(AddItem(datei, "Speichern1", tr("&Сохранить"), tr("|Сохранить текущий чертёж     ")),
          &QAction::triggered, this, &TForm1::SB_SaveClick);
  connect(AddItem(datei, "Speichernals1", tr("Сохранить &Как"),
                  tr("|Сохранить текущий чертёж под другим именем")),
          &QAction::triggered, this, &TForm1::Speichernals1Click);
  datei->addSeparator();
  connect(AddItem(datei, "Makrospeichern1", tr("Сохранить Как &Макрос")), &QAction::triggered, this,
          &TForm1::Makrospeichern1Click);
  datei->addSeparator();
  // The document and file name are passed as lambdas over this window, so each export command
  // reads doc_ and fileName_ as they are when it runs, not as they were when the menu was built.
  QMenu* export_ = CreateExportMenu(
      this, [this]() -> const Document& { return doc_; }, [this] { return fileName_; });
  datei->addMenu(export_);
  // Registers the export actions under their object names, so item() finds them like the window's
  // own items.
  for (QAction* a : export_->actions()) items_.insert(a->objectName(), a);
  datei->addSeparator();
  connect(AddItem(datei, "Druckereinrichten1", tr("Пр&интер настройка"),
                  tr("|Настройка параметров установленного Принтера")),
          &QAction::triggered, this, &TForm1::Druckereinrichten1Click);
  connect(AddItem(datei, "Drucken1", tr("&Печать    "), tr("|Печать текущего чертежа платы")),
          &QAction::triggered, this, &TForm1::SB_PrintClick);
  datei->addSeparator();
  // The recent files fill these items; until there are any they stay hidden.
  for (int i = 1; i <= 4; ++i) {
    QAction* h = AddItem(datei, QString("History%1").arg(i), {}, tr("|Память о файле"));
    h->setVisible(false);
  }
  // The separator gets a name so it can be found and shown together with the history items once
  // there are recent files.
  QAction* trenner = datei->addSeparator();
  trenner->setObjectName("HistoryTrenner");
  trenner->setVisible(false);
  connect(AddItem(datei, "Beenden1", tr("&Закрыть"), tr("|Выход из программы")),
          &QAction::triggered, this, &TForm1::Beenden1Click);

  QMenu* bearbeiten = bar->addMenu(tr("&Правка"));
  bearbeiten->setObjectName("Bearbeiten1");
  // Enabling is recomputed each time the menu opens, so it follows the current selection and
  // clipboard.
  connect(bearbeiten, &QMenu::aboutToShow, this, &TForm1::BearbeitenClick);
  BuildEditMenus();
  // These names must match those created in BuildEditMenus. Separators after undo, delete, rotate,
  // vertical mirror and ungroup split the menu into undo, clipboard and delete, rotate, mirror,
  // grouping and alignment groups.
  for (const char* name : {"Rckgngig1", "Kopieren1", "Ausschneiden1", "Einfgen1", "Duplizieren1",
                           "Lschen1", "Rotieren1", "Horizontalspiegeln2", "Vertikalspiegeln2",
                           "Gruppieren1", "Gruppierungaufheben1", "amRasterausrichten1"}) {
    // The action already belongs to the window, so its shortcut fires even while this menu is
    // closed.
    bearbeiten->addAction(item(name));
    const QString n(name);
    if (n == "Rckgngig1" || n == "Lschen1" || n == "Rotieren1" || n == "Vertikalspiegeln2" ||
        n == "Gruppierungaufheben1")
      bearbeiten->addSeparator();
  }

  QMenu* optionen = bar->addMenu(tr("&Опции"));
  optionen->setObjectName("Optionen1");
  // Sets the check marks from the window's state just before the menu shows.
  connect(optionen, &QMenu::aboutToShow, this, &TForm1::Optionen1Click);
  connect(AddItem(optionen, "Makrofenster1", tr("М&акросы")), &QAction::triggered, this,
          &TForm1::SB_MakrofensterClick);
  AddItem(optionen, "Layoutgroesse1", tr("&Размеры Платы"))->setEnabled(false);
  QMenu* einheit = optionen->addMenu(tr("Ед. &Измерений"));
  einheit->setObjectName("Linealeinheit1");
  QAction* mm = AddItem(einheit, "E_MM", tr("&Миллиметры"));
  QAction* zoll = AddItem(einheit, "E_Zoll", tr("&Дюймы"));
  mm->setCheckable(true);
  zoll->setCheckable(true);
  // Tag 1 selects millimetres and tag 2 selects inches in EinheitClick.
  connect(mm, &QAction::triggered, this, [this] { EinheitClick(1); });
  connect(zoll, &QAction::triggered, this, [this] { EinheitClick(2); });
  QAction* hints = AddItem(optionen, "Hinweistexte1", tr("&Плав.Подсказ"),
                           tr("|Включить/Отключить плавающую подсказку"));
  // Qt toggles the check mark itself on a trigger. Hinweistexte1Click then flips showHints_ and
  // calls Optionen1Click, so the mark ends up matching showHints_ rather than Qt's toggle.
  hints->setCheckable(true);
  connect(hints, &QAction::triggered, this, &TForm1::Hinweistexte1Click);
  QAction* status = AddItem(optionen, "Statuszeile1", tr("&СтатусЛиния"),
                            tr("|Включить/Отключить подсказку на статус-линии"));
  status->setCheckable(true);
  connect(status, &QAction::triggered, this, &TForm1::Statuszeile1Click);
  // Erases the live figures and repaints the drawing area.
  connect(AddItem(optionen, "Neuzeichnen1", tr("&Отверстия")), &QAction::triggered, this,
          &TForm1::SB_NeuzeichnenClick);

  QMenu* l1 = bar->addMenu(tr("&Стороны"));
  l1->setObjectName("L1");
  // Refreshes the active and visible layer check marks each time the menu opens.
  connect(l1, &QMenu::aboutToShow, this, &TForm1::MenuLayerClick);
  connect(AddItem(l1, "LayerPopupfenster1", tr("&Стороны платы")), &QAction::triggered, this,
          &TForm1::LayerPopupfenster1Click);
  QMenu* aktiv = l1->addMenu(tr("&Активная сторона"));
  aktiv->setObjectName("AktiverLayer1");
  QMenu* sichtbar = l1->addMenu(tr("&Показать сторону"));
  sichtbar->setObjectName("SichtbareLayer1");
  // The captions are only marked for translation here and are translated by tr() where the items
  // are made. Both submenus share these captions.
  const char* captions[4] = {
      QT_TR_NOOP("Сторона &Рисунка  (1)"), QT_TR_NOOP("Сторона &Монтажа (1)"),
      QT_TR_NOOP("Сторона Р&исунка  (2)"), QT_TR_NOOP("Сторона Мо&нтажа (2)")};
  // Entry t-1 belongs to layer t. MenuLayerClick uses the same name arrays, so both places must
  // change together.
  const char* activeNames[4] = {"K1", "B1", "K2", "B2"};
  const char* viewNames[4] = {"SK1", "SB1", "SK2", "SB2"};
  for (int t = 1; t <= 4; ++t) {
    QAction* a = AddItem(aktiv, activeNames[t - 1], tr(captions[t - 1]));
    a->setCheckable(true);
    a->setData(t);
    // t is captured by value, so each item passes its own layer number, from 1 to 4.
    connect(a, &QAction::triggered, this, [this, t] { ActiveLayerClick(t); });
    QAction* v = AddItem(sichtbar, viewNames[t - 1], tr(captions[t - 1]));
    v->setCheckable(true);
    v->setData(t);
    connect(v, &QAction::triggered, this, [this, t] { ViewLayerClick(t); });
  }

  QMenu* info = bar->addMenu("&?");
  info->setObjectName("Info1");
  AddItem(info, "Index1", tr("&Помощь"), tr("|Помощь: Как работать с программой"))
      ->setEnabled(false);
  info->addSeparator();
  AddItem(info, "Info2", tr("&Инфо"))->setEnabled(false);
  BuildShellMenus();
  AddDesktopKeys();
}

void TForm1::BuildEditMenus() {
  // Edit menu items live in this window so that their shortcuts work with the menu closed.
  struct EditItem {
    const char* name;
    const char* caption;
    QKeySequence key;
    const char* hint;
    void (TForm1::*handler)();
  };
  const EditItem items[] = {
      {"Rckgngig1", QT_TR_NOOP("Отменит&ь"), QKeySequence(Qt::ALT | Qt::Key_Backspace),
       QT_TR_NOOP("|Отмена предыдущего действия  ( Alt+BkSp )"), &TForm1::Rckgngig1Click},
      {"Kopieren1", QT_TR_NOOP("&Копировать"), QKeySequence(Qt::CTRL | Qt::Key_C),
       QT_TR_NOOP("|Скопировать объект в буферную память"), &TForm1::SB_CopyClick},
      {"Ausschneiden1", QT_TR_NOOP("&Вырезать"), QKeySequence(Qt::CTRL | Qt::Key_X),
       QT_TR_NOOP("|Вырезать выделенный объект в буферную память"), &TForm1::SB_CutClick},
      {"Einfgen1", QT_TR_NOOP("В&ставить"), QKeySequence(Qt::CTRL | Qt::Key_V),
       QT_TR_NOOP("|Вставить объект из буферной памяти"), &TForm1::SB_InsertClick},
      {"Duplizieren1", QT_TR_NOOP("&Дубликат"), QKeySequence(Qt::CTRL | Qt::Key_D),
       QT_TR_NOOP("|Дублировать выделенный объект"), &TForm1::Duplizieren1Click},
      {"Lschen1", QT_TR_NOOP("&Удалить"), QKeySequence(Qt::Key_Delete),
       QT_TR_NOOP("|Удалить выделенный объект с платы"), &TForm1::SB_DelClick},
      {"Rotieren1", QT_TR_NOOP("П&овернуть"), QKeySequence(Qt::CTRL | Qt::Key_R),
       QT_TR_NOOP("|Повернуть выделенный объект на 90°"), &TForm1::SB_RotateClick},
      {"Horizontalspiegeln2", QT_TR_NOOP("Ото&бразить (гориз)"), QKeySequence(Qt::CTRL | Qt::Key_H),
       QT_TR_NOOP("|Отобразить выделенный объект по горизонтали"), &TForm1::SB_HSpiegelnClick},
      {"Vertikalspiegeln2", QT_TR_NOOP("О&тобразить (верт)"), QKeySequence(Qt::CTRL | Qt::Key_T),
       QT_TR_NOOP("|Отобразить выделенный объект по вертикали"), &TForm1::SB_VSpiegelnClick},
      {"Gruppieren1", QT_TR_NOOP("&Группировать"), QKeySequence(Qt::CTRL | Qt::Key_G),
       QT_TR_NOOP("|Группировать выделенные объекты"), &TForm1::SB_GruppierenClick},
      {"Gruppierungaufheben1", QT_TR_NOOP("Ра&згруппировать"), QKeySequence(Qt::CTRL | Qt::Key_U),
       QT_TR_NOOP("|Разгруппировать выделенную группу объектов"), &TForm1::SB_GruppeAufloesenClick},
      {"amRasterausrichten1", QT_TR_NOOP("В&ыровнять под сетку"),
       QKeySequence(Qt::CTRL | Qt::Key_A), QT_TR_NOOP("|Подровнять выделенные объекты под сетку"),
       &TForm1::SB_AusrichtenClick},
  };
  for (const EditItem& it : items) {
    // Each action is parented to the window, and item() reaches it through items_.
    auto* a = new QAction(tr(it.caption), this);
    a->setObjectName(it.name);
    a->setShortcut(it.key);
    // Only the long part after the bar; a translation may have dropped the bar.
    const QString hint = tr(it.hint);
    // With "|Copy", indexOf gives 0 and mid(1) keeps "Copy". Without a bar, indexOf gives -1, and
    // mid(0) keeps the whole text.
    a->setStatusTip(hint.mid(hint.indexOf('|') + 1));
    items_.insert(it.name, a);
    addAction(a);
    if (it.handler)
      connect(a, &QAction::triggered, this, it.handler);
    else
      a->setEnabled(false);
  }
  // Ctrl+Z undoes too, as every editor of today does.
  item("Rckgngig1")
      ->setShortcuts(
          {QKeySequence(Qt::ALT | Qt::Key_Backspace), QKeySequence(Qt::CTRL | Qt::Key_Z)});
  // The Delete key reaches FormKeyDown, which deletes; the menu only shows the key.
  item("Lschen1")->setShortcutContext(Qt::WidgetShortcut);

  // The context menu of the drawing area and the vertex menu; the pointer tool's right press
  // (mouse interaction) pops them up.
  PopupMenu = new QMenu(this);
  // Uses the same enabling rules as the edit menu, since its items mirror the edit commands.
  PopupMenu->setObjectName("PopupMenu");
  connect(PopupMenu, &QMenu::aboutToShow, this, &TForm1::BearbeitenClick);
  const char* popupItems[][2] = {
      {"Kopieren2", QT_TR_NOOP("Копировать")},
      {"Ausschneiden2", QT_TR_NOOP("Вырезать")},
      {"Einfgen2", QT_TR_NOOP("Вставить")},
      {"Duplizieren2", QT_TR_NOOP("Дубликат")},
      {"Lschen2", QT_TR_NOOP("Удалить")},
      {"Rotieren2", QT_TR_NOOP("Повернуть")},
      {"Horizontalspiegeln1", QT_TR_NOOP("Отобразить (гориз)")},
      {"Vertikalspiegeln1", QT_TR_NOOP("Отобразить (верт)")},
      {"Gruppieren2", QT_TR_NOOP("Группировать")},
      {"Gruppierungaufheben2", QT_TR_NOOP("Разгруппировать")},
  };
  // The popup items have no shortcuts and are connected by name to the same handlers as the edit
  // menu; Duplizieren2 goes to Duplizieren1Click. Separators follow delete, rotate and the
  // vertical mirror.
  for (const auto& p : popupItems) {
    QAction* a = AddItem(PopupMenu, p[0], tr(p[1]));
    const QString n(p[0]);
    if (n == "Lschen2")
      connect(a, &QAction::triggered, this, &TForm1::SB_DelClick);
    else if (n == "Rotieren2")
      connect(a, &QAction::triggered, this, &TForm1::SB_RotateClick);
    else if (n == "Horizontalspiegeln1")
      connect(a, &QAction::triggered, this, &TForm1::SB_HSpiegelnClick);
    else if (n == "Vertikalspiegeln1")
      connect(a, &QAction::triggered, this, &TForm1::SB_VSpiegelnClick);
    else if (n == "Gruppieren2")
      connect(a, &QAction::triggered, this, &TForm1::SB_GruppierenClick);
    else if (n == "Gruppierungaufheben2")
      connect(a, &QAction::triggered, this, &TForm1::SB_GruppeAufloesenClick);
    else if (n == "Kopieren2")
      connect(a, &QAction::triggered, this, &TForm1::SB_CopyClick);
    else if (n == "Ausschneiden2")
      connect(a, &QAction::triggered, this, &TForm1::SB_CutClick);
    else if (n == "Einfgen2")
      connect(a, &QAction::triggered, this, &TForm1::SB_InsertClick);
    else if (n == "Duplizieren2")
      connect(a, &QAction::triggered, this, &TForm1::Duplizieren1Click);
    if (n == "Lschen2" || n == "Rotieren2" || n == "Vertikalspiegeln1") PopupMenu->addSeparator();
  }
  // No aboutToShow handler is connected here, so nothing in this file disables the vertex menu's
  // items.
  KnotenPopup = new QMenu(this);
  KnotenPopup->setObjectName("KnotenPopup");
  connect(AddItem(KnotenPopup, "Knotenentfernen1", tr("Убрать узел")), &QAction::triggered, this,
          &TForm1::Knotenentfernen1Click);
  connect(AddItem(KnotenPopup, "NeuerKnoten1", tr("Новый узел")), &QAction::triggered, this,
          &TForm1::NeuerKnoten1Click);
}

// One scan of the elements sets every selection-bound item in both the edit menu and the popup;
// only the edit menu has the align command. Paste depends on CanPaste alone, and undo is always
// enabled.
void TForm1::BearbeitenClick() {
  const bool selection = AnySelected(doc_.elements);
  // Commands that exist follow the selection; the others stay disabled until they do.
  for (const char* name :
       {"Kopieren1", "Ausschneiden1", "Duplizieren1", "Lschen1", "Rotieren1", "Horizontalspiegeln2",
        "Vertikalspiegeln2", "Gruppieren1", "Gruppierungaufheben1", "amRasterausrichten1",
        "Kopieren2", "Ausschneiden2", "Duplizieren2", "Lschen2", "Rotieren2", "Horizontalspiegeln1",
        "Vertikalspiegeln1", "Gruppieren2", "Gruppierungaufheben2"})
    item(name)->setEnabled(selection);
  // Paste ignores the selection: it only needs something to paste.
  const bool paste = CanPaste();
  item("Einfgen1")->setEnabled(paste);
  item("Einfgen2")->setEnabled(paste);
  item("Rckgngig1")->setEnabled(true);
}

void TForm1::Optionen1Click() {
  // isHidden is true only when the status line was hidden explicitly, so the mark shows the user's
  // choice even before the window itself is visible.
  item("Statuszeile1")->setChecked(!Statuszeile->isHidden());
  item("Hinweistexte1")->setChecked(showHints_);
  item("E_MM")->setChecked(!rulerInches_);
  item("E_Zoll")->setChecked(rulerInches_);
}

void TForm1::Hinweistexte1Click() {
  showHints_ = !showHints_;
  Optionen1Click();
}

void TForm1::Statuszeile1Click() {
  // Shows the line when it is hidden and hides it when it is shown, then refreshes the check
  // marks.
  Statuszeile->setVisible(Statuszeile->isHidden());
  Optionen1Click();
}

void TForm1::MenuLayerClick() {
  const char* activeNames[4] = {"K1", "B1", "K2", "B2"};
  const char* viewNames[4] = {"SK1", "SB1", "SK2", "SB2"};
  for (int t = 1; t <= 4; ++t) {
    // visible is indexed by the layer number itself, from 1 to 4, while the name arrays are
    // indexed from 0.
    item(activeNames[t - 1])->setChecked(layers_.activeLayer == t);
    item(viewNames[t - 1])->setChecked(layers_.visible[t]);
  }
}

}  // namespace kuprova::ui
