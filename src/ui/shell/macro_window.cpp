/*
 * Browses the file system for macro files with two QFileSystemModels: folders_ feeds the folder
 * tree, and files_ lists the *.LMK files of one folder. SetFolder keeps the tree, the file list
 * and the drive box on the same folder. Choosing a file calls readMacro and repaints the preview,
 * whose paint hook calls paintMacro with the preview's own size; the owner sets both hooks. A left
 * press on the preview starts a copy drag that carries editorId_, unless hasMacro is set and
 * returns false. The window is held at kMinWidth by kMinHeight or more, and an event filter on the
 * preview's resizes keeps the "drag" label in its lower right corner.
 */
#include "ui/shell/macro_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "ui/shell/glyphs.h"
#include "ui/shell/prompter.h"

namespace kuprova::ui {

namespace {

// This is the smallest size of the window: setMinimumSize uses it, and resizeEvent grows the
// window back to it if a smaller size still arrives.
constexpr int kMinWidth = 384;
constexpr int kMinHeight = 128;

}  // namespace

TMakroPreview::TMakroPreview(QWidget* parent) : QWidget(parent) {
  setObjectName("PaintBox1");
  // "HAND": the open hand says that the picture can be picked up and carried to the board.
  setCursor(Qt::OpenHandCursor);
  // paintEvent first fills the whole rectangle with white, so Qt may skip clearing the background
  // before each paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TMakroPreview::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  // With no paint hook, or a hook that draws nothing, the preview stays plain white.
  if (paint) paint(p);
}

void TMakroPreview::mousePressEvent(QMouseEvent* e) {
  // Only the left button starts a drag, and only when startDrag is set; the press is not passed on
  // to QWidget.
  if (e->button() == Qt::LeftButton && startDrag) startDrag();
}

// The stay-on-top flag set here matches Ontop starting checked; after that, OntopClick keeps the
// flag and the box in step.
TMakroFenster::TMakroFenster(QWidget* owner, Prompter& prompter, QString editorId)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint),
      prompter_(prompter),
      editorId_(std::move(editorId)) {
  setObjectName("MakroFenster");
  setWindowTitle(tr("Макрос"));
  setMinimumSize(kMinWidth, kMinHeight);

  DriveComboBox1 = new QComboBox(this);
  DriveComboBox1->setObjectName("DriveComboBox1");
  // The drives of the file system are its roots.
  for (const QFileInfo& root : QDir::drives()) DriveComboBox1->addItem(root.absoluteFilePath());
  Ontop = new QCheckBox(tr("&Видим"), this);
  Ontop->setObjectName("Ontop");
  Ontop->setChecked(true);
  SB_Del = new QToolButton(this);
  SB_Del->setObjectName("SB_Del");
  SB_Del->setIcon(ToolBarGlyph("SB_Del"));
  SB_Del->setFixedSize(25, 25);
  SB_Del->setToolTip(tr("Удалить"));
  SB_Del->setStatusTip(tr("Удалить выделенный объектn"));

  folders_ = new QFileSystemModel(this);
  // Only folders and drive roots are listed, without "." and "..". Setting the root path to the
  // file system root lets the tree reach every folder.
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  folders_->setRootPath(QDir::rootPath());
  DirectoryListBox1 = new QTreeView(this);
  DirectoryListBox1->setObjectName("DirectoryListBox1");
  DirectoryListBox1->setModel(folders_);
  DirectoryListBox1->setHeaderHidden(true);
  // Only the name column stays visible; the model's other columns (size, type, date) are hidden.
  for (int c = 1; c < folders_->columnCount(); ++c) DirectoryListBox1->hideColumn(c);

  files_ = new QFileSystemModel(this);
  files_->setFilter(QDir::Files);
  files_->setNameFilters({"*.LMK"});
  // Files that do not match *.LMK are hidden rather than shown greyed out.
  files_->setNameFilterDisables(false);
  FileListBox1 = new QListView(this);
  FileListBox1->setObjectName("FileListBox1");
  FileListBox1->setModel(files_);

  PaintBox1 = new TMakroPreview(this);
  PaintBox1->setMinimumSize(60, 40);
  DragDropLabel = new QLabel(tr("Нажми-Тащи"), PaintBox1);
  DragDropLabel->setObjectName("DragDropLabel");
  DragDropLabel->setStyleSheet("color: blue; background: transparent");
  // Presses on the label fall through to the preview underneath, so pressing on the label also
  // starts a drag.
  DragDropLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The label is sized to its text here, because PlaceLabel needs its width and height.
  DragDropLabel->adjustSize();
  // The preview's resize events reach eventFilter, which places the label again.
  PaintBox1->installEventFilter(this);

  auto* top = new QHBoxLayout;
  top->addWidget(DriveComboBox1, 1);
  top->addWidget(Ontop);
  top->addWidget(SB_Del);
  auto* lists = new QVBoxLayout;
  lists->addWidget(DirectoryListBox1, 1);
  lists->addWidget(FileListBox1, 1);
  auto* body = new QHBoxLayout;
  body->addLayout(lists, 2);
  body->addWidget(PaintBox1, 3);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(4);
  outer->addLayout(top);
  outer->addLayout(body, 1);

  // The activated text is a drive root path, which SetFolder takes as it is.
  connect(DriveComboBox1, &QComboBox::textActivated, this, &TMakroFenster::SetFolder);
  connect(DirectoryListBox1, &QTreeView::clicked, this,
          [this](const QModelIndex& i) { SetFolder(folders_->filePath(i)); });
  // The file is read on any change of the current file, by mouse or by keys. SB_DelClick blocks
  // this selection model while it clears the choice, so deleting a file reads nothing.
  connect(FileListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { FileListBox1Change(); });
  connect(Ontop, &QCheckBox::clicked, this, &TMakroFenster::OntopClick);
  connect(SB_Del, &QToolButton::clicked, this, &TMakroFenster::SB_DelClick);
  PaintBox1->paint = [this](QPainter& p) {
    // The owner paints at the preview's current size; without paintMacro only the white fill
    // shows.
    if (paintMacro) paintMacro(p, PaintBox1->size());
  };
  PaintBox1->startDrag = [this] { StartDrag(); };

  resize(393, 190);
  // The window is centred in the available area of the owner's screen; with no owner it stays
  // where the window system puts it.
  if (const QScreen* screen = owner ? owner->screen() : nullptr)
    move(screen->availableGeometry().center() - rect().center());
  // The window opens on the process's current folder, which also fills the file list and sets the
  // drive box.
  SetFolder(QDir::currentPath());
}

void TMakroFenster::SetFolder(const QString& path) {
  // The path is made absolute so that index() and the drive prefix test also work on relative
  // input; for example, "." becomes the current folder.
  const QString dir = QDir(path).absolutePath();
  const QModelIndex folder = folders_->index(dir);
  DirectoryListBox1->setCurrentIndex(folder);
  DirectoryListBox1->scrollTo(folder);
  DirectoryListBox1->expand(folder);
  // setRootPath returns the index of the folder itself; as the list's root, it makes the list show
  // only that folder's files.
  FileListBox1->setRootIndex(files_->setRootPath(dir));
  // The drive box follows: the root the folder lies on.
  for (int i = 0; i < DriveComboBox1->count(); ++i)
    if (dir.startsWith(DriveComboBox1->itemText(i))) DriveComboBox1->setCurrentIndex(i);
}

// This is the absolute path that SetFolder last gave to files_.
QString TMakroFenster::Folder() const {
  return files_->rootPath();
}

QString TMakroFenster::ChosenFile() const {
  const QModelIndex i = FileListBox1->currentIndex();
  // The result is empty before any choice is made and after SB_DelClick has cleared the selection.
  return i.isValid() ? files_->filePath(i) : QString();
}

// Names are compared exactly. Only the rows under the list's root are searched; when none matches
// the method returns false and the choice stays as it was. Setting the current index sends
// currentChanged, so the file is read just as after a click.
bool TMakroFenster::ChooseFile(const QString& fileName) {
  // Only what the list shows: the model knows more paths than it lists.
  const QModelIndex root = FileListBox1->rootIndex();
  for (int row = 0; row < files_->rowCount(root); ++row) {
    const QModelIndex i = files_->index(row, 0, root);
    if (files_->fileName(i) != fileName) continue;
    FileListBox1->setCurrentIndex(i);
    return true;
  }
  return false;
}

void TMakroFenster::FileListBox1Change() {
  const QString path = ChosenFile();
  // With nothing chosen nothing is read, but the preview still repaints.
  if (!path.isEmpty() && readMacro) readMacro(path);
  PaintBox1->update();
}

void TMakroFenster::OntopClick() {
  // Visibility is taken before setWindowFlag, because changing the flag hides the window.
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, Ontop->isChecked());
  // Changing the flags hides a window; it comes back where it was.
  if (visible) show();
}

void TMakroFenster::SB_DelClick() {
  const QString path = ChosenFile();
  // Nothing happens when no file is chosen or when the path is no longer a regular file.
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  const QString text = tr("Möchten Sie das Makro \"%1\" löschen ?").arg(QFileInfo(path).fileName());
  if (prompter_.Ask(this, QMessageBox::Question, "Kuprova", text,
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  {
    // No file is chosen once this one is gone: the list must not move on to a neighbour and read
    // it into the macro buffer unasked.
    const QSignalBlocker quiet(FileListBox1->selectionModel());
    FileListBox1->selectionModel()->clear();
  }
  QFile file(path);
  // If the file cannot be removed, the path and QFile's error text are shown; the cleared
  // selection stays cleared.
  if (!file.remove())
    prompter_.Ask(this, QMessageBox::Critical, "Kuprova",
                  tr("%1: cannot delete the file: %2").arg(path, file.errorString()),
                  QMessageBox::Ok);
}

QMimeData* TMakroFenster::MakeDragData() const {
  auto* mime = new QMimeData;
  // Only the editor id travels, as UTF-8; the macro itself stays in the owner's buffer. A drawing
  // area takes the drop only when the id equals its own.
  mime->setData(kMacroDragMime, editorId_.toUtf8());
  return mime;
}

void TMakroFenster::StartDrag() {
  // When hasMacro is not set, the drag starts anyway.
  if (hasMacro && !hasMacro()) return;
  auto* drag = new QDrag(PaintBox1);
  drag->setMimeData(MakeDragData());
  // exec returns only once the drag is dropped or cancelled; only a copy is offered.
  drag->exec(Qt::CopyAction);
}

void TMakroFenster::PlaceLabel() {
  // The label sits 5 pixels from the right edge and 2 from the bottom edge, using the size that
  // adjustSize gave it.
  DragDropLabel->move(PaintBox1->width() - DragDropLabel->width() - 5,
                      PaintBox1->height() - DragDropLabel->height() - 2);
}

void TMakroFenster::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Each side is raised only as far as needed: for example, 300×200 becomes 384×200.
  if (width() < kMinWidth || height() < kMinHeight)
    resize(std::max(width(), kMinWidth), std::max(height(), kMinHeight));
}

bool TMakroFenster::eventFilter(QObject* watched, QEvent* e) {
  // The event is never consumed, so the preview still handles its own resize.
  if (watched == PaintBox1 && e->type() == QEvent::Resize) PlaceLabel();
  return QWidget::eventFilter(watched, e);
}

}  // namespace kuprova::ui
