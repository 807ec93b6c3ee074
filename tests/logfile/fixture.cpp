/*
 * Builds logger files for tests in a temporary directory that lives as long as the FixtureDir:
 * Write encodes each UTF-8 line and appends its line end, and WriteBytes stores the result
 * unchanged.
 */
#include "fixture.h"

#include "genlog/genlog.h"

#include <QFile>
#include <stdexcept>

std::string ToWindows1251(const std::string& utf8) { return genlog::ToWindows1251(utf8); }

QString FixtureDir::Write(const QString& name, const std::vector<std::string>& lines, FileEncoding encoding,
                          LineEnd end) {
  std::string text = encoding == FileEncoding::Utf8WithBom ? "\xEF\xBB\xBF" : "";
  for (const auto& line : lines) {
    text += encoding == FileEncoding::Windows1251 ? ToWindows1251(line) : line;
    // The last line gets its ending too, as every other line does.
    text += end == LineEnd::CrLf ? "\r\n" : end == LineEnd::Lf ? "\n" : "\r";
  }
  return WriteBytes(name, text);
}

QString FixtureDir::WriteBytes(const QString& name, const std::string& bytes) {
  QString path = dir_.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write " + path.toStdString());
  file.write(bytes.data(), qint64(bytes.size()));
  return path;
}
