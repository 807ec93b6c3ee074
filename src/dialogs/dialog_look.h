// Fonts and colour conversions shared by the settings windows.
#pragma once

#include "workspace/prompts.h"

#include <QColor>
#include <QFont>

// A font of the given family, `pixels` high, with whole-pixel advances.
QFont PixelFont(const QString& family, int pixels, bool bold = false);

// Windows colour value (red in the lowest byte) to a Qt colour and back.
QColor ToQColor(TColor colour);
TColor ToTColor(const QColor& colour);
