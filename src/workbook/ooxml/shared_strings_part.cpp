// xl/sharedStrings.xml: the distinct cell texts, with the number of cells
// that refer to them.
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/xml_text.h"
#include "workbook/workbook.h"

namespace workbook::ooxml {

std::string SharedStringsXml(const Workbook& book) {
  const auto& texts = book.Strings().Texts();
  std::string x = kXmlDeclaration;
  x += "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"" +
       std::to_string(book.TextCellCount()) + "\" uniqueCount=\"" + std::to_string(texts.size()) + "\">";
  for (const QString& text : texts) {
    const bool keepBlanks = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    x += keepBlanks ? "<si><t xml:space=\"preserve\">" : "<si><t>";
    AppendEscaped(x, text);
    x += "</t></si>";
  }
  x += "</sst>";
  return x;
}

}  // namespace workbook::ooxml
