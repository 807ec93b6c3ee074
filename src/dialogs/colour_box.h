// An edit box that shows a colour as its background and never keeps text;
// a click on it asks for a new colour.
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

private:
  TColor painted_ = 0;
};
