#include "ui/shell/autosave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <string>

#include "core/document/recovery_file.h"
#include "ui/i18n/core_texts.h"

namespace kuprova::ui {

namespace {

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// The tag of a recovery file named "<layout file>.<tag>.rec".
QString TagOf(const QString& fileName) {
  return fileName.section('.', -2, -2);
}

// Whether the editor that holds `tag` still runs: its lock file is held by a live process.
bool EditorRuns(const QString& dir, const QString& tag) {
  QLockFile probe(dir + "/" + tag + ".lock");
  probe.setStaleLockTime(0);  // stale only when its process is gone, however old
  if (probe.tryLock(0)) {
    probe.unlock();
    return false;
  }
  return probe.error() == QLockFile::LockFailedError;
}

}  // namespace

int ParseAutosaveMinutes(const QString& text) {
  bool ok = false;
  const long long n = text.trimmed().toLongLong(&ok);
  if (!ok) return kDefaultAutosaveMinutes;
  return n <= 0 ? 0 : static_cast<int>(std::min<long long>(n, 24 * 60));
}

TAutosave::TAutosave(Document& doc, std::function<QString()> fileName, const QString& dir,
                     QObject* parent)
    : QObject(parent), doc_(doc), fileName_(std::move(fileName)), dir_(dir) {
  static std::atomic<int> editors{0};
  // The process id tells running editors apart, the count the windows of one process, the time
  // an editor from one that ran before under the same process id.
  tag_ = QString("%1-%2-%3")
             .arg(QCoreApplication::applicationPid())
             .arg(editors++)
             .arg(QDateTime::currentMSecsSinceEpoch(), 0, 36);
  QDir().mkpath(dir_);
  lock_ = std::make_unique<QLockFile>(dir_ + "/" + tag_ + ".lock");
  lock_->setStaleLockTime(0);
  lock_->tryLock(0);
  worker_.setMaxThreadCount(1);  // one at a time, in the order handed over
  connect(&timer_, &QTimer::timeout, this, &TAutosave::Tick);
}

TAutosave::~TAutosave() {
  timer_.stop();
  worker_.waitForDone();
}

void TAutosave::SetInterval(int minutes) {
  minutes_ = std::max(0, minutes);
  if (minutes_ == 0) {
    timer_.stop();
  } else {
    timer_.start(minutes_ * 60 * 1000);
  }
}

QString TAutosave::PathFor(const QString& layoutPath) const {
  const QString base =
      layoutPath.isEmpty() ? QString("untitled") : QFileInfo(layoutPath).fileName();
  return dir_ + "/" + base + "." + tag_ + ".rec";
}

QString TAutosave::OwnPath() const {
  return PathFor(fileName_());
}

void TAutosave::Tick() {
  if (abandoned_ || !doc_.changed) return;
  const QString name = fileName_();
  const QString target = PathFor(name);
  if (written_ && writtenRevision_ == doc_.revision && target == writtenPath_) return;
  // The copy is all the worker sees: the editor goes on changing the list meanwhile.
  auto list = std::make_shared<const ElementList>(doc_.elements);
  const std::int32_t w = doc_.boardWidth, h = doc_.boardHeight;
  const QString previous = written_ && writtenPath_ != target ? writtenPath_ : QString();
  written_ = true;
  writtenPath_ = target;
  writtenRevision_ = doc_.revision;
  worker_.start([this, list, w, h, name, target, previous] {
    try {
      WriteRecovery(LocalPath(target), LocalPath(name), w, h, *list);
      if (!previous.isEmpty()) QFile::remove(previous);
    } catch (const std::exception& e) {
      // Translated on the window's thread, where the interface's catalogue is read.
      std::string message = e.what();
      QMetaObject::invokeMethod(
          this,
          [this, message = std::move(message)] {
            if (onError) onError(TrCore(message));
          },
          Qt::QueuedConnection);
    }
  });
}

void TAutosave::RemoveLater(const QStringList& paths) {
  if (paths.isEmpty()) return;
  // Through the worker, after any write still under way, which would bring the file back.
  worker_.start([paths] {
    for (const QString& p : paths) QFile::remove(p);
  });
}

void TAutosave::Discard() {
  if (written_) RemoveLater({writtenPath_});
  written_ = false;
  writtenPath_.clear();
}

void TAutosave::Saved(const QString& layoutPath) {
  Discard();
  QStringList declined;
  for (const RecoveryOffer& o : Offers())
    if (!o.layoutPath.isEmpty() && QFileInfo(o.layoutPath) == QFileInfo(layoutPath))
      declined << o.path;
  RemoveLater(declined);
}

void TAutosave::WaitForWorker() {
  worker_.waitForDone();
}

std::vector<RecoveryOffer> TAutosave::Offers() const {
  std::vector<RecoveryOffer> offers;
  const QDir d(dir_);
  // Probing the lock of an editor that is gone removes it.
  for (const QString& lock : d.entryList({"*.lock"}, QDir::Files)) {
    const QString tag = lock.chopped(5);
    if (tag != tag_) EditorRuns(dir_, tag);
  }
  for (const QFileInfo& f : d.entryInfoList({"*.rec"}, QDir::Files)) {
    const QString tag = TagOf(f.fileName());
    if (tag == tag_ || EditorRuns(dir_, tag)) continue;
    try {
      const RecoveryHeader h = ReadRecoveryHeader(LocalPath(f.filePath()));
      offers.push_back({f.filePath(), QFile::decodeName(QByteArray::fromStdString(h.layoutPath)),
                        f.lastModified(), h.elements});
    } catch (const std::exception&) {
      // Not ours or damaged beyond use: left where it is for a person to look at.
    }
  }
  std::sort(offers.begin(), offers.end(),
            [](const RecoveryOffer& a, const RecoveryOffer& b) { return a.written > b.written; });
  return offers;
}

void TAutosave::Adopt(const RecoveryOffer& offer) {
  WaitForWorker();
  if (written_) QFile::remove(writtenPath_);
  const QString target = PathFor(offer.layoutPath);
  QFile::remove(target);
  written_ = true;
  writtenRevision_ = doc_.revision;
  // Renamed, it is this editor's own: the next autosave replaces it, a save removes it.
  writtenPath_ = QFile::rename(offer.path, target) ? target : offer.path;
}

void TAutosave::AbandonAsIfKilled() {
  timer_.stop();
  WaitForWorker();
  abandoned_ = true;
  lock_->unlock();
}

}  // namespace kuprova::ui
