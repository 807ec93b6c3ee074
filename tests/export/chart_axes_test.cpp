// The chart's time axis: labels whose format follows the step (no two
// alike, also when the first sample is at midnight) and that lie below the
// plot whatever the values, in the workbook and in the program's drawing.
#include "export_fixture.h"
#include "support/xlsx_reader.h"
#include "chart/number_format.h"
#include "chartview/chart_painter.h"

#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace workbook;
using namespace export_;

namespace {

// `count` samples from `start` ("dd/mm/yyyy hh:mm:ss"), `minutes` apart,
// channel 1 at `temperature` plus a little wave.
QStringList Samples(const QDateTime& start, int count, int minutes, double temperature) {
  // Each line reads " dd/MM/yyyy hh:mm:ss - T °C  50.0 %", with T cycling through seven steps, 0
  // to 3 above the base, to two decimals.
  QStringList lines;
  for (int i = 0; i < count; ++i) {
    const QDateTime t = start.addSecs(qint64(i) * minutes * 60);
    lines << QStringLiteral(" %1 - %2 °C  50.0 %")
                 .arg(t.toString("dd/MM/yyyy hh:mm:ss"))
                 .arg(temperature + (i % 7) * 0.5, 0, 'f', 2);
  }
  return lines;
}

// Returns the text from the first <c:valAx> of chart1.xml up to its closing tag. The tests take
// this first value axis as the time axis.
QString TimeAxisXml(ExportFixture& f) {
  const QString xml = XlsxReader(f.Book().FullName()).Entry("xl/charts/chart1.xml");
  const int start = int(xml.indexOf("<c:valAx>"));
  return xml.mid(start, xml.indexOf("</c:valAx>", start) - start);
}

chartview::ChartLayout DrawnLayout(const chart::ChartDescription& model) {
  QImage probe(10, 10, QImage::Format_RGB32);
  // The layout is made for a 670×490 area. The small image serves only as the paint device that
  // text is measured on.
  return chartview::LayoutChart(model, chart::MeasureExtents(model), QRectF(1, 1, 670, 490), &probe);
}

// The labels the program draws under the x axis.
QStringList XLabels(const chartview::ChartLayout& layout) {
  // Each tick of the laid-out x axis is turned into text with the format the layout chose, just as
  // the drawing would show it.
  const chart::NumberFormat format(layout.xNumberFormat);
  QStringList labels;
  for (double v : chart::TickValues(layout.x)) labels << format.Text(v);
  return labels;
}

}  // namespace

TEST(ChartAxes, TimeLabelsFollowTheStepAndNeverRepeat) {
  struct Case {
    const char* name;
    QTime start;
    int samples, minutes;
    double timeStep;  // days; 0: automatic
    const char* format;
  };
  const QTime midnight(0, 0), noon(12, 0);
  // A step of 30/1440 days is 30 minutes. In the automatic cases, 48 half-hourly samples span 23.5
  // h and get the time format, while 150 samples span about 3 days and get the date alone. The
  // midnight starts check that a tick at 00:00 still gets a label distinct from the others.
  const Case cases[] = {
      {"midnight, 30 min", midnight, 48, 30, 30.0 / 1440, "dd\\.mm\\.yyyy hh:mm:ss"},
      {"noon, 30 min", noon, 48, 30, 30.0 / 1440, "dd\\.mm\\.yyyy hh:mm:ss"},
      {"midnight, 2 days", midnight, 200, 60, 2, "dd\\.mm\\.yyyy"},
      {"noon, 2 days", noon, 200, 60, 2, "dd\\.mm\\.yyyy"},
      {"midnight, automatic over a day", midnight, 48, 30, 0, "dd\\.mm\\.yyyy hh:mm:ss"},
      {"midnight, automatic over three days", midnight, 150, 30, 0, "dd\\.mm\\.yyyy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExportFixture f;
    f.AddDevice("a.txt",
                TwoChannelHumidityFile(Samples(QDateTime(QDate(2018, 2, 1), c.start), c.samples, c.minutes, 20)));
    // A zero step leaves the workspace's automatic step as it is.
    if (c.timeStep > 0) {
      f.workspace.graph.timeAuto = false;
      f.workspace.graph.timeStep = c.timeStep;
    }
    ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();

    const QString axis = TimeAxisXml(f);
    // The format is written with escaped dots and sourceLinked="0", so the chart does not take the
    // cells' format instead.
    EXPECT_TRUE(axis.contains(QString("<c:numFmt formatCode=\"%1\" sourceLinked=\"0\"/>").arg(c.format)))
        << axis.toStdString();
    EXPECT_TRUE(axis.contains("<c:majorUnit ")) << "the step the format was chosen for";

    const chartview::ChartLayout layout = DrawnLayout(f.TheChart());
    EXPECT_EQ(layout.xNumberFormat, c.format);
    QStringList labels = XLabels(layout);
    ASSERT_GE(labels.size(), 2);
    // removeDuplicates returns how many labels it dropped. A date-only format at a step under a
    // day would print two ticks of the same day alike, and this count would then be above zero.
    EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(" | ").toStdString();
  }
}

TEST(ChartAxes, ZoomedInTimeLabelsShowTheTimeAgain) {
  ExportFixture f;
  f.AddDevice("a.txt", TwoChannelHumidityFile(Samples(QDateTime(QDate(2018, 2, 1), QTime(0, 0)), 200, 60, 20)));
  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();
  chart::ChartDescription model = f.TheChart();
  // 200 hourly samples span about eight days.
  EXPECT_EQ(model.x.numberFormat, "dd\\.mm\\.yyyy") << "eight days: the date alone";

  model.x.stepAuto = true;  // as the preview has it
  QImage probe(10, 10, QImage::Format_RGB32);
  chartview::LayoutOptions zoom;
  // Zooming to twelve hours with an automatic step must bring the time back into the format;
  // otherwise every label would read 02.02.2018.
  zoom.xRange = std::make_pair(f.Serial("02/02/2018 06:00:00"), f.Serial("02/02/2018 18:00:00"));
  const chartview::ChartLayout layout =
      chartview::LayoutChart(model, chart::MeasureExtents(model), QRectF(1, 1, 670, 490), &probe, zoom);
  EXPECT_EQ(layout.xNumberFormat, "dd\\.mm\\.yyyy hh:mm:ss");
  QStringList labels = XLabels(layout);
  EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(" | ").toStdString();
}

TEST(ChartAxes, TimeLabelsLieBelowThePlotWhateverTheValues) {
  struct Case {
    const char* name;
    double temperature;
  };
  for (const Case& c : {Case{"freezer", -18}, Case{"around zero", -1.5}, Case{"warm", 20}}) {
    SCOPED_TRACE(c.name);
    ExportFixture f;
    f.AddDevice("a.txt",
                TwoChannelHumidityFile(Samples(QDateTime(QDate(2018, 2, 1), QTime(8, 0)), 100, 30, c.temperature)));
    ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();

    // Crossing at the minimum keeps the x axis at the bottom even when every value is negative, as
    // in the freezer case. Crossing at zero would put it inside or above the plot.
    EXPECT_TRUE(TimeAxisXml(f).contains("<c:crosses val=\"min\"/>")) << "the x axis at the value axis' minimum";
    const chartview::ChartLayout layout = DrawnLayout(f.TheChart());
    // The drawn layout must agree with the workbook and place the axis on the plot's bottom edge.
    EXPECT_DOUBLE_EQ(layout.xAxisAt, layout.plot.bottom());
  }
}
