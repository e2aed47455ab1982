/*
 * Translates texts produced by the core into the interface's language. A direct catalogue lookup
 * in the "core" context is tried first. If that returns the text unchanged, the text is matched
 * against expressions built once from msg::kPatterns. The first pattern that covers the whole text
 * supplies the translated pattern, and each captured part is itself translated recursively before
 * msg::Fill puts the parts into it.
 */
#include "ui/i18n/core_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

#include "core/document/messages.h"

namespace kuprova::ui {

namespace {

struct Pattern {
  const char* source;
  QRegularExpression match;
  int parts;
};

// Each pattern as an expression over the whole message, with a group for each %N. Parts are
// taken as short as the rest of the pattern allows, so "%1: %2" splits at the first ": ".
const std::vector<Pattern>& Patterns() {
  static const std::vector<Pattern> patterns = [] {
    std::vector<Pattern> out;
    // Only a single digit follows the percent sign, so "%10" reads as %1 followed by a literal
    // "0".
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    for (const char* p : msg::kPatterns) {
      const QString text = QString::fromUtf8(p);
      QString expr;
      int parts = 0;
      qsizetype at = 0;
      for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        expr += QRegularExpression::escape(text.mid(at, m.capturedStart() - at));
        expr += QStringLiteral("(?<p%1>.*?)").arg(m.captured(1));
        // parts is the highest placeholder number, not how many were seen: "%1: %2" gives 2, and
        // the loop in Translate fetches groups p1 up to that number.
        parts = std::max(parts, m.captured(1).toInt());
        at = m.capturedEnd();
      }
      expr += QRegularExpression::escape(text.mid(at));
      out.push_back({p,
                     QRegularExpression(QRegularExpression::anchoredPattern(expr),
                                        QRegularExpression::DotMatchesEverythingOption),
                     parts});
    }
    return out;
  }();
  return patterns;
}

QString Translate(const QString& text, int depth) {
  const QByteArray utf8 = text.toUtf8();
  const QString direct = QCoreApplication::translate("core", utf8.constData());
  // A changed result means the catalogue had an entry. Past depth 4 no patterns are tried, which
  // bounds the recursion when a captured part itself matches a pattern.
  if (direct != text || depth > 4) return direct;
  for (const Pattern& p : Patterns()) {
    const auto m = p.match.match(text);
    // Patterns are tried in msg::kPatterns order, and the first full match wins.
    if (!m.hasMatch()) continue;
    std::vector<std::string> parts;
    for (int i = 1; i <= p.parts; ++i)
      parts.push_back(Translate(m.captured(QStringLiteral("p%1").arg(i)), depth + 1).toStdString());
    // The views point into parts, which lives until Fill has returned.
    const std::vector<std::string_view> views(parts.begin(), parts.end());
    const QString pattern = QCoreApplication::translate("core", p.source);
    return QString::fromStdString(msg::Fill(pattern.toStdString(), views));
  }
  // Neither the catalogue nor any pattern knew the text, so it comes back as given.
  return text;
}

}  // namespace

QString TrCore(const std::string& text) {
  return Translate(QString::fromStdString(text), 0);
}

QString TrCore(const char* text) {
  return Translate(QString::fromUtf8(text), 0);
}

}  // namespace kuprova::ui
