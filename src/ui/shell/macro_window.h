// TMakroFenster: the macro window. It browses folders for macro files, shows the chosen macro
// in its preview and starts the drag that drops it onto the drawing area. The main window reads
// the chosen file into its macro buffer and paints the preview (readMacro, paintMacro).
#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QListView;
class QMimeData;
class QToolButton;
class QTreeView;

namespace kuprova::ui {

class Prompter;

// The format a macro drag carries; its data names the editor whose macro window started it, so
// that only that editor's drawing area takes the drop.
inline constexpr char kMacroDragMime[] = "application/x-kuprova-macro-drag";

// PaintBox1 of the macro window: white, the macro painted by its owner, a press starts the drag.
class TMakroPreview : public QWidget {
  Q_OBJECT
 public:
  explicit TMakroPreview(QWidget* parent);
  std::function<void(QPainter&)> paint;
  std::function<void()> startDrag;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
};

class TMakroFenster : public QWidget {
  Q_OBJECT
 public:
  TMakroFenster(QWidget* owner, Prompter& prompter, QString editorId);

  // Message 1025: read this macro file into the macro buffer.
  std::function<void(const QString& path)> readMacro;
  // Message 1026: paint the macro buffer into the preview of this size.
  std::function<void(QPainter&, QSize)> paintMacro;
  // Whether the macro buffer holds anything to drag.
  std::function<bool()> hasMacro;

  // The folder whose macro files the file list shows.
  void SetFolder(const QString& path);
  QString Folder() const;
  // Full name of the file chosen in the file list, or empty.
  QString ChosenFile() const;
  // Chooses a file of the shown folder, as a click in the list does.
  bool ChooseFile(const QString& fileName);
  // What a drag from the preview carries.
  QMimeData* MakeDragData() const;
  const QString& editorId() const { return editorId_; }

  void FileListBox1Change();
  void OntopClick();
  void SB_DelClick();

  QComboBox* DriveComboBox1 = nullptr;
  QCheckBox* Ontop = nullptr;
  QToolButton* SB_Del = nullptr;
  QTreeView* DirectoryListBox1 = nullptr;
  QListView* FileListBox1 = nullptr;
  TMakroPreview* PaintBox1 = nullptr;
  QLabel* DragDropLabel = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void StartDrag();
  void PlaceLabel();

  Prompter& prompter_;
  QString editorId_;
  QFileSystemModel* folders_ = nullptr;
  QFileSystemModel* files_ = nullptr;
};

}  // namespace kuprova::ui
