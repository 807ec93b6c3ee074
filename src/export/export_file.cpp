#include "export/export_file.h"

namespace {

const QString kOneChannelDevice = QStringLiteral("Устройство - 21");
const QString kLabel = QStringLiteral("Ярлык");
const QString kDataHeader = QStringLiteral("Значения измеренных величин:");
const QString kTemperatureDataHeader = QStringLiteral("Значения температуры");
const QString kDataChannel = QStringLiteral("Канал данных");
const QString kTemperatureChannel = QStringLiteral("Канал температуры");
const QString kAbsent = QStringLiteral("отсутствует");

bool IsBlankLine(const QString& line) {
  for (QChar c : line)
    if (c.unicode() > ' ') return false;
  return true;
}

}  // namespace

ExportFileContent ScanExportLines(const QStringList& lines) {
  ExportFileContent content;
  bool headerPartOver = false;  // a label line or a data header has been met
  bool inData = false;
  int lineNumber = 0;
  for (const QString& line : lines) {
    ++lineNumber;
    if (inData) {
      if (!IsBlankLine(line)) content.dataLines.append({line, lineNumber});
      continue;
    }
    if (!headerPartOver && line.startsWith(kOneChannelDevice)) content.channel2Present = false;
    if (line.startsWith(kLabel)) headerPartOver = true;
    if (line.startsWith(kDataHeader) || line.startsWith(kTemperatureDataHeader)) {
      headerPartOver = inData = true;
      continue;
    }
    if (line.startsWith(kDataChannel) && line.contains(kAbsent)) content.channel2Present = false;
    if (line.startsWith(kTemperatureChannel) && line.contains(kAbsent)) content.channel1Present = false;
  }
  return content;
}
