#include "export/export_capacity.h"

#include "workspace/workspace.h"
#include "export/device_facts.h"
#include "export/export_request.h"
#include "statistics/limit_lines.h"
#include "logfile/file_name.h"
#include "export/export_lines.h"
#include "logfile/rawlines.h"

#include <QFileInfo>

using namespace statistics;

namespace export_ {

namespace {

// The shortest data line that counts is a date alone, "1/1/2000", and a
// line end: a smaller file cannot hold a block longer than the sheet.
constexpr qint64 kShortestDataLine = 9;
constexpr qint64 kSmallestFileToCount = kShortestDataLine * kSampleRowsPerBlock;

QString Switch(const QStringList& switches, int row) { return switches.value(row, QStringLiteral("true")); }

QString Grouped(qint64 n) {
  QString digits = QString::number(n);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(' '));
  return digits;
}

QList<int> SelectedRows(const Workspace& workspace) {
  QList<int> rows;
  for (int row = 1; row <= workspace.DeviceCount() && row <= Workspace::MaxDevices; ++row)
    if (workspace.SelectedForExport[row] == 1) rows << row;
  return rows;
}

// The limit lines the chart would get, with every shown channel taken to
// have samples.
int LimitLineSeries(const Workspace& workspace, const QList<int>& rows, const QList<ExportFileHeader>& headers,
                    const QList<ExportedChannels>& channels, qsizetype devices, bool relative) {
  QList<ChannelReport> reports;
  for (qsizetype i = 0; i < devices; ++i) {
    const int row = rows[i];
    auto add = [&](int channel, const QString& curveName, const ChannelLimits& limits) {
      ChannelReport report;
      report.row = row;
      report.channel = channel;
      report.curveName = curveName;
      report.statistics.samples = 1;
      report.statistics.limits = limits;
      reports.append(report);
    };
    if (channels[i].channel1Shown) add(1, workspace.ListName1.value(row - 1), TemperatureLimits(headers[i].limitLines));
    if (channels[i].channel2Shown)
      add(2, workspace.ListName2.value(row - 1), relative ? ChannelLimits{} : DataChannelLimits(headers[i].limitLines));
  }
  return int(LimitLinesOf(reports).size());
}

int SeriesCount(const Workspace& workspace, const QList<int>& rows, const QList<ExportFileHeader>& headers,
                const QList<ExportedChannels>& channels, qsizetype devices, bool limitLines, bool relative) {
  int series = 0;
  for (qsizetype i = 0; i < devices; ++i) series += int(channels[i].channel1Shown) + int(channels[i].channel2Shown);
  if (limitLines) series += LimitLineSeries(workspace, rows, headers, channels, devices, relative);
  return series;
}

}  // namespace

ExportedChannels ExportedChannelsOf(const Workspace& workspace, int row, const ExportFileHeader& header) {
  const QString check1 = Switch(workspace.Check1, row), check2 = Switch(workspace.Check2, row);
  ExportedChannels channels;
  channels.exported = (header.channel1Present && check1 != QLatin1String("false")) ||
                      (header.channel2Present && check2 != QLatin1String("false"));
  channels.channel1Shown = channels.exported && header.channel1Present && check1 == QLatin1String("true");
  channels.channel2Shown = channels.exported && header.channel2Present && check2 == QLatin1String("true");
  return channels;
}

CountedSamples CheckExportFits(const Workspace& workspace, const ExportRequest& request, const VisualisedRange& range) {
  CountedSamples counted;
  QList<int> rows;
  QList<ExportFileHeader> headers;
  QList<ExportedChannels> channels;
  for (int row : SelectedRows(workspace)) {
    const QString path = workspace.FileNameList.value(row - 1);
    // One read of the file: the header in the encoding its first bytes
    // point to, and a large file's lines counted, while the whole file is
    // counted for its encoding (read again only if that overturns it).
    const bool large = QFileInfo(path).size() >= kSmallestFileToCount;
    logfile::RawLineReader reader(path);
    const auto [header, samples] = logfile::ReadLinesOnce(reader, [&](logfile::TextEncoding encoding) {
      ExportLines lines(reader, encoding);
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
    rows << row;
    headers << header;
    channels << shown;
  }

  const int series =
      SeriesCount(workspace, rows, headers, channels, rows.size(), request.limitLines, request.relativeValues);
  if (series <= kMaxChartSeries) return counted;
  qsizetype fit = 0;
  while (fit < rows.size() && SeriesCount(workspace, rows, headers, channels, fit + 1, request.limitLines,
                                          request.relativeValues) <= kMaxChartSeries)
    ++fit;
  throw ExportRefused(
      QStringLiteral("На графике было бы %1 рядов, а Excel допускает на одном графике не более %2. "
                     "Из %3 выбранных устройств помещаются первые %4. Экспорт не выполнен: снимите отметку "
                     "экспорта с части устройств%5.")
          .arg(series)
          .arg(kMaxChartSeries)
          .arg(rows.size())
          .arg(fit)
          .arg(request.limitLines ? QStringLiteral(" или выключите линии пределов") : QString()));
}

}  // namespace export_
