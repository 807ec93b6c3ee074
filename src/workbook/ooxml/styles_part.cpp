// xl/styles.xml: number formats, fonts, borders and one cell format per
// distinct combination the cells use.
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/xml_text.h"
#include "workbook/workbook.h"

#include <map>

namespace workbook::ooxml {

namespace {

// Number formats every spreadsheet application knows by number.
int BuiltInNumberFormat(const QString& code) {
  // Built on the first call; the lookup is an exact, case-sensitive match, so "general" is not
  // built in and gets a custom id.
  static const std::map<QString, int> kBuiltIn = {{"General", 0}, {"0", 1},         {"0.00", 2},
                                                  {"#,##0", 3},   {"#,##0.00", 4},  {"0%", 9},
                                                  {"0.00%", 10},  {"0.00E+00", 11}, {"@", 49}};
  const auto found = kBuiltIn.find(code);
  return found == kBuiltIn.end() ? -1 : found->second;
}

// Null for any other alignment, which StylesXml takes to mean no alignment element.
const char* AlignmentName(Alignment alignment) {
  switch (alignment) {
    case Alignment::Left:
      return "left";
    case Alignment::Center:
      return "center";
    case Alignment::Right:
      return "right";
    default:
      return nullptr;
  }
}

}  // namespace

std::string StylesXml(const Workbook& book) {
  const auto& formats = book.Styles().Formats();
  std::map<QString, int> customIds;
  // Each distinct custom code gets the next id from 164 up, in order of first use: "0.000",
  // "General", "0.000", "yyyy" give "0.000" 164 and "yyyy" 165.
  for (const CellFormat& f : formats)
    if (BuiltInNumberFormat(f.numberFormat) < 0 && !customIds.count(f.numberFormat))
      customIds.emplace(f.numberFormat, 164 + int(customIds.size()));

  std::string x = kXmlDeclaration;
  x += "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
  if (!customIds.empty()) {
    x += "<numFmts count=\"" + std::to_string(customIds.size()) + "\">";
    // The map iterates in code order, not id order, so the numFmt elements need not come out
    // sorted by id.
    for (const auto& [code, id] : customIds) {
      x += "<numFmt numFmtId=\"" + std::to_string(id) + "\" formatCode=\"";
      AppendEscaped(x, code);
      x += "\"/>";
    }
    x += "</numFmts>";
  }
  // These fixed tables are what the xf elements index: font 1 is bold, border 1 is thin on all
  // four sides, and cell formats always use fill 0.
  x +=
      "<fonts count=\"2\">"
      "<font><sz val=\"11\"/><color theme=\"1\"/><name val=\"Calibri\"/><family val=\"2\"/><charset "
      "val=\"204\"/></font>"
      "<font><b/><sz val=\"11\"/><color theme=\"1\"/><name val=\"Calibri\"/><family val=\"2\"/><charset "
      "val=\"204\"/></font>"
      "</fonts>"
      "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
      "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
      "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border>"
      "<border><left style=\"thin\"><color indexed=\"64\"/></left><right style=\"thin\"><color indexed=\"64\"/></right>"
      "<top style=\"thin\"><color indexed=\"64\"/></top><bottom style=\"thin\"><color indexed=\"64\"/></bottom>"
      "<diagonal/></border></borders>"
      "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>";
  // One xf per style-table entry, in table order, so a cell's s attribute is its index into
  // formats; cells of style 0 omit s and take the first.
  x += "<cellXfs count=\"" + std::to_string(formats.size()) + "\">";
  for (const CellFormat& f : formats) {
    const int builtIn = BuiltInNumberFormat(f.numberFormat);
    const int numFmtId = builtIn >= 0 ? builtIn : customIds.at(f.numberFormat);
    const bool border = f.framed;
    const char* align = AlignmentName(f.horizontalAlignment);
    x += "<xf numFmtId=\"" + std::to_string(numFmtId) + "\" fontId=\"" + (f.bold ? "1" : "0") +
         "\" fillId=\"0\" borderId=\"" + (border ? "1" : "0") + "\" xfId=\"0\"";
    // Id 0 is General, the default, so the flag goes only with other formats.
    if (numFmtId) x += " applyNumberFormat=\"1\"";
    if (f.bold) x += " applyFont=\"1\"";
    if (border) x += " applyBorder=\"1\"";
    // An aligned format needs an open xf holding the alignment element; any other format closes
    // itself.
    if (align) {
      x += std::string(" applyAlignment=\"1\"><alignment horizontal=\"") + align + "\"/></xf>";
    } else {
      x += "/>";
    }
  }
  x += "</cellXfs>"
       "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
       "<dxfs count=\"0\"/><tableStyles count=\"0\"/></styleSheet>";
  return x;
}

}  // namespace workbook::ooxml
