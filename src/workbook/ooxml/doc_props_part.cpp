// docProps/core.xml and docProps/app.xml: who made the file, and when.
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/xml_text.h"

#include <QDateTime>

namespace workbook::ooxml {

// Both created and modified are the moment of this call, as a UTC ISO date, so every save stamps
// the file anew.
std::string CorePropertiesXml() {
  const std::string now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
  std::string x = kXmlDeclaration;
  // The creator is fixed text and is not taken from the workbook.
  x += "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
       "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
       "<dc:creator>Tervika</dc:creator>"
       "<dcterms:created xsi:type=\"dcterms:W3CDTF\">" +
       now +
       "</dcterms:created>"
       "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">" +
       now +
       "</dcterms:modified>"
       "</cp:coreProperties>";
  return x;
}

// Holds only the application name, the same fixed text as the creator in core.xml.
std::string AppPropertiesXml(const PackageLayout&) {
  std::string x = kXmlDeclaration;
  x += "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
       "<Application>Tervika</Application></Properties>";
  return x;
}

}  // namespace workbook::ooxml
