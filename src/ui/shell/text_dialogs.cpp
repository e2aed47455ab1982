/*
 * Builds the two lettering dialogs and the helpers they share. Text travels between the dialogs
 * and the layout as code page 1251 bytes: ToCp1251 on the way out of values() and settings(), and
 * FromCp1251 on the way into fill(). Cp1251Validator keeps every edit's text encodable and within
 * its byte limit. Both dialogs lay out a height spin edit from HeightEdit, a RotationButtons group
 * from MakeRotationBox and an OK button that OkNeedsText enables only for non-blank text. Each
 * showEvent centres the dialog again and selects its text.
 */
#include "ui/shell/text_dialogs.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTimer>
#include <QVBoxLayout>

#include "core/editor/spin_value.h"
#include "core/view/geometry.h"
#include "ui/controls/dialog_parts.h"
#include "ui/controls/my_spin.h"

namespace kuprova::ui {

std::string ToCp1251(const QString& text) {
  QStringEncoder encode("windows-1251");
  const QByteArray bytes = encode(text);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromCp1251(const std::string& bytes) {
  QStringDecoder decode("windows-1251");
  return decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// An empty text encodes to zero bytes and is accepted. The check never returns Intermediate, so a
// keystroke or paste that breaks either rule is refused outright and the edit keeps its previous
// text.
QValidator::State Cp1251Validator::validate(QString& input, int&) const {
  QStringEncoder encode("windows-1251");
  const QByteArray bytes = encode(input);
  // hasError catches characters that have no 1251 byte. The size test counts bytes, so with
  // maxBytes 3 the text "abcd" (4 bytes) is refused.
  if (encode.hasError() || bytes.size() > maxBytes_) return Invalid;
  return Acceptable;
}

float HeightOf(TMySpinEdit* se) {
  // Passes the raw value with the edit's own limits to ClampSpinValue, so values() and settings()
  // get a bounded height even when Enter confirms straight from an out-of-range value.
  return ClampSpinValue(se->Value(), se->MinValue(), se->MaxValue());
}

int RotationButtons::rotation() const {
  // Tested in the order 90, 180, 270; with none of these checked the result is 0, which is also
  // what RB_0 stands for.
  if (RB_90->isChecked()) return 90;
  if (RB_180->isChecked()) return 180;
  if (RB_270->isChecked()) return 270;
  return 0;
}

void RotationButtons::setRotation(int degrees) {
  // Any value but 90, 180 or 270 selects RB_0, so a stored rotation of 45 is shown as 0°. Checking
  // one button unchecks the others, since the four are auto-exclusive radios of one parent box.
  QRadioButton* b = degrees == 90    ? RB_90
                    : degrees == 180 ? RB_180
                    : degrees == 270 ? RB_270
                                     : RB_0;
  b->setChecked(true);
}

namespace {

QRadioButton* Radio(QWidget* parent, const char* name, const QString& caption) {
  // The parent is set at creation, so the button is owned by that widget and joins its
  // auto-exclusive set of radios.
  auto* b = new QRadioButton(caption, parent);
  b->setObjectName(name);
  return b;
}

// The four rotation buttons in a group of their own, 0 degrees on.
QGroupBox* MakeRotationBox(const QString& caption, RotationButtons& r) {
  auto* box = new QGroupBox(caption);
  auto* row = new QHBoxLayout(box);
  r.RB_0 = Radio(box, "RB_0", "0°");
  r.RB_90 = Radio(box, "RB_90", "90°");
  r.RB_180 = Radio(box, "RB_180", "180°");
  r.RB_270 = Radio(box, "RB_270", "270°");
  for (QRadioButton* b : {r.RB_0, r.RB_90, r.RB_180, r.RB_270}) row->addWidget(b);
  // A fresh box starts at 0 degrees, so rotation() has a defined answer before any click or
  // setRotation call.
  r.RB_0->setChecked(true);
  return box;
}

TMySpinEdit* HeightEdit(float min, float max, float start) {
  auto* se = new TMySpinEdit;
  se->setObjectName("SE_Hoehe");
  se->SetMinValue(min);
  se->SetMaxValue(max);
  // One decimal with a step of 0.1 means heights are shown and stepped in tenths.
  se->SetNachkommaStellen(1);
  se->SetIncrement(0.1f);
  se->SetValue(start);
  se->setMinimumWidth(70);
  return se;
}

// A text of nothing, or of blanks only, would be placed as an invisible element that can hardly
// be picked again: OK waits for something to place.
void OkNeedsText(QPushButton* ok, QLineEdit* edit) {
  auto update = [ok, edit] { ok->setEnabled(!edit->text().trimmed().isEmpty()); };
  // ok is the context object, so the connection ends with the button; the lambda holds both
  // pointers without owning them.
  QObject::connect(edit, &QLineEdit::textChanged, ok, update);
  // Runs once now so the button matches the text already in the field: TTXT_Dlg starts with "Text"
  // and OK enabled, while TLinienText_Dlg starts empty with OK disabled.
  update();
}

// Centred on the screen, with the text field to type in at once.
void CentreAndFocus(QDialog* d, QLineEdit* edit) {
  CentreOnScreen(d);
  // The zero timer defers this until the current event is handled, so focus and selection are set
  // once the shown dialog can take them. Selecting all lets the first key replace the text kept
  // from the last use.
  QTimer::singleShot(0, edit, [edit] {
    edit->setFocus();
    edit->selectAll();
  });
}

}  // namespace

TTXT_Dlg::TTXT_Dlg(QWidget* parent) : QDialog(parent) {
  setObjectName("TTXT_Dlg");
  setWindowTitle(tr("Текст-Windows"));
  setModal(true);
  // A font set on the dialog passes to its child widgets, so every control of this dialog is bold.
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);

  Edit1 = new QLineEdit(tr("Text"));
  Edit1->setObjectName("Edit1");
  // The character limit and the validator's byte limit both use kMaxTextLength; 1251 stores one
  // byte per character, so the two agree.
  Edit1->setMaxLength(static_cast<int>(kMaxTextLength));
  Edit1->setValidator(new Cp1251Validator(static_cast<int>(kMaxTextLength), Edit1));
  Label2 = new QLabel(tr("Высота мм:"));
  Label2->setObjectName("Label2");
  SE_Hoehe =
      HeightEdit(static_cast<float>(kMinTextHeightMm), static_cast<float>(kMaxTextHeightMm), 3.0f);

  auto* height = new QHBoxLayout;
  height->addWidget(Label2);
  height->addWidget(SE_Hoehe);
  height->addStretch();
  auto* top = new QVBoxLayout(this);
  top->addWidget(Edit1);
  top->addLayout(height);
  top->addWidget(MakeRotationBox(QString(), rotationButtons));
  top->addLayout(OkCancelRow(this, OKBtn, CancelBtn));
  OkNeedsText(OKBtn, Edit1);
  // SetFixedSize pins the dialog to the layout's size hint, so the user cannot resize it.
  top->setSizeConstraint(QLayout::SetFixedSize);
}

int TTXT_Dlg::PixelsPerInch() const {
  // Read from the dialog's own paint device, so it follows the screen the dialog is on.
  return logicalDpiY();
}

TextEdit TTXT_Dlg::values() {
  TextEdit e;
  e.text = ToCp1251(Edit1->text());
  e.heightMm = HeightOf(SE_Hoehe);
  e.rotation = rotationButtons.rotation();
  return e;
}

void TTXT_Dlg::fill(const TextEdit& edit) {
  SE_Hoehe->SetValue(static_cast<float>(edit.heightMm));
  // Setting the text emits textChanged, which reruns the OK check: filling in an empty text
  // disables OK.
  Edit1->setText(FromCp1251(edit.text));
  rotationButtons.setRotation(edit.rotation);
}

void TTXT_Dlg::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Runs at every show, since the dialog is kept between uses and may have been moved.
  CentreAndFocus(this, Edit1);
}

TLinienText_Dlg::TLinienText_Dlg(QWidget* parent) : QDialog(parent) {
  setObjectName("TLinienText_Dlg");
  setWindowTitle(tr("Чертёжный шрифт"));
  setModal(true);

  E_Text = new QLineEdit;
  E_Text->setObjectName("E_Text");
  E_Text->setMaxLength(static_cast<int>(kMaxStrokeTextLength));
  E_Text->setValidator(new Cp1251Validator(static_cast<int>(kMaxStrokeTextLength), E_Text));
  E_Text->setMinimumWidth(300);
  auto* textBox = new QGroupBox(tr("Надпись"));
  (new QVBoxLayout(textBox))->addWidget(E_Text);

  SE_Hoehe = HeightEdit(static_cast<float>(kMinStrokeTextHeight),
                        static_cast<float>(kMaxStrokeTextHeight), 5.0f);
  auto* heightBox = new QGroupBox(tr("Высота [мм]"));
  (new QVBoxLayout(heightBox))->addWidget(SE_Hoehe);

  // The spacing, thickness and rotation radios each have their own group box as parent, so each
  // set is exclusive on its own: choosing "широкий" leaves the thickness choice as it is.
  auto* spacingBox = new QGroupBox(tr("Межбуквен. Зазор"));
  auto* spacing = new QVBoxLayout(spacingBox);
  RB_Proportional = Radio(spacingBox, "RB_Proportional", tr("нормальный"));
  RB_Fest = Radio(spacingBox, "RB_Fest", tr("широкий"));
  RB_Proportional->setChecked(true);
  spacing->addWidget(RB_Proportional);
  spacing->addWidget(RB_Fest);

  auto* thicknessBox = new QGroupBox(tr("Толщина Букв"));
  auto* thickness = new QVBoxLayout(thicknessBox);
  RB_Duenn = Radio(thicknessBox, "RB_Duenn", tr("меньше"));
  RB_Normal = Radio(thicknessBox, "RB_Normal", tr("норма"));
  RB_Dick = Radio(thicknessBox, "RB_Dick", tr("больше"));
  RB_Normal->setChecked(true);
  for (QRadioButton* b : {RB_Duenn, RB_Normal, RB_Dick}) thickness->addWidget(b);

  auto* middle = new QHBoxLayout;
  middle->addWidget(heightBox);
  middle->addWidget(spacingBox);
  middle->addWidget(thicknessBox);
  auto* top = new QVBoxLayout(this);
  top->addWidget(textBox);
  top->addLayout(middle);
  top->addWidget(MakeRotationBox(tr("Повернуть"), rotationButtons));
  top->addLayout(OkCancelRow(this, OKBtn, CancelBtn));
  OkNeedsText(OKBtn, E_Text);
  top->setSizeConstraint(QLayout::SetFixedSize);
}

StrokeTextSettings TLinienText_Dlg::settings() {
  StrokeTextSettings s;
  s.text = ToCp1251(E_Text->text());
  s.height = HeightOf(SE_Hoehe);
  s.fixed = RB_Fest->isChecked();
  // Thick wins over thin, and any other state, RB_Normal included, maps to kNormal.
  s.thickness = RB_Dick->isChecked()    ? StrokeThickness::kThick
                : RB_Duenn->isChecked() ? StrokeThickness::kThin
                                        : StrokeThickness::kNormal;
  s.rotation = rotationButtons.rotation();
  return s;
}

void TLinienText_Dlg::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  CentreAndFocus(this, E_Text);
}

}  // namespace kuprova::ui
