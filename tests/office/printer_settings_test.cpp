/*
 * Tests the printer wrappers: a spreadsheet's printer description, the page print settings of a
 * text document, case-insensitive lookup of printer settings, options kept in the wrapper itself,
 * and the option list a print passes. PrinterProbe only widens access to the protected
 * PrintOptions. That lets the test inspect the list Print would receive without printing anything.
 */
#include "office/office_fixture.h"

#include <stdexcept>

namespace {

using namespace office;

// Shows the options a print would pass.
struct PrinterProbe : TOOWriterPrinter {
  using TOOPrinter::PrintOptions;
};

TEST(PrinterTest, PrinterDescriptionOfASpreadsheet) {
  TOOCalc calc;
  calc.SetConnect(true);
  calc.OpenDocument("", {oomHidden});
  TOOCalcPrinter& printer = calc.Printer();

  // An empty printer name points to a printing problem, whose description is shown when this
  // fails.
  EXPECT_FALSE(printer.Name().empty()) << office_test::PrintingProblem();
  EXPECT_FALSE(printer.IsBusy());
  printer.SetPaperOrientation(opoLandscape);
  EXPECT_EQ(printer.PaperOrientation(), opoLandscape);
  printer.SetPaperOrientation(opoPortrait);
  EXPECT_EQ(printer.PaperOrientation(), opoPortrait);
  // The office takes a paper size when it is one of the printer's papers, and reads it back
  // as that paper's exact size.
  printer.SetPaperFormat(opfA5);
  TOpenSize a5 = printer.PaperSize();
  printer.SetPaperFormat(opfA4);
  // A4 must differ from A5, so the read-back below proves that SetPaperSize changed the format.
  ASSERT_FALSE(printer.PaperSize() == a5);
  // This size is taken as A5: afterwards the format reads back as opfA5, and the size as the one
  // the office reported for A5.
  printer.SetPaperSize({14800, 21000});
  EXPECT_EQ(printer.PaperFormat(), opfA5);
  EXPECT_EQ(printer.PaperSize(), a5);
  calc.CloseDocument();
}

TEST(PrinterTest, PagePrintSettingsOfATextDocument) {
  TOOWriter writer;
  writer.SetConnect(true);
  writer.OpenDocument("", {oomHidden});
  TOOWriterPrinter& printer = writer.Printer();
  printer.SetPageRows(2);
  printer.SetPageColumns(3);
  printer.SetLeftMargin(1000);
  printer.SetLandscape(true);
  EXPECT_EQ(printer.PageRows(), 2);
  EXPECT_EQ(printer.PageColumns(), 3);
  EXPECT_NEAR(printer.LeftMargin(), 1000, 1);
  EXPECT_TRUE(printer.Landscape());
  writer.CloseDocument();
}

TEST(PrinterTest, SettingsAreFoundInAnyLetterCase) {
  Variant sm = CreateServiceManager();
  Variant size = sm.Call("Bridge_GetStruct", {"com.sun.star.awt.Size"});
  size.Set("Width", 21000);
  size.Set("Height", 29700);
  // Two entries differ only in letter case; the lookup of "PAPERSIZE" below returns the first one,
  // a Size struct, not the later integer.
  Variant settings(std::vector<Variant>{MakePropertyValue(sm, "Name", "PDF"), MakePropertyValue(sm, "PaperSize", size),
                                        MakePropertyValue(sm, "papersize", 1)});
  EXPECT_EQ(FindPrinterSetting(settings, "PAPERSIZE").Get("Value").Get("Width").AsInt(), 21000);
  EXPECT_EQ(FindPrinterSetting(settings, "name").Get("Value").AsString(), "PDF");
  // A name with no matching entry gives an empty Variant, not an exception.
  EXPECT_TRUE(FindPrinterSetting(settings, "IsBusy").IsEmpty());
}

TEST(PrinterTest, StoredOptions) {
  // A printer wrapper used without any document; these options are kept in the wrapper itself.
  TOOCalcPrinter printer;
  EXPECT_EQ(printer.CopyCount(), 1);
  printer.SetCopyCount(3);
  // Zero and negative counts raise std::range_error and keep the earlier count of 3.
  for (int bad : {0, -2}) {
    try {
      printer.SetCopyCount(bad);
      ADD_FAILURE() << "CopyCount " << bad << " was taken";
    } catch (const std::range_error& e) {
      EXPECT_STREQ(e.what(), "CopyCount property must be greater then 0.");
    }
  }
  EXPECT_EQ(printer.CopyCount(), 3);

  printer.SetFileName("/tmp/out dir/doc.prn");
  // The path is stored as a file URL, with the space percent-encoded.
  EXPECT_EQ(printer.FileName(), "file:///tmp/out%20dir/doc.prn");
  // ReleaseObjects keeps both the stored file name and the copy count.
  printer.ReleaseObjects();
  EXPECT_EQ(printer.FileName(), "file:///tmp/out%20dir/doc.prn");
  EXPECT_EQ(printer.CopyCount(), 3);
}

TEST(PrinterTest, PrintPassesExactlyTheChosenOptionsInOrder) {
  PrinterProbe printer;
  printer.SetCopyCount(2);
  printer.SetFileName("/tmp/x.pdf");
  printer.SetCollate(true);
  printer.SetPages("1-3;5");
  // Each case pairs the options asked for with the names expected. Only the asked options appear,
  // always in the order CopyCount, FileName, Collate, Pages, whatever order they were asked in.
  struct Case {
    TOpenPT options;
    std::vector<std::string> names;
  } cases[] = {
      {{}, {}},
      {{optPages, optCopyCount}, {"CopyCount", "Pages"}},
      {{optFileName}, {"FileName"}},
      {{optCollate, optPages, optFileName, optCopyCount}, {"CopyCount", "FileName", "Collate", "Pages"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (const Variant& option : printer.PrintOptions(c.options).AsArray())
      names.push_back(option.Get("Name").AsString());
    EXPECT_EQ(names, c.names);
  }
  Variant all = printer.PrintOptions({optCopyCount, optFileName, optCollate, optPages});
  // The values follow the same order: copy count 2, the file URL, collate true, and the pages
  // string.
  EXPECT_EQ(all.Element(0).Get("Value").AsInt(), 2);
  EXPECT_EQ(all.Element(1).Get("Value").AsString(), "file:///tmp/x.pdf");
  EXPECT_TRUE(all.Element(2).Get("Value").AsBool());
  EXPECT_EQ(all.Element(3).Get("Value").AsString(), "1-3;5");
}

}  // namespace
