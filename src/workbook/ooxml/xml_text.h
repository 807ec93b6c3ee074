// Small helpers for writing XML text into a byte string.
#pragma once

#include <QString>
#include <string>

namespace workbook::ooxml {

// Text escaped for an XML attribute value or element content, in UTF-8.
// Characters XML 1.0 cannot carry are dropped.
void AppendEscaped(std::string& out, const QString& text);
std::string Escaped(const QString& text);

// The shortest text that reads back as the same double ("43367.5").
void AppendNumber(std::string& out, double value);
std::string Number(double value);
void AppendInt(std::string& out, long long value);

// "RRGGBB" of a Windows colour value (red in the low byte).
std::string RgbHex(unsigned color);

constexpr const char* kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

}  // namespace workbook::ooxml
