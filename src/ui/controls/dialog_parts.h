// Small pieces every dialog of the program shares: centring on the screen and the OK/Cancel row.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

namespace kuprova::ui {

inline void CentreOnScreen(QWidget* w) {
  if (QScreen* s = w->screen()) w->move(s->availableGeometry().center() - w->rect().center());
}

// "&OK" (the default button) and "О&тмена" at the right. Cancel rejects; OK accepts unless the
// dialog checks its values first and accepts itself.
inline QHBoxLayout* OkCancelRow(QDialog* d, QPushButton*& ok, QPushButton*& cancel,
                                bool okAccepts = true) {
  ok = new QPushButton(QCoreApplication::translate("kuprova::ui::DialogParts", "&OK"));
  ok->setObjectName("OKBtn");
  ok->setDefault(true);
  cancel = new QPushButton(QCoreApplication::translate("kuprova::ui::DialogParts", "О&тмена"));
  cancel->setObjectName("CancelBtn");
  if (okAccepts) QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

}  // namespace kuprova::ui
