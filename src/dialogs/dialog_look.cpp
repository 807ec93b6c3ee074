#include "dialogs/dialog_look.h"

QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  // Whole-pixel glyph advances, as the layouts were measured with: the
  // captions fit the room their controls leave them.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QColor ToQColor(TColor colour) {
  return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

TColor ToTColor(const QColor& colour) {
  return TColor(colour.red()) | (TColor(colour.green()) << 8) | (TColor(colour.blue()) << 16);
}
