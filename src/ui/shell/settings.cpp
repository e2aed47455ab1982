/*
 * Places LAYOUT.INI in the user's writable configuration folder and stores booleans there as "1"
 * and "0".
 */
#include "ui/shell/settings.h"

#include <QDir>
#include <QStandardPaths>

namespace kuprova::ui {

QString SettingsFilePath() {
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  // The folder is created first, so that QSettings can write the file on first use.
  QDir().mkpath(dir);
  return dir + "/LAYOUT.INI";
}

bool ReadIniBool(QSettings& ini, const QString& key, bool fallback) {
  const QVariant v = ini.value(key);
  if (!v.isValid()) return fallback;
  bool ok = false;
  // " 1 " trims to "1" and gives true, "2" also gives true, and "yes" does not parse, so the
  // fallback is returned.
  const int n = v.toString().trimmed().toInt(&ok);
  return ok ? n != 0 : fallback;
}

void WriteIniBool(QSettings& ini, const QString& key, bool value) {
  ini.setValue(key, value ? "1" : "0");
}

}  // namespace kuprova::ui
