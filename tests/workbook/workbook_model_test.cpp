// The workbook model's behaviour that the export relies on: default sheet
// names by locale, date-time and number input, the numbers a chart reads
// from the cells, saving, and the calls it refuses.
#include "workbook/cell_numbers.h"
#include "workbook/range.h"
#include "workbook/workbook.h"
#include "workbook/workbook_error.h"
#include "workbook/worksheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

using namespace workbook;

namespace {

// Every book has three sheets in the named QLocale; the sheet-name and sheet-index cases count on
// that.
std::unique_ptr<Workbook> MakeBook(const char* locale) {
  return std::make_unique<Workbook>(SheetLocale(QLocale(locale)), 3);
}

// Spreadsheet serial: whole days from 30.12.1899 plus the time of day in seconds over 86400. For
// example, 12:00 adds 0.5.
double Serial(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return QDate(1899, 12, 30).daysTo(QDate(y, mo, d)) + (h * 3600 + mi * 60 + s) / 86400.0;
}

}  // namespace

TEST(WorkbookModel, DefaultSheetNamesFollowTheLocale) {
  struct Case {
    const char* locale;
    QStringList sheets;
  } cases[] = {
      {"ru_RU", {"Лист1", "Лист2", "Лист3"}},
      {"en_US", {"Sheet1", "Sheet2", "Sheet3"}},
      {"de_DE", {"Sheet1", "Sheet2", "Sheet3"}},
  };
  for (const Case& c : cases) {
    auto book = MakeBook(c.locale);
    ASSERT_EQ(book->SheetsCount(), 3);
    // ru_RU gets its own default names, while de_DE gets the same names as en_US.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(book->Sheets(i).Name(), c.sheets[i - 1]) << c.locale;
    EXPECT_EQ(&book->ActiveSheet(), &book->Sheets(1));
  }
}

// The pictures read a chart's values where the cells have them: in place
// from a whole column, copied where the column ends early or holds text.
TEST(WorkbookModel, ChartValuesComeFromTheCells) {
  auto book = MakeBook("ru_RU");
  Worksheet& sheet = book->Sheets(2);
  sheet.SetName("Данные");
  sheet.Range("A3:A5").SetNumbers({1.5, 2.5, 3.5});
  sheet.Range("B3").SetValue2(7.0);
  sheet.Range("B4").SetValue2("text");
  // The lower-case sheet name still finds "Данные". A range inside a fully numeric column is read
  // in place, so `first` points into the column's own storage at offset 2 for row 3.
  const chart::ValueColumn whole = CellNumbers(*book, {"данные", 1, 3, 5});
  ASSERT_EQ(whole.count, 3u);
  EXPECT_EQ(whole.first, sheet.Cells().Column(1).Numbers() + 2) << "read in place";
  EXPECT_EQ(whole[2], 3.5);
  // Over rows 3 to 6 of column B, only B3 holds a number; B4 holds text and B5, B6 are empty. The
  // copy therefore holds 7 followed by three NaNs.
  const chart::ValueColumn partial = CellNumbers(*book, {"Данные", 2, 3, 6});
  ASSERT_EQ(partial.count, 4u);
  EXPECT_EQ(partial[0], 7.0);
  for (std::size_t i : {1, 2, 3}) EXPECT_TRUE(std::isnan(partial[i])) << "row " << i + 3;
  // A last row of 2 before a first row of 3 gives an empty column rather than an error. An unknown
  // sheet name throws.
  EXPECT_EQ(CellNumbers(*book, {"Данные", 1, 3, 2}).count, 0u) << "an empty range";
  EXPECT_THROW(CellNumbers(*book, {"Лист9", 1, 3, 5}), WorkbookError);
}

TEST(WorkbookModel, FormulaR1C1LocalReadsDateTimesInTheApplicationLocale) {
  struct Case {
    const char* locale;
    QString text;
    double serial;   // NaN: stored as text
    QString format;  // number format the cell gets
  };
  // A NaN serial marks a case whose text must stay text under the General format.
  const double text = std::numeric_limits<double>::quiet_NaN();
  // A time-bearing input gets the full date-time format and a date alone gets the date-only one.
  // Midnight in en_US also gets the date-only format. A comma decimal in ru_RU is a plain number.
  // 31 February, or a slash date in ru_RU, stays text.
  const Case cases[] = {
      {"ru_RU", "24.09.2018 15:30:05", Serial(2018, 9, 24, 15, 30, 5), "dd\\.mm\\.yyyy hh:mm:ss"},
      {"ru_RU", "24.09.2018 15:30", Serial(2018, 9, 24, 15, 30), "dd\\.mm\\.yyyy hh:mm:ss"},
      {"ru_RU", "5.03.2019 9:07:03", Serial(2019, 3, 5, 9, 7, 3), "dd\\.mm\\.yyyy hh:mm:ss"},
      {"ru_RU", "24.09.2018", Serial(2018, 9, 24), "dd\\.mm\\.yyyy"},
      {"ru_RU", "12,5", 12.5, "General"},
      {"ru_RU", "31.02.2018 10:00:00", text, "General"},
      {"ru_RU", "24/09/2018 15:30:05", text, "General"},
      {"en_US", "9/24/2018 3:30:05 PM", Serial(2018, 9, 24, 15, 30, 5), "m/d/yyyy h:mm:ss AM/PM"},
      {"en_US", "9/24/2018 12:00:00 AM", Serial(2018, 9, 24), "m/d/yyyy"},
      {"en_US", "9/24/2018", Serial(2018, 9, 24), "m/d/yyyy"},
      {"en_GB", "24/09/2018 15:30:05", Serial(2018, 9, 24, 15, 30, 5), "dd/mm/yyyy hh:mm:ss"},
  };
  for (const Case& c : cases) {
    auto book = MakeBook(c.locale);
    Worksheet& sheet = book->Sheets(2);
    // A single-cell range at A3.
    Range cell = sheet.Range(sheet.Cells(3, 1), sheet.Cells(3, 1));
    cell.SetFormulaR1C1Local({c.text});
    const QVariant value = cell.Value2();
    if (std::isnan(c.serial)) {
      EXPECT_EQ(value.typeId(), QMetaType::QString) << c.locale << " " << c.text.toStdString();
      EXPECT_EQ(value.toString(), c.text);
    } else {
      EXPECT_EQ(value.typeId(), QMetaType::Double) << c.locale << " " << c.text.toStdString();
      EXPECT_NEAR(value.toDouble(), c.serial, 1e-9) << c.locale << " " << c.text.toStdString();
    }
    EXPECT_EQ(cell.NumberFormat(), c.format) << c.locale << " " << c.text.toStdString();
  }
}

TEST(WorkbookModel, FormattedDateTimesReadBackAsTheSameValue) {
  // Formatting and then parsing in each locale must round-trip within 1e-9 of a day, about 86
  // microseconds.
  for (const char* locale : {"ru_RU", "en_US", "de_DE", "en_GB", "C", "fr_FR"}) {
    const SheetLocale l{QLocale(locale)};
    for (double serial : {Serial(2018, 9, 24, 15, 30, 5), Serial(2019, 3, 5, 21, 7, 3), Serial(2020, 1, 1)}) {
      const QString shown = l.FormatDateTime(serial);
      const auto back = l.ParseDateTime(shown);
      ASSERT_TRUE(back.has_value()) << locale << " " << shown.toStdString();
      EXPECT_NEAR(*back, serial, 1e-9) << locale << " " << shown.toStdString();
    }
  }
  EXPECT_EQ(SheetLocale(QLocale("ru_RU")).FormatDateTime(Serial(2018, 9, 24)), "24.09.2018") << "midnight: date alone";
}

// A column of numbers or of date-times goes in as the texts of them would.
TEST(WorkbookModel, ColumnsOfNumbersAndDateTimes) {
  for (const char* locale : {"ru_RU", "en_US"}) {
    auto book = MakeBook(locale);
    Worksheet& sheet = book->Sheets(2);
    // The second serial is midnight and the third is one second later. Row 4 checks the date-only
    // format, and row 5 checks that a single second is not lost.
    const std::vector<double> serials = {Serial(2018, 9, 24, 15, 30, 5), Serial(2018, 9, 25),
                                         Serial(2018, 9, 25, 0, 0, 1)};
    sheet.Range("A3:A5").SetDateTimes(serials);
    sheet.Range("B3:B5").SetFormulaR1C1Local({book->Locale().FormatDateTime(serials[0]),
                                              book->Locale().FormatDateTime(serials[1]),
                                              book->Locale().FormatDateTime(serials[2])});
    for (int row = 3; row <= 5; ++row) {
      SCOPED_TRACE(std::string(locale) + " row " + std::to_string(row));
      // SetDateTimes must give the same value and format as typing the formatted text would.
      EXPECT_EQ(sheet.Cells(row, 1).Value2(), sheet.Cells(row, 2).Value2());
      EXPECT_EQ(sheet.Cells(row, 1).NumberFormat(), sheet.Cells(row, 2).NumberFormat());
    }
    EXPECT_EQ(sheet.Cells(4, 1).NumberFormat(), book->Locale().DateNumberFormat()) << "midnight: date alone";

    sheet.Range("C3:C4").SetNumbers({23.456, -0.5});
    EXPECT_EQ(sheet.Cells(3, 3).Value2(), QVariant(23.456));
    EXPECT_EQ(sheet.Cells(4, 3).Value2(), QVariant(-0.5));
    // The count of values must equal the number of rows, the range must be a single column, and
    // every number must be finite. Otherwise the call throws.
    EXPECT_THROW(sheet.Range("C3:C5").SetNumbers({1, 2}), WorkbookError) << "3 rows, 2 numbers";
    EXPECT_THROW(sheet.Range("C3:D3").SetDateTimes({1, 2}), WorkbookError) << "two columns";
    EXPECT_THROW(sheet.Range("C3:C4").SetNumbers({1, std::numeric_limits<double>::infinity()}), WorkbookError);
  }
}

TEST(WorkbookModel, ValueStoresFullStopNumbersAsNumbers) {
  auto book = MakeBook("ru_RU");
  Worksheet& sheet = book->Sheets(2);
  Range block = sheet.Range(sheet.Cells(3, 2), sheet.Cells(8, 2));
  // Full-stop texts and "1e3" become numbers. "1,5" stays text even in ru_RU, and the empty text
  // leaves the cell empty.
  block.SetValue({"23.456000000000", "-0.500000000000", "", "1,5", "abc", "1e3"});
  EXPECT_EQ(sheet.Cells(3, 2).Value2(), QVariant(23.456));
  EXPECT_EQ(sheet.Cells(4, 2).Value2(), QVariant(-0.5));
  EXPECT_FALSE(sheet.Cells(5, 2).Value2().isValid());
  EXPECT_EQ(sheet.Cells(6, 2).Value2(), QVariant(QString("1,5")));
  EXPECT_EQ(sheet.Cells(7, 2).Value2(), QVariant(QString("abc")));
  EXPECT_EQ(sheet.Cells(8, 2).Value2(), QVariant(1000.0));
  EXPECT_THROW(block.SetValue({"1", "2"}), WorkbookError) << "6 rows, 2 texts";
  EXPECT_THROW(sheet.Range("A1:B2").SetValue({"1", "2"}), WorkbookError) << "two columns";

  // Value2 texts: a number reads as a number, unless the cell is text-formatted.
  sheet.Range("B3").SetValue2("1000");
  EXPECT_EQ(sheet.Range("B3").Value2(), QVariant(1000.0));
  sheet.Range("B3").SetValue2("");
  EXPECT_FALSE(sheet.Range("B3").Value2().isValid());
  sheet.Range("A1").SetNumberFormat("@");
  sheet.Range("A1").SetValue2("0012");
  EXPECT_EQ(sheet.Range("A1").Value2(), QVariant(QString("0012")));
}

TEST(WorkbookModel, MergeKeepsTheTopLeftValueAndRefusesOverlaps) {
  auto book = MakeBook("ru_RU");
  Worksheet& sheet = book->Sheets(2);
  sheet.Range("A1").SetValue2("head");
  sheet.Range("B1").SetValue2("gone");
  // Merging keeps A1's value and empties B1. Merging the same area again adds nothing, but an area
  // overlapping C1 is refused.
  sheet.Range("A1:C1").Merge();
  EXPECT_EQ(sheet.Range("A1").Value2(), QVariant(QString("head")));
  EXPECT_FALSE(sheet.Range("B1").Value2().isValid());
  sheet.Range("A1:C1").Merge();  // merging the same area again is harmless
  EXPECT_EQ(sheet.MergedAreas().size(), 1u);
  EXPECT_THROW(sheet.Range("C1:D1").Merge(), WorkbookError);
}

TEST(WorkbookModel, CallsTheModelRefusesRaiseClearErrors) {
  // The duplicate-name case differs from "Лист2" only in letter case, so names clash regardless of
  // case.
  auto book = MakeBook("ru_RU");
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;  // a piece of the message
  } cases[] = {
      {"sheet name with a slash", [&] { book->Sheets(1).SetName("a/b"); }, "'/'"},
      {"duplicate sheet name", [&] { book->Sheets(1).SetName("лист2"); }, "already has"},
      {"sheet index 4", [&] { book->Sheets(4); }, "3 sheet(s)"},
      {"negative margin", [&] { book->Sheets(1).PageSetup().SetLeftMargin(-1); }, "LeftMargin"},
      {"bad reference", [&] { book->Sheets(1).Range("B"); }, "not a cell reference"},
      {"formula input", [&] { book->Sheets(1).Range("A1").SetFormulaR1C1Local({"=1+1"}); }, "formulas"},
      {"column width 300", [&] { book->Sheets(1).Range("A1").SetColumnWidth(300); }, "outside 0 to 255"},
  };
  // Each call must throw a WorkbookError whose message holds the given piece; reaching ADD_FAILURE
  // means the call returned normally.
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.what << ": no error";
    } catch (const WorkbookError& e) {
      EXPECT_TRUE(e.Message().contains(c.message)) << c.what << ": " << e.Message().toStdString();
    }
  }
  // After every refusal, including the refused renames, sheet 1 still has its default name.
  EXPECT_EQ(book->Sheets(1).Name(), "Лист1") << "a refused call changes nothing";
}

TEST(WorkbookModel, SavingWritesBesideTheTargetAndLeavesNothingBehindOnFailure) {
  QTemporaryDir dir;
  auto made = MakeBook("ru_RU");
  Workbook& book = *made;
  // SaveAs appends .xlsx even when the name already holds a dot, so report.2018 becomes
  // report.2018.xlsx.
  book.SaveAs(dir.filePath("report.2018"));
  EXPECT_TRUE(QFile::exists(dir.filePath("report.2018.xlsx")));

  // The target is a folder with content: the rename fails, nothing is left over.
  QDir(dir.path()).mkpath("blocked.xlsx/inside");
  try {
    book.SaveAs(dir.filePath("blocked"));
    ADD_FAILURE() << "saving over a folder succeeded";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(e.File(), dir.filePath("blocked.xlsx"));
    EXPECT_EQ(e.Reason(), "Is a directory");
  }
  EXPECT_EQ(book.FullName(), dir.filePath("report.2018.xlsx")) << "a failed SaveAs keeps the old name";
  EXPECT_THROW(book.SaveAs(dir.filePath("missing/folder/x")), FileWriteError);
  // Only the first workbook is on disk, so neither failed save left a temporary file in the
  // folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"report.2018.xlsx"});
}

// No cell holds infinity or NaN: the value is refused with a message that
// names the cell and its sheet, and the cell keeps what it had.
TEST(WorkbookModel, NonFiniteNumbersAreRefusedByTheCell) {
  auto book = MakeBook("ru_RU");
  Worksheet& sheet = book->Sheets(1);
  sheet.Cells(2, 3).SetValue2(1.5);
  for (double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
    try {
      sheet.Cells(2, 3).SetValue2(bad);
      ADD_FAILURE() << "stored " << bad;
    } catch (const WorkbookError& e) {
      EXPECT_TRUE(e.Message().startsWith("Ячейка C2 листа «" + sheet.Name() + "» не может хранить значение "))
          << e.Message().toStdString();
    }
    // Checked after each refusal: the cell still holds 1.5.
    EXPECT_EQ(sheet.Cells(2, 3).Value2().toDouble(), 1.5);
  }
}
