#include "ui/shell/help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/i18n/language.h"

namespace kuprova::ui {

THelpWindow::THelpWindow(QWidget* owner) : QWidget(owner, Qt::Window), manualUrl_(ManualUrl()) {
  setObjectName("HelpWindow");
  setWindowTitle(tr("Kuprova — Помощь"));
  resize(980, 680);
  auto makeButton = [this](const char* name, const QString& text, const QString& tip) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(tip);
    return b;
  };
  SB_Back = makeButton("SB_Back", tr("◀ Назад"), tr("Назад (Alt+Влево)"));
  SB_Forward = makeButton("SB_Forward", tr("Вперёд ▶"), tr("Вперёд (Alt+Вправо)"));
  SB_Home = makeButton("SB_Home", tr("Содержание"), tr("К содержанию"));
  auto* bar = new QHBoxLayout;
  bar->addWidget(SB_Back);
  bar->addWidget(SB_Forward);
  bar->addWidget(SB_Home);
  bar->addStretch(1);

  Contents = new QListWidget(this);
  // Long section titles wrap rather than hide behind a scroll bar.
  Contents->setWordWrap(true);
  Contents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Contents->setObjectName("Contents");
  Browser = new QTextBrowser(this);
  Browser->setObjectName("Browser");
  Browser->setOpenExternalLinks(true);
  auto* split = new QSplitter(this);
  split->addWidget(Contents);
  split->addWidget(Browser);
  split->setStretchFactor(1, 1);
  split->setSizes({330, 650});
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(bar);
  outer->addWidget(split, 1);

  SB_Back->setEnabled(false);
  SB_Forward->setEnabled(false);
  connect(SB_Back, &QToolButton::clicked, Browser, &QTextBrowser::backward);
  connect(SB_Forward, &QToolButton::clicked, Browser, &QTextBrowser::forward);
  connect(SB_Home, &QToolButton::clicked, this, [this] { Browser->setSource(manualUrl_); });
  connect(Browser, &QTextBrowser::backwardAvailable, SB_Back, &QToolButton::setEnabled);
  connect(Browser, &QTextBrowser::forwardAvailable, SB_Forward, &QToolButton::setEnabled);
  SB_Back->setShortcut(QKeySequence(QKeySequence::Back));
  SB_Forward->setShortcut(QKeySequence(QKeySequence::Forward));
  connect(Contents, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* it) { Browser->setSource(it->data(Qt::UserRole).toUrl()); });
  connect(Contents, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* it) { Browser->setSource(it->data(Qt::UserRole).toUrl()); });
  Browser->setSource(manualUrl_);
  FillContents();
}

// The sections are the manual's headings with an id; subsections are indented.
void THelpWindow::FillContents() {
  QFile f(QStringLiteral(":") + manualUrl_.path());
  if (!f.open(QIODevice::ReadOnly)) return;
  const QString html = QString::fromUtf8(f.readAll());
  static const QRegularExpression heading(R"re(<h([23])\s+id="([^"]+)"[^>]*>(.*?)</h\1>)re",
                                          QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression tags("<[^>]*>");
  for (auto it = heading.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    QString title = m.captured(3);
    title.remove(tags);
    title = title.simplified();
    auto* entry = new QListWidgetItem((m.captured(1) == "3" ? "    " : "") + title, Contents);
    QUrl url = manualUrl_;
    url.setFragment(m.captured(2));
    entry->setData(Qt::UserRole, url);
  }
}

void THelpWindow::ShowContents() {
  Browser->setSource(manualUrl_);
  Contents->setCurrentRow(-1);
  show();
  raise();
  activateWindow();
}

}  // namespace kuprova::ui
