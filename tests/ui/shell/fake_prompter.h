// Answers the main window's questions from a script and records what was asked.
#pragma once

#include <QStringList>
#include <deque>

#include "ui/shell/prompter.h"

namespace kuprova::ui {

// One message box that the window raised, as it was passed to `Ask`.
struct Asked {
  QMessageBox::Icon icon;
  QString caption;
  QString text;
};

// Each dialog method takes the front entry of its own queue, so a test queues answers and names in
// the order the window will ask for them.
class FakePrompter : public Prompter {
 public:
  std::deque<QMessageBox::StandardButton> answers;
  std::deque<QString> openNames;
  std::deque<QString> saveNames;
  std::deque<QString> macroNames;
  std::vector<Asked> asked;
  // Counts every call to `SaveFileName`, even one that finds the queue empty, so a test can tell
  // whether a save asked for a name.
  int saveDialogs = 0;

  // Records the box before answering; once the scripted answers run out it returns `Ok`, and the
  // buttons offered are ignored.
  QMessageBox::StandardButton Ask(QWidget*, QMessageBox::Icon icon, const QString& caption,
                                  const QString& text, QMessageBox::StandardButtons) override {
    asked.push_back({icon, caption, text});
    if (answers.empty()) return QMessageBox::Ok;
    const auto a = answers.front();
    answers.pop_front();
    return a;
  }
  QString OpenFileName(QWidget*) override { return Take(openNames); }
  QString SaveFileName(QWidget*) override {
    ++saveDialogs;
    return Take(saveNames);
  }
  QString SaveMacroFileName(QWidget*) override { return Take(macroNames); }

 private:
  // An empty queue gives an empty name, which the tests treat as a cancelled dialog.
  static QString Take(std::deque<QString>& q) {
    if (q.empty()) return {};
    QString s = q.front();
    q.pop_front();
    return s;
  }
};

}  // namespace kuprova::ui
