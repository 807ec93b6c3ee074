#include "dialogs/dialog_look.h"

#include <QTextDocument>

namespace dialogs {

QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  // Whole-pixel glyph advances, as the layouts were measured with: the
  // captions fit the room their controls leave them.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QColor ToQColor(workspace::RgbColour colour) {
  return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

workspace::RgbColour ToRgbColour(const QColor& colour) {
  return workspace::RgbColour(colour.red()) | (workspace::RgbColour(colour.green()) << 8) |
         (workspace::RgbColour(colour.blue()) << 16);
}

QString PlainToolTip(const QString& text) {
  return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap);
}

}  // namespace dialogs
