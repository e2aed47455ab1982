// TTitelDlg: the title window, a splash at start and the about window of the help menu.
#pragma once

#include <QDialog>
#include <QImage>

class QFrame;
class QLabel;
class QToolButton;

namespace kuprova::ui {

class Prompter;

// The title picture: a small board drawn by the program's own renderer, the name of the program
// laid out in tracks on it. 265 × 145 pixels, like the panel that shows it.
QImage TitlePicture();

// Whether windows may be translucent: a compositing manager runs (X11) or the platform always
// composites (Wayland).
bool WindowsCanBeTranslucent();

class TTitelDlg : public QDialog {
  Q_OBJECT
 public:
  TTitelDlg(Prompter& prompter, QWidget* parent = nullptr);

  // The splash shows only the picture panel.
  void ShrinkToPicture();

  // The "Перевод" box: program, version and licence.
  static QString InfoText();

  QWidget* PB_Hintergrund = nullptr;
  QFrame* Panel2 = nullptr;
  QLabel* Bild = nullptr;
  QFrame* Shape1 = nullptr;
  QFrame* Shape2 = nullptr;
  QFrame* Shape3 = nullptr;
  QToolButton* SB_Info = nullptr;
  QToolButton* SB_Close = nullptr;

  void SB_InfoClick();

 private:
  Prompter& prompter_;
};

}  // namespace kuprova::ui
