#include "export/export_capacity.h"

#include "workspace/workspace.h"
#include "logfile/file_name.h"
#include "logfile/logfile_lines.h"
#include "logfile/raw_lines.h"

#include <QFileInfo>

namespace export_ {

namespace {

// The shortest data line that counts is a date alone, "1/1/2000", and a
// line end: a smaller file cannot hold a block longer than the sheet.
constexpr qint64 kShortestDataLine = 9;
constexpr qint64 kSmallestFileToCount = kShortestDataLine * kSampleRowsPerBlock;

QString Grouped(qint64 n) {
  QString digits = QString::number(n);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(' '));
  return digits;
}

QList<int> SelectedRows(const workspace::Workspace& workspace) {
  QList<int> rows;
  for (int i = 0; i < workspace.DeviceCount(); ++i)
    if (workspace.devices[std::size_t(i)].exportMark) rows << i + 1;
  return rows;
}

}  // namespace

ExportedChannels ExportedChannelsOf(const workspace::Workspace& workspace, int row, const ExportFileHeader& header) {
  const bool on1 = !workspace.HasDevice(row - 1) || workspace.devices[std::size_t(row - 1)].Channel(1).on;
  const bool on2 = !workspace.HasDevice(row - 1) || workspace.devices[std::size_t(row - 1)].Channel(2).on;
  ExportedChannels channels;
  channels.exported = (header.channel1Present && on1) || (header.channel2Present && on2);
  channels.channel1Shown = channels.exported && header.channel1Present && on1;
  channels.channel2Shown = channels.exported && header.channel2Present && on2;
  return channels;
}

CountedSamples CheckExportFits(const workspace::Workspace& workspace, const VisualisedRange& range) {
  CountedSamples counted;
  for (int row : SelectedRows(workspace)) {
    const QString path = workspace.devices[std::size_t(row - 1)].path;
    // One read of the file: the header in the encoding its first bytes
    // point to, and a large file's lines counted, while the whole file is
    // counted for its encoding (read again only if that overturns it).
    const bool large = QFileInfo(path).size() >= kSmallestFileToCount;
    logfile::RawLineReader reader(path);
    const auto [header, samples] = logfile::ReadLinesOnce(reader, [&](logfile::TextEncoding encoding) {
      logfile::LogFileLines lines(reader, encoding);
      ExportFileHeader read = ReadExportHeader(lines);
      const bool count = large && ExportedChannelsOf(workspace, row, read).exported;
      return std::make_pair(read, count ? CountDataLinesInRange(lines, range) : qint64(-1));
    });
    const ExportedChannels shown = ExportedChannelsOf(workspace, row, header);
    if (!shown.exported) continue;
    if (samples >= 0) {
      if (samples > kSampleRowsPerBlock)
        throw ExportRefused(
            QStringLiteral("Устройство номер %1 (файл %2): в визуализируемом диапазоне %3 отсчётов, а лист «Данные» "
                           "вмещает не более %4 отсчётов устройства (строки 3–%5). Экспорт не выполнен: сузьте "
                           "визуализируемый диапазон.")
                .arg(row)
                .arg(path, Grouped(samples), Grouped(kSampleRowsPerBlock), Grouped(kSheetRows)));
      counted.insert(row, samples);
    }
  }
  return counted;
}

}  // namespace export_
