/*
 * Provides a numeric text edit with a pair of auto-repeating arrow buttons along its right edge.
 * Button clicks leave TMySpinButton as OnUpClick and OnDownClick and reach TMySpinEdit::Step. Step
 * reads the text, adds the increment, clamps and formats the result, and emits OnAktualisieren. A
 * press on a button hands keyboard focus to the focus control (the edit) or to the pair itself,
 * and the pair draws a dotted focus rectangle on whichever button it has chosen. Keystrokes,
 * pastes and the context menu are filtered so that only digits, signs and stops get in, within the
 * typing limit and paste permission.
 */
#include "ui/controls/my_spin.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "core/editor/spin_value.h"

namespace kuprova::ui {

namespace {

// While a button is held, the first repeat comes after 400 ms and then one every 100 ms.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 100;
constexpr int kMinButtonPairWidth = 15;

// The "MySpinUp" and "MySpinDown" pictures: a small black triangle pointing up or down.
QPixmap SpinGlyph(bool up) {
  QPixmap pm(7, 4);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  const QPolygon tri = up ? QPolygon({QPoint(0, 4), QPoint(7, 4), QPoint(3, 0)})
                          : QPolygon({QPoint(0, 0), QPoint(7, 0), QPoint(3, 4)});
  p.drawPolygon(tri);
  return pm;
}

}  // namespace

TTimerSpeedButton::TTimerSpeedButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoRepeat(true);
  setAutoRepeatDelay(kRepeatDelayMs);
  setAutoRepeatInterval(kRepeatIntervalMs);
}

void TTimerSpeedButton::SetGlyph(const QPixmap& glyph) {
  glyph_ = glyph;
  update();
}

void TTimerSpeedButton::SetFocusShown(bool shown) {
  focusShown_ = shown;
  update();
}

void TTimerSpeedButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton opt;
  opt.initFrom(this);
  // While held, the button is drawn sunken and its glyph and focus rectangle move one pixel down
  // and to the right.
  opt.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
  p.drawPrimitive(QStyle::PE_PanelButtonBevel, opt);
  const int shift = isDown() ? 1 : 0;
  if (!glyph_.isNull()) {
    const QPoint at((width() - glyph_.width()) / 2 + shift,
                    (height() - glyph_.height()) / 2 + shift);
    p.drawPixmap(at, glyph_);
  }
  if (focusShown_) {
    QPen pen(Qt::black, 0, Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(3, 3, -4, -4).translated(shift, shift));
  }
}

TMySpinButton::TMySpinButton(QWidget* parent)
    : QWidget(parent), up_(new TTimerSpeedButton(this)), down_(new TTimerSpeedButton(this)) {
  // The up button is the one Space presses until a press or an arrow key chooses another.
  focusedButton_ = up_;
  setFocusPolicy(Qt::NoFocus);
  setMinimumWidth(kMinButtonPairWidth);
  up_->SetGlyph(SpinGlyph(true));
  down_->SetGlyph(SpinGlyph(false));
  up_->installEventFilter(this);
  down_->installEventFilter(this);
  connect(up_, &QAbstractButton::clicked, this, &TMySpinButton::OnUpClick);
  connect(down_, &QAbstractButton::clicked, this, &TMySpinButton::OnDownClick);
  resize(20, 25);
}

void TMySpinButton::resizeEvent(QResizeEvent*) {
  LayoutButtons();
}

void TMySpinButton::LayoutButtons() {
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  // The down button starts one pixel above the middle and is one pixel taller, so the two bevels
  // share a line; for example, height 25 gives half 12, up at rows 0 to 11 and down at rows 11 to
  // 24.
  down_->setGeometry(0, half - 1, width(), height() - half + 1);
}

bool TMySpinButton::eventFilter(QObject* watched, QEvent* e) {
  // Only left presses on the two buttons are handled, and the base result is returned so the press
  // still reaches the button.
  if ((watched == up_ || watched == down_) && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    QWidget* fc = focusControl_;
    // The buttons never take focus themselves; focus goes to the edit when it accepts tab focus
    // and is usable, and otherwise to the pair.
    if (fc && (fc->focusPolicy() & Qt::TabFocus) && fc->isEnabled() && fc->isVisible() &&
        !fc->hasFocus()) {
      fc->setFocus(Qt::MouseFocusReason);
    } else if ((focusPolicy() & Qt::TabFocus) && !hasFocus()) {
      setFocus(Qt::MouseFocusReason);
    }
    // Only when the pair itself holds focus does the pressed button become the focused one; if the
    // edit took focus, no rectangle is shown.
    if (hasFocus()) {
      focusedButton_ = static_cast<TTimerSpeedButton*>(watched);
      ShowFocus();
    }
  }
  return QWidget::eventFilter(watched, e);
}

void TMySpinButton::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Up:
      focusedButton_ = up_;
      ShowFocus();
      up_->click();
      return;
    case Qt::Key_Down:
      focusedButton_ = down_;
      ShowFocus();
      down_->click();
      return;
    case Qt::Key_Space:
      focusedButton_->click();
      return;
    default:
      QWidget::keyPressEvent(e);
  }
}

void TMySpinButton::focusInEvent(QFocusEvent*) {
  ShowFocus();
}

void TMySpinButton::focusOutEvent(QFocusEvent*) {
  ShowFocus();
}

void TMySpinButton::ShowFocus() {
  // This is called on focus in and out, so the rectangle appears only while the pair has focus.
  up_->SetFocusShown(hasFocus() && focusedButton_ == up_);
  down_->SetFocusShown(hasFocus() && focusedButton_ == down_);
}

TMySpinEdit::TMySpinEdit(QWidget* parent) : QLineEdit(parent), button_(new TMySpinButton(this)) {
  setText(QStringLiteral("0"));
  button_->resize(15, 17);
  button_->SetFocusControl(this);
  button_->setCursor(Qt::ArrowCursor);
  connect(button_, &TMySpinButton::OnUpClick, this, &TMySpinEdit::UpClick);
  connect(button_, &TMySpinButton::OnDownClick, this, &TMySpinEdit::DownClick);
  setMinimumHeight(MinimumEditHeight());
  // The right text margin is the button width plus 2, so typed text never runs under the buttons.
  setTextMargins(0, 0, button_->width() + 2, 0);
}

int TMySpinEdit::MinimumEditHeight() const {
  const int own = fontMetrics().height();
  const int system = QFontMetrics(QApplication::font()).height();
  constexpr int kBorder = 1;
  // For example, own and system font heights of 16 give 16 + 4 + 4 + 2 = 26.
  return own + std::min(own, system) / 4 + 4 * kBorder + 2;
}

float TMySpinEdit::Value() {
  const std::string raw = text().toStdString();
  const std::string stops = CommasToStops(raw);
  // Reading the value rewrites the text whenever CommasToStops changes it, so Value is not free of
  // side effects.
  if (stops != raw) setText(QString::fromStdString(stops));
  return ParseSpinText(stops);
}

void TMySpinEdit::SetValue(float v) {
  setText(QString::fromStdString(FormatSpinValue(ClampSpinValue(v, min_, max_), decimals_)));
}

void TMySpinEdit::UpClick() {
  Step(increment_);
}

void TMySpinEdit::DownClick() {
  Step(-increment_);
}

void TMySpinEdit::Step(float delta) {
  // A read-only edit only beeps: its text stays unchanged and no OnAktualisieren is sent.
  if (isReadOnly()) {
    Beep();
    return;
  }
  // For example, the text "2.5" with increment 0.5 becomes 3, then clamped to min_ and max_ and
  // formatted with decimals_.
  const float sum = Value() + delta;
  SetValue(sum);
  emit OnAktualisieren();
}

void TMySpinEdit::Beep() {
  QApplication::beep();
  emit Beeped();
}

void TMySpinEdit::ReclampIfNeeded() {
  const float v = Value();
  // The text is rewritten only when the value lies out of range, so an in-range value keeps the
  // form it was typed in.
  if (ClampSpinValue(v, min_, max_) != v) SetValue(v);
}

void TMySpinEdit::keyPressEvent(QKeyEvent* e) {
  const int key = e->key();
  if (key == Qt::Key_Up) {
    UpClick();
  } else if (key == Qt::Key_Down) {
    DownClick();
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter clamps and notifies, then returns without passing the key to QLineEdit.
    ReclampIfNeeded();
    emit OnAktualisieren();
    // The character filter refuses the line break that Enter would type.
    Beep();
    return;
  }
  // Cut changes the text too, so it obeys the same permission as paste.
  if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut)) {
    if (!PasteAllowed()) return;
    if (typingLimit_ > 0 && e->matches(QKeySequence::Paste)) {
      // Pasted text is cut to the room left; for example, a limit of 6 and the text "12345" with
      // "34" selected give 6 - (5 - 2) = 3 characters.
      insert(QApplication::clipboard()->text().left(std::max(RoomToType(), 0)));
      return;
    }
    QLineEdit::keyPressEvent(e);
    return;
  }
  const QString t = e->text();
  // Only single characters typed without Ctrl or Alt are filtered, so shortcuts and navigation
  // keys pass through.
  if (t.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    const QChar c = t.at(0);
    const bool control = c.unicode() < 0x20 || c.unicode() == 0x7f;
    if (control) {
      // Control characters pass, except backspace while the editor is disabled.
      if (c == QChar('\b') && !editorEnabled_) {
        Beep();
        return;
      }
    } else {
      // Only ASCII digits count, so digits from other scripts are refused along with every
      // character other than +, - and a stop.
      const bool accepted = c.isDigit() && c.unicode() < 0x80
                                ? true
                                : c == QChar('+') || c == QChar('-') || c == QChar('.');
      if (!accepted || !editorEnabled_ || (typingLimit_ > 0 && RoomToType() <= 0)) {
        Beep();
        return;
      }
    }
  }
  QLineEdit::keyPressEvent(e);
}

int TMySpinEdit::RoomToType() const {
  return typingLimit_ - static_cast<int>(text().size() - selectedText().size());
}

void TMySpinEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  // Text is selected on focus only when the focus did not come from a left-button press, so a
  // click still places the cursor.
  if (autoSelect_ && !(QApplication::mouseButtons() & Qt::LeftButton)) selectAll();
  emit Entered();
}

void TMySpinEdit::focusOutEvent(QFocusEvent* e) {
  // The value is clamped before the base handler runs and before Exited is emitted.
  ReclampIfNeeded();
  QLineEdit::focusOutEvent(e);
  emit Exited();
}

void TMySpinEdit::resizeEvent(QResizeEvent* e) {
  QLineEdit::resizeEvent(e);
  // An edit shorter than its minimum only raises that minimum, and the button is not placed on
  // this pass.
  if (height() < MinimumEditHeight()) {
    setMinimumHeight(MinimumEditHeight());
    return;
  }
  button_->setGeometry(width() - button_->width(), 0, button_->width(), height());
  setTextMargins(0, 0, button_->width() + 2, 0);
}

void TMySpinEdit::mouseReleaseEvent(QMouseEvent* e) {
  // X11 pastes the primary selection with the middle button.
  if (e->button() == Qt::MiddleButton && !PasteAllowed()) return;
  QLineEdit::mouseReleaseEvent(e);
}

void TMySpinEdit::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = createStandardContextMenu();
  // The paste and cut actions are found by the object names Qt gives them in the standard menu.
  if (!PasteAllowed()) {
    for (QAction* a : menu->actions())
      if (a->objectName() == QLatin1String("edit-paste") ||
          a->objectName() == QLatin1String("edit-cut"))
        a->setEnabled(false);
  }
  // popup does not block, so the menu deletes itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(e->globalPos());
}

}  // namespace kuprova::ui
