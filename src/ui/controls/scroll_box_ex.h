// TScrollBoxEx: a scroll area that reports every scroll action and follows a dragged thumb.
#pragma once

#include <QScrollArea>
#include <functional>

class QScrollBar;

namespace kuprova::ui {

// The scroll request codes of the classic scroll messages.
enum ScrollCode : quint16 {
  kScrollLineUp = 0,
  kScrollLineDown = 1,
  kScrollPageUp = 2,
  kScrollPageDown = 3,
  kScrollThumbPosition = 4,
  kScrollThumbTrack = 5,
  kScrollTop = 6,
  kScrollBottom = 7,
  kScrollEndScroll = 8,
};

class TScrollBoxEx : public QScrollArea {
  Q_OBJECT
 public:
  explicit TScrollBoxEx(QWidget* parent = nullptr);

  bool SmoothScrolling() const { return smooth_; }
  void SetSmoothScrolling(bool on);

  // Asked for the arrows, Tab, Enter and Escape: whether they reach the box as ordinary keys.
  // Without a handler they never do; they go on to the window around it.
  std::function<bool(int key)> OnWantSpecialKey;

 signals:
  // After each scroll action; during a thumb drag the position is still that of the last step.
  void OnScroll(quint16 code, bool horz);
  void OnResize();
  void OnKeyDown(QKeyEvent* e);
  // A key that types a character.
  void OnKeyPress(QKeyEvent* e);
  void OnKeyUp(QKeyEvent* e);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void Watch(QScrollBar* bar, bool horz);
  static bool IsSpecialKey(int key);

  bool smooth_ = true;
};

}  // namespace kuprova::ui
