// TMySpinEdit: a one-line edit for a decimal number with a pair of spin buttons at its right edge.
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace kuprova::ui {

// A speed button that repeats its click while held: first after 400 ms, then every 100 ms.
class TTimerSpeedButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit TTimerSpeedButton(QWidget* parent = nullptr);
  void SetGlyph(const QPixmap& glyph);
  // The button pair draws its focus as a dotted rectangle inside the button that has it.
  void SetFocusShown(bool shown);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QPixmap glyph_;
  bool focusShown_ = false;
};

// TMySpinButton: the up button above the down button, overlapping by one pixel.
class TMySpinButton : public QWidget {
  Q_OBJECT
 public:
  explicit TMySpinButton(QWidget* parent = nullptr);

  void SetUpGlyph(const QPixmap& glyph) { up_->SetGlyph(glyph); }
  void SetDownGlyph(const QPixmap& glyph) { down_->SetGlyph(glyph); }
  // Receives the focus when a button is pressed.
  void SetFocusControl(QWidget* w) { focusControl_ = w; }
  QWidget* FocusControl() const { return focusControl_; }
  TTimerSpeedButton* UpButton() const { return up_; }
  TTimerSpeedButton* DownButton() const { return down_; }

 signals:
  void OnUpClick();
  void OnDownClick();

 protected:
  void resizeEvent(QResizeEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent*) override;
  void focusOutEvent(QFocusEvent*) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void LayoutButtons();
  void ShowFocus();

  TTimerSpeedButton* up_;
  TTimerSpeedButton* down_;
  TTimerSpeedButton* focusedButton_;
  QPointer<QWidget> focusControl_;
};

class TMySpinEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TMySpinEdit(QWidget* parent = nullptr);

  // Reading parses the text (a comma standing in it is made a full stop first, in the text too).
  float Value();
  // Clamps and writes the text with NachkommaStellen decimals.
  void SetValue(float v);

  float MinValue() const { return min_; }
  void SetMinValue(float v) { min_ = v; }
  float MaxValue() const { return max_; }
  void SetMaxValue(float v) { max_ = v; }
  float Increment() const { return increment_; }
  void SetIncrement(float v) { increment_ = v; }
  int NachkommaStellen() const { return decimals_; }
  void SetNachkommaStellen(int n) { decimals_ = n; }
  bool EditorEnabled() const { return editorEnabled_; }
  void SetEditorEnabled(bool on) { editorEnabled_ = on; }
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool on) { autoSelect_ = on; }
  // The most characters the user may type or paste (0: no limit). Unlike QLineEdit's maximum
  // length it never cuts a text the program sets: 12.34 stays 12.34.
  int TypingLimit() const { return typingLimit_; }
  void SetTypingLimit(int n) { typingLimit_ = n; }
  TMySpinButton* Button() const { return button_; }

  virtual void UpClick();
  virtual void DownClick();

  int MinimumEditHeight() const;

 signals:
  // After a step by button or arrow key and on every Enter key.
  void OnAktualisieren();
  // Every refusal: a typed character the field does not take, a step of a read-only field.
  void Beeped();
  // The focus arrived or left (after the clamp rule was applied on leaving).
  void Entered();
  void Exited();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void Beep();
  void Step(float delta);
  // Writes the value again when the clamp rule would change it.
  void ReclampIfNeeded();
  bool PasteAllowed() const { return editorEnabled_ && !isReadOnly(); }
  int RoomToType() const;

  TMySpinButton* button_;
  float min_ = 0.0f;
  float max_ = 0.0f;
  float increment_ = 0.1f;
  int decimals_ = 0;
  bool editorEnabled_ = true;
  bool autoSelect_ = true;
  int typingLimit_ = 0;
};

}  // namespace kuprova::ui
