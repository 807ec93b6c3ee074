/*
 * A line edit used as a colour swatch: Paint stores the colour and makes it the palette's Base
 * colour, a left-button press emits clicked, and every paint adds a one-pixel frame in the
 * window-text colour.
 */
#include "dialogs/colour_box.h"

#include "dialogs/dialog_look.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace dialogs {

ColourBox::ColourBox(QWidget* parent) : QLineEdit(parent) {
  // Typing leaves no text: the box only shows its colour.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Clearing fires textChanged again with empty text, so this check stops the handler after one
    // round.
    if (!text.isEmpty()) clear();
  });
  setCursor(Qt::PointingHandCursor);
}

void ColourBox::Paint(workspace::RgbColour colour) {
  painted_ = colour;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, ToQColor(colour));
  setPalette(palette);
}

void ColourBox::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit clicked();
}

void ColourBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace dialogs
