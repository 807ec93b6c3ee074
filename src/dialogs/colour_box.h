// An edit box that shows a colour as its background and never keeps text;
// a click on it asks for a new colour. A full dark frame keeps a white box
// visible on a white window.
#pragma once

#include "workspace/prompts.h"

#include <QLineEdit>

class ColourBox : public QLineEdit {
  Q_OBJECT
public:
  explicit ColourBox(QWidget* parent = nullptr);

  void Paint(TColor colour);
  TColor PaintedColour() const { return painted_; }

signals:
  void clicked();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  TColor painted_ = 0;
};
