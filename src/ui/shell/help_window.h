// THelpWindow: the program's manual, shipped with it, in a window of its own.
#pragma once

#include <QWidget>

class QListWidget;
class QTextBrowser;
class QToolButton;

namespace kuprova::ui {

class THelpWindow : public QWidget {
  Q_OBJECT
 public:
  // The manual as built into the program.
  static const char* const kManualUrl;

  explicit THelpWindow(QWidget* owner);

  // Shows the window on the contents of the manual, brought to the front.
  void ShowContents();

  QListWidget* Contents = nullptr;  // the manual's sections; a click goes to one
  QTextBrowser* Browser = nullptr;
  QToolButton* SB_Back = nullptr;
  QToolButton* SB_Forward = nullptr;
  QToolButton* SB_Home = nullptr;

 private:
  void FillContents();
};

}  // namespace kuprova::ui
