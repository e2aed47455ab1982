#include "ui/shell/ini_profile.h"

#include <QStringList>

namespace kuprova::ui {

namespace {

QString Path(std::string_view section, std::string_view key) {
  return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + '/' +
         QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

std::string IniProfile::ReadString(std::string_view section, std::string_view key) {
  const QVariant v = ini_.value(Path(section, key));
  // An unquoted value with a comma in it, written by hand, reads as a list.
  const QString s =
      v.userType() == QMetaType::QStringList ? v.toStringList().join(", ") : v.toString();
  return s.trimmed().toStdString();
}

void IniProfile::WriteString(std::string_view section, std::string_view key,
                             std::string_view value) {
  ini_.setValue(Path(section, key),
                QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

void IniProfile::EraseSection(std::string_view section) {
  ini_.remove(QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())));
}

}  // namespace kuprova::ui
