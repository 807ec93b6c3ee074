// The printed report's pages: a long table runs onto further pages with its
// heading and header row again, marked rows stand out in grey, every page
// is numbered, and the lines to sign close the last page.
#include "report/report_pages.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace chartview;
using namespace report;

namespace {

// Runs an outside tool and returns its standard output as UTF-8. A tool still running after 60
// seconds fails the current test, but whatever output there is still comes back.
QString Run(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Writes the report's PDF into a temporary directory when constructed and reads its page count at
// once. Text and Picture then extract one page at a time. The file lasts as long as the object.
struct WrittenReport {
  QTemporaryDir dir;
  // Relies on dir being declared first, since members are initialised in declaration order.
  QString path = dir.filePath("report.pdf");
  int pages = 0;

  explicit WrittenReport(const ReportDocument& document) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ReportPdf(document));
    file.close();
    // If pdfinfo prints no "Pages:" line, captured(1) is empty and toInt gives 0, so the
    // page-count checks fail instead of crashing.
    pages = QRegularExpression("Pages: +(\\d+)").match(Run("pdfinfo", {path})).captured(1).toInt();
  }
  QString Text(int page) const {
    return Run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", path, "-"});
  }
  QImage Picture(int page) const {
    // With -singlefile the output is named page.png with no page suffix, so each call overwrites
    // the last picture.
    Run("pdftoppm", {"-png", "-r", "100", "-f", QString::number(page), "-l", QString::number(page), "-singlefile", path,
                     dir.filePath("page")});
    return QImage(dir.filePath("page.png"));
  }
};

// One landscape A4 chart page, then a table of the given rows with every tenth row marked (150
// rows mark 15), a note under it, and a second table that asks for a new page. The signature lines
// close the document.
ReportDocument Document(int rows) {
  ReportDocument d;
  d.title = "Склад № 3";
  d.exportTime = "Экспорт: 03.02.2018 04:05:06";
  ChartPage chart;
  chart.layout =
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(52, 55, 52, 55), QPageLayout::Point);
  d.charts.push_back(chart);
  ReportTable table;
  table.heading = "Длинная таблица";
  table.header = {{"Номер"}, {"Значение", "второй строкой"}};
  table.rightAligned = {false, true};
  for (int i = 1; i <= rows; ++i)
    table.rows.push_back({{{QString("строка %1").arg(i)}, {QString::number(i * 1.5)}}, i % 10 == 0});
  table.notes << "Примечание под таблицей.";
  d.tables.push_back(table);
  ReportTable second;
  second.heading = "Вторая таблица";
  second.header = {{"А"}, {"Б"}};
  second.rows.push_back({{{"а1"}, {"б1"}}, false});
  second.newPage = true;
  d.tables.push_back(second);
  d.signatureLines = QStringList{"Проверил", "Должность", "Подпись", "Дата"};
  return d;
}

// Pixels of a grey area (not of a thin line or a letter's edge): grey with
// grey three pixels above, below, left and right.
int GreyAreaPixels(const QImage& image) {
  auto grey = [&](int x, int y) {
    const int g = qGray(image.pixel(x, y));
    // The band 186..214 leaves out both the white background and black text.
    return g > 185 && g < 215;
  };
  int count = 0;
  // Starting at 3 and stopping 3 short of every edge keeps each neighbour lookup inside the image.
  for (int y = 3; y + 3 < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (x >= 3 && x + 3 < image.width() && grey(x, y) && grey(x, y - 3) && grey(x, y + 3) && grey(x - 3, y) &&
          grey(x + 3, y))
        ++count;
  return count;
}

}  // namespace

TEST(ReportPages, LongTableRunsOnWithItsHeaderAndEveryPageIsNumbered) {
  const WrittenReport report(Document(150));
  ASSERT_GE(report.pages, 4) << "chart page, at least two pages of rows, the second table";
  EXPECT_TRUE(report.Text(1).contains("Страница 1 из " + QString::number(report.pages)));

  // The second table sits alone on the last page, so every page from 2 up to this one carries the
  // long table.
  const int lastTablePage = report.pages - 1;
  for (int page = 2; page <= lastTablePage; ++page) {
    const QString text = report.Text(page);
    SCOPED_TRACE(page);
    EXPECT_TRUE(text.contains("Склад № 3"));
    EXPECT_TRUE(text.contains("Экспорт: 03.02.2018 04:05:06"));
    EXPECT_TRUE(text.contains(QString("Страница %1 из %2").arg(page).arg(report.pages)));
    EXPECT_TRUE(text.contains("Номер")) << "the header row on every page";
    EXPECT_TRUE(text.contains("второй строкой"));
    // Only the pages after the table's first page repeat its heading with "(продолжение)".
    EXPECT_EQ(text.contains("Длинная таблица (продолжение)"), page > 2);
  }
  // The trailing space keeps "строка 10" and later rows from matching.
  EXPECT_TRUE(report.Text(2).contains("строка 1 "));
  EXPECT_TRUE(report.Text(lastTablePage).contains("строка 150"));
  EXPECT_TRUE(report.Text(lastTablePage).contains("Примечание под таблицей."));

  const QString last = report.Text(report.pages);
  EXPECT_TRUE(last.contains("Вторая таблица")) << "a table that asks for a page of its own";
  for (const char* line : {"Проверил:", "Должность:", "Подпись:", "Дата:"}) EXPECT_TRUE(last.contains(line)) << line;

  const QImage page = report.Picture(2);
  // At 100 dpi a portrait A4 page renders taller than it is wide.
  EXPECT_LT(page.width(), page.height()) << "table pages are portrait";
  EXPECT_GT(GreyAreaPixels(page), 200) << "marked rows are filled grey";
}

TEST(ReportPages, ShortDocumentEndsOnItsFirstTablePage) {
  ReportDocument d = Document(3);
  // Without the second table, three rows fit on page 2, and the signature lines follow them there.
  d.tables.pop_back();
  const WrittenReport report(d);
  EXPECT_EQ(report.pages, 2);
  const QString text = report.Text(2);
  EXPECT_TRUE(text.contains("Страница 2 из 2"));
  EXPECT_TRUE(text.contains("Проверил:"));
  EXPECT_EQ(GreyAreaPixels(report.Picture(2)), 0) << "no marked row";
}

TEST(ReportPages, EveryChartHasAPageOfItsOwnBeforeTheTables) {
  for (const int charts : {0, 1, 3}) {
    SCOPED_TRACE(charts);
    ReportDocument d = Document(3);
    d.tables.pop_back();
    // Zero drops the chart, and three copies the first chart twice more.
    d.charts.resize(std::size_t(charts), d.charts.front());
    const WrittenReport report(d);
    ASSERT_EQ(report.pages, charts + 1);
    for (int page = 1; page <= report.pages; ++page) {
      SCOPED_TRACE(page);
      const QImage picture = report.Picture(page);
      // Pages up to the chart count are landscape chart pages, and the last one is the portrait
      // table page.
      EXPECT_EQ(picture.width() > picture.height(), page <= charts) << "chart pages landscape, table pages portrait";
      EXPECT_TRUE(report.Text(page).contains(QString("Страница %1 из %2").arg(page).arg(report.pages)));
      EXPECT_EQ(report.Text(page).contains("Длинная таблица"), page == charts + 1);
    }
  }
}
