// LAYOUT.INI: the program's settings file in the user's configuration folder.
#pragma once

#include <QSettings>
#include <QString>

namespace kuprova::ui {

QString SettingsFilePath();

// The profile functions always handed values back without surrounding blanks, and stored
// booleans as the integers 1 and 0.
bool ReadIniBool(QSettings& ini, const QString& key, bool fallback);
void WriteIniBool(QSettings& ini, const QString& key, bool value);

}  // namespace kuprova::ui
