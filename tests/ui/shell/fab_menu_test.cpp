// The file menu's fabrication package item in the main window: it names the package after the
// open layout.
#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "tests/ui/shell/window_fixture.h"

namespace kuprova::ui {
namespace {

using Fixture = WindowFixture;

TEST_F(Fixture, FabricationPackageItemProposesTheLayoutsName) {
  Load(WriteFile("Board-7.LAY", 5000, 4000, {SelectedPad(100, -100, 1)}));
  QAction* fab = form->item("FabPaket1");
  ASSERT_NE(fab, nullptr);
  EXPECT_TRUE(fab->isEnabled());
  EXPECT_EQ(fab->text(), "&Пакет для изготовления…");
  QString proposed;
  QTimer::singleShot(0, [&proposed] {
    auto* save = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(save, nullptr);
    proposed = QFileInfo(save->selectedFiles().value(0)).fileName();
    save->reject();
  });
  fab->trigger();
  EXPECT_EQ(proposed, "Board-7.zip");
  EXPECT_EQ(form->doc().elements.size(), 1u) << "the layout stays as it was";
}

}  // namespace
}  // namespace kuprova::ui
