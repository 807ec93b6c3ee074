// The PDF copy of a workbook's chart, drawn from its description with the
// values read from the cells: an A4 landscape page within the margins, the
// chart's texts and its coloured curves; failures raise and leave no file.
#include "sample_workbook.h"

#include "chartview/drawn_file.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace workbook;
using namespace workbook_test;

namespace {

// Starts the program, waits up to 60 seconds and returns its standard output read as UTF-8. If the
// process fails to start or does not finish in time, the EXPECT records a failure naming the
// program, and the test goes on with whatever output was read.
QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// How many pixels are close to `colour`.
int CountNear(const QImage& image, QColor colour) {
  // A pixel counts when the sum of its absolute red, green and blue differences from colour is
  // below 60. For example, (230, 20, 10) against (255, 0, 0) gives 25 + 20 + 10 = 55 and counts,
  // so pixels shaded slightly off the pure colour still match.
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // The comparison is a bool, added to n as 0 or 1.
      n +=
          std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) <
          60;
    }
  return n;
}

}  // namespace

TEST(ChartPdf, DrawsTheChartOnAnA4LandscapePageWithinTheMargins) {
  QTemporaryDir dir;
  const SampleWorkbook sample =
      BuildSampleWorkbook(SheetLocale(QLocale("ru_RU")), dir.filePath("Tervika-240918_153005"));
  const QString pdf = dir.filePath("Tervika-240918_153005.pdf");
  // The ',' here and the '.' for the en_US workbook below go with each workbook's locale.
  chartview::WritePagePdf(chartview::PageOf(*sample.chart, ','), pdf);
  ASSERT_TRUE(QFile::exists(pdf));

  const QString info = RunTool("pdfinfo", {pdf});
  // pdfinfo must report exactly one page.
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
  // The width may be 841 or 842 points and the height 595, each with an optional fraction: an A4
  // page lying on its long side.
  EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts")))
      << info.toStdString();

  // -layout keeps the text in page order, and "-" sends it to standard output for RunTool to
  // collect.
  const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
  for (const char* expected : {"Склад № 3", "Температура,°С (Кан. 1)", "Данные (Кан. 2)", "1/device1.txt",
                               "2/device2.txt", "24.09.2018", "16:15", "40"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " missing in\n" << text.toStdString();

  // At 72 dpi one pixel is one point, so the margin checks below can use point values directly.
  // -singlefile names the image page.png, with no page number added.
  RunTool("pdftoppm", {"-png", "-r", "72", "-singlefile", pdf, dir.filePath("page")});
  const QImage page(dir.filePath("page.png"));
  ASSERT_EQ(page.size(), QSize(842, 595));
  // The four curves in their colours (Windows values 0x0000FF is red).
  EXPECT_GT(CountNear(page, QColor(255, 0, 0)), 150) << "channel 1 of device 1";
  EXPECT_GT(CountNear(page, QColor(0, 0, 255)), 150) << "channel 2 of device 1";
  EXPECT_GT(CountNear(page, QColor(0, 0xAA, 0)), 150) << "channel 1 of device 2";
  EXPECT_GT(CountNear(page, QColor(0xAA, 0, 0xAA)), 150) << "channel 2 of device 2";
  // Nothing is drawn in the margins (52 points left and right, 55 top and bottom).
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      // Pixels in the inner rectangle, x from 52 to 789 and y from 55 to 539, are skipped. Every
      // other pixel must be nearly white (grey above 250). ASSERT stops at the first inked pixel
      // instead of reporting thousands.
      if (x >= 52 && y >= 55 && x < 842 - 52 && y < 595 - 55) continue;
      ASSERT_GT(qGray(page.pixel(x, y)), 250) << "ink in the margin at " << x << "," << y;
    }
}

TEST(ChartPdf, FailuresRaiseAndLeaveNoFileBehind) {
  QTemporaryDir dir;
  const SampleWorkbook sample = BuildSampleWorkbook(SheetLocale(QLocale("en_US")), dir.filePath("book"));
  const chartview::ChartPage page = chartview::PageOf(*sample.chart, '.');
  // The parent folder does not exist, so the write must throw.
  EXPECT_THROW(chartview::WritePagePdf(page, dir.filePath("missing/x.pdf")), fileio::FileOutputError);
  QDir(dir.path()).mkpath("busy.pdf/inside");  // the target cannot be replaced
  EXPECT_THROW(chartview::WritePagePdf(page, dir.filePath("busy.pdf")), fileio::FileOutputError);
  try {
    // The drawing callback throws. The error must arrive as DrawError, whose message joins the
    // given text, the path with native separators and the callback's message after a colon.
    chartview::WriteDrawnFile(dir.filePath("drawn.pdf"), "Cannot draw the PDF file",
                              []() -> QByteArray { throw std::runtime_error("no paper"); });
    ADD_FAILURE() << "a failed drawing was written";
  } catch (const chartview::DrawError& e) {
    EXPECT_EQ(e.Message(),
              "Cannot draw the PDF file " + QDir::toNativeSeparators(dir.filePath("drawn.pdf")) + ": no paper");
  }
  // After the three failures only the workbook remains: no partial or temporary file. busy.pdf is
  // a folder, so a listing of files leaves it out.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"book.xlsx"});
  // A copy of the page with its chart list emptied must still produce a PDF.
  chartview::ChartPage nothing = page;
  nothing.charts.clear();
  chartview::WritePagePdf(nothing, dir.filePath("empty.pdf"));
  EXPECT_TRUE(QFile::exists(dir.filePath("empty.pdf"))) << "a page without a chart still draws";
}
