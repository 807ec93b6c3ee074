// A fleet past what one chart holds, as LibreOffice opens it: 140
// two-channel loggers give "График" with 254 series and "График 2" with the
// other 26, each chart with its own legend and the same axes, and the PDF
// copy has a page per chart.
#include "export_fixture.h"

#include "../workbook/package_reader.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace workbook_test;

namespace {

const QStringList kTwoLines = {" 01/02/2018 00:00:00 - 20.5 °C  40.0 %", " 01/02/2018 01:00:00 - 21.0 °C  50.0 %"};

// The charts of an ODF spreadsheet in their sheets' order: the objects the
// sheets' frames name.
QStringList ChartObjects(const Package& ods) {
  QStringList objects;
  const auto content = ods.Xml("content.xml");
  for (const XmlNode* frame : content->FindAll("draw:object"))
    objects << frame->Attr("xlink:href").remove(QRegularExpression("^\\./"));
  return objects;
}

}  // namespace

TEST(ChartSheetsInLibreOffice, ATwoChartFleetOpensWithBothCharts) {
  ExportFixture f;
  for (int i = 0; i < 140; ++i)
    f.AddDevice(QString("d%1.txt").arg(i, 3, 10, QLatin1Char('0')), TwoChannelHumidityFile(kTwoLines));
  f.request.pdfCopy = true;
  const export_::ExportOutcome outcome = f.Export();
  ASSERT_TRUE(outcome.completed) << f.prompts.messages.join("\n").toStdString();

  const Package ods(ConvertWithLibreOffice(outcome.files.workbookPath, "ods", f.dir.path()));
  const auto content = ods.Xml("content.xml");
  QStringList sheets;
  for (const XmlNode* table : content->FindAll("table:table")) sheets << table->Attr("table:name");
  EXPECT_EQ(sheets.mid(0, 3), (QStringList{"График", "График 2", "Данные"}));

  const QStringList objects = ChartObjects(ods);
  ASSERT_EQ(objects.size(), 2) << objects.join(", ").toStdString();
  const std::size_t expected[] = {254, 26};
  QStringList firstNames, secondNames;
  QString axes[2];
  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(c);
    const auto chart = ods.Xml(objects[c] + "/content.xml");
    const auto series = chart->FindAll("chart:series");
    EXPECT_EQ(series.size(), expected[c]);
    EXPECT_NE(chart->Find("chart:legend"), nullptr) << "each chart has its own legend";
    // The axes' scales as LibreOffice took them, in the axes' styles.
    for (const XmlNode* axis : chart->FindAll("chart:axis")) {
      axes[c] += axis->Attr("chart:name") + ":";
      for (const XmlNode* style : chart->FindAll("style:style")) {
        if (style->Attr("style:name") != axis->Attr("chart:style-name")) continue;
        const XmlNode* properties = style->Child("style:chart-properties");
        ASSERT_NE(properties, nullptr);
        for (const char* key : {"chart:minimum", "chart:maximum", "chart:interval-major"})
          axes[c] += properties->Attr(key) + " ";
      }
    }
  }
  EXPECT_EQ(axes[0], axes[1]) << "the same scales on both charts";
  EXPECT_TRUE(axes[0].contains("primary-y:20.2 21.1 0.1 ")) << axes[0].toStdString();

  QProcess info;
  info.start("pdfinfo", {outcome.files.pdfPath});
  ASSERT_TRUE(info.waitForFinished(60000));
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages: +2\n")));
}
