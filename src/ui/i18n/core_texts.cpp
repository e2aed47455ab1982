#include "ui/i18n/core_texts.h"

#include <QCoreApplication>

namespace kuprova::ui {

QString TrCore(const std::string& text) { return TrCore(text.c_str()); }

QString TrCore(const char* text) { return QCoreApplication::translate("core", text); }

}  // namespace kuprova::ui
