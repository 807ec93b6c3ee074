// Texts the user or a file name brings into the workbook may hold characters
// XML 1.0 cannot carry; every part of the package stays well-formed.
#include "export_fixture.h"
#include "logfile/file_name.h"
#include "support/xlsx_reader.h"

#include <QFile>
#include <QXmlStreamReader>
#include <cstdio>
#include <gtest/gtest.h>

using namespace export_;

namespace {

// Reads the text to its end and returns the parser's error string, or an empty string when the
// document is well-formed.
QString ParseError(const QString& xml) {
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) reader.readNext();
  return reader.hasError() ? reader.errorString() : QString();
}

TEST(XmlCharacters, EveryTextOfThePackageStaysWellFormed) {
  // These are code points XML 1.0 forbids: control characters below U+0020 other than tab, line
  // feed and carriage return, the noncharacters U+FFFE and U+FFFF, and unpaired surrogates.
  const struct {
    const char* what;
    QString character;
  } cases[] = {
      {"U+0001", QString(QChar(0x01))},
      {"U+0008", QString(QChar(0x08))},
      {"U+000B", QString(QChar(0x0B))},
      {"U+001F", QString(QChar(0x1F))},
      {"U+FFFE", QString(QChar(0xFFFE))},
      {"U+FFFF", QString(QChar(0xFFFF))},
      {"lone high surrogate", QString(QChar(0xD800))},
      {"lone low surrogate", QString(QChar(0xDC80))},
  };
  for (const auto& c : cases) {
    ExportFixture f;
    const QString name = "a" + c.character + "b.txt";
    f.AddDevice(name, TwoChannelHumidityFile({" 01/02/2018 00:00:00 - 20 °C  40 %"}));
    // The file under the bytes its name stands for (a lone U+DC80 is the byte 0x80).
    const QString path = f.workspace.FileNameList[0];
    ASSERT_EQ(std::rename(QFile::encodeName(path).constData(), FileNameBytes(path).constData()), 0) << c.what;
    f.workspace.ListName1[0] = "t" + c.character + "1";
    f.workspace.ListName2[0] = "h" + c.character + "2";
    f.request.title = "title" + c.character;
    f.request.channel2AxisName = "axis" + c.character;
    const ExportOutcome outcome = f.Export();
    ASSERT_TRUE(outcome.completed) << c.what << ": " << f.prompts.messages.join("\n").toStdString();

    const XlsxReader package(outcome.files.workbookPath);
    ASSERT_TRUE(package.IsOpen()) << c.what;
    // Every XML and relationship part is parsed, not only the parts the texts are expected in.
    for (const QString& entry : package.EntryNames())
      if (entry.endsWith(".xml") || entry.endsWith(".rels"))
        EXPECT_EQ(ParseError(package.Entry(entry)), QString()) << c.what << " in " << entry.toStdString();
    const QString chart = package.Entry("xl/charts/chart1.xml");
    // The forbidden character is dropped and its neighbours are kept, so "t1" and "h2" appear
    // joined. The secondary axis title also gains its channel suffix.
    for (const char* text : {"t1", "h2", "title", "axis (Кан. 2)"})
      EXPECT_TRUE(chart.contains(QString::fromUtf8(text))) << c.what << ": " << text;
    // The file name reaches the shared strings with the character removed, as "ab.txt".
    EXPECT_TRUE(package.Entry("xl/sharedStrings.xml").contains("ab.txt")) << c.what;
  }
}

}  // namespace
