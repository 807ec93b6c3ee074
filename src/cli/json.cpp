/*
 * Writes one JSON object as UTF-8 bytes. Each Add appends a separating comma when one is needed,
 * then the quoted key, then the value, so keys keep the order of the calls; Finish adds the
 * closing brace.
 */
#include "cli/json.h"

#include <QLocale>

namespace cli {

QByteArray JsonString(const QString& text) {
  QByteArray out = "\"";
  for (char c : text.toUtf8()) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20)
          out += QByteArray("\\u00") + QByteArray::number(int(c), 16).rightJustified(2, '0');
        else
          out += c;
    }
  }
  return out + '"';
}

void JsonLine::Key(const char* key) {
  // Only "{" is present before the first key, so a longer buffer means a member already precedes
  // this one.
  if (bytes_.size() > 1) bytes_ += ',';
  bytes_ += JsonString(QString::fromUtf8(key)) + ':';
}

JsonLine& JsonLine::Add(const char* key, const QString& text) {
  Key(key);
  bytes_ += JsonString(text);
  return *this;
}

JsonLine& JsonLine::Add(const char* key, bool flag) {
  Key(key);
  bytes_ += flag ? "true" : "false";
  return *this;
}

JsonLine& JsonLine::AddNumber(const char* key, double number) {
  Key(key);
  bytes_ += QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
  return *this;
}

JsonLine& JsonLine::AddNull(const char* key) {
  Key(key);
  bytes_ += "null";
  return *this;
}

}  // namespace cli
