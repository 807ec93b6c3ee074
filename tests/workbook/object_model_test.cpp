// The object model's behaviour that the export relies on: default names by
// locale, chart placement, source data, series references, date-time and
// number input, and the calls the application refuses.
#include "workbook/object_model.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

using namespace workbook;

namespace {

// Records each path it is asked to open instead of showing anything, so a test can check what was
// shown.
struct RecordingViewer : WorkbookViewer {
  QStringList opened;
  void Open(const QString& path) override { opened << path; }
};

std::unique_ptr<Application> MakeApp(const char* locale) {
  auto app = std::make_unique<Application>();
  app->SetLocale(QLocale(locale));
  app->SetViewer(std::make_shared<RecordingViewer>());
  return app;
}

// Whole days from the base date in the code, plus the time of day as a fraction of 86400 seconds.
// For example, 15:30:05 adds 55805 / 86400 ≈ 0.645891.
double Serial(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return QDate(1899, 12, 30).daysTo(QDate(y, mo, d)) + (h * 3600 + mi * 60 + s) / 86400.0;
}

}  // namespace

TEST(ObjectModel, DefaultSheetAndSeriesNamesFollowTheLocale) {
  struct Case {
    const char* locale;
    QStringList sheets;
    QString series;
  } cases[] = {
      {"ru_RU", {"Лист1", "Лист2", "Лист3"}, "Ряд1"},
      {"en_US", {"Sheet1", "Sheet2", "Sheet3"}, "Series1"},
      {"de_DE", {"Sheet1", "Sheet2", "Sheet3"}, "Series1"},
  };
  for (const Case& c : cases) {
    auto app = MakeApp(c.locale);
    app->SetSheetsInNewWorkbook(3);
    Workbook& book = app->WorkbooksAdd();
    ASSERT_EQ(book.SheetsCount(), 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(app->Sheets(i).Name(), c.sheets[i - 1]) << c.locale;
    // A new workbook's first sheet is the active one.
    EXPECT_EQ(&app->ActiveSheet(), &app->Sheets(1));
    EXPECT_EQ(book.ChartsAdd(nullptr, &book.Sheets(2)).SeriesCollection().NewSeries().Name(), c.series);
  }
}

TEST(ObjectModel, LocationFailsOnAMissingSheetAndTheFallbackPlacesTheChart) {
  auto app = MakeApp("en_US");
  Workbook& book = app->WorkbooksAdd();
  Chart& chart = book.ChartsAdd(nullptr, &book.Sheets(2));
  chart.SetName("Отчет 1");
  // The en_US workbook has no sheet named Лист1, so Location throws and the chart must stay a
  // chart sheet.
  EXPECT_THROW(chart.Location(xlLocationAsObject, "Лист1"), WorkbookError);
  EXPECT_EQ(book.ChartSheets().size(), 1u) << "a failed placement leaves the chart sheet";
  // Location returns the same Chart object, now embedded. The chart sheet list empties, Sheet1
  // holds one chart object whose shape leads back to it, and Sheet() reports Sheet1.
  Chart& placed = chart.Location(xlLocationAsObject, "Sheet1");
  EXPECT_EQ(&placed, &chart);
  EXPECT_TRUE(book.ChartSheets().empty());
  ASSERT_EQ(book.Sheets(1).ChartObjects().Count(), 1);
  EXPECT_EQ(&book.Sheets(1).Shapes().Item(1).Chart(), &chart);
  EXPECT_EQ(chart.Sheet(), &book.Sheets(1));
}

TEST(ObjectModel, SourceDataByColumnsGivesOneSeriesPerColumnAfterTheFirst) {
  auto app = MakeApp("ru_RU");
  Workbook& book = app->WorkbooksAdd();
  Worksheet& data = book.Sheets(2);
  data.Range(data.Cells(3, 4), data.Cells(4, 4)).SetValue({"1.5", "2.5"});
  data.Range(data.Cells(3, 5), data.Cells(4, 5)).SetValue({"10", "20"});
  // Column 6 stays empty: it still becomes series 2.
  Chart& chart = book.ChartsAdd(nullptr, &data);
  // With xlColumns, column D gives the X values and each later column (E, F) one series, named
  // Ряд1 and Ряд2 by count.
  chart.SetSourceData(data.Range(data.Cells(3, 4), data.Cells(4, 6)), xlColumns);
  ASSERT_EQ(chart.SeriesCollection().Count(), 2);
  const Series& s1 = chart.SeriesCollection().Item(1);
  const Series& s2 = chart.SeriesCollection().Item(2);
  EXPECT_EQ(s1.Name(), "Ряд1");
  EXPECT_EQ(s2.Name(), "Ряд2");
  EXPECT_EQ(s1.XValues().Formula(), "Лист2!$D$3:$D$4");
  EXPECT_EQ(s1.Values().Formula(), "Лист2!$E$3:$E$4");
  EXPECT_EQ(s2.Values().Formula(), "Лист2!$F$3:$F$4");
  EXPECT_EQ(s1.Values().Numbers(), (std::vector<double>{10, 20}));
  // An empty cell reads as NaN in Numbers.
  EXPECT_TRUE(std::isnan(s2.Values().Numbers()[0]));

  // Deleting series 1 renumbers the rest: the former series 2 becomes Item(1).
  chart.SeriesCollection().Item(1).Delete();
  ASSERT_EQ(chart.SeriesCollection().Count(), 1);
  EXPECT_EQ(chart.SeriesCollection().Item(1).Values().Formula(), "Лист2!$F$3:$F$4");
}

TEST(ObjectModel, SeriesFormulasFollowRenamedSheetsAndAllowEmptyBlocks) {
  auto app = MakeApp("ru_RU");
  Workbook& book = app->WorkbooksAdd();
  Chart& chart = book.ChartsAdd(nullptr, &book.Sheets(2));
  Series& s = chart.SeriesCollection().NewSeries();
  // An R1C1 reference with a leading '=' is accepted. Formula() reports it in A1 form with $ signs
  // and the sheet's current name.
  s.SetXValues("=Лист2!R3C4:R120C4");
  s.SetValues("=Лист2!R3C5:R120C5");
  book.Sheets(2).SetName("Данные");
  EXPECT_EQ(s.XValues().Formula(), "Данные!$D$3:$D$120");
  EXPECT_EQ(s.Values().Formula(), "Данные!$E$3:$E$120");
  book.Sheets(2).SetName("Мои данные");
  // A sheet name with a space comes back in single quotes.
  EXPECT_EQ(s.Values().Formula(), "'Мои данные'!$E$3:$E$120");

  // A device without samples: last row 2 above first row 3.
  s.SetValues("='Мои данные'!R3C5:R2C5");
  // A block whose last row is above its first reads as empty, with no error.
  EXPECT_TRUE(s.Values().block.Empty());
  EXPECT_TRUE(s.Values().Numbers().empty());

  // Refused, in order: no leading '=', an unknown sheet, an A1 reference, two columns, row 0, and
  // text after the reference.
  for (const char* bad : {"Лист2!R3C4:R5C4", "=Нет!R3C4:R5C4", "=Данные!A1:A5", "=Данные!R3C4:R5C5", "=Данные!R0C1",
                          "=Данные!R3C4:R5C4x"})
    EXPECT_THROW(s.SetXValues(bad), WorkbookError) << bad;
}

TEST(ObjectModel, FormulaR1C1LocalReadsDateTimesInTheApplicationLocale) {
  struct Case {
    const char* locale;
    QString text;
    double serial;   // NaN: stored as text
    QString format;  // number format the cell gets
  };
  // NaN marks the cases that must stay text.
  const double text = std::numeric_limits<double>::quiet_NaN();
  // In order: ru_RU takes one-digit days and hours and a time without seconds, a date alone gets a
  // date-only format, and "12,5" is a number through the locale's decimal comma. A day the month
  // lacks, or slashes in ru_RU, leave text. An en_US time of 12:00:00 AM gives the date-only
  // format.
  const Case cases[] = {
      {"ru_RU", "24.09.2018 15:30:05", Serial(2018, 9, 24, 15, 30, 5), "dd.mm.yyyy hh:mm:ss"},
      {"ru_RU", "24.09.2018 15:30", Serial(2018, 9, 24, 15, 30), "dd.mm.yyyy hh:mm:ss"},
      {"ru_RU", "5.03.2019 9:07:03", Serial(2019, 3, 5, 9, 7, 3), "dd.mm.yyyy hh:mm:ss"},
      {"ru_RU", "24.09.2018", Serial(2018, 9, 24), "dd.mm.yyyy"},
      {"ru_RU", "12,5", 12.5, "General"},
      {"ru_RU", "31.02.2018 10:00:00", text, "General"},
      {"ru_RU", "24/09/2018 15:30:05", text, "General"},
      {"en_US", "9/24/2018 3:30:05 PM", Serial(2018, 9, 24, 15, 30, 5), "m/d/yyyy h:mm:ss AM/PM"},
      {"en_US", "9/24/2018 12:00:00 AM", Serial(2018, 9, 24), "m/d/yyyy"},
      {"en_US", "9/24/2018", Serial(2018, 9, 24), "m/d/yyyy"},
      {"en_GB", "24/09/2018 15:30:05", Serial(2018, 9, 24, 15, 30, 5), "dd/mm/yyyy hh:mm:ss"},
  };
  for (const Case& c : cases) {
    auto app = MakeApp(c.locale);
    Worksheet& sheet = app->WorkbooksAdd().Sheets(2);
    Range cell = sheet.Range(sheet.Cells(3, 1), sheet.Cells(3, 1));
    // The text is parsed with the application's locale, set by MakeApp.
    cell.SetFormulaR1C1Local({c.text});
    const QVariant value = cell.Value2();
    if (std::isnan(c.serial)) {
      EXPECT_EQ(value.typeId(), QMetaType::QString) << c.locale << " " << c.text.toStdString();
      EXPECT_EQ(value.toString(), c.text);
    } else {
      EXPECT_EQ(value.typeId(), QMetaType::Double) << c.locale << " " << c.text.toStdString();
      EXPECT_NEAR(value.toDouble(), c.serial, 1e-9) << c.locale << " " << c.text.toStdString();
    }
    // The number format is the one the parse chose, or General for text and plain numbers.
    EXPECT_EQ(cell.NumberFormat(), c.format) << c.locale << " " << c.text.toStdString();
  }
}

TEST(ObjectModel, FormattedDateTimesReadBackAsTheSameValue) {
  // The "C" locale is included: formatting then parsing must give the serial back in every listed
  // locale.
  for (const char* locale : {"ru_RU", "en_US", "de_DE", "en_GB", "C", "fr_FR"}) {
    const SheetLocale l{QLocale(locale)};
    for (double serial : {Serial(2018, 9, 24, 15, 30, 5), Serial(2019, 3, 5, 21, 7, 3), Serial(2020, 1, 1)}) {
      const QString shown = l.FormatDateTime(serial);
      const auto back = l.ParseDateTime(shown);
      ASSERT_TRUE(back.has_value()) << locale << " " << shown.toStdString();
      // 1e-9 days is about 86 microseconds.
      EXPECT_NEAR(*back, serial, 1e-9) << locale << " " << shown.toStdString();
    }
  }
  // Midnight is formatted as the date alone.
  EXPECT_EQ(SheetLocale(QLocale("ru_RU")).FormatDateTime(Serial(2018, 9, 24)), "24.09.2018") << "midnight: date alone";
}

// A column of numbers or of date-times goes in as the texts of them would.
TEST(ObjectModel, ColumnsOfNumbersAndDateTimes) {
  for (const char* locale : {"ru_RU", "en_US"}) {
    auto app = MakeApp(locale);
    Worksheet& sheet = app->WorkbooksAdd().Sheets(2);
    const std::vector<double> serials = {Serial(2018, 9, 24, 15, 30, 5), Serial(2018, 9, 25),
                                         Serial(2018, 9, 25, 0, 0, 1)};
    // SetDateTimes and SetFormulaR1C1Local of the same values as formatted text must give
    // identical values and formats, row by row.
    sheet.Range("A3:A5").SetDateTimes(serials);
    sheet.Range("B3:B5").SetFormulaR1C1Local({app->Locale().FormatDateTime(serials[0]),
                                              app->Locale().FormatDateTime(serials[1]),
                                              app->Locale().FormatDateTime(serials[2])});
    for (int row = 3; row <= 5; ++row) {
      SCOPED_TRACE(std::string(locale) + " row " + std::to_string(row));
      EXPECT_EQ(sheet.Cells(row, 1).Value2(), sheet.Cells(row, 2).Value2());
      EXPECT_EQ(sheet.Cells(row, 1).NumberFormat(), sheet.Cells(row, 2).NumberFormat());
    }
    // Row 4 holds a midnight, so it gets the locale's date-only format.
    EXPECT_EQ(sheet.Cells(4, 1).NumberFormat(), app->Locale().DateNumberFormat()) << "midnight: date alone";

    sheet.Range("C3:C4").SetNumbers({23.456, -0.5});
    EXPECT_EQ(sheet.Cells(3, 3).Value2(), QVariant(23.456));
    EXPECT_EQ(sheet.Cells(4, 3).Value2(), QVariant(-0.5));
    // A count that differs from the rows, a two-column range and an infinite value are each
    // refused.
    EXPECT_THROW(sheet.Range("C3:C5").SetNumbers({1, 2}), WorkbookError) << "3 rows, 2 numbers";
    EXPECT_THROW(sheet.Range("C3:D3").SetDateTimes({1, 2}), WorkbookError) << "two columns";
    EXPECT_THROW(sheet.Range("C3:C4").SetNumbers({1, std::numeric_limits<double>::infinity()}), WorkbookError);
  }
}

TEST(ObjectModel, ValueStoresFullStopNumbersAsNumbers) {
  auto app = MakeApp("ru_RU");
  Worksheet& sheet = app->WorkbooksAdd().Sheets(2);
  Range block = sheet.Range(sheet.Cells(3, 2), sheet.Cells(8, 2));
  // SetValue reads numbers with a full stop even under ru_RU. So "1,5" stays text, "" leaves the
  // cell empty, "1e3" becomes 1000 and "abc" stays text.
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
  // "@" formats the cell as text, so "0012" keeps its leading zeros.
  sheet.Range("A1").SetNumberFormat("@");
  sheet.Range("A1").SetValue2("0012");
  EXPECT_EQ(sheet.Range("A1").Value2(), QVariant(QString("0012")));
}

TEST(ObjectModel, MergeKeepsTheTopLeftValueAndRefusesOverlaps) {
  auto app = MakeApp("ru_RU");
  Worksheet& sheet = app->WorkbooksAdd().Sheets(2);
  sheet.Range("A1").SetValue2("head");
  sheet.Range("B1").SetValue2("gone");
  // Merging keeps A1's value and empties B1.
  sheet.Range("A1:C1").Merge();
  EXPECT_EQ(sheet.Range("A1").Value2(), QVariant(QString("head")));
  EXPECT_FALSE(sheet.Range("B1").Value2().isValid());
  sheet.Range("A1:C1").Merge();  // merging the same area again is harmless
  EXPECT_EQ(sheet.MergedAreas().size(), 1u);
  // C1:D1 shares C1 with the merged A1:C1 and is refused.
  EXPECT_THROW(sheet.Range("C1:D1").Merge(), WorkbookError);
}

TEST(ObjectModel, CallsTheApplicationWouldRefuseRaiseClearErrors) {
  auto app = MakeApp("ru_RU");
  Workbook& book = app->WorkbooksAdd();
  Chart& chart = book.ChartsAdd(nullptr, &book.Sheets(2));
  Series& s = chart.SeriesCollection().NewSeries();
  Axis& y = chart.Axes(xlValue, xlPrimary);
  // A minimum of 10 is set so that a maximum of 5 falls below it.
  y.SetMinimumScale(10);
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;  // a piece of the message
  } cases[] = {
      {"marker size 1", [&] { s.SetMarkerSize(1); }, "outside 2 to 72"},
      {"marker size 73", [&] { s.SetMarkerSize(73); }, "outside 2 to 72"},
      {"marker style 7", [&] { s.SetMarkerStyle(7); }, "not a marker style"},
      {"maximum below minimum", [&] { y.SetMaximumScale(5); }, "not above the minimum"},
      {"major unit 0", [&] { y.SetMajorUnit(0); }, "not above 0"},
      {"secondary axis without secondary series", [&] { chart.Axes(xlValue, xlSecondary); }, "no secondary axes"},
      {"legend while hidden",
       [&] {
         // The legend is hidden first, so asking for it must throw.
         chart.SetHasLegend(false);
         chart.Legend();
       },
       "no legend"},
      {"title while hidden", [&] { chart.ChartTitle(); }, "no title"},
      {"axis title while hidden", [&] { y.AxisTitle(); }, "no title"},
      {"line chart", [&] { chart.SetChartType(4); }, "not supported"},
      {"sheet name with a slash", [&] { book.Sheets(1).SetName("a/b"); }, "'/'"},
      {"duplicate sheet name", [&] { book.Sheets(1).SetName("лист2"); }, "already has"},
      {"sheet index 4", [&] { book.Sheets(4); }, "3 sheet(s)"},
      {"save before SaveAs", [&] { book.Save(); }, "SaveAs first"},
      {"zoom 500", [&] { app->ActiveWindow().SetZoom(500); }, "outside 10 to 400"},
      {"negative margin", [&] { book.Sheets(1).PageSetup().SetLeftMargin(-1); }, "LeftMargin"},
      {"paper 70", [&] { book.Sheets(1).PageSetup().SetPaperSize(70); }, "not supported"},
      {"bad reference", [&] { book.Sheets(1).Range("B"); }, "not a cell reference"},
      {"formula input", [&] { book.Sheets(1).Range("A1").SetFormulaR1C1Local({"=1+1"}); }, "formulas"},
  };
  // Each call must throw WorkbookError with the given piece in its message. A call that returns is
  // recorded as a failure.
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.what << ": no error";
    } catch (const WorkbookError& e) {
      EXPECT_TRUE(e.Message().contains(c.message)) << c.what << ": " << e.Message().toStdString();
    }
  }
  // After the refused calls, the marker size still has its starting value of 5 and the maximum
  // scale is still automatic.
  EXPECT_EQ(s.MarkerSize(), 5) << "a refused call changes nothing";
  EXPECT_TRUE(y.MaximumScaleIsAuto());
}

TEST(ObjectModel, VisibleShowsTheSavedWorkbookThroughTheViewer) {
  QTemporaryDir dir;
  auto app = std::make_unique<Application>();
  auto viewer = std::make_shared<RecordingViewer>();
  app->SetViewer(viewer);
  Workbook& book = app->WorkbooksAdd();
  // Nothing has been saved yet, so there is no file to show and SetVisible(true) throws.
  EXPECT_THROW(app->SetVisible(true), WorkbookError) << "nothing saved to show";
  // SaveAs appends ".xlsx", and FullName reports the full path.
  book.SaveAs(dir.filePath("Tervika-240918_153005"));
  EXPECT_EQ(book.FullName(), dir.filePath("Tervika-240918_153005.xlsx"));
  app->SetVisible(false);
  app->SetVisible(true);
  app->SetVisible(true);  // already visible: shown once
  // false followed by true twice opens the file once.
  EXPECT_EQ(viewer->opened, QStringList{dir.filePath("Tervika-240918_153005.xlsx")});
}

TEST(ObjectModel, SavingWritesBesideTheTargetAndLeavesNothingBehindOnFailure) {
  QTemporaryDir dir;
  auto app = MakeApp("ru_RU");
  Workbook& book = app->WorkbooksAdd();
  // ".xlsx" is appended even though the name already ends in a dot suffix.
  book.SaveAs(dir.filePath("report.2018"));
  EXPECT_TRUE(QFile::exists(dir.filePath("report.2018.xlsx")));

  // The target is a folder with content: the rename fails, nothing is left over.
  QDir(dir.path()).mkpath("blocked.xlsx/inside");
  try {
    book.SaveAs(dir.filePath("blocked"));
    ADD_FAILURE() << "saving over a folder succeeded";
  } catch (const FileWriteError& e) {
    // FileWriteError carries the target path and the reason text separately.
    EXPECT_EQ(e.File(), dir.filePath("blocked.xlsx"));
    EXPECT_EQ(e.Reason(), "Is a directory");
  }
  EXPECT_EQ(book.FullName(), dir.filePath("report.2018.xlsx")) << "a failed SaveAs keeps the old name";
  // Missing parent folders are not created, so the save throws.
  EXPECT_THROW(book.SaveAs(dir.filePath("missing/folder/x")), FileWriteError);
  // The only file left is the first save: no temporary file remains beside the targets.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"report.2018.xlsx"});
}

TEST(ObjectModel, CloseLetsTheWorkbookGoAndActivatesTheLastOtherOne) {
  auto app = MakeApp("ru_RU");
  Workbook& first = app->WorkbooksAdd();
  Workbook& second = app->WorkbooksAdd();
  Workbook& third = app->WorkbooksAdd();
  // Closing the active workbook, the last one added, makes the last remaining one (second) active.
  third.Close();
  EXPECT_EQ(app->WorkbooksCount(), 2);
  EXPECT_EQ(&app->ActiveWorkbook(), &second);
  // Closing first leaves second as Workbooks(1), and it stays active.
  first.Close();
  EXPECT_EQ(&app->Workbooks(1), &second);
  EXPECT_EQ(&app->ActiveWorkbook(), &second);
  second.Close();
  EXPECT_EQ(app->WorkbooksCount(), 0);
  // With no workbook left, both ActiveWorkbook and ActiveWindow throw.
  EXPECT_THROW(app->ActiveWorkbook(), WorkbookError);
  EXPECT_THROW(app->ActiveWindow(), WorkbookError);
}

// No cell holds infinity or NaN: the value is refused with a message that
// names the cell and its sheet, and the cell keeps what it had.
TEST(ObjectModel, NonFiniteNumbersAreRefusedByTheCell) {
  auto app = MakeApp("ru_RU");
  Worksheet& sheet = app->WorkbooksAdd().Sheets(1);
  sheet.Cells(2, 3).SetValue2(1.5);
  for (double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
    try {
      sheet.Cells(2, 3).SetValue2(bad);
      ADD_FAILURE() << "stored " << bad;
    } catch (const WorkbookError& e) {
      // The message, in Russian, names the cell in A1 form and its sheet in guillemets.
      EXPECT_TRUE(e.Message().startsWith("Ячейка C2 листа «" + sheet.Name() + "» не может хранить значение "))
          << e.Message().toStdString();
    }
    // The cell keeps 1.5 after each refusal.
    EXPECT_EQ(sheet.Cells(2, 3).Value2().toDouble(), 1.5);
  }
}
