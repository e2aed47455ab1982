// TP_Layer: the floating window that chooses the active layer and the shown layers.
#pragma once

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace kuprova {
struct LayerView;
}

namespace kuprova::ui {

class TP_Layer : public QDialog {
  Q_OBJECT
 public:
  explicit TP_Layer(QWidget* owner);

  // Ticks the check boxes and switches the radio button as the layer state stands. Changing a
  // control from here reports it like a click; the main window's handlers change nothing more
  // on that second pass.
  void Show(const LayerView& layers);

  QCheckBox* Layer(int n) const { return layer_[n - 1]; }
  QRadioButton* ActiveLayer(int n) const { return active_[n - 1]; }

 signals:
  // A check box changed (tag = layer).
  void ViewPopupLayerClick(int tag, bool checked);
  // A radio button was switched on (tag = layer).
  void ActiveLayerClick(int tag);

 private:
  QCheckBox* layer_[4];
  QRadioButton* active_[4];
};

// TLA_Form: nine buttons, one per pad shape, in a borderless window without caption.
class TLA_Form : public QDialog {
  Q_OBJECT
 public:
  explicit TLA_Form(QWidget* owner);
  // The shape of the last button clicked, 0 before any was.
  int Choice() const { return choice_; }
  void SpeedButton1Click(int k);

 private:
  int choice_ = 0;
};

}  // namespace kuprova::ui
