// The XML text escaping every package part uses: whatever the text, the
// result is UTF-8 made only of characters XML 1.0 allows, with no markup.
#include "workbook/ooxml/xml_text.h"

#include <QXmlStreamReader>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Any sequence of UTF-16 code units, lone surrogates included.
  const QString text(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
  const std::string escaped = workbook::ooxml::Escaped(text);
  if (escaped.find_first_of("<>\"") != std::string::npos) __builtin_trap();
  const QByteArray document =
      "<t a=\"" + QByteArray::fromStdString(escaped) + "\">" + QByteArray::fromStdString(escaped) + "</t>";
  QXmlStreamReader reader(document);
  while (!reader.atEnd()) reader.readNext();
  if (reader.hasError()) __builtin_trap();
  return 0;
}
