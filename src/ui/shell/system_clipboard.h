// The copied elements on the system clipboard, so that a second running editor can paste them.
// Within one editor the internal clipboard alone counts (it shifts with every paste); only
// elements another editor copied after this one's last copy are taken from the system.
#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QString>

#include "core/document/element.h"

namespace kuprova::ui {

// The elements, encoded as in the layout file.
inline constexpr char kElementsMime[] = "application/x-kuprova-elements";
// Which editor put them there and at which of its copies: "<editor>/<copy>".
inline constexpr char kElementsSourceMime[] = "application/x-kuprova-elements-source";

class SystemClipboard {
 public:
  SystemClipboard();
  ~SystemClipboard();
  SystemClipboard(const SystemClipboard&) = delete;
  SystemClipboard& operator=(const SystemClipboard&) = delete;
  // Puts a copy of these elements on the system clipboard, marked as this editor's.
  void Publish(const ElementList& elements);
  // Whether the system clipboard holds elements another editor copied that this one has not
  // taken yet. Answered from what the clipboard held when it last changed: the edit menu's
  // enabling asks on every key, and asking another program each time would cost a round trip.
  bool HasForeign() const;
  // Replaces `clipboard` with those elements and returns true; false (clipboard untouched) when
  // there are none or they cannot be read.
  bool TakeForeign(ElementList& clipboard);
  const QString& editorId() const { return editorId_; }

 private:
  QByteArray ForeignSource() const;

  QString editorId_;
  int copies_ = 0;
  QByteArray taken_;    // the source of the elements taken last
  QByteArray offered_;  // the source of foreign elements on the clipboard when it last changed
  QMetaObject::Connection changed_;
};

}  // namespace kuprova::ui
