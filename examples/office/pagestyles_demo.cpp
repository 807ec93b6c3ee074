// Page styles and printing: a spreadsheet and a text document on landscape A4 with a header
// and a footer, each printed to a PDF file and stored; both are then opened again to show that
// their page styles were kept.
//
//   office_pagestyles_demo OUTPUT_DIRECTORY
//
// Printing needs a printer known to the system (CUPS); the office writes the PDF itself.

#include "office/office.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

using namespace office;

namespace {

// The office prints in the background: wait until the PDF file is complete.
bool WaitForPdf(const std::string& path) {
  // The loop polls the file for at most 60 seconds and sleeps 200 ms between tries.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream in(path, std::ios::binary);
    // The whole file is read again on each try, because it may still be growing.
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file counts as complete when it starts with "%PDF" and "%%EOF" appears in its last 64
    // bytes. For a file shorter than 64 bytes the unsigned start position wraps, find returns
    // npos, and the file is treated as not ready.
    if (content.rfind("%PDF", 0) == 0 && content.find("%%EOF", content.size() - 64) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return false;
}

// Check returns its input unchanged, so its results can be combined while each one is still
// printed.
bool Check(bool ok, const std::string& what) {
  std::printf("%s %s\n", ok ? "ok:    " : "FAILED:", what.c_str());
  return ok;
}

void LandscapeA4(TOOPageStyle& style) {
  // The size is given as width 21000 and height 29700, and landscape is expected to swap them. The
  // reopen checks confirm this through Width() > Height().
  style.SetSize({21000, 29700});
  style.SetLandscape(true);
  style.SetHeaderIsOn(true);
  style.SetFooterIsOn(true);
}

bool Spreadsheet(const std::string& dir) {
  TOOCalc calc;
  calc.SetConnect(true);
  calc.OpenDocument("", {oomHidden});
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  sheet.Cell(0, 0).SetAsText("Logger");
  sheet.Cell(1, 0).SetAsText("Temperature, °C");
  for (int row = 1; row <= 40; ++row) {
    sheet.Cell(0, row).SetAsText("T-" + std::to_string(row));
    sheet.Cell(1, row).SetAsNumber(20.0 + row * 0.25);
  }

  TOOCalcPageStyle& style = calc.PageStyles().ItemsByName("Default");
  LandscapeA4(style);
  style.ModelCursor(ochRightPageHeaderCenter).SetText("Tervika: temperatures");
  style.ModelCursor(ochRightPageFooterLeft).SetText("Printed by the demo");

  calc.Printer().SetFileName(dir + "/demo-sheet.pdf");
  calc.Printer().Print({optFileName});
  bool printed = Check(WaitForPdf(dir + "/demo-sheet.pdf"), "spreadsheet printed to demo-sheet.pdf");
  calc.SaveDocument(dir + "/demo-sheet.ods", "");
  calc.CloseDocument();

  calc.SetConnect(true);
  calc.OpenDocument(dir + "/demo-sheet.ods", {oomHidden});
  TOOCalcPageStyle& stored = calc.PageStyles().ItemsByName("Default");
  TOOModelCursor& header = stored.ModelCursor(ochRightPageHeaderCenter);
  // The cursor is extended to the end before Text() is read.
  header.GotoEnd(true);
  // The single & evaluates both Checks, so both lines are printed even when the first check fails.
  bool kept =
      Check(stored.Landscape() && stored.Width() > stored.Height(), "demo-sheet.ods reopened on landscape pages") &
      Check(header.Text() == "Tervika: temperatures", "demo-sheet.ods header: \"" + header.Text() + "\"");
  calc.CloseDocument();
  return printed && kept;
}

bool TextDocument(const std::string& dir) {
  TOOWriter writer;
  writer.SetConnect(true);
  writer.OpenDocument("", {oomHidden});
  writer.ModelCursor().SetText("Loggers read on site: 40. Every reading is in the spreadsheet.");

  TOOWriterPageStyle& style = writer.PageStyles().ItemsByName("Standard");
  LandscapeA4(style);
  TOOModelCursor& header = style.ModelCursor(owhHeader);
  header.SetText("Tervika report, page ");
  // Moving to the end without selecting puts the page number field after the text that was just
  // set.
  header.GotoEnd(false);
  header.InsertPageNumber();
  style.ModelCursor(owhFooter).SetText("Printed by the demo");

  writer.Printer().SetFileName(dir + "/demo-report.pdf");
  writer.Printer().Print({optFileName});
  bool printed = Check(WaitForPdf(dir + "/demo-report.pdf"), "text printed to demo-report.pdf");
  writer.SaveDocument(dir + "/demo-report.odt", "");
  writer.CloseDocument();

  writer.SetConnect(true);
  writer.OpenDocument(dir + "/demo-report.odt", {oomHidden});
  TOOWriterPageStyle& stored = writer.PageStyles().ItemsByName("Standard");
  TOOModelCursor& storedHeader = stored.ModelCursor(owhHeader);
  storedHeader.GotoEnd(true);
  bool kept =
      Check(stored.Landscape() && stored.Width() > stored.Height(), "demo-report.odt reopened on landscape pages") &
      Check(storedHeader.Text().rfind("Tervika report, page ", 0) == 0,
            "demo-report.odt header: \"" + storedHeader.Text() + "\"");
  writer.CloseDocument();
  return printed && kept;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
    return 2;
  }
  std::string dir = std::filesystem::absolute(argv[1]).string();
  std::filesystem::create_directories(dir);
  // An office of the demo's own, so that it never works in documents of another program.
  OfficeOptions options = DefaultOfficeOptions();
  // The process id makes the pipe name differ between runs that happen at the same time. The
  // options are set before any document is opened.
  options.PipeName = "tervika_pagestyles_demo_" + std::to_string(getpid());
  SetOfficeOptions(options);
  bool ok = false;
  try {
    // The single & runs the text document even if the spreadsheet fails. If an exception is
    // thrown, ok stays false and the exit code is 1.
    ok = Spreadsheet(dir) & TextDocument(dir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "office_pagestyles_demo: %s\n", e.what());
  }
  // The office is shut down whether the run succeeded, failed, or threw an exception.
  ShutdownOffice();
  return ok ? 0 : 1;
}
