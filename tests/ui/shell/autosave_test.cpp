// Autosave, recovery at start and the backup a save keeps, on real windows; the timer is run by
// the tests and an editor killed is played by one that drops its lock and keeps its files.
#include "ui/shell/autosave.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "core/document/recovery_file.h"
#include "tests/ui/shell/window_fixture.h"

namespace kuprova::ui {
namespace {

QString RecoveryDir() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/recovery";
}

QStringList RecoveryFiles() {
  return QDir(RecoveryDir()).entryList({"*.rec"}, QDir::Files, QDir::Name);
}

struct Autosave : WindowFixture {
  void SetUp() override {
    QDir(RecoveryDir()).removeRecursively();
    WindowFixture::SetUp();
  }
  void TearDown() override {
    form.reset();
    QDir(RecoveryDir()).removeRecursively();
  }

  // A saved layout of three pads, opened, then one pad deleted: changed, not saved.
  QString OpenAndChange(const QString& name = "work.LAY") {
    const QString path =
        WriteFile(name, 12000, 9000,
                  {NewPad({100, -100}, 50, 20, 1, 1), NewPad({500, -500}, 50, 20, 1, 1),
                   NewPad({900, -900}, 50, 20, 1, 1)});
    Load(path);
    EXPECT_EQ(form->doc().elements.size(), 3u);
    EXPECT_FALSE(form->doc().changed);
    form->doc().SelectWithGroup(1, true);
    form->SB_DelClick();
    EXPECT_TRUE(form->doc().changed);
    return QFileInfo(path).absoluteFilePath();
  }
  void Tick(TForm1& w) {
    w.autosave().Tick();
    w.autosave().WaitForWorker();
  }
  // The editor dies: no close, no question, its recovery file stays.
  void Kill() {
    form->autosave().AbandonAsIfKilled();
    form.reset();
  }
};

TEST_F(Autosave, OnlyAChangedLayoutIsWrittenAndOnlyWhenItChangedAgain) {
  EXPECT_EQ(form->autosave().interval(), kDefaultAutosaveMinutes);
  EXPECT_EQ(form->autosave().timer().interval(), 2 * 60 * 1000);
  EXPECT_TRUE(form->autosave().timer().isActive());
  form->doc().elements = {NewPad({100, -100}, 50, 20, 1, 1)};  // not through a command
  Tick(*form);
  EXPECT_TRUE(RecoveryFiles().isEmpty());
  form->doc().elements.clear();

  OpenAndChange();
  Tick(*form);
  ASSERT_EQ(RecoveryFiles().size(), 1);
  EXPECT_TRUE(RecoveryFiles()[0].startsWith("work.LAY."));
  QFile::remove(form->autosave().OwnPath());
  Tick(*form);  // nothing happened since: not written again
  EXPECT_TRUE(RecoveryFiles().isEmpty());
  form->Rckgngig1Click();
  Tick(*form);
  Document back;
  ReadRecovery(QFile::encodeName(form->autosave().OwnPath()).toStdString(), back);
  EXPECT_EQ(back.elements.size(), 3u);
  EXPECT_EQ(back.boardWidth, 12000);

  // Saving removes it; saving under another name moves the next one with the name.
  form->SB_SaveClick();
  form->autosave().WaitForWorker();
  EXPECT_TRUE(RecoveryFiles().isEmpty());
}

TEST_F(Autosave, TheIntervalComesFromTheSettings) {
  for (auto [text, minutes] :
       {std::pair{" 5 ", 5}, {"0", 0}, {"-3", 0}, {"soon", 2}, {"99999999999", 24 * 60}}) {
    SCOPED_TRACE(text);
    form->close();
    {
      QSettings ini(SettingsFilePath(), QSettings::IniFormat);
      ini.setValue("Optionen/Autosave", text);
    }
    Open();
    EXPECT_EQ(form->autosave().interval(), minutes);
    EXPECT_EQ(form->autosave().timer().isActive(), minutes > 0);
  }
  form->close();
  QSettings ini(SettingsFilePath(), QSettings::IniFormat);
  EXPECT_EQ(ini.value("Optionen/Autosave").toString(), "1440");
  EXPECT_EQ(ini.value("Optionen/Backup").toString(), "1");
}

TEST_F(Autosave, ANewEditorOffersWhatAKilledOneLeftAndRestoresItAsChanged) {
  const QString path = OpenAndChange();
  const ElementList before = form->doc().elements;
  Tick(*form);
  Kill();

  Open();
  prompter->answers = {QMessageBox::Yes};
  EXPECT_TRUE(form->OfferRecovery());
  ASSERT_EQ(prompter->asked.size(), 1u);
  const QString text = prompter->asked[0].text;
  EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
  EXPECT_TRUE(text.contains("объектов: 2")) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::number(QDate::currentDate().year() % 100)));
  ASSERT_EQ(form->doc().elements.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_TRUE(SameStoredContent(form->doc().elements[i], before[i]));
  EXPECT_EQ(form->doc().boardWidth, 12000);
  EXPECT_TRUE(form->doc().changed);
  EXPECT_EQ(form->fileName(), path);
  EXPECT_EQ(form->windowTitle(), "*Kuprova [" + path + "]");
  // The file is this editor's now: a third one does not see it, a save removes it.
  {
    TForm1 third(std::make_unique<FakePrompter>());
    EXPECT_TRUE(third.autosave().Offers().empty());
  }
  form->SB_SaveClick();
  form->autosave().WaitForWorker();
  EXPECT_TRUE(RecoveryFiles().isEmpty());
  Document saved;
  ReadLayout(path.toStdString(), saved);
  EXPECT_EQ(saved.elements.size(), 2u);
  // And the save kept the version before as the backup.
  Document backup;
  ReadLayout((path + "~").toStdString(), backup);
  EXPECT_EQ(backup.elements.size(), 3u);
}

TEST_F(Autosave, DecliningKeepsTheFileUntilThatLayoutIsSaved) {
  const QString path = OpenAndChange();
  Tick(*form);
  Kill();

  Open();
  prompter->answers = {QMessageBox::No};
  EXPECT_FALSE(form->OfferRecovery());
  EXPECT_TRUE(form->doc().elements.empty());
  EXPECT_EQ(RecoveryFiles().size(), 1);
  form.reset();
  Open();
  prompter->answers = {QMessageBox::No};
  EXPECT_FALSE(form->OfferRecovery());
  EXPECT_EQ(prompter->asked.size(), 1u);  // offered again at the next start
  // Another layout saved: kept. That layout saved: gone.
  form->doc().elements = {NewPad({1, -1}, 50, 20, 1, 1)};
  prompter->saveNames = {Path("other.LAY")};
  form->Speichernals1Click();
  form->autosave().WaitForWorker();
  EXPECT_EQ(RecoveryFiles().size(), 1);
  prompter->answers = {QMessageBox::No};
  Load(path);
  EXPECT_EQ(form->fileName(), path);
  form->SB_SaveClick();
  form->autosave().WaitForWorker();
  EXPECT_TRUE(RecoveryFiles().isEmpty());
}

TEST_F(Autosave, TheOfferNamesTheLayoutAsItIsWhateverItsNameHolds) {
  const QString path = OpenAndChange("plan %3 %1.LAY");
  Tick(*form);
  Kill();

  Open();
  prompter->answers = {QMessageBox::No};
  EXPECT_FALSE(form->OfferRecovery());
  ASSERT_EQ(prompter->asked.size(), 1u);
  const QString text = prompter->asked[0].text;
  EXPECT_TRUE(text.contains("\n\n" + QDir::toNativeSeparators(path) + "\nавтосохранён "))
      << text.toStdString();
  EXPECT_TRUE(text.contains(", объектов: 2\n\n")) << text.toStdString();
}

TEST_F(Autosave, DroppingTheLayoutOnPurposeRemovesItsFile) {
  OpenAndChange();
  Tick(*form);
  ASSERT_EQ(RecoveryFiles().size(), 1);
  prompter->answers = {QMessageBox::No};
  CancelBoardSizeDialog();
  form->SB_NeuClick();
  form->autosave().WaitForWorker();
  EXPECT_TRUE(RecoveryFiles().isEmpty());
  EXPECT_FALSE(form->doc().changed);
}

TEST_F(Autosave, TwoRunningEditorsNeverShareOrOfferEachOthersFiles) {
  TForm1 second(std::make_unique<FakePrompter>());
  for (TForm1* w : {form.get(), &second}) {
    w->doc().elements = {NewPad({1, -1}, 50, 20, 1, 1)};
    w->doc().MarkChanged();
    Tick(*w);
  }
  EXPECT_EQ(RecoveryFiles().size(), 2);
  EXPECT_NE(form->autosave().OwnPath(), second.autosave().OwnPath());
  EXPECT_TRUE(form->autosave().Offers().empty());
  EXPECT_TRUE(second.autosave().Offers().empty());
  prompter->answers = {QMessageBox::Yes};
  EXPECT_FALSE(form->OfferRecovery());
  EXPECT_TRUE(prompter->asked.empty());
  // Once the second is gone, the first may offer its file.
  second.autosave().AbandonAsIfKilled();
  ASSERT_EQ(form->autosave().Offers().size(), 1u);
  EXPECT_TRUE(form->autosave().Offers()[0].layoutPath.isEmpty());
}

}  // namespace
}  // namespace kuprova::ui
