/*
 * Puts encoded elements on the system clipboard, tagged "<editorId>/<copy>", and takes elements
 * back only when the tag belongs to another editor and differs from the one taken last. editorId_
 * joins the process id and a random 64-bit hex number. offered_ caches the foreign tag at each
 * clipboard change, so HasForeign never has to query the clipboard. TakeForeign instead reads the
 * live clipboard and records taken_ before it decodes.
 */
#include "ui/shell/system_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QRandomGenerator>

#include "core/document/clipboard.h"
#include "core/document/layout_file.h"

namespace kuprova::ui {

SystemClipboard::SystemClipboard()
    : editorId_(QString("%1-%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(QRandomGenerator::global()->generate64(), 0, 16)) {
  if (QClipboard* cb = QGuiApplication::clipboard()) {
    changed_ =
        QObject::connect(cb, &QClipboard::dataChanged, [this] { offered_ = ForeignSource(); });
    // Set once here as well, so elements already on the clipboard when the editor starts count as
    // offered.
    offered_ = ForeignSource();
  }
}

// The connection has no context object and its lambda captures this, so it must be cut before the
// object goes away.
SystemClipboard::~SystemClipboard() {
  QObject::disconnect(changed_);
}

void SystemClipboard::Publish(const ElementList& elements) {
  QClipboard* cb = QGuiApplication::clipboard();
  if (!cb) return;
  if (elements.empty()) {
    // A copy of nothing leaves the desktop's clipboard (perhaps some text) alone; what another
    // editor put there is older than this copy now and is not pasted here any more.
    if (const QByteArray foreign = ForeignSource(); !foreign.isEmpty()) taken_ = foreign;
    return;
  }
  const std::vector<std::uint8_t> bytes = EncodeClipboard(elements);
  auto* mime = new QMimeData;
  mime->setData(kElementsMime, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                          static_cast<qsizetype>(bytes.size())));
  // Each publish gets a fresh count, so editor "1234-ab" tags its copies "1234-ab/1", then
  // "1234-ab/2".
  mime->setData(kElementsSourceMime, QString("%1/%2").arg(editorId_).arg(++copies_).toUtf8());
  cb->setMimeData(mime);
}

QByteArray SystemClipboard::ForeignSource() const {
  const QClipboard* cb = QGuiApplication::clipboard();
  const QMimeData* mime = cb ? cb->mimeData() : nullptr;
  if (!mime || !mime->hasFormat(kElementsMime)) return {};
  const QByteArray source = mime->data(kElementsSourceMime);
  // The trailing "/" makes sure a foreign id such as "1234-abc" is not mistaken for this editor's
  // "1234-ab".
  if (source.isEmpty() || source.startsWith((editorId_ + "/").toUtf8()) || source == taken_)
    return {};
  return source;
}

bool SystemClipboard::HasForeign() const {
  // taken_ is compared as well because offered_ changes only when the clipboard does, not when its
  // contents are taken.
  return !offered_.isEmpty() && offered_ != taken_;
}

bool SystemClipboard::TakeForeign(ElementList& clipboard) {
  const QByteArray source = ForeignSource();
  if (source.isEmpty()) return false;
  const QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data(kElementsMime);
  // The tag is recorded before decoding, so a damaged copy that fails to decode is not offered
  // again.
  taken_ = source;
  try {
    DecodeClipboard(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                    static_cast<std::size_t>(bytes.size()), clipboard);
  } catch (const LayoutFormatError&) {
    return false;  // damaged: the internal clipboard is pasted as if nothing were there
  }
  return true;
}

}  // namespace kuprova::ui
