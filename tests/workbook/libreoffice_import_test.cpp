// LibreOffice imports a written workbook: the data come back as written,
// the chart arrives with both value axes, and the chart page is not empty.
#include "package_reader.h"
#include "sample_workbook.h"

#include <QFile>
#include <map>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace workbook;
using namespace workbook_test;

namespace {

// An ODF length ("9.3051in", "23.64cm") in points.
double Points(const QString& length) {
  static const std::map<QString, double> perUnit = {{"in", 72}, {"cm", 72 / 2.54}, {"mm", 72 / 25.4}, {"pt", 1}};
  const QString unit = length.right(
      length.endsWith("pt") || length.endsWith("in") || length.endsWith("cm") || length.endsWith("mm") ? 2 : 0);
  return unit.isEmpty() ? -1 : length.chopped(2).toDouble() * perUnit.at(unit);
}

QString PdfPageText(const QString& pdf, int page) {
  QProcess text;
  text.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
  text.waitForFinished(60000);
  return QString::fromUtf8(text.readAllStandardOutput());
}

QString BuildSample(QTemporaryDir& dir) {
  BuildSampleWorkbook(SheetLocale(QLocale("ru_RU")), dir.filePath("sample"));
  return dir.filePath("sample.xlsx");
}

}  // namespace

TEST(LibreOfficeImport, DataSheetReadsBackTheWrittenValues) {
  QTemporaryDir dir;
  const QString xlsx = BuildSample(dir);
  // CSV of sheet 2, UTF-8, values as stored.
  const QString csv =
      ConvertWithLibreOffice(xlsx, "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false,false,false,2",
                             dir.path(), "sample-Данные.csv");
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << csv.toStdString();
  const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[0], "device1.txt,,,device2.txt,,");
  EXPECT_EQ(lines[1], "Дата,Канал-1,Канал-2,Дата,Канал-1,Канал-2");
  const auto devices = SampleDevices(SheetLocale(QLocale("ru_RU")));
  for (int row = 0; row < 5; ++row) {
    const QStringList cells = lines[row + 2].split(',');
    ASSERT_EQ(cells.size(), 6);
    for (int d = 0; d < 2; ++d) {
      EXPECT_TRUE(cells[3 * d].contains("2018")) << cells[3 * d].toStdString();
      EXPECT_DOUBLE_EQ(cells[3 * d + 1].toDouble(), devices[d].channel1[row].toDouble());
      EXPECT_DOUBLE_EQ(cells[3 * d + 2].toDouble(), devices[d].channel2[row].toDouble());
    }
  }
  EXPECT_TRUE(lines[2].contains("15:30:00")) << lines[2].toStdString();
  EXPECT_TRUE(lines[6].contains("16:30:00")) << lines[6].toStdString();
}

TEST(LibreOfficeImport, ChartArrivesWithTwoValueAxesAndTheChartPageIsDrawn) {
  QTemporaryDir dir;
  const QString xlsx = BuildSample(dir);

  // Saved again in LibreOffice's own format, the chart shows what was imported.
  const Package ods(ConvertWithLibreOffice(xlsx, "ods", dir.path()));
  const auto chart = ods.Xml("Object 1/content.xml");
  // 1/device2.txt's green X markers come once more as a series of their
  // own, since LibreOffice draws a series' markers in its line's colour.
  const auto series = chart->FindAll("chart:series");
  ASSERT_EQ(series.size(), 5u);
  QStringList secondary;
  for (const XmlNode* s : series)
    if (s->Attr("chart:attached-axis") == "secondary-y") secondary << s->Attr("loext:label-string");
  EXPECT_EQ(secondary, (QStringList{"\"2/device1.txt\"", "\"2/device2.txt\""}));
  QStringList axes;
  for (const XmlNode* a : chart->FindAll("chart:axis")) axes << a->Attr("chart:name");
  EXPECT_TRUE(axes.contains("secondary-y"));
  EXPECT_EQ(chart->Find("chart:legend")->Attr("chart:legend-position"), "bottom");
  // Smooth curves; each series with its line colour and marker.
  std::map<QString, const XmlNode*> styles;
  for (const XmlNode* st : chart->FindAll("style:style")) styles[st->Attr("style:name")] = st;
  bool smooth = false;
  for (const auto& [name, st] : styles)
    if (const XmlNode* p = st->Child("style:chart-properties"))
      smooth |= p->Attr("chart:interpolation") == "cubic-spline";
  EXPECT_TRUE(smooth);
  QStringList looks;
  for (const XmlNode* s : series) {
    const XmlNode* st = styles.at(s->Attr("chart:style-name"));
    const XmlNode* p = st->Child("style:chart-properties");
    looks << st->Child("style:graphic-properties")->Attr("svg:stroke-color") + " " +
                 (p->Attr("chart:symbol-type") == "none" ? QString("none") : p->Attr("chart:symbol-name"));
  }
  EXPECT_EQ(looks, (QStringList{"#ff0000 none", "#008800 x", "#00aa00 x", "#0000ff circle", "#aa00aa square"}));
  EXPECT_EQ(chart->Find("chart:title")->Find("text:p")->text, "Склад № 3");

  // The chart keeps its size in points, whatever width LibreOffice gives
  // the columns.
  const auto content = ods.Xml("content.xml");
  const XmlNode* frame = content->Find("draw:frame");
  ASSERT_NE(frame, nullptr);
  EXPECT_NEAR(Points(frame->Attr("svg:width")), 670, 1) << frame->Attr("svg:width").toStdString();
  EXPECT_NEAR(Points(frame->Attr("svg:height")), 490, 1) << frame->Attr("svg:height").toStdString();

  // The first printed page holds the chart.
  const QString pdf = ConvertWithLibreOffice(xlsx, "pdf", dir.path());
  QProcess render;
  render.start("pdftoppm", {"-png", "-r", "40", "-f", "1", "-l", "1", "-singlefile", pdf, dir.filePath("page")});
  ASSERT_TRUE(render.waitForFinished(60000));
  const QImage page(dir.filePath("page.png"));
  ASSERT_FALSE(page.isNull());
  int inked = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) inked += qGray(page.pixel(x, y)) < 200;
  EXPECT_GT(inked, page.width() * page.height() / 100) << "the chart page is (nearly) empty";
  // The chart is printed on that one page: the next one is the data sheet's.
  EXPECT_TRUE(PdfPageText(pdf, 1).contains("Склад № 3"));
  EXPECT_TRUE(PdfPageText(pdf, 2).startsWith("device1.txt")) << PdfPageText(pdf, 2).left(200).toStdString();
}

// A sheet of several compressed chunks (about 3 MB of XML) comes back
// whole: row r holds 0, r, 2r and 3r quarters.
TEST(LibreOfficeImport, ASheetOfManyChunksReadsBackWhole) {
  QTemporaryDir dir;
  Workbook book(SheetLocale(QLocale("en_US")), 3);
  constexpr int kRows = 25000;
  Worksheet& sheet = book.Sheets(1);
  for (int column = 1; column <= 4; ++column) {
    QStringList texts;
    for (int row = 0; row < kRows; ++row) texts << QString::number(0.25 * (column - 1) * row, 'f', 2);
    sheet.Range(sheet.Cells(1, column), sheet.Cells(kRows, column)).SetValue(texts);
  }
  book.SaveAs(dir.filePath("large"));
  QFile file(ConvertWithLibreOffice(dir.filePath("large.xlsx"), "csv", dir.path()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), kRows);
  int whole = 0;
  for (int row = 0; row < kRows; ++row) {
    const QStringList cells = lines[row].split(',');
    bool same = cells.size() == 4;
    for (int c = 0; same && c < 4; ++c) same = cells[c].toDouble() == 0.25 * c * row;
    whole += same;
  }
  EXPECT_EQ(whole, kRows) << "rows that read back as written";
}
