// Outside text that a widget must not read as HTML: an image tag naming a
// red picture. If any widget took the tag for rich text, red would show.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

class ImageTag {
public:
  ImageTag() {
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(path_);
  }
  QString Text() const { return "<img src=\"" + path_ + "\">"; }

private:
  QTemporaryDir dir_;
  QString path_ = dir_.filePath("red.png");
};

// Whether the widget, as drawn now, shows the picture's red anywhere.
inline bool ShowsRed(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) return true;
    }
  return false;
}
