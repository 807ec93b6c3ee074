// openpyxl, the common Python reader of .xlsx files, opens a written
// workbook: the sheets, the data and the chart of the sample workbook, and
// every value of a sheet of many chunks. Python's zip reader checks each
// entry's CRC-32 first.
#include "sample_workbook.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace workbook;
using namespace workbook_test;

namespace {

// Prints what openpyxl read of the workbook at argv[1], one item a line.
constexpr char kReader[] = R"(
import sys, zipfile
bad = zipfile.ZipFile(sys.argv[1]).testzip()
if bad: sys.exit('bad entry ' + bad)
import openpyxl
book = openpyxl.load_workbook(sys.argv[1])
print('|'.join(book.sheetnames))
for sheet in book.worksheets:
    print(sheet.title, sheet.max_row, sheet.max_column, len(sheet._charts))
data = book.worksheets[1]
for row in data.iter_rows(min_row=1, max_row=3, values_only=True):
    print('|'.join(str(v) for v in row))
if len(book.worksheets) > 2:
    rows = book.worksheets[2].iter_rows(values_only=True)
    print(sum(1 for r, row in enumerate(rows) if all(v == 0.25 * c * r for c, v in enumerate(row))))
)";

std::vector<std::string> OpenpyxlReads(const QString& path) {
  QProcess python;
  python.start("/usr/bin/python3", {"-c", kReader, path});  // the Debian packages' Python
  if (!python.waitForFinished(120000) || python.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "/usr/bin/python3 did not finish (is python3 installed?)";
    return {};
  }
  const QString errors = QString::fromUtf8(python.readAllStandardError());
  if (errors.contains("No module named 'openpyxl'")) {
    ADD_FAILURE() << "openpyxl is not installed; install python3-openpyxl (./test does)";
    return {};
  }
  EXPECT_EQ(python.exitCode(), 0) << errors.toStdString();
  QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  std::vector<std::string> out;
  for (const QString& line : lines) out.push_back(line.toStdString());
  return out;
}

}  // namespace

TEST(OpenpyxlImport, ReadsTheSampleAndASheetOfManyChunks) {
  QTemporaryDir dir;
  SampleWorkbook sample = BuildSampleWorkbook(SheetLocale(QLocale("ru_RU")), dir.filePath("sample"));
  // A third worksheet of 25 000 rows x 4 columns (about 3 MB of XML): row
  // r holds 0, r, 2r, 3r quarters.
  Worksheet& large = sample.book->Sheets(3);
  constexpr int kRows = 25000;
  for (int column = 1; column <= 4; ++column) {
    QStringList texts;
    for (int row = 0; row < kRows; ++row) texts << QString::number(0.25 * (column - 1) * row, 'f', 2);
    large.Range(large.Cells(1, column), large.Cells(kRows, column)).SetValue(texts);
  }
  sample.book->SaveAs(dir.filePath("sample"));

  const std::vector<std::string> lines = OpenpyxlReads(dir.filePath("sample.xlsx"));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "График|Данные|Лист3");
  EXPECT_EQ(lines[1], "График 1 1 1") << "the chart on the first sheet";
  EXPECT_EQ(lines[2], "Данные 7 6 0");
  EXPECT_EQ(lines[3], "Лист3 " + std::to_string(kRows) + " 4 0");
  EXPECT_EQ(lines[4], "device1.txt|None|None|device2.txt|None|None");
  EXPECT_EQ(lines[5], "Дата|Канал-1|Канал-2|Дата|Канал-1|Канал-2");
  EXPECT_EQ(lines[6], "2018-09-24 15:30:00|20.5|50.25|2018-09-24 15:30:00|21.5|49.25");
  EXPECT_EQ(lines[7], std::to_string(kRows)) << "rows of the large sheet that read back as written";
}
