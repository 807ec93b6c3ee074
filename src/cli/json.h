// Writing JSON objects with their keys in a fixed order, one per line.
#pragma once

#include <QByteArray>
#include <QString>

namespace cli {

class JsonLine {
public:
  JsonLine& Add(const char* key, const QString& text);
  JsonLine& Add(const char* key, bool flag);
  JsonLine& AddNumber(const char* key, double number);  // finite; shortest text that reads back the same
  JsonLine& AddNull(const char* key);
  // The finished object: "{...}" without a line end, in UTF-8.
  QByteArray Finish() const { return bytes_ + '}'; }

private:
  void Key(const char* key);
  QByteArray bytes_ = "{";
};

// A JSON string literal of the text, quotes included.
QByteArray JsonString(const QString& text);

}  // namespace cli
