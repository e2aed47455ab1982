// The pictures of the tool buttons, the tool bar and the zoom cursor, drawn at start.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QString>

namespace kuprova::ui {

// One picture per tool (0..7, the tool numbers) for the tool buttons.
QIcon ToolGlyph(int tool);
// One picture per tool bar button, by the button's name ("SB_Neu", "SB_Load", ...).
QIcon ToolBarGlyph(const QString& name);
// Picture of pad shape 1..9 for the pad button and the shape picker; a null icon for other numbers.
QIcon PadShapeGlyph(int shape);
// "CURSOR_1": the magnifying glass of the zoom tool.
QCursor ZoomCursor();

}  // namespace kuprova::ui
