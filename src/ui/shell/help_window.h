// THelpWindow: the program's manual, shipped with it, in a window of its own.
#pragma once

#include <QUrl>
#include <QWidget>

class QListWidget;
class QTextBrowser;
class QToolButton;

namespace kuprova::ui {

class THelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit THelpWindow(QWidget* owner);

  // The manual as built into the program, in the interface's language.
  const QUrl& manualUrl() const { return manualUrl_; }

  // Shows the window on the contents of the manual, brought to the front.
  void ShowContents();

  QListWidget* Contents = nullptr;  // the manual's sections; a click goes to one
  QTextBrowser* Browser = nullptr;
  QToolButton* SB_Back = nullptr;
  QToolButton* SB_Forward = nullptr;
  QToolButton* SB_Home = nullptr;

 private:
  void FillContents();

  const QUrl manualUrl_;
};

}  // namespace kuprova::ui
