// xl/worksheets/sheetN.xml: the cells row by row, written in pieces of a
// few hundred rows, then merged cells, page set-up and the drawing link.
#include "workbook/cell_reference.h"
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/xml_text.h"
#include "workbook/workbook.h"
#include "workbook/worksheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace workbook::ooxml {

namespace {

// A piece is about this many bytes, so that it is still in the processor's
// cache when it is checksummed and compressed.
constexpr std::size_t kPieceBytes = 1 << 17;
// The most a cell's XML takes: <c r="XFD1048576" s="65535" t="s"><v>...</v></c>
// with a number of at most 24 characters, and the row's own tags.
constexpr std::size_t kMaxCellBytes = 80;
constexpr double kPointsPerInch = 72.0;

// The width stored in the file for a width in characters: the characters
// plus the cell padding, in 1/256 of a character (Calibri 11: 7 pixels a
// digit, 5 pixels padding).
double FileColumnWidth(double characters) {
  // Zero or less gives 0, and a zero width also marks the column hidden; 10 characters give (70 +
  // 5) / 7 * 256 = 2742.86, floored to 2742, so 10.7109375.
  if (characters <= 0) return 0;
  return std::floor((characters * 7 + 5) / 7 * 256) / 256;
}

// Rounded to six decimals so margins stay short: 54 points give 0.75, 50 points 0.694444.
std::string Inches(double points) { return Number(std::round(points / kPointsPerInch * 1e6) / 1e6); }

// Each Next call appends one piece: the head, then rows until about kPieceBytes were added, then
// the tail, after which it returns false. The column cursors advance with the rows, so rows must
// be written in increasing order, which nextRow_ keeps.
class WorksheetWriter : public PartSource {
public:
  // lastColumn_ ends as the highest column holding any rows, or 0; column letters are cached so
  // WriteRow only copies them.
  WorksheetWriter(const Workbook&, const SheetEntry& entry, bool active)
      : sheet_(*entry.worksheet), hasDrawing_(entry.drawing != 0), active_(active) {
    const CellStore& cells = sheet_.Cells();
    lastRow_ = cells.LastRow();
    for (int col = 1; col <= cells.ColumnCount(); ++col) {
      letters_.push_back(ColumnLetters(col).toStdString());
      styles_.emplace_back(cells.Column(col));
      numbers_.emplace_back(cells.Column(col));
      if (cells.Column(col).Size() > 0) lastColumn_ = col;
    }
  }

  // Progress in cells of the used area, with one extra row so Work is never zero: lastRow_ 1000
  // and lastColumn_ 5 give Work 5005, and WorkDone reaches 5000 once every row is written.
  std::uint64_t Work() const override { return std::uint64_t(lastRow_ + 1) * std::uint64_t(std::max(1, lastColumn_)); }
  std::uint64_t WorkDone() const override {
    return std::uint64_t(nextRow_ - 1) * std::uint64_t(std::max(1, lastColumn_));
  }

  bool Next(std::string& out) override {
    switch (stage_) {
      case Stage::Head:
        WriteHead(out);
        stage_ = Stage::Rows;
        return true;
      case Stage::Rows:
        // The tail gets a piece of its own; an empty sheet, lastRow_ 0, goes straight from head to
        // tail.
        if (nextRow_ > lastRow_) {
          WriteTail(out);
          stage_ = Stage::Done;
          return true;
        }
        // The size check comes before each row, so a piece can pass kPieceBytes by one row; rows
        // that write nothing add nothing to it.
        for (const std::size_t start = out.size(); nextRow_ <= lastRow_ && out.size() - start < kPieceBytes;)
          WriteRow(out, nextRow_++);
        return true;
      case Stage::Done:
        return false;
    }
    return false;
  }

private:
  void WriteHead(std::string& x) const {
    x += kXmlDeclaration;
    x += "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
    x += std::string("<sheetPr><pageSetUpPr fitToPage=\"") + (FitsToPages() ? "1" : "0") + "\"/></sheetPr>";
    // At least A1, even for an empty sheet.
    CellBlock used{1, 1, std::max(1, lastRow_), std::max(1, lastColumn_)};
    x += "<dimension ref=\"" + A1Address(used, false).toStdString() + "\"/>";
    x += "<sheetViews><sheetView";
    if (active_) x += " tabSelected=\"1\"";
    // 100 is the default and left out; other zooms are rounded to a whole percent and written for
    // both scales.
    if (sheet_.Zoom() != 100) {
      const std::string zoom = std::to_string(int(std::lround(sheet_.Zoom())));
      x += " zoomScale=\"" + zoom + "\" zoomScaleNormal=\"" + zoom + "\"";
    }
    x += " workbookViewId=\"0\">";
    const int frozen = sheet_.FrozenRows();
    if (frozen > 0)
      x += "<pane ySplit=\"" + std::to_string(frozen) + "\" topLeftCell=\"A" + std::to_string(frozen + 1) +
           "\" activePane=\"bottomLeft\" state=\"frozen\"/>";
    const CellBlock& sel = sheet_.Selection();
    // The active cell is the selection's top-left corner; with frozen rows the selection belongs
    // to the bottom pane.
    x += std::string("<selection") + (frozen > 0 ? " pane=\"bottomLeft\"" : "") + " activeCell=\"" +
         A1Address(CellBlock{sel.firstRow, sel.firstColumn, sel.firstRow, sel.firstColumn}, false).toStdString() +
         "\" sqref=\"" + A1Address(sel, false).toStdString() + "\"/>";
    x += "</sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
    if (!sheet_.ColumnWidths().empty()) {
      x += "<cols>";
      for (const auto& [col, width] : sheet_.ColumnWidths()) {
        const std::string c = std::to_string(col);
        x += "<col min=\"" + c + "\" max=\"" + c + "\" width=\"" + Number(FileColumnWidth(width)) +
             "\" customWidth=\"1\"";
        if (width == 0) x += " hidden=\"1\"";
        x += "/>";
      }
      x += "</cols>";
    }
    x += "<sheetData>";
  }

  // A row is written into a scratch buffer with plain copies: this is
  // where a large sheet spends its time.
  void WriteRow(std::string& x, int row) {
    const CellStore& cells = sheet_.Cells();
    const int columns = cells.ColumnCount();
    // Room for every column at kMaxCellBytes plus 64 for the row tags, so RawWriter needs no
    // bounds checks; the vector keeps its capacity between rows.
    scratch_.resize(std::size_t(columns) * kMaxCellBytes + 64);
    char rowText[12];
    const std::size_t rowLength = std::size_t(std::to_chars(rowText, rowText + sizeof rowText, row).ptr - rowText);
    char* const begin = scratch_.data();
    RawWriter w{begin};
    for (int col = 1; col <= columns; ++col) {
      const CellColumn& column = cells.Column(col);
      // A column shorter than this row has no cell in it.
      if (row > column.Size()) continue;
      const double word = numbers_[std::size_t(col - 1)].At(row);
      const std::uint16_t style = styles_[std::size_t(col - 1)].At(row);
      // Any non-NaN word is a number; a NaN word whose upper 32 bits are kTextWord is text with
      // its shared-string index in the lower 32, and any other is empty.
      const bool number = !std::isnan(word);
      const std::uint64_t bits = CellColumn::Bits(word);
      const bool text = !number && (bits & 0xFFFFFFFF00000000u) == CellColumn::kTextWord;
      if (!number && !text && style == 0) continue;
      // The row opens only at its first written cell, so a row with no cells writes nothing.
      if (w.p == begin) {
        w.Put("<row r=\"");
        w.Put(rowText, rowLength);
        w.Put("\">");
      }
      w.Put("<c r=\"");
      w.Put(letters_[col - 1].data(), letters_[col - 1].size());
      w.Put(rowText, rowLength);
      w.Put("\"");
      if (style) {
        w.Put(" s=\"");
        w.Number(style);
        w.Put("\"");
      }
      if (number) {
        w.Put("><v>");
        w.Number(word);
        w.Put("</v></c>");
      } else if (text) {
        w.Put(" t=\"s\"><v>");
        w.Number(std::uint32_t(bits));
        w.Put("</v></c>");
      } else {
        w.Put("/>");
      }
    }
    if (w.p != begin) {
      w.Put("</row>");
      x.append(begin, std::size_t(w.p - begin));
    }
  }

  void WriteTail(std::string& x) const {
    x += "</sheetData>";
    const auto& merged = sheet_.MergedAreas();
    if (!merged.empty()) {
      x += "<mergeCells count=\"" + std::to_string(merged.size()) + "\">";
      for (const CellBlock& m : merged) x += "<mergeCell ref=\"" + A1Address(m, false).toStdString() + "\"/>";
      x += "</mergeCells>";
    }
    const PageSetup& page = sheet_.PageSetup();
    x += "<pageMargins left=\"" + Inches(page.LeftMargin()) + "\" right=\"" + Inches(page.RightMargin()) + "\" top=\"" +
         Inches(page.TopMargin()) + "\" bottom=\"" + Inches(page.BottomMargin()) + "\" header=\"" +
         Inches(page.HeaderMargin()) + "\" footer=\"" + Inches(page.FooterMargin()) + "\"/>";
    x += "<pageSetup paperSize=\"" + std::to_string(int(page.Paper())) + "\"";
    // Fit-to-pages replaces the scale; a scale of 100 is the default and left out.
    if (FitsToPages())
      x += " fitToWidth=\"" + std::to_string(page.FitToPagesWide()) + "\" fitToHeight=\"" +
           std::to_string(page.FitToPagesTall()) + "\"";
    else if (page.Zoom() != 100)
      x += " scale=\"" + std::to_string(page.Zoom()) + "\"";
    x += std::string(" orientation=\"") + (page.Landscape() ? "landscape" : "portrait") + "\"/>";
    // rId1 is the drawing relationship SheetRelationshipsXml writes.
    if (hasDrawing_) x += "<drawing r:id=\"rId1\"/>";
    x += "</worksheet>";
  }

  // The page zoom holds kZoomFitToPages when the sheet is fitted to pages rather than scaled.
  bool FitsToPages() const { return sheet_.PageSetup().Zoom() == PageSetup::kZoomFitToPages; }

  enum class Stage { Head, Rows, Done };
  const Worksheet& sheet_;
  bool hasDrawing_;
  bool active_;
  Stage stage_ = Stage::Head;
  int nextRow_ = 1;
  int lastRow_ = 0;
  int lastColumn_ = 0;
  std::vector<std::string> letters_;
  std::vector<StyleCursor> styles_;  // one per column, moving down with the rows
  std::vector<ColumnRows> numbers_;  // likewise
  std::vector<char> scratch_;
};

}  // namespace

// The source keeps a reference to the worksheet, which must outlive it.
std::unique_ptr<PartSource> WorksheetSource(const Workbook& book, const SheetEntry& sheet, bool active) {
  return std::make_unique<WorksheetWriter>(book, sheet, active);
}

}  // namespace workbook::ooxml
