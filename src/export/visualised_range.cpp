#include "export/visualised_range.h"

#include "export/export_error.h"
#include "logfile/sampletime.h"

namespace {

double ParseEnd(const RangeSelectorTexts& texts, const char* which) {
  const QString text = QString(texts.date).replace('.', '/') + ' ' + texts.hour + ':' + texts.minute + ':' + texts.second;
  const auto time = TryParseSampleTime(text);
  if (!time) {
    const QString shown = texts.date + ' ' + texts.hour + ':' + texts.minute + ':' + texts.second;
    throw ExportError(QStringLiteral("%1 визуализируемого диапазона - \"%2\" - не является датой и временем.")
                          .arg(QString::fromUtf8(which), shown));
  }
  return *time;
}

}  // namespace

VisualisedRange ParseVisualisedRange(const RangeSelectorTexts& from, const RangeSelectorTexts& to) {
  return {ParseEnd(from, "Начало"), ParseEnd(to, "Конец")};
}
