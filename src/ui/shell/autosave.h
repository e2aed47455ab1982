// Autosave and recovery: a changed layout is written every few minutes to a recovery file in the
// user's data folder, by a worker thread from a copy of the list, so that a killed editor loses
// little and the editor never waits for the disk; at the next start the files of editors that
// are gone are offered back.
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "core/document/document.h"

namespace kuprova::ui {

// Autosave interval when LAYOUT.INI names none, in minutes.
inline constexpr int kDefaultAutosaveMinutes = 2;

// The interval as LAYOUT.INI holds it: blanks around a whole number of minutes; 0 or less turns
// autosave off, text that is no whole number gives the default. Long intervals are capped at a
// day.
int ParseAutosaveMinutes(const QString& text);

// A recovery file left by an editor that is no longer running.
struct RecoveryOffer {
  QString path;        // the recovery file
  QString layoutPath;  // the layout's own file; empty for one never saved
  QDateTime written;
  int elements = 0;
};

class TAutosave : public QObject {
  Q_OBJECT
 public:
  // fileName: the layout's file as it is named now (empty while it has none). dir: the folder
  // of the recovery files, made when missing.
  TAutosave(Document& doc, std::function<QString()> fileName, const QString& dir,
            QObject* parent = nullptr);
  // Waits for the worker; the recovery file stays (the layout was neither saved nor dropped).
  ~TAutosave() override;

  // The interval in minutes; 0 stops the timer.
  void SetInterval(int minutes);
  int interval() const { return minutes_; }
  QTimer& timer() { return timer_; }

  // The timer's work: a layout changed since it was last written goes to the worker.
  void Tick();
  // The layout is gone on purpose (saved elsewhere, dropped, replaced): its recovery file goes.
  void Discard();
  // The layout was saved to `layoutPath`: its recovery file goes, and so do those of editors
  // gone that held the same file, whose offer was declined.
  void Saved(const QString& layoutPath);
  // Blocks until the worker has written or removed everything handed to it.
  void WaitForWorker();
  // This editor's recovery file for the layout as it is named now.
  QString OwnPath() const;
  const QString& dir() const { return dir_; }
  // Called with the message when the worker failed to write; null by default.
  std::function<void(const QString&)> onError;

  // Recovery files of editors no longer running, the newest first.
  std::vector<RecoveryOffer> Offers() const;
  // Takes an offered file over as this editor's own for the layout `layoutPath` (renaming it),
  // so that it goes when the recovered layout is saved or dropped.
  void Adopt(const RecoveryOffer& offer);

  // What a killed editor leaves behind: no more writes, the lock released, the files kept.
  // For tests of recovery within one process.
  void AbandonAsIfKilled();

 private:
  QString PathFor(const QString& layoutPath) const;
  void RemoveLater(const QStringList& paths);

  Document& doc_;
  std::function<QString()> fileName_;
  QString dir_;
  QString tag_;  // unique to this editor among all editors past and present
  std::unique_ptr<QLockFile> lock_;
  QTimer timer_;
  QThreadPool worker_;
  int minutes_ = 0;
  std::uint64_t writtenRevision_ = 0;
  bool written_ = false;
  QString writtenPath_;  // the recovery file this editor last wrote, empty when none
  bool abandoned_ = false;
};

}  // namespace kuprova::ui
