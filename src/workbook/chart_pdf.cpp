/*
 * Turns a worksheet's page setup and embedded charts into one chart page, then renders that page
 * as PDF or PNG bytes and writes them to a file. MakeSheetChartPage builds a chart model for each
 * ChartObject and a page entry that points at it. DrawAndWrite builds the page and draws it, and
 * only then writes the file. Drawing failures become WorkbookError and writing failures become
 * FileWriteError.
 */
#include "workbook/chart_pdf.h"

#include "workbook/application.h"
#include "workbook/chart.h"
#include "workbook/chart_model_of.h"
#include "workbook/constants.h"
#include "workbook/workbook.h"
#include "workbook/workbook_error.h"
#include "workbook/worksheet.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

namespace workbook {

namespace {

QPageSize PageSizeOf(int paperSize) {
  switch (paperSize) {
    case xlPaperLetter:
      return QPageSize(QPageSize::Letter);
    case xlPaperA3:
      return QPageSize(QPageSize::A3);
    case xlPaperA5:
      return QPageSize(QPageSize::A5);
    default:
      // Any other paper size is drawn on A4.
      return QPageSize(QPageSize::A4);
  }
}

}  // namespace

void MakeSheetChartPage(const Worksheet& sheet, SheetChartPage& out) {
  const PageSetup& setup = sheet.PageSetup();
  out.page.layout = QPageLayout(
      PageSizeOf(setup.PaperSize()),
      setup.Orientation() == xlLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
      QMarginsF(setup.LeftMargin(), setup.TopMargin(), setup.RightMargin(), setup.BottomMargin()), QPageLayout::Point);
  out.page.title = sheet.Name();
  // Only the first character of the locale's decimal point string is kept.
  out.page.decimalPoint = sheet.Parent().Parent().Locale().Locale().decimalPoint().at(0);
  // Both lists are cleared so the same out can be filled again.
  out.models.clear();
  out.models.reserve(std::size_t(sheet.ChartObjects().Count()));
  out.page.charts.clear();
  for (int i = 1; i <= sheet.ChartObjects().Count(); ++i) {
    const ChartObject& o = sheet.ChartObjects().Item(i);
    out.models.push_back(ChartModelOf(o.Chart()));
    out.page.charts.push_back({nullptr, QRectF(o.Left(), o.Top(), o.Width(), o.Height())});
  }
  // The model pointers are set in a second pass, once models has stopped growing, so no push_back
  // can move a model after its address is taken.
  for (std::size_t i = 0; i < out.models.size(); ++i) out.page.charts[i].model = &out.models[i];
}

namespace {

// Draws the file's bytes, then writes them; what cannot be drawn raises
// WorkbookError, what cannot be written FileWriteError with the reason.
template <typename Draw>
void DrawAndWrite(const Worksheet& sheet, const QString& path, const char* kind, Draw draw,
                  const fileio::WriteCall& write) {
  const QString target = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  QByteArray bytes;
  try {
    // The page and its models live only inside this try, so every read of the sheet's cells
    // happens while drawing; only the bytes leave it.
    SheetChartPage page;
    MakeSheetChartPage(sheet, page);
    bytes = draw(page.page);
  } catch (const std::exception& e) {
    throw WorkbookError(QStringLiteral("Cannot draw the %1 file %2: %3")
                            .arg(QLatin1String(kind), target, QString::fromLocal8Bit(e.what())));
  }
  try {
    fileio::WriteWholeFile(target, bytes, write);
  } catch (const fileio::FileOutputError& e) {
    throw FileWriteError(
        QStringLiteral("Cannot write the %1 file %2: %3").arg(QLatin1String(kind), e.File(), e.Reason()), e.File(),
        e.Reason());
  }
}

}  // namespace

void WriteChartsPdf(const Worksheet& sheet, const QString& path, const fileio::WriteCall& write) {
  DrawAndWrite(
      sheet, path, "PDF", [](const chartview::ChartPage& page) { return chartview::PdfDocument(page); }, write);
}

void WriteChartsPng(const Worksheet& sheet, const QString& path, int dotsPerInch) {
  DrawAndWrite(sheet, path, "PNG",
               [dotsPerInch](const chartview::ChartPage& page) {
                 QByteArray png;
                 QBuffer buffer(&png);
                 buffer.open(QIODevice::WriteOnly);
                 // An encoding failure becomes a runtime_error, which DrawAndWrite reports as a
                 // drawing failure.
                 if (!chartview::PageImage(page, dotsPerInch).save(&buffer, "PNG"))
                   throw std::runtime_error("PNG encoding failed");
                 return png;
               },
               {});
}

}  // namespace workbook
