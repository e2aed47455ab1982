// TForm1: the main window with its tool bar, tool panel, drawing area, rulers and status line.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "core/document/document.h"
#include "core/editor/editor_state.h"
#include "core/shell/recent_files.h"
#include "core/view/feedback_overlay.h"
#include "core/view/layer_view.h"
#include "ui/shell/prompter.h"

class QAction;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QMenu;
class QScrollBar;
class QSettings;
class QToolButton;

namespace kuprova::ui {

class TMySpinEdit;
class TScrollBoxEx;
class TPaintBox;
class TRuler;
class TP_Layer;
class TLA_Form;
class TValuePopups;
class TMouseHost;
class TTXT_Dlg;
class TLinienText_Dlg;
class TMakroFenster;
class SystemClipboard;
class TL_Groesse;
class THelpWindow;
class TAutosave;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  // A null prompter asks with real message boxes and file dialogs.
  explicit TForm1(std::unique_ptr<Prompter> prompter = nullptr, QWidget* parent = nullptr);
  ~TForm1() override;

  // --- document and state, for the commands of other windows and for tests
  Document& doc() { return doc_; }
  EditorState& state() { return state_; }
  const LayerView& layers() const { return layers_; }
  LayerView& layersForEditing() { return layers_; }
  // The mouse on the drawing area: the core's interaction and the window's side of it.
  TMouseHost& mouse() { return *mouse_; }
  const QString& fileName() const { return fileName_; }
  int zoomPosition() const;
  double zoom() const { return zoom_; }
  bool rulerInches() const { return rulerInches_; }

  // --- file commands
  void SB_NeuClick();
  void SB_LoadClick();
  void SB_SaveClick();
  void Speichernals1Click();
  void Beenden1Click();
  bool SaveChangesPrompt();
  void UpdateCaption();
  // Reads a layout into the (emptied) element list and prepares the view; false when the file
  // could not be read whole (the error was shown, what was read stays).
  bool ReadLayoutFile(const QString& path);
  // Opens a file without the dialog: the command line's layout file.
  void OpenFile(const QString& path);
  // At start: offers the recovery files of editors that ended without saving; true when one was
  // taken and its layout now is this window's, changed and not yet saved.
  bool OfferRecovery();
  TAutosave& autosave() { return *autosave_; }
  // Saves keep the replaced file as NAME.LAY~ (LAYOUT.INI Optionen/Backup).
  bool keepBackup = true;

  // --- recent files, board size, help and about (shell_commands.cpp)
  const RecentFiles& recentFiles() const { return recent_; }
  // The file just read or written becomes the most recent one, unless the list has it already.
  void AddRecentFile(const QString& path);
  void HistoryClick(int tag);
  void Datei1Click();
  void Layoutgroesse1Click();
  // The board size dialog on the current board; false when it was cancelled.
  bool RunBoardSizeDialog();
  void Index1Click();
  void Info2Click();
  TL_Groesse* L_Groesse = nullptr;
  THelpWindow* HelpWindow() const { return helpWindow_; }

  // --- keys every desktop editor has (desktop_keys.cpp)
  // Zooms so that the whole board fits the window, as opening a file does.
  void GanzePlatine1Click();
  // One wheel step in or out, about the middle of the view.
  void ZoomStepClick(int steps);
  // Escape: ends a figure under construction or a drag as a right press would; nothing else.
  void EscapeKey();

  // --- view
  void SetZoomPosition(int p);
  void ZoomFactorChange();
  void CentreView(int x, int d);
  void RepaintRuler(bool horizontal);
  void EinheitClick(int tag);
  void SB_EinheitClick();
  void ShowRulerMarkers(Vertex p);
  // The live figures: whoever draws them (the mouse interaction) keeps them in an overlay, which
  // the drawing area paints over its picture on every paint; erase takes them all away.
  void SetFeedbackOverlay(const FeedbackOverlay* overlay, std::function<void()> erase);
  // The shown figures changed: paint them again.
  void FeedbackChanged();
  void EraseFeedback();
  void EraseFeedbackAndRepaint();
  void SB_NeuzeichnenClick() { EraseFeedbackAndRepaint(); }

  // --- printing (output/print/main_window_print.cpp)
  void SB_PrintClick();
  void Druckereinrichten1Click();

  // --- tools
  void SelectToolButton(Tool t);
  void LeaveTool();
  void SB_StandardClick();
  void SB_LineClick();
  void SB_CircleClick();
  void SB_ZoomClick();
  void SB_RingClick();
  void SB_POLYGONClick();
  void SetTrackWidth(int width);
  void SetPadOuterSize(int diameter);
  void SetPadInnerSize(int diameter);
  void SetPadShape(int shape);
  void TakeOverSelection();
  // Right press on the pad button: the picker at the pointer, then the chosen shape.
  void SB_CircleMouseDown(QPoint globalPos);

  // --- lettering (text_commands.cpp)
  void SB_TextClick();
  void SB_LineTextClick();
  // A double click at a pixel of PaintBox1: edits the system-font text there.
  void PaintBox1DblClick(QPoint at);
  // The lettering dialogs, children of the window made on first use.
  TTXT_Dlg* TXT_Dlg();
  TLinienText_Dlg* LinienText_Dlg();
  // For the mouse: the frames' extents and placing a text at a point.
  WidePoint TextFrameExtent();
  WidePoint StrokeTextFrameExtent();
  void PlaceTextAt(Vertex p);
  void PlaceStrokeTextAt(Vertex p);

  // --- layers
  void LayerPopupfenster1Click();
  void ActiveLayerClick(int tag);
  void ViewLayerClick(int tag);
  void ViewPopupLayerMessage(int tag, bool checked);
  void MenuLayerClick();

  // --- options and edit
  void Hinweistexte1Click();
  void Statuszeile1Click();
  void Optionen1Click();
  void BearbeitenClick();
  void Rckgngig1Click();
  void SB_DelClick();
  void SB_GruppierenClick();
  void SB_GruppeAufloesenClick();
  void SB_RotateClick();
  void SB_HSpiegelnClick();
  void SB_VSpiegelnClick();
  void SB_AusrichtenClick();
  // Clipboard (clipboard_commands.cpp).
  void SB_CopyClick();
  void SB_CutClick();
  void SB_InsertClick();
  void Duplizieren1Click();
  // Paste is possible: the internal clipboard holds something, or another editor copied.
  bool CanPaste() const;
  SystemClipboard& systemClipboard() { return *systemClipboard_; }
  // Macros (macro_commands.cpp).
  void SB_MakrofensterClick();
  void Makrospeichern1Click();
  // Messages 1025 and 1026 of the macro window: read the chosen file, paint the preview.
  void ReadChosenMacro(const QString& path);
  void PaintMacroPreview(QPainter& p, QSize size);
  TMakroFenster* MakroFenster = nullptr;
  // The vertex menu, on the vertex the last right press found.
  void Knotenentfernen1Click();
  void NeuerKnoten1Click();
  // Floats the tool panel in a small window of its own, or docks it again.
  void SB_ToolWindowClick();
  bool ToolPanelFloats() const { return toolPanelFloats_; }
  QWidget* ToolWindow() const { return toolWindow_; }
  // Every key pressed in this window, before the control with the focus handles it.
  void FormKeyDown(QKeyEvent* e);

  // --- controls, named as the program always named them
  QWidget* Panel1 = nullptr;
  QFrame* ToolPanel = nullptr;
  QWidget* Panel4 = nullptr;
  QWidget* HPanel = nullptr;
  QWidget* VPanel = nullptr;
  QLabel* Statuszeile = nullptr;
  TRuler* HScalePaintBox = nullptr;
  TRuler* VScalePaintbox = nullptr;
  QToolButton* SB_Einheit = nullptr;
  TScrollBoxEx* ScrollBoxEx1 = nullptr;
  TPaintBox* PaintBox1 = nullptr;
  QScrollBar* ZoomFactor = nullptr;
  QLabel* ScaleAnzeige = nullptr;
  TMySpinEdit* SE_Breite = nullptr;
  TMySpinEdit* SE_Innen = nullptr;
  TMySpinEdit* SE_Aussen = nullptr;
  TMySpinEdit* SE_Raster = nullptr;
  QToolButton* toolButtons[8] = {};  // by tool number
  QToolButton* SB_Standard = nullptr;
  QToolButton* SB_Circle = nullptr;
  TP_Layer* P_Layer = nullptr;
  TLA_Form* LA_Form = nullptr;
  QMenu* PopupMenu = nullptr;
  QMenu* KnotenPopup = nullptr;
  TValuePopups* ValuePopups = nullptr;  // the value panels' handlers and menus

  // Menu items by their names (Neu1, Speichern1, K1, ...).
  QAction* item(const QString& name) const;

  // The general error box: a command ended by an input/output error or a full list.
  void ShowFileError(const std::exception& e);

  // The application's hint handler: the status-line part of a hint.
  void ShowHintText(const QString& longHint);

 signals:
  // The drawing area finished a paint (tests and the start-up benchmark wait for it).
  void FramePainted();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void FormCreate();
  void FormClose();
  void BuildToolBar();
  void BuildToolPanel();
  void BuildDrawingArea();
  void BuildMenus();
  void BuildEditMenus();
  void BuildShellMenus();
  void AddDesktopKeys();
  void ReadRecentFiles();
  void RefreshRecentFiles();
  QAction* AddItem(QMenu* menu, const QString& name, const QString& caption,
                   const QString& hint = {});
  QToolButton* AddToolBarButton(const QString& name, const QString& hint);
  void ConnectTools();
  void ConnectTextTools();
  void WireDrawingArea();
  void PaintLayoutInto(QPainter& p, const QRect& dirty);
  void PaintRuler(QPainter& p, bool horizontal);
  void PaintFeedback(QPainter& p);
  QRect ElementPixels(const Element& e) const;
  void ApplyPaintBoxSize(int left, int top);
  void WheelZoom(QWheelEvent* e);
  void SyncLayerWindow();
  void PasteOrDuplicate(bool duplicate);
  void CreateMacroWindow();
  void WireMacroDrop();

  std::unique_ptr<Prompter> prompter_;
  std::unique_ptr<TMouseHost> mouse_;
  std::unique_ptr<SystemClipboard> systemClipboard_;
  Document doc_;
  EditorState state_;
  LayerView layers_;
  const FeedbackOverlay* overlay_ = nullptr;
  std::function<void()> eraseFeedback_;
  QString fileName_;
  double zoom_ = 0.1;
  bool rulerInches_ = false;
  bool showHints_ = true;
  bool toolPanelFloats_ = false;
  QWidget* toolWindow_ = nullptr;  // the floating window around the tool panel
  QHBoxLayout* toolPanelLayout_ = nullptr;
  std::unique_ptr<QSettings> ini_;
  std::unique_ptr<TAutosave> autosave_;
  QTimer captionTimer_;
  // The view after a layout was read: scrolled to its origin, fitted to the window.
  void ShowReadLayout();
  QHash<QString, QAction*> items_;
  QButtonGroup* toolGroup_ = nullptr;
  RecentFiles recent_;
  THelpWindow* helpWindow_ = nullptr;
  bool escapedDrag_ = false;  // Escape dropped the drag of the button still held
  QPoint dragStart_;          // middle-button drag of the view
  QPoint dragScroll_;
  bool dragging_ = false;
};

}  // namespace kuprova::ui
