// An edit box that shows a colour as its background and never keeps text;
// a click on it asks for a new colour. A full dark frame keeps a white box
// visible on a white window.
#pragma once

#include "workspace/prompts.h"

#include <QLineEdit>

namespace dialogs {

class ColourBox : public QLineEdit {
  Q_OBJECT
public:
  explicit ColourBox(QWidget* parent = nullptr);

  void Paint(workspace::RgbColour colour);
  workspace::RgbColour PaintedColour() const { return painted_; }

signals:
  void clicked();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  workspace::RgbColour painted_ = 0;
};

}  // namespace dialogs
