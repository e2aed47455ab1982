// The recovery offer at start: layouts of editors that ended without saving.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "core/document/recovery_file.h"
#include "ui/shell/autosave.h"
#include "ui/shell/main_window.h"

namespace kuprova::ui {

bool TForm1::OfferRecovery() {
  for (const RecoveryOffer& offer : autosave_->Offers()) {
    const QString name =
        offer.layoutPath.isEmpty() ? tr("без имени") : QDir::toNativeSeparators(offer.layoutPath);
    // One arg() for all three: a path holding "%3" must stay as it is.
    const QString text =
        tr("Редактор был закрыт, не сохранив чертёж:\n\n%1\nавтосохранён %2, объектов: %3\n\n"
           "Восстановить его?")
            .arg(name, QLocale().toString(offer.written, QLocale::ShortFormat),
                 QString::number(offer.elements));
    if (prompter_->Ask(this, QMessageBox::Question, "Kuprova", text,
                       QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
      continue;
    doc_.elements.clear();
    try {
      ReadRecovery(QFile::encodeName(offer.path).toStdString(), doc_);
    } catch (const std::exception& e) {
      // What was read stays, as with a damaged layout file; the file stays too.
      ShowFileError(e);
    }
    fileName_ =
        offer.layoutPath.isEmpty() ? QString() : QFileInfo(offer.layoutPath).absoluteFilePath();
    autosave_->Adopt(offer);
    UpdateCaption();
    ShowReadLayout();
    return true;
  }
  return false;
}

}  // namespace kuprova::ui
