#include "export/build_workbook.h"

#include "workspace/prompts.h"
#include "workspace/device_table.h"
#include "workspace/workspace.h"
#include "export/combined_chart.h"
#include "export/data_sheet.h"
#include "export/export_capacity.h"
#include "export/device_columns.h"
#include "export/device_facts.h"
#include "export/export_error.h"
#include "export/export_file.h"
#include "export/journal_sheet.h"
#include "export/output_name.h"
#include "report/printed_report.h"
#include "export/statistics_sheet.h"
#include "export/visualised_range.h"
#include "logfile/logfile_lines.h"
#include "logfile/logfile.h"
#include "logfile/raw_lines.h"
#include "logfile/sample_time.h"
#include "logfile/system_reason.h"
#include "chartview/chart_page.h"
#include "chartview/drawn_file.h"
#include "fileio/claimed_names.h"
#include "fileio/unfinished_files.h"
#include "workbook/cell_numbers.h"
#include "workbook/range.h"
#include "workbook/workbook.h"
#include "workbook/workbook_error.h"
#include "workbook/worksheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <deque>
#include <functional>
#include <future>
#include <system_error>
#include <malloc.h>

namespace export_ {

using namespace statistics;
using namespace workbook;

namespace {

constexpr int kChartSheet = 1;
constexpr int kDataSheet = 2;
constexpr int kStatisticsSheet = 3;
// Cells of the data sheet (8 bytes each) held in memory before the finished
// device blocks are moved to disk.
constexpr std::int64_t kCellsHeldInMemory = std::int64_t(1) << 20;

// The journal follows the statistics sheet; alone it takes sheet 3.
int JournalSheet(const ExportRequest& request) {
  return request.statistics || request.limitLines ? kStatisticsSheet + 1 : kStatisticsSheet;
}

bool JournalAsked(const ExportRequest& request) { return request.journal || request.report; }

// Values of channel 2 in per cent of each device's maximum say so on the
// chart's axis and above each block of the data sheet.
const QString kRelativeNote = QStringLiteral("% от максимума");

QString Channel2AxisName(const ExportRequest& request) {
  return request.relativeValues ? request.channel2AxisName + QStringLiteral(", ") + kRelativeNote
                                : request.channel2AxisName;
}

QString BlockTitle(const QString& fileName, const ExportRequest& request, bool channel2Shown) {
  return request.relativeValues && channel2Shown
             ? fileName + QStringLiteral(" (канал 2: ") + kRelativeNote + QLatin1Char(')')
             : fileName;
}

// The workspace's device in grid row `row` (from 1).
const workspace::Device& DeviceInRow(const workspace::Workspace& ws, int row) {
  return ws.devices[std::size_t(row - 1)];
}

DeviceChannelSettings ChannelSettings(const workspace::Workspace& ws, int row, bool relative) {
  const workspace::Device& device = DeviceInRow(ws, row);
  DeviceChannelSettings settings;
  settings.channel1On = device.Channel(1).on;
  settings.channel2On = device.Channel(2).on;
  settings.a = device.Channel(1).factor;
  settings.b = device.Channel(1).offset;
  settings.c = device.Channel(2).factor;
  settings.d = device.Channel(2).offset;
  settings.smoothing = device.smoothing;
  settings.relative = relative;
  return settings;
}

// The load found sample times in the device's file ("first - last").
bool HadDataWhenLoaded(const workspace::Workspace& ws, int row) {
  const QString& interval = DeviceInRow(ws, row).interval;
  return logfile::TryParseSampleTime(interval.section(QStringLiteral(" - "), 0, 0)).has_value();
}

// SaveAs of the workbook, the compression moving the progress: a file that
// cannot be written ends the export with the file and the system's reason.
void SaveWorkbook(Workbook& book, const QString& fileName, ExportProgress& progress) {
  constexpr int kSteps = 1000;
  progress.EnterStage(ExportStage::Compressing);
  progress.Show(0, kSteps);
  int shown = 0;
  try {
    book.SaveAs(fileName, [&progress, &shown](double made) {
      const int position = int(made * kSteps);
      if (position != shown) progress.SetPosition(shown = position);
      return !progress.StopAsked();
    });
  } catch (const SaveStopped&) {
    throw ExportStopped();
  } catch (const FileWriteError& e) {
    throw ExportError(
        QStringLiteral("Не удалось сохранить книгу %1: %2").arg(e.File(), logfile::SystemReasonInRussian(e.Reason())));
  }
}

// Draws and writes one of the files that finish an export (the PNG, the
// PDF copy, the report). Returns what failed, for the user, and the export
// goes on; the placeholder that took the file's name, if any, goes with it,
// or is named here once (and not again should the export fail later).
// `cannotWrite` takes the file and the system's reason, `cannotDraw` what
// the drawing said. Empty when the file was written.
QString FinishingFileFailure(const std::function<void()>& write, const QString& cannotWrite,
                             const std::function<QString(const QString&)>& cannotDraw, QString* claim = nullptr) {
  QString failure;
  try {
    write();
    return failure;
  } catch (const fileio::FileOutputError& e) {
    failure = cannotWrite.arg(e.File(), logfile::SystemReasonInRussian(e.Reason()));
  } catch (const chartview::DrawError& e) {
    failure = cannotDraw(e.Message());
  }
  if (claim) {
    if (!fileio::RemoveClaim(*claim))
      failure += QStringLiteral("\nПустой файл %1 остался на диске").arg(QDir::toNativeSeparators(*claim));
    claim->clear();
  }
  return failure;
}

// The same, the failure told to the user at once; true when the file was written.
bool WriteFinishingFile(workspace::Prompts& prompts, const std::function<void()>& write, const QString& cannotWrite,
                        const std::function<QString(const QString&)>& cannotDraw, QString* claim = nullptr) {
  const QString failure = FinishingFileFailure(write, cannotWrite, cannotDraw, claim);
  if (failure.isEmpty()) return true;
  prompts.Message(failure);
  return false;
}

// The chart sheet's printed page, as the chart's page says.
void SetChartSheetPage(workbook::PageSetup& setup, const chart::Page& page) {
  const QMarginsF margins = page.layout.margins(QPageLayout::Point);
  setup.SetLandscape(page.layout.orientation() == QPageLayout::Landscape);
  switch (page.layout.pageSize().id()) {
    case QPageSize::Letter:
      setup.SetPaper(workbook::Paper::Letter);
      break;
    case QPageSize::A3:
      setup.SetPaper(workbook::Paper::A3);
      break;
    case QPageSize::A5:
      setup.SetPaper(workbook::Paper::A5);
      break;
    default:
      setup.SetPaper(workbook::Paper::A4);
  }
  setup.SetLeftMargin(margins.left());
  setup.SetRightMargin(margins.right());
  setup.SetTopMargin(margins.top());
  setup.SetBottomMargin(margins.bottom());
  setup.SetFooterMargin(page.footerMargin);
  setup.SetHeaderMargin(page.headerMargin);
  // Printed, the chart is scaled to one page, as its PDF copy is.
  setup.SetZoom(PageSetup::kZoomFitToPages);
  setup.SetFitToPagesWide(1);
  setup.SetFitToPagesTall(1);
}

// The name of the PNG of chart `chart` (from 0): the first takes the name
// asked for, the next ones that name with the number of their sheet
// ("график.png", "график-2.png" for "График 2").
QString PictureFileOf(const QString& asked, std::size_t chart) {
  if (chart == 0) return asked;
  const QFileInfo file(asked);
  const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
  return asked.chopped(suffix.size()) + QLatin1Char('-') + QString::number(chart + 1) + suffix;
}

// The chart sheets' page set-up and charts ("График", then "График 2" ...
// after it), the PNG pictures (one per chart) and the PDF copy, each file
// moving the progress by one. Returns the pages the pictures and the
// report draw, one per chart.
std::vector<chartview::ChartPage> FinishChartSheets(
    Workbook& book, const std::vector<std::shared_ptr<const chart::ChartDescription>>& charts,
    const ExportRequest& request, workspace::Prompts& prompts, ExportProgress& progress, int& position,
    BuiltWorkbook& built) {
  const QChar decimalPoint = book.Locale().Locale().decimalPoint().at(0);
  std::vector<chartview::ChartPage> pages;
  for (std::size_t i = 0; i < charts.size(); ++i) {
    Worksheet& sheet = i == 0 ? book.Sheets(kChartSheet) : book.InsertSheet(kChartSheet + int(i), ChartSheetName(i));
    SetChartSheetPage(sheet.PageSetup(), charts[i]->page);
    sheet.SetZoom(130);
    sheet.AddChart(charts[i]);
    pages.push_back(chartview::PageOf(*charts[i], decimalPoint));
  }
  Worksheet& first = book.Sheets(kChartSheet);
  if (charts.empty()) {
    SetChartSheetPage(first.PageSetup(), ChartSheetPage(0));
    first.SetZoom(130);
  }
  book.SetActiveSheet(first);

  if (!request.pictureFile.isEmpty())
    for (std::size_t i = 0; i < std::max<std::size_t>(pages.size(), 1); ++i) {
      const QString path = PictureFileOf(request.pictureFile, i);
      chartview::ChartPage page;
      if (i < pages.size())
        page = pages[i];
      else
        page.layout = ChartSheetPage(0).layout;  // the chart sheet without a chart
      const bool written = WriteFinishingFile(
          prompts,
          [&] {
            const fileio::EndingSignalsHeld held;  // the picture is marked as soon as it is there
            chartview::WritePagePng(page, path);
            built.picturePaths << path;
            built.unfinished.push_back(std::make_shared<fileio::UnfinishedFile>(path));
          },
          QStringLiteral("Не удалось записать рисунок %1: %2"),
          [&](const QString& why) {
            return QStringLiteral("Не удалось нарисовать рисунок графика %1: %2").arg(path, why);
          });
      progress.SetPosition(++position);
      if (!written) break;
      StopIfAsked(progress);
    }
  if (request.pdfCopy)
    WriteFinishingFile(
        prompts,
        [&] {
          if (pages.empty()) throw chartview::DrawError(QStringLiteral("The chart sheet holds no chart"));
          chartview::WritePagesPdf(pages, built.pdfClaim);
          built.pdfPath = built.pdfClaim;
        },
        QStringLiteral("Ошибка создания PDF\nНе удалось записать файл %1: %2"),
        [](const QString&) { return QStringLiteral("Ошибка создания PDF"); }, &built.pdfClaim);
  if (request.pdfCopy) progress.SetPosition(++position);
  return pages;
}

// Draws and writes the report, a page per chart; what failed, for the user, or empty.
QString WriteReport(const std::vector<chartview::ChartPage>& pages, const QList<ChannelReport>& reports,
                    const report::ReportFacts& facts, QChar decimalPoint, BuiltWorkbook& built) {
  return FinishingFileFailure(
      [&] {
        report::WritePrintedReport(pages, reports, facts, decimalPoint, built.reportClaim);
        built.reportPath = built.reportClaim;
      },
      QStringLiteral("Ошибка создания отчёта\nНе удалось записать файл %1: %2"),
      [](const QString& why) { return QStringLiteral("Ошибка создания отчёта\n") + why; }, &built.reportClaim);
}

// The report, when asked, drawn on a thread of its own while the workbook
// is compressed: the two take about as long on a large export, and each
// keeps one core busy. Where the system starts no thread, the report is
// drawn on the export's thread once the workbook is written. The report's
// charts read their values where the data sheet keeps them (in memory or
// in the spill file): the workbook's write only reads those cells, and
// must leave them as they are until the report is done.
class ReportBesideWorkbook {
public:
  ReportBesideWorkbook(const std::vector<chartview::ChartPage>& pages, const QList<ChannelReport>& reports,
                       const ExportRequest& request, const report::ReportFacts& facts, QChar decimalPoint,
                       BuiltWorkbook& built) {
    if (!request.report) return;
    auto write = [&pages, &reports, &facts, decimalPoint, &built] {
      return WriteReport(pages, reports, facts, decimalPoint, built);
    };
    try {
      failure_ = std::async(std::launch::async, write);
    } catch (const std::system_error&) {
      failure_ = std::async(std::launch::deferred, write);
    }
  }
  // A fault or a stop of the workbook waits for the report, whose file the
  // export then removes.
  ~ReportBesideWorkbook() {
    if (failure_.valid()) failure_.wait();
  }
  ReportBesideWorkbook(const ReportBesideWorkbook&) = delete;
  ReportBesideWorkbook& operator=(const ReportBesideWorkbook&) = delete;

  // Waits for the report (or draws it now) and tells the user what failed.
  void Finish(workspace::Prompts& prompts) {
    if (!failure_.valid()) return;
    const QString failure = failure_.get();
    if (!failure.isEmpty()) prompts.Message(failure);
  }

private:
  std::future<QString> failure_;
};

// Sheet 3 with the statistics and the points of the limit lines, and the
// lines on the charts (each chart's lines in a table of their own when
// there are several). Without either switch sheet 3 stays empty.
void AddStatisticsAndLimits(Workbook& book, CombinedChart& chart, const ExportRequest& request,
                            const QList<ChannelReport>& reports, const QList<logfile::FileFingerprint>& sources) {
  if (!request.statistics && !request.limitLines) return;
  Worksheet& sheet = book.Sheets(kStatisticsSheet);
  sheet.SetName(request.statistics ? QStringLiteral("Статистика") : QStringLiteral("Пределы"));
  int row = 1;
  if (request.statistics) row = WriteStatisticsSheet(sheet, reports, sources);
  if (!request.limitLines) return;
  const std::size_t charts = chart.Descriptions().size();
  for (std::size_t c = 0; c < charts; ++c) {
    const QList<LimitLine> lines = chart.LimitLines(c);
    if (lines.isEmpty()) continue;
    const QString heading = charts == 1 ? QStringLiteral("Линии пределов на графике")
                                        : QStringLiteral("Линии пределов на листе «%1»").arg(ChartSheetName(c));
    const QList<int> rows = WriteLimitLineTable(sheet, row, heading, lines);
    for (qsizetype i = 0; i < lines.size(); ++i) chart.AddLimitLine(c, lines[i], sheet.Name(), rows[i]);
    row = rows.back() + 3;
  }
}

// One device as the device loop computes it, apart from the workbook.
struct ComputedDevice {
  QString path;
  ExportedChannels channels;
  DeviceColumns columns;
  QList<ChannelReport> reports;     // with the statistics or the limit lines
  logfile::FileFingerprint source;  // the file as it was read
};

ComputedDevice ComputeDevice(const workspace::Workspace& workspace, const ExportRequest& request,
                             const ExportLocale& locale, const VisualisedRange& range, int row, qint64 samplesInRange,
                             qint64 maxSamples, logfile::LogFileLines& lines) {
  ComputedDevice device;
  device.path = DeviceInRow(workspace, row).path;
  const ExportFileHeader header = ReadExportHeader(lines);
  auto changedSinceLoaded = [&] {
    return ExportError(QStringLiteral("Файл %1 изменился после загрузки: в нём больше нет строк данных. "
                                      "Загрузите его заново.")
                           .arg(device.path));
  };
  device.channels = ExportedChannelsOf(workspace, row, header);
  if (!device.channels.exported) {
    if (HadDataWhenLoaded(workspace, row) && !HasDataLine(lines)) throw changedSinceLoaded();
    return device;
  }

  DeviceChannelSettings settings = ChannelSettings(workspace, row, request.relativeValues);
  settings.keepLineFacts = request.statistics || request.limitLines || JournalAsked(request);
  DeviceColumnsBuilder builder(device.path, header, range, settings, locale);
  builder.Read(lines, samplesInRange, maxSamples);
  if (builder.DataLines() == 0 && HadDataWhenLoaded(workspace, row)) throw changedSinceLoaded();
  device.columns = builder.Finish();
  if (settings.keepLineFacts) {
    const statistics::ExportedDevice exported{row,
                                              QFileInfo(device.path).fileName(),
                                              DeviceInRow(workspace, row).label,
                                              DeviceInRow(workspace, row).Channel(1).curveName,
                                              DeviceInRow(workspace, row).Channel(2).curveName,
                                              device.channels.channel1Shown,
                                              device.channels.channel2Shown,
                                              request.relativeValues,
                                              header.loggerLine};
    const statistics::DeviceSamples samples{device.columns.times, device.columns.channel1, device.columns.channel2,
                                            device.columns.eventOn};
    device.reports = statistics::DeviceChannelReports(exported, DeviceFileFactsOf(header, device.columns), samples,
                                                      JournalAsked(request));
    // The statistics have what they need from the lines.
    device.columns.firstKeptLine.clear();
    device.columns.eventOn = {};
  }
  return device;
}

// The device's file is read once: its lines are taken in the encoding its
// first bytes point to while the whole file is counted for it; in the rare
// file whose later bytes overturn that, the pass runs again in the encoding
// all its bytes give.
ComputedDevice ReadAndComputeDevice(const workspace::Workspace& workspace, const ExportRequest& request,
                                    const ExportLocale& locale, const VisualisedRange& range, int row,
                                    qint64 samplesInRange, qint64 maxSamples) {
  logfile::RawLineReader reader(DeviceInRow(workspace, row).path);
  auto pass = [&](logfile::TextEncoding encoding) {
    logfile::LogFileLines lines(reader, encoding);
    return ComputeDevice(workspace, request, locale, range, row, samplesInRange, maxSamples, lines);
  };
  const logfile::TextEncoding guess = reader.BeginCountedPass();
  try {
    ComputedDevice device = pass(guess);
    if (reader.CountedEncoding() == guess) {
      device.source = reader.Fingerprint();
      return device;
    }
  } catch (const ExportError&) {
    if (reader.CountedEncoding() == guess) throw;
  } catch (const logfile::LogFileError&) {
    if (reader.ReadFailed() || reader.CountedEncoding() == guess) throw;
  }
  const logfile::TextEncoding settled = reader.CountedEncoding();
  reader.Restart(settled);
  ComputedDevice device = pass(settled);
  device.source = reader.Fingerprint();
  return device;
}

// The journal comes once the chart sheets past the first ("График 2" ...)
// stand before the data sheet: its place counts from the data sheet's.
void AddJournal(Workbook& book, const ExportRequest& request, const QList<ChannelReport>& reports) {
  if (!JournalAsked(request)) return;
  const int chartSheetsAdded = book.IndexOf(*book.SheetByName(kDataSheetName)) - kDataSheet;
  Worksheet& sheet = book.Sheets(JournalSheet(request) + chartSheetsAdded);
  sheet.SetName(QStringLiteral("Журнал"));
  WriteJournalSheet(sheet, reports);
}

// How many sheets the export's workbook starts with: "График", "Данные",
// the statistics sheet (empty without its switches), and the journal after it.
int SheetsInExportWorkbook(const ExportRequest& request) {
  return JournalAsked(request) ? JournalSheet(request) : kStatisticsSheet;
}

// Reads and computes the selected devices in the table's order and hands
// each exported one to `take` with its block's place. Devices are
// independent: the next two are read and computed on other threads while
// `take` has this one. A file large enough to have been counted may fill a
// sheet's column: then only the next one is, so that at most two such
// devices are held. `counted`: what CheckExportFits counted, to size the
// devices' columns.
void ForEachExportedDevice(const workspace::Workspace& workspace, const ExportRequest& request,
                           const ExportLocale& locale, const VisualisedRange& range, ExportProgress& progress,
                           const CountedSamples& counted, qint64 samplesPerBlock,
                           const std::function<void(ComputedDevice& device, const DeviceBlockPlace& place)>& take) {
  int column = 1;
  const int rowCount = workspace.DeviceCount() + 1;
  progress.EnterStage(ExportStage::Data);
  progress.Show(0, rowCount);
  QList<int> selected;
  for (int row = 1; row < rowCount; ++row)
    if (DeviceInRow(workspace, row).exportMark) selected << row;
  auto compute = [&workspace, &request, &range, &counted, samplesPerBlock](int row, const ExportLocale& deviceLocale) {
    return ReadAndComputeDevice(workspace, request, deviceLocale, range, row, counted.value(row), samplesPerBlock);
  };
  const std::size_t ahead = counted.isEmpty() ? 2 : 1;
  std::deque<std::future<ComputedDevice>> computing;
  qsizetype nextIndex = 0, started = 0;
  auto startNext = [&] {
    while (started < selected.size() && computing.size() < ahead) {
      const int row = selected[started++];
      try {
        computing.push_back(std::async(std::launch::async, compute, row, locale));
      } catch (const std::system_error&) {
        // The system starts no more threads: the device is computed on this
        // thread when its turn comes, as the compressor works on fewer.
        computing.push_back(std::async(std::launch::deferred, compute, row, locale));
      }
    }
  };
  startNext();

  for (int row = 1; row < rowCount; ++row) {
    progress.SetPosition(row);
    StopIfAsked(progress);
    if (nextIndex >= selected.size() || selected[nextIndex] != row) continue;
    ComputedDevice device = computing.front().get();
    computing.pop_front();
    ++nextIndex;
    startNext();
    if (!device.channels.exported) continue;
    DeviceBlockPlace place;
    place.row = row;
    place.column = column;
    place.lastRow = int(device.columns.times.size()) + 2;
    place.channel1Shown = device.channels.channel1Shown;
    place.channel2Shown = device.channels.channel2Shown;
    take(device, place);
    column += 3;
  }
}

// For every exported device its block of the data sheet and its series of
// the chart, then the statistics and the limit lines as asked. Returns the
// channels' figures (empty when nothing asked for them).
QList<ChannelReport> FillWorkbook(const workspace::Workspace& workspace, const ExportRequest& request,
                                  const ExportLocale& locale, const VisualisedRange& range, Workbook& book,
                                  CombinedChart& chart, ExportProgress& progress, const CountedSamples& counted,
                                  qint64 samplesPerBlock, QList<logfile::FileFingerprint>& sources) {
  std::int64_t cellsHeld = 0;  // in the data sheet's columns still in memory
  QList<ChannelReport> reports;
  Worksheet& data = book.Sheets(kDataSheet);
  ForEachExportedDevice(workspace, request, locale, range, progress, counted, samplesPerBlock,
                        [&](ComputedDevice& device, const DeviceBlockPlace& place) {
                          const int column = place.column;
                          WriteBlockHeader(data, column,
                                           BlockTitle(QFileInfo(device.path).fileName(), request, place.channel2Shown));
                          WriteTimeColumn(data, column, device.columns.times);
                          WriteValueColumn(data, column + 1, device.columns.channel1);
                          WriteValueColumn(data, column + 2, device.columns.channel2);
                          chart.AddDevice(place, {}, device.reports);
                          reports += device.reports;
                          sources += device.source;
                          // Past a few megabytes the finished blocks go to a file beside the
                          // workbook, so that memory holds about one device whatever their number.
                          cellsHeld += 3 * std::int64_t(place.lastRow);
                          if (cellsHeld > kCellsHeldInMemory) {
                            data.CellData().KeepOnDisk(1, column + 2, request.saveDirectory);
                            cellsHeld = 0;
                          }
                        });
  if (request.statistics || request.limitLines) {
    progress.EnterStage(ExportStage::Statistics);
    progress.Show(0, 1);
    AddStatisticsAndLimits(book, chart, request, reports, sources);
    progress.SetPosition(1);
    StopIfAsked(progress);
  }
  return reports;
}

// The charts' values and scales, a step for each series and then one for
// each PNG and the PDF copy; returns the steps taken.
int FinishChart(Workbook& book, CombinedChart& chart, const ExportRequest& request, ExportProgress& progress) {
  const std::size_t charts = chart.Descriptions().size();
  const int pictures =
      (request.pictureFile.isEmpty() ? 0 : int(std::max<std::size_t>(charts, 1))) + (request.pdfCopy ? 1 : 0);
  int series = 0;
  for (const chart::ChartDescription& description : chart.Descriptions()) series += int(description.series.size());
  progress.EnterStage(ExportStage::Chart);
  progress.Show(0, series + pictures);
  // The pictures read the values where the data sheet has them, a series at
  // a time: columns kept on disk leave memory again once measured.
  for (chart::ChartDescription& description : chart.Descriptions())
    for (chart::Series& series : description.series) {
      series.x = workbook::CellNumbers(book, series.xCells);
      series.y = workbook::CellNumbers(book, series.yCells);
    }
  const CellStore& cells = book.Sheets(kDataSheet).Cells();
  int position = 0;
  chart.Finish(book.Locale(), [&cells, &progress, &position](const chart::Series& series) {
    for (const chart::ValueColumn* column : {&series.x, &series.y})
      if (column->stride == sizeof(double)) cells.ForgetNumbers(column->first, column->count);
    progress.SetPosition(++position);
  });
  StopIfAsked(progress);
  return position;
}

}  // namespace

bool DescribeExportCharts(const workspace::Workspace& workspace, const ExportRequest& request,
                          const ExportLocale& locale, const workbook::SheetLocale& sheetLocale,
                          const VisualisedRange& range, ExportProgress& progress, const CountedSamples& counted,
                          std::vector<chart::ChartDescription>& out) {
  CombinedChart chart(workspace, {request.title, Channel2AxisName(request)}, request.limitLines,
                      locale.decimalSeparator);
  ForEachExportedDevice(workspace, request, locale, range, progress, counted, kSampleRowsPerBlock,
                        [&](ComputedDevice& device, const DeviceBlockPlace& place) {
                          DeviceValues values;
                          values.times = chart::ValueColumn::Owning(std::move(device.columns.times));
                          values.channel1 = chart::ValueColumn::Owning(std::move(device.columns.channel1));
                          values.channel2 = chart::ValueColumn::Owning(std::move(device.columns.channel2));
                          chart.AddDevice(place, values, device.reports);
                        });
  if (!chart.Created()) return false;
  if (request.limitLines)
    for (std::size_t c = 0; c < chart.Descriptions().size(); ++c)
      for (const LimitLine& line : chart.LimitLines(c)) chart.AddLimitLine(c, line);
  chart.Finish(sheetLocale);
  out = std::move(chart.Descriptions());
  return true;
}

std::unique_ptr<Workbook> BuildWorkbook(const workspace::Workspace& workspace, const ExportRequest& request,
                                        const ExportEnvironment& environment, workspace::Prompts& prompts,
                                        ExportProgress& progress, BuiltWorkbook& built) {
  const ExportLocale locale = ExportLocaleOf(environment.locale);
  const VisualisedRange range = ParseVisualisedRange(request.range);

  if (!QFileInfo(request.saveDirectory).isDir())
    throw ExportError(QStringLiteral("Директория сохранения - %1 - не существует.").arg(request.saveDirectory));
  const CountedSamples counted = CheckExportFits(workspace, range, environment.samplesPerBlock);

  const QDateTime started = request.started.isValid() ? request.started : QDateTime::currentDateTime();
  auto held = std::make_unique<fileio::EndingSignalsHeld>();  // until the placeholders are marked
  built.baseName = ClaimOutputBaseName(OutputBaseName(request.saveDirectory, started), request.pdfCopy, request.report);
  // From here on the placeholders are ours: the export replaces them with
  // its files or removes them.
  built.workbookPath = QFileInfo(built.baseName + QStringLiteral(".xlsx")).absoluteFilePath();
  built.unfinished.push_back(std::make_shared<fileio::UnfinishedFile>(built.workbookPath));
  if (request.pdfCopy) {
    built.pdfClaim = QFileInfo(built.baseName + QStringLiteral(".pdf")).absoluteFilePath();
    built.unfinished.push_back(std::make_shared<fileio::UnfinishedFile>(built.pdfClaim));
  }
  if (request.report) {
    built.reportClaim = QFileInfo(PrintedReportPath(built.baseName)).absoluteFilePath();
    built.unfinished.push_back(std::make_shared<fileio::UnfinishedFile>(built.reportClaim));
  }
  held.reset();
  auto made = std::make_unique<Workbook>(environment.locale, SheetsInExportWorkbook(request));
  Workbook& book = *made;
  book.Sheets(kChartSheet).SetName(kChartSheetName);
  book.Sheets(kDataSheet).SetName(kDataSheetName);

  CombinedChart chart(workspace, {request.title, Channel2AxisName(request)}, request.limitLines,
                      locale.decimalSeparator);
  report::ReportFacts facts;
  facts.title = request.title;
  facts.exported = started;
  const QString shownTime = QStringLiteral("dd.MM.yyyy HH:mm:ss");
  facts.period = logfile::DayCountToDateTime(range.start).toString(shownTime) + QStringLiteral(" – ") +
                 logfile::DayCountToDateTime(range.end).toString(shownTime);
  facts.channel2KindsDiffer = workspace::Channel2TagsDiffer(workspace);
  const QList<ChannelReport> reports = FillWorkbook(workspace, request, locale, range, book, chart, progress, counted,
                                                    environment.samplesPerBlock, facts.sources);
  // The devices' columns are gone; what the allocator keeps of them goes back
  // to the system before the workbook is written.
  malloc_trim(0);
  int chartPosition = FinishChart(book, chart, request, progress);
  std::vector<std::shared_ptr<const chart::ChartDescription>> descriptions;
  for (chart::ChartDescription& description : chart.Descriptions())
    descriptions.push_back(std::make_shared<const chart::ChartDescription>(std::move(description)));
  const std::vector<chartview::ChartPage> pages =
      FinishChartSheets(book, descriptions, request, prompts, progress, chartPosition, built);
  StopIfAsked(progress);
  if (JournalAsked(request)) {
    progress.EnterStage(ExportStage::Journal);
    progress.Show(0, 1);
    AddJournal(book, request, reports);
    progress.SetPosition(1);
    StopIfAsked(progress);
  }

  ReportBesideWorkbook report(pages, reports, request, facts, book.Locale().Locale().decimalPoint().at(0), built);
  SaveWorkbook(book, built.workbookPath, progress);
  if (request.report) {
    progress.EnterStage(ExportStage::Report);
    progress.Show(0, 0);
    report.Finish(prompts);
    StopIfAsked(progress);
  }
  progress.EnterStage(ExportStage::Saving);
  progress.Show(0, 0);
  built.workbookPath = book.FullName();
  built.unfinished.clear();
  progress.Hide();
  return made;
}

void ShowBuiltWorkbook(WorkbookViewer& viewer, BuiltWorkbook& built) {
  try {
    viewer.Open(built.workbookPath);
    built.shown = true;
  } catch (const ExportError& e) {
    built.notShownReason = e.Message();
  }
}

}  // namespace export_
