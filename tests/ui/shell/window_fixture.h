// A main window on the offscreen platform with a scripted prompter and a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "core/document/layout_file.h"
#include "tests/ui/shell/fake_prompter.h"
#include "ui/controls/scroll_box_ex.h"
#include "ui/shell/board_size_dlg.h"
#include "ui/shell/drawing_area.h"
#include "ui/shell/main_window.h"
#include "ui/shell/settings.h"

namespace kuprova::ui {

struct WindowFixture : testing::Test {
  QTemporaryDir dir;
  FakePrompter* prompter = nullptr;
  std::unique_ptr<TForm1> form;

  void SetUp() override {
    QFile::remove(SettingsFilePath());
    Open();
  }
  void Open() {
    auto p = std::make_unique<FakePrompter>();
    prompter = p.get();
    form = std::make_unique<TForm1>(std::move(p));
    form->resize(900, 700);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  QString Path(const QString& name) const { return dir.filePath(name); }
  // A layout file written by the core, for the window to open.
  QString WriteFile(const QString& name, std::int32_t w, std::int32_t h, const ElementList& list) {
    Document d;
    d.boardWidth = w;
    d.boardHeight = h;
    d.elements = list;
    const QString path = Path(name);
    WriteLayout(path.toStdString(), d);
    return path;
  }
  // Opens a file the way the open dialog hands it over.
  void Load(const QString& path) {
    prompter->openNames.push_back(path);
    form->SB_LoadClick();
  }
  // The board size dialog that the next new layout opens is cancelled as soon as it shows.
  void CancelBoardSizeDialog() {
    QTimer::singleShot(0, form.get(), [this] {
      if (form->L_Groesse->isVisible()) form->L_Groesse->CancelBtn->click();
    });
  }
  QImage Grab() {
    QCoreApplication::processEvents();
    return form->PaintBox1->grab().toImage();
  }
  QSize Client() const { return form->ScrollBoxEx1->viewport()->size(); }
};

inline Element SelectedPad(int x, int y, int layer, int shape = 1) {
  Element e =
      NewPad({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}, 100, 40, layer, shape);
  e.selected = 1;
  return e;
}

}  // namespace kuprova::ui
