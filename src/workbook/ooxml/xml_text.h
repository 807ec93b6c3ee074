// Small helpers for writing XML text into a byte string.
#pragma once

#include "workbook/ooxml/shortest_number.h"

#include <QString>
#include <charconv>
#include <cstring>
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

// Writes text straight into a buffer the caller has made large enough:
// the fast path for cells and cached chart values.
struct RawWriter {
  char* p;
  template <std::size_t N>
  void Put(const char (&literal)[N]) {
    std::memcpy(p, literal, N - 1);
    p += N - 1;
  }
  void Put(const char* text, std::size_t n) {
    std::memcpy(p, text, n);
    p += n;
  }
  // Integers, and doubles in their shortest exact form (at most 24 characters).
  template <typename T>
  void Number(T value) {
    p = std::to_chars(p, p + 32, value).ptr;
  }
  void Number(double value) { p = WriteShortest(p, value); }
};

constexpr const char* kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

}  // namespace workbook::ooxml
