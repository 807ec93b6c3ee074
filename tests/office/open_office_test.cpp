/*
 * Tests the base office wrapper through its spreadsheet and text-document subclasses: connecting,
 * creating, storing, reopening, attaching, PDF export, visibility, preview, macros and releasing
 * child objects. Each test makes its own wrappers against the office started by main and uses a
 * TempDir removed at its end. The HostProgram test ends that office by closing the keeper and
 * every document, then checks how connecting fails with broken options. It finally restores the
 * options, starts the office again and reopens the keeper so that later tests still have one.
 */
#include "office/office_fixture.h"

#include <csignal>

namespace {

using office::AutomationError;
using office::oomHidden;
using office::oomReadOnly;
using office::Variant;
using office_test::TempDir;
using office_test::TestCalc;
using office_test::TestWriter;

TEST(OpenOffice, ConnectFollowsTheDesktop) {
  TestCalc calc;
  // A wrapper is not connected until SetConnect(true), and SetConnect(false) drops the connection
  // again.
  EXPECT_FALSE(calc.Connect());
  calc.SetConnect(true);
  EXPECT_TRUE(calc.Connect());
  calc.SetConnect(false);
  EXPECT_FALSE(calc.Connect());
}

// Marks a document's content so that a reopened or attached document can be recognised.
void Mark(TestCalc& calc, const std::string& text) {
  calc.Document().Call("GetSheets").Call("GetByIndex", {0}).Call("GetCellByPosition", {0, 0}).Call("SetString", {text});
}
std::string MarkOf(TestCalc& calc) {
  return calc.Document()
      .Call("GetSheets")
      .Call("GetByIndex", {0})
      .Call("GetCellByPosition", {0, 0})
      .Call("GetString")
      .AsString();
}
void Mark(TestWriter& writer, const std::string& text) { writer.Document().Call("GetText").Call("SetString", {text}); }
std::string MarkOf(TestWriter& writer) { return writer.Document().Call("GetText").Call("GetString").AsString(); }

template <class Wrapper>
void CreateStoreReopenAndAttach(const std::string& path, const char* service) {
  SCOPED_TRACE(path);
  Wrapper first;
  first.SetConnect(true);
  first.OpenDocument("", {oomHidden});
  ASSERT_FALSE(first.Document().IsEmpty());
  EXPECT_TRUE(first.Document().Call("SupportsService", {service}).AsBool());
  // An empty URL shows that the document has never been stored.
  EXPECT_EQ(first.Document().Get("URL").AsString(), "");  // new and untitled
  Mark(first, "first");
  EXPECT_TRUE(first.Modified());
  // Saving clears the modified flag, which the next lines then set and reset by hand.
  first.SaveDocument(path, "");
  EXPECT_FALSE(first.Modified());
  first.SetModified(true);
  EXPECT_TRUE(first.Modified());
  first.SetModified(false);

  // Opening a file the office has open attaches to it; the open mode is not used.
  Wrapper second;
  second.SetConnect(true);
  second.OpenDocument(path, {oomHidden, oomReadOnly});
  // The mark written through second appears in first, so both wrappers reach the same document.
  Mark(second, "attached");
  EXPECT_EQ(MarkOf(first), "attached");
  Wrapper third;
  third.SetConnect(true);
  EXPECT_TRUE(third.ConnectTo(path));
  // ConnectTo matches the stored file only; a path with an extra suffix finds no open document.
  EXPECT_FALSE(third.ConnectTo(path + ".other"));
  // The attached mark is saved before closing, which is what the reopened document later shows.
  first.SaveDocument(path, "");
  first.CloseDocument();
  EXPECT_TRUE(first.Connect());  // other documents stay open
  // Once first has closed the document, no open document has that file any more.
  EXPECT_FALSE(third.ConnectTo(path));

  Wrapper reopened;
  reopened.SetConnect(true);
  reopened.OpenDocument(path, {oomHidden});
  EXPECT_EQ(MarkOf(reopened), "attached");
  // The two URLs are compared as file URLs rather than as strings.
  EXPECT_TRUE(office::SameFileURL(reopened.Document().Get("URL").AsString(), office::FileNameToURL(path)));
  reopened.CloseDocument();
}

TEST(OpenOffice, SpreadsheetIsCreatedStoredReopenedAndAttached) {
  TempDir dir;
  // The blank, "%20" and "#" in the name must survive the change to a URL and back, as the reopen
  // and attach steps show.
  CreateStoreReopenAndAttach<TestCalc>(dir.Path("a b%20c#1.ods"), "com.sun.star.sheet.SpreadsheetDocument");
}

TEST(OpenOffice, TextDocumentIsCreatedStoredReopenedAndAttached) {
  TempDir dir;
  // Non-ASCII letters and a "%" in the name do the same for the text document.
  CreateStoreReopenAndAttach<TestWriter>(dir.Path("отчёт 100%.odt"), "com.sun.star.text.TextDocument");
}

TEST(OpenOffice, AttachesOnlyToDocumentsOfItsKind) {
  TempDir dir;
  std::string path = dir.Path("sheet.ods");
  TestCalc calc;
  calc.SetConnect(true);
  calc.OpenDocument("", {oomHidden});
  calc.SaveDocument(path, "");
  TestWriter writer;
  writer.SetConnect(true);
  // Attaching also checks the kind of document: the text-document wrapper refuses the open
  // spreadsheet, and the spreadsheet wrapper accepts it.
  EXPECT_FALSE(writer.ConnectTo(path));
  TestCalc other;
  other.SetConnect(true);
  EXPECT_TRUE(other.ConnectTo(path));
  calc.CloseDocument();
}

TEST(OpenOffice, OpeningAMissingFileRaisesTheOfficeError) {
  TempDir dir;
  TestWriter writer;
  writer.SetConnect(true);
  EXPECT_ANY_THROW(writer.OpenDocument(dir.Path("missing.odt"), {oomHidden}));
}

TEST(OpenOffice, ExportToPdfNamesTheFile) {
  TempDir dir;
  TestWriter writer;
  writer.SetConnect(true);
  writer.OpenDocument("", {oomHidden});
  Mark(writer, "PDF copy");
  struct Case {
    const char* given;
    const char* stored;
  } cases[] = {
      {"report", "report.pdf"},
      {"upper.PDF", "upper.PDF"},
      {"report.pdf.txt", "report.pdf.txt.pdf"},
      {"with blank #2", "with blank #2.pdf"},
  };
  // ".pdf" is added unless the name already ends in it, in any case: "upper.PDF" stays as it is,
  // while "report.pdf.txt" gets one more.
  for (const Case& c : cases) {
    writer.ExportToPDF(dir.Path(c.given));
    EXPECT_TRUE(office_test::FileStartsWith(dir.Path(c.stored), "%PDF")) << c.given;
  }
  TestCalc calc;
  calc.SetConnect(true);
  calc.OpenDocument("", {oomHidden});
  Mark(calc, "sheet");
  calc.ExportToPDF(dir.Path("sheet"));
  EXPECT_TRUE(office_test::FileStartsWith(dir.Path("sheet.pdf"), "%PDF"));
  calc.CloseDocument();
  writer.CloseDocument();
}

TEST(OpenOffice, VisibleFollowsTheWindow) {
  TestWriter writer;
  writer.SetConnect(true);
  // Opened without oomHidden, so a window exists for SetVisible to show and hide.
  writer.OpenDocument("", {});
  writer.SetVisible(true);
  EXPECT_TRUE(writer.Visible());
  writer.SetVisible(false);
  writer.CloseDocument();
}

// A shown document is needed here: the desktop's current frame is a shown one. (The headless
// office of the tests can show text documents; it fails on shown spreadsheets.)
TEST(OpenOffice, PreviewAndMacroRunThroughTheDispatcher) {
  TestWriter writer;
  writer.SetConnect(true);
  writer.OpenDocument("", {});
  writer.ShowPreview();
  writer.ClosePreview();
  // A macro of the office's own Basic library writes into the current document.
  Variant sm = office::CreateServiceManager();
  Variant libraries = sm.Call("CreateInstance", {"com.sun.star.script.ApplicationScriptLibraryContainer"});
  Variant standard = libraries.Call("GetByName", {"Standard"});
  // The module is inserted only when missing, so a second run in the same office reuses it.
  if (!standard.Call("HasByName", {"TervikaTest"}).AsBool())
    standard.Call("InsertByName", {"TervikaTest",
                                   "Sub Mark\n"
                                   "  ThisComponent.Text.setString(\"macro ran\")\n"
                                   "End Sub\n"});
  // The macro sets ThisComponent's text, so the check passes only if the dispatcher ran it against
  // this shown document.
  writer.ExecMacro("Standard.TervikaTest.Mark");
  EXPECT_EQ(MarkOf(writer), "macro ran");
  writer.CloseDocument();
}

TEST(OpenOffice, ReleaseObjectsEmptiesTheChildren) {
  TestCalc calc;
  calc.SetConnect(true);
  calc.OpenDocument("", {oomHidden});
  office::TOONumberFormats& formats = calc.NumberFormats();
  EXPECT_NE(formats.Find("0.00"), -1);
  // A copy of the reference is kept so the document can still be closed after the wrapper has let
  // go of it.
  Variant document = calc.Document();
  calc.ReleaseObjects();
  EXPECT_TRUE(calc.Document().IsEmpty());
  // Releasing the objects leaves the wrapper connected to the desktop.
  EXPECT_TRUE(calc.Connect());
  // The number formats object obtained earlier fails once its owner has released its objects.
  EXPECT_THROW(formats.Find("0.00"), AutomationError);
  document.Call("Close", {true});
}

// What a host program does: both kinds of document created, formatted through value objects
// pointed at a cell and a text cursor, stored with PDF copies, reopened, attached to and
// closed. Closing the last document ends the office and leaves no office process behind; while
// no office listens a connection fails quietly; the next connection starts the office again.
TEST(HostProgram, FormatsStoresReopensAndEndsTheOffice) {
  TempDir dir;
  const std::string sheetFile = dir.Path("host sheet.ods");
  const std::string textFile = dir.Path("host text.odt");
  {
    TestCalc calc;
    TestWriter writer;
    calc.SetConnect(true);
    writer.SetConnect(true);
    calc.OpenDocument("", {oomHidden});
    writer.OpenDocument("", {oomHidden});

    Variant cell = calc.Document().Call("GetSheets").Call("GetByIndex", {0}).Call("GetCellByPosition", {0, 0});
    cell.Call("SetString", {"Температура"});
    office::TOOCharProperties font;
    // Owner exposes PointAt, which binds the value object to the cell so each setter writes a
    // property of that cell.
    office_test::Owner::PointAt(font, cell);
    font.SetWeight(150);
    // The value read back later is not this argument, so the check below pins how SetColor
    // converts its color.
    font.SetColor(0x000000FF);
    Variant text = writer.Document().Call("GetText");
    text.Call("SetString", {"Отчёт"});
    Variant cursor = text.Call("CreateTextCursor");
    office::TOOParaProperties para;
    office_test::Owner::PointAt(para, cursor);
    para.SetHoriAlignment(office::ophCenter);
    para.Margin().SetLeft(1016);

    calc.SaveDocument(sheetFile, "");
    writer.SaveDocument(textFile, "");
    // The full .ods name is given, and the PDF is expected at that name plus ".pdf".
    calc.ExportToPDF(sheetFile);
    writer.ExportToPDF(textFile);
    EXPECT_TRUE(office_test::FileStartsWith(sheetFile + ".pdf", "%PDF"));
    EXPECT_TRUE(office_test::FileStartsWith(textFile + ".pdf", "%PDF"));
    calc.CloseDocument();
    // The block ends every wrapper of the first half before the files are reopened.
    writer.CloseDocument();
  }

  TestCalc calc;
  TestWriter writer;
  calc.SetConnect(true);
  writer.SetConnect(true);
  calc.OpenDocument(sheetFile, {oomHidden});
  writer.OpenDocument(textFile, {oomHidden});
  TestCalc attached;
  attached.SetConnect(true);
  // The properties are read through a wrapper attached to the reopened file, so they show what the
  // stored file kept.
  ASSERT_TRUE(attached.ConnectTo(sheetFile));
  Variant cell = attached.Document().Call("GetSheets").Call("GetByIndex", {0}).Call("GetCellByPosition", {0, 0});
  EXPECT_EQ(cell.Call("GetString").AsString(), "Температура");
  EXPECT_EQ(cell.Get("CharWeight").AsInt(), 150);
  EXPECT_EQ(cell.Get("CharColor").AsInt(), 0x00FF0000);
  Variant cursor = writer.Document().Call("GetText").Call("CreateTextCursor");
  EXPECT_EQ(cursor.Get("ParaAdjust").AsInt(), office::ophCenter);
  EXPECT_EQ(cursor.Get("ParaLeftMargin").AsInt(), 1016);

  int pid = office::StartedOfficeProcessId();
  ASSERT_GT(pid, 0);
  // With the keeper gone, these two documents are the last. The office stays after the first close
  // and ends with the second.
  office_test::CloseKeeperDocument();
  calc.CloseDocument();
  EXPECT_TRUE(writer.Connect());
  writer.CloseDocument();
  EXPECT_FALSE(writer.Connect());
  EXPECT_EQ(office::StartedOfficeProcessId(), 0);
  // kill with signal 0 only tests whether the process exists, so a nonzero result means the office
  // is gone.
  EXPECT_NE(kill(pid, 0), 0);
  // A reference into the ended office says so and starts no office.
  EXPECT_THROW(cell.Call("GetString"), office::OfficeEndedError);
  EXPECT_THROW(cursor.Get("ParaAdjust"), office::OfficeEndedError);
  // Neither failing call started a new office.
  EXPECT_EQ(office::StartedOfficeProcessId(), 0);

  office::OfficeOptions saved = office::CurrentOfficeOptions();
  office::OfficeOptions noStart = saved;
  // With starting turned off, the wrapper reports no connection and ConnectOffice throws a message
  // naming the pipe it tried.
  noStart.StartIfNotRunning = false;
  office::SetOfficeOptions(noStart);
  writer.SetConnect(true);
  EXPECT_FALSE(writer.Connect());
  try {
    office::ConnectOffice();
    FAIL() << "connected to an office that has ended";
  } catch (const AutomationError& e) {
    EXPECT_NE(std::string(e.what()).find(saved.PipeName), std::string::npos) << e.what();
  }
  // Starting an office that cannot run, or that ends at once, fails with what was tried.
  struct StartCase {
    const char* program;
    const char* expected;
  } startCases[] = {
      {"/nonexistent/soffice.bin", "libreoffice-core"},
      {"/bin/false", "exited with status 1 before it accepted connections"},
  };
  for (const StartCase& c : startCases) {
    office::OfficeOptions broken = saved;
    broken.Program = c.program;
    // Each broken program must fail with a message naming both the program and the cause; for the
    // missing program, the cause names the package to install.
    office::SetOfficeOptions(broken);
    try {
      office::ConnectOffice();
      FAIL() << "started " << c.program;
    } catch (const AutomationError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.program), std::string::npos) << e.what();
    }
  }
  // The working options are restored before reconnecting, since the last broken ones are still
  // set.
  office::SetOfficeOptions(saved);

  office_test::ConnectTestOffice();
  // The keeper is reopened so that later tests again have an office that outlives their closes.
  office_test::OpenKeeperDocument();
  writer.SetConnect(true);
  EXPECT_TRUE(writer.Connect());
  // A different process id shows that a new office was started.
  EXPECT_NE(office::StartedOfficeProcessId(), pid);
}

}  // namespace
