#include "report/shaped_texts.h"

#include <QPainter>
#include <QTextLayout>

namespace report {

namespace {

// Past this many distinct texts the oldest shapes are let go: a journal's
// dates and values are mostly new, its times and counts mostly not.
constexpr qsizetype kMostHeld = 20000;

}  // namespace

ShapedTexts::ShapedTexts(const QFont& font, const QPaintDevice* device) : font_(font), device_(device) {}

const ShapedTexts::Shaped& ShapedTexts::Of(const QString& text) {
  const auto found = shaped_.constFind(text);
  if (found != shaped_.cend()) return *found;
  if (shaped_.size() >= kMostHeld) shaped_.clear();
  QTextLayout layout(text, font_, const_cast<QPaintDevice*>(device_));
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  Shaped shaped;
  if (line.isValid()) {
    shaped.runs = line.glyphRuns();
    shaped.advance = line.horizontalAdvance();
    // Placed so that the baseline is at 0.
    for (QGlyphRun& run : shaped.runs) {
      QList<QPointF> positions = run.positions();
      for (QPointF& p : positions) p.ry() -= line.ascent();
      run.setPositions(positions);
    }
  }
  return *shaped_.insert(text, shaped);
}

double ShapedTexts::Advance(const QString& text) { return Of(text).advance; }

void ShapedTexts::Draw(QPainter& painter, const QPointF& baseline, const QString& text) {
  for (const QGlyphRun& run : Of(text).runs) painter.drawGlyphRun(baseline, run);
}

}  // namespace report
