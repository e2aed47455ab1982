// LAYOUT.INI through QSettings, shaped like the profile functions the value lists were written
// for.
#pragma once

#include <QSettings>

#include "core/editor/value_lists.h"

namespace kuprova::ui {

class IniProfile : public ProfileStore {
 public:
  explicit IniProfile(QSettings& ini) : ini_(ini) {}

  // QSettings hands values back as written, blanks included; the profile functions trimmed
  // them, and the readers count on that.
  std::string ReadString(std::string_view section, std::string_view key) override;
  void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
  void EraseSection(std::string_view section) override;

 private:
  QSettings& ini_;
};

}  // namespace kuprova::ui
