// A label that reads as a link: blue, a pointing hand, and a click signal.
#pragma once

#include <QLabel>

namespace dialogs {

class LinkLabel : public QLabel {
  Q_OBJECT
public:
  explicit LinkLabel(QWidget* parent = nullptr);

signals:
  void clicked();

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace dialogs
