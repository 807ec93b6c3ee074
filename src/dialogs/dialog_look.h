// Fonts and colour conversions shared by the settings windows.
#pragma once

#include "workspace/prompts.h"

#include <QColor>
#include <QFont>

namespace dialogs {

// A font of the given family, `pixels` high, with whole-pixel advances.
QFont PixelFont(const QString& family, int pixels, bool bold = false);

// Windows colour value (red in the lowest byte) to a Qt colour and back.
QColor ToQColor(workspace::RgbColour colour);
workspace::RgbColour ToRgbColour(const QColor& colour);

// A tool tip that shows `text` as it is: Qt reads a tool tip that looks like
// HTML as HTML, so the text goes in escaped.
QString PlainToolTip(const QString& text);

}  // namespace dialogs
