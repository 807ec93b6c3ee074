// The printed report: its pages, tables and fonts.
// Texts shaped once in a font: a report's tables repeat the same short
// texts (times, counts, dashes) on page after page, so each distinct text
// is laid out once and its glyphs are measured and drawn from then on.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QString>

class QPaintDevice;
class QPainter;
class QPointF;

namespace report {

class ShapedTexts {
public:
  ShapedTexts(const QFont& font, const QPaintDevice* device);

  double Advance(const QString& text);
  // Draws `text` with its baseline's left end at `baseline`.
  void Draw(QPainter& painter, const QPointF& baseline, const QString& text);
  const QFont& Font() const { return font_; }

private:
  struct Shaped {
    QList<QGlyphRun> runs;
    double advance = 0;
  };
  const Shaped& Of(const QString& text);

  QFont font_;
  const QPaintDevice* device_;
  QHash<QString, Shaped> shaped_;
};

}  // namespace report
