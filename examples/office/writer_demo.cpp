// Text documents: a report with headings, formatted text, a table with borders and a merged
// heading, a bookmark, a text frame, a picture and page number fields, stored as .odt, .docx
// and .doc with a PDF copy; each stored file is then opened again to show what was kept.
//
//   office_writer_demo OUTPUT_DIRECTORY

#include "office/office.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace office;

namespace {

// A red PNG picture of 4 x 2 pixels.
const char RedPng[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00"
    "\x00\x02\x08\x02\x00\x00\x00\xf0\xca\xea\x34\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63"
    "\xf8\xcf\xc0\x00\x47\x0c\xc8\x1c\x00\x6f\xaa\x07\xf9\x80\xdc\x00\x28\x00\x00\x00\x00\x49"
    "\x45\x4e\x44\xae\x42\x60\x82";

bool Check(bool ok, const std::string& what) {
  std::printf("%s %s\n", ok ? "ok:    " : "FAILED:", what.c_str());
  return ok;
}

// Writes one paragraph of the given style and leaves the cursor in a new paragraph after it.
void Paragraph(TOOModelCursor& cursor, const std::string& text, const std::string& style) {
  cursor.SetText(text);
  cursor.Para().SetStyleName(style);
  cursor.GotoEnd(false);
  cursor.SetText("\r");
  cursor.GotoEnd(false);
}

void WriteReport(TOOWriter& writer, const std::string& picture) {
  TOOModelCursor& cursor = writer.ModelCursor();
  Paragraph(cursor, "Logger report", "Heading 1");
  cursor.SetText("Four loggers were read on site. ");
  cursor.GotoEnd(false);
  cursor.SetText("All readings are within limits.");
  cursor.Font().SetWeight(150);
  writer.Bookmarks().Append("Summary", cursor);
  cursor.GotoEnd(false);
  cursor.SetText("\r");
  cursor.Font().SetWeight(100);
  cursor.GotoEnd(false);

  Paragraph(cursor, "Readings", "Heading 2");
  writer.Tables().Insert(4, 5, "Readings", cursor);
  TOOTable& table = writer.Tables().ItemsByName("Readings");
  table.CellRange(0, 1, 3, 4)
      .SetAsArray({
          {std::string("Logger"), std::string("Min, °C"), std::string("Max, °C"), std::string("Mean, °C")},
          {std::string("T-1"), 18.5, 22.0, 20.1},
          {std::string("T-2"), 19.0, 23.5, 21.2},
          {std::string("T-3"), 17.5, 21.0, 19.4},
      });
  table.Cell(0, 0).SetAsText("Device readings");
  table.CellRange(0, 0, 3, 0).Merge();
  table.CellRange(0, 1, 3, 1).Font().SetWeight(150);
  table.TableBorder().SetAll({0x00804000, 0, 35, 0}, otbOuterHoriVert);

  writer.TextFrames().Append("Note", cursor);
  TOOTextFrame& frame = writer.TextFrames().ItemsByName("Note");
  frame.SetWidth(6000);
  frame.ModelCursor().SetText("Readings of 16 December, taken by the demo.");
  writer.GraphicFrames().Append("Logo", cursor);
  TOOGraphicFrame& logo = writer.GraphicFrames().ItemsByName("Logo");
  logo.LoadFromFile(picture);
  logo.SetWidth(2000);
  logo.SetHeight(1000);
  logo.SetHoriOrient(ofhoRight);

  cursor.GotoEnd(false);
  cursor.SetText("\rThe end of the report.\rPage ");
  cursor.GotoEnd(false);
  cursor.SetBreakType(obtPageBefore);
  cursor.InsertPageNumber();
  cursor.SetText(" of ");
  cursor.GotoEnd(false);
  cursor.InsertPageCount();
}

bool Reopened(const std::string& path) {
  TOOWriter writer;
  writer.SetConnect(true);
  writer.OpenDocument(path, {oomHidden});
  std::string name = std::filesystem::path(path).filename().string();
  TOOModelCursor& cursor = writer.ModelCursor();
  cursor.GotoStart(false);
  cursor.GotoEndOfParagraph(true);
  bool heading = cursor.Text() == "Logger report" && cursor.Para().StyleName() == "Heading 1";
  bool table = writer.Tables().Count() == 1 &&
               writer.Tables().Items(0).CellByName("A1").AsText() == "Device readings" &&
               writer.Tables().Items(0).TableBorder().Left().OuterLineWidth > 0;
  TOOTextTableCursor& tableCursor = writer.Tables().Items(0).TextTableCursor();
  tableCursor.GoRight(1, false);
  bool merged = tableCursor.RangeName() != "B1";
  bool ok = Check(heading, name + ": heading \"Logger report\"") &
            Check(table && merged, name + ": table with border and merged heading") &
            Check(writer.Bookmarks().IsExist("Summary"), name + ": bookmark \"Summary\"") &
            // Word 2007 files keep a text frame as a drawing text box, not as a frame.
            Check(writer.TextFrames().Count() == (name == "demo-text.docx" ? 0 : 1),
                  name + ": text frame" + (name == "demo-text.docx" ? std::string(" (as a text box)") : "")) &
            Check(writer.GraphicFrames().Count() == 1, name + ": picture") &
            Check(writer.PageCount() == 2, name + ": two pages with page number fields");
  writer.CloseDocument();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
    return 2;
  }
  std::string dir = std::filesystem::absolute(argv[1]).string();
  std::filesystem::create_directories(dir);
  std::string picture = dir + "/demo-logo.png";
  std::ofstream(picture, std::ios::binary).write(RedPng, sizeof RedPng - 1);
  // An office of the demo's own, so that it never works in documents of another program.
  OfficeOptions options = DefaultOfficeOptions();
  options.PipeName = "tervika_writer_demo_" + std::to_string(getpid());
  SetOfficeOptions(options);
  bool ok = false;
  try {
    TOOWriter writer;
    writer.SetConnect(true);
    writer.OpenDocument("", {oomHidden});
    WriteReport(writer, picture);
    // Stored under other names first, so that the reopened files are loaded anew.
    writer.SaveDocument(dir + "/demo-text.docx", "");
    writer.SaveDocument(dir + "/demo-text.doc", "");
    writer.ExportToPDF(dir + "/demo-text.pdf");
    writer.SaveDocument(dir + "/demo-text.odt", "");
    writer.CloseDocument();
    ok = Check(std::filesystem::file_size(dir + "/demo-text.pdf") > 0, "demo-text.pdf written");
    for (const char* name : {"demo-text.odt", "demo-text.docx", "demo-text.doc"}) ok = Reopened(dir + "/" + name) && ok;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "office_writer_demo: %s\n", e.what());
    ok = false;
  }
  ShutdownOffice();
  return ok ? 0 : 1;
}
