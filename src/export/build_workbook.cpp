#include "export/build_workbook.h"

#include "workspace/prompts.h"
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
#include "export/export_lines.h"
#include "logfile/logfile.h"
#include "logfile/rawlines.h"
#include "logfile/sampletime.h"
#include "logfile/system_reason.h"
#include "workbook/chart_pdf.h"
#include "workbook/object_model.h"
#include "fileio/unfinished_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <deque>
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

QString Switch(const QStringList& switches, int row) { return switches.value(row, QStringLiteral("true")); }

DeviceChannelSettings ChannelSettings(const Workspace& ws, int row, bool relative) {
  DeviceChannelSettings settings;
  settings.channel1On = Switch(ws.Check1, row) == QLatin1String("true");
  settings.channel2On = Switch(ws.Check2, row) == QLatin1String("true");
  settings.a = ws.Koif11.value(row - 1);
  settings.b = ws.Koif12.value(row - 1);
  settings.c = ws.Koif21.value(row - 1);
  settings.d = ws.Koif22.value(row - 1);
  settings.smoothing = ws.ListKoif1.value(row - 1);
  settings.relative = relative;
  return settings;
}

// The load found sample times in the device's file ("first - last").
bool HadDataWhenLoaded(const Workspace& ws, int row) {
  const QString interval = ws.IntervalTexts.value(row - 1);
  return TryParseSampleTime(interval.section(QStringLiteral(" - "), 0, 0)).has_value();
}

// SaveAs of the workbook: a file that cannot be written ends the export with
// the file and the system's reason.
void SaveWorkbook(Workbook& book, const QString& fileName) {
  try {
    book.SaveAs(fileName, xlNoChange);
  } catch (const FileWriteError& e) {
    throw ExportError(
        QStringLiteral("Не удалось сохранить книгу %1: %2").arg(e.File(), SystemReasonInRussian(e.Reason())));
  }
}

// Page set-up of the chart sheet, names of the two sheets, the PDF copy.
void FinishChartSheet(Workbook& book, Application& app, const ExportRequest& request, Prompts& prompts,
                      BuiltWorkbook& built, const QList<ChannelReport>& reports, const QDateTime& started) {
  Worksheet& chartSheet = book.Sheets(kChartSheet);
  PageSetup& page = chartSheet.PageSetup();
  page.SetOrientation(xlLandscape);
  page.SetPaperSize(xlPaperA4);
  page.SetLeftMargin(52);
  page.SetRightMargin(52);
  page.SetTopMargin(55);
  page.SetBottomMargin(55);
  page.SetFooterMargin(53);
  page.SetHeaderMargin(53);
  // The chart is a little taller than the page inside these margins:
  // printed, it is scaled to one page, as its PDF copy is.
  page.SetZoom(PageSetup::kZoomFitToPages);
  page.SetFitToPagesWide(1);
  page.SetFitToPagesTall(1);

  book.SetActiveSheet(chartSheet);
  app.ActiveWindow().SetZoom(130);

  chartSheet.SetName(QStringLiteral("График"));
  book.Sheets(kDataSheet).SetName(QStringLiteral("Данные"));

  if (!request.pictureFile.isEmpty()) {
    try {
      const fileio::EndingSignalsHeld held;  // the picture is marked as soon as it is there
      WriteChartsPng(chartSheet, request.pictureFile);
      built.picturePath = request.pictureFile;
      built.unfinished.push_back(std::make_shared<fileio::UnfinishedFile>(built.picturePath));
    } catch (const FileWriteError& e) {
      prompts.Message(
          QStringLiteral("Не удалось записать рисунок %1: %2").arg(e.File(), SystemReasonInRussian(e.Reason())));
    } catch (const WorkbookError& e) {
      prompts.Message(
          QStringLiteral("Не удалось нарисовать рисунок графика %1: %2").arg(request.pictureFile, e.Message()));
    }
  }
  if (request.pdfCopy) {
    QString failure;
    try {
      chartSheet.ExportAsFixedFormat(xlTypePDF, built.baseName, xlQualityStandard, true, false);
      built.pdfPath = built.pdfClaim;
    } catch (const FileWriteError& e) {
      failure = QStringLiteral("Ошибка создания PDF\nНе удалось записать файл %1: %2")
                    .arg(e.File(), SystemReasonInRussian(e.Reason()));
    } catch (const WorkbookError&) {
      failure = QStringLiteral("Ошибка создания PDF");
    }
    if (!failure.isEmpty()) {
      // The placeholder that took the name goes with the failed copy.
      if (QFile::remove(built.pdfClaim) || !QFile::exists(built.pdfClaim))
        built.pdfClaim.clear();
      else
        failure += QStringLiteral("\nПустой файл %1 остался на диске").arg(QDir::toNativeSeparators(built.pdfClaim));
      prompts.Message(failure);
    }
  }
  if (request.report) {
    QString failure;
    try {
      report::WritePrintedReport(chartSheet, reports, request.title, started, built.reportClaim);
      built.reportPath = built.reportClaim;
    } catch (const FileWriteError& e) {
      failure = QStringLiteral("Ошибка создания отчёта\nНе удалось записать файл %1: %2")
                    .arg(e.File(), SystemReasonInRussian(e.Reason()));
    } catch (const WorkbookError& e) {
      failure = QStringLiteral("Ошибка создания отчёта\n") + e.Message();
    }
    if (!failure.isEmpty()) {
      if (QFile::remove(built.reportClaim) || !QFile::exists(built.reportClaim))
        built.reportClaim.clear();
      else
        failure += QStringLiteral("\nПустой файл %1 остался на диске").arg(QDir::toNativeSeparators(built.reportClaim));
      prompts.Message(failure);
    }
  }
}

// Sheet 3 with the statistics and the points of the limit lines, and the
// lines on the chart. Without either switch sheet 3 stays empty.
void AddStatisticsAndLimits(Workbook& book, CombinedChart& chart, const ExportRequest& request,
                            const QList<ChannelReport>& reports, QChar decimalPoint) {
  if (!request.statistics && !request.limitLines) return;
  Worksheet& sheet = book.Sheets(kStatisticsSheet);
  sheet.SetName(request.statistics ? QStringLiteral("Статистика") : QStringLiteral("Пределы"));
  int row = 1;
  if (request.statistics) row = WriteStatisticsSheet(sheet, reports);
  if (!request.limitLines) return;
  const QList<LimitLine> lines = LimitLinesOf(reports, decimalPoint);
  if (lines.isEmpty()) return;
  const QList<int> rows = WriteLimitLineTable(sheet, row, lines);
  for (qsizetype i = 0; i < lines.size(); ++i) chart.AddLimitLine(lines[i], sheet, rows[i]);
}

// One device as the device loop computes it, apart from the workbook.
struct ComputedDevice {
  QString path;
  ExportedChannels channels;
  DeviceColumns columns;
  QList<ChannelReport> reports;  // with the statistics or the limit lines
};

ComputedDevice ComputeDevice(const Workspace& workspace, const ExportRequest& request, const ExportLocale& locale,
                             const VisualisedRange& range, int row, qint64 samplesInRange, ExportLines& lines) {
  ComputedDevice device;
  device.path = workspace.FileNameList.value(row - 1);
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
  builder.Read(lines, samplesInRange);
  if (builder.DataLines() == 0 && HadDataWhenLoaded(workspace, row)) throw changedSinceLoaded();
  device.columns = builder.Finish();
  if (settings.keepLineFacts) {
    const statistics::ExportedDevice exported{row,
                                              QFileInfo(device.path).fileName(),
                                              workspace.DeviceLabels.value(row - 1),
                                              workspace.ListName1.value(row - 1),
                                              workspace.ListName2.value(row - 1),
                                              device.channels.channel1Shown,
                                              device.channels.channel2Shown,
                                              request.relativeValues};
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
ComputedDevice ReadAndComputeDevice(const Workspace& workspace, const ExportRequest& request,
                                    const ExportLocale& locale, const VisualisedRange& range, int row,
                                    qint64 samplesInRange) {
  logfile::RawLineReader reader(workspace.FileNameList.value(row - 1));
  auto pass = [&](logfile::TextEncoding encoding) {
    ExportLines lines(reader, encoding);
    return ComputeDevice(workspace, request, locale, range, row, samplesInRange, lines);
  };
  const logfile::TextEncoding guess = reader.BeginCountedPass();
  try {
    ComputedDevice device = pass(guess);
    if (reader.CountedEncoding() == guess) return device;
  } catch (const ExportError&) {
    if (reader.CountedEncoding() == guess) throw;
  } catch (const LogFileError&) {
    if (reader.ReadFailed() || reader.CountedEncoding() == guess) throw;
  }
  const logfile::TextEncoding settled = reader.CountedEncoding();
  reader.Restart(settled);
  return pass(settled);
}

void AddJournal(Workbook& book, const ExportRequest& request, const QList<ChannelReport>& reports) {
  if (!JournalAsked(request)) return;
  Worksheet& sheet = book.Sheets(JournalSheet(request));
  sheet.SetName(QStringLiteral("Журнал"));
  WriteJournalSheet(sheet, reports);
}

}  // namespace

int SheetsInExportWorkbook(const ExportRequest& request) {
  return JournalAsked(request) ? JournalSheet(request) : kStatisticsSheet;
}

QList<ChannelReport> FillWorkbook(const Workspace& workspace, const ExportRequest& request, const ExportLocale& locale,
                                  const VisualisedRange& range, Workbook& book, ExportProgress& progress,
                                  const CountedSamples& counted) {
  int column = 1;
  std::int64_t cellsHeld = 0;  // in the data sheet's columns still in memory
  CombinedChart chart(workspace, {request.title, request.channel2AxisName}, book);
  const int rowCount = workspace.DeviceCount() + 1;
  progress.Show(0, rowCount);
  QList<ChannelReport> reports;

  QList<int> selected;
  for (int row = 1; row < rowCount && row <= Workspace::MaxDevices; ++row)
    if (workspace.SelectedForExport[row] == 1) selected << row;
  // Devices are independent: the next two are read and computed on other
  // threads while this one goes into the workbook, in the table's order.
  // A file large enough to have been counted may fill a sheet's column: then
  // only the next one is, so that at most two such devices are held.
  auto compute = [&workspace, &request, &range, &counted](int row, ExportLocale deviceLocale) {
    return ReadAndComputeDevice(workspace, request, deviceLocale, range, row, counted.value(row));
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
    if (nextIndex >= selected.size() || selected[nextIndex] != row) continue;
    const ComputedDevice device = computing.front().get();
    computing.pop_front();
    ++nextIndex;
    startNext();
    if (!device.channels.exported) continue;

    Worksheet& data = book.Sheets(kDataSheet);
    WriteBlockHeader(data, column, QFileInfo(device.path).fileName());
    WriteTimeColumn(data, column, device.columns.times);
    WriteValueColumn(data, column + 1, device.columns.channel1);
    WriteValueColumn(data, column + 2, device.columns.channel2);

    DeviceBlockPlace place;
    place.row = row;
    place.column = column;
    place.lastRow = int(device.columns.times.size()) + 2;
    place.channel1Shown = device.channels.channel1Shown;
    place.channel2Shown = device.channels.channel2Shown;
    chart.AddDevice(place);
    column += 3;
    reports += device.reports;
    // Past a few megabytes the finished blocks go to a file beside the
    // workbook, so that memory holds about one device whatever their number.
    cellsHeld += 3 * std::int64_t(place.lastRow);
    if (cellsHeld > kCellsHeldInMemory) {
      data.CellData().KeepOnDisk(1, column - 1, request.saveDirectory);
      cellsHeld = 0;
    }
  }

  chart.CleanUp();
  AddStatisticsAndLimits(book, chart, request, reports, locale.decimalSeparator);
  chart.SetTimeLabels();
  AddJournal(book, request, reports);
  return reports;
}

void BuildWorkbook(const Workspace& workspace, const ExportRequest& request, Application& app, Prompts& prompts,
                   ExportProgress& progress, BuiltWorkbook& built) {
  const ExportLocale locale = ExportLocaleOf(app.Locale());
  const VisualisedRange range = ParseVisualisedRange(request.range);

  if (!QFileInfo(request.saveDirectory).isDir())
    throw ExportError(QStringLiteral("Директория сохранения - %1 - не существует.").arg(request.saveDirectory));
  const CountedSamples counted = CheckExportFits(workspace, request, range);

  app.SetSheetsInNewWorkbook(SheetsInExportWorkbook(request));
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
  Workbook& book = app.WorkbooksAdd();
  app.SetVisible(false);
  app.ErrorCheckingOptions().SetBackgroundChecking(false);
  app.ErrorCheckingOptions().SetNumberAsText(false);
  app.ErrorCheckingOptions().SetInconsistentFormula(false);

  const QList<ChannelReport> reports = FillWorkbook(workspace, request, locale, range, book, progress, counted);
  // The devices' columns are gone; what the allocator keeps of them goes back
  // to the system before the workbook is written.
  malloc_trim(0);
  FinishChartSheet(book, app, request, prompts, built, reports, started);
  progress.Hide();
  SaveWorkbook(book, built.workbookPath);
  built.workbookPath = book.FullName();
  built.unfinished.clear();
  try {
    app.SetVisible(true);
    built.shown = true;
  } catch (const WorkbookError& e) {
    built.notShownReason = e.Message();
  }
}

}  // namespace export_
