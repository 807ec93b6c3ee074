#include "fixture.h"

#include <QFile>
#include <iconv.h>
#include <stdexcept>

std::string ToWindows1251(const std::string& utf8) {
  iconv_t cd = iconv_open("WINDOWS-1251", "UTF-8");
  if (cd == iconv_t(-1)) throw std::runtime_error("iconv cannot convert to WINDOWS-1251");
  std::string out(utf8.size(), '\0');
  char* in = const_cast<char*>(utf8.data());
  char* outp = out.data();
  std::size_t inLeft = utf8.size(), outLeft = out.size();
  std::size_t rc = iconv(cd, &in, &inLeft, &outp, &outLeft);
  iconv_close(cd);
  if (rc == std::size_t(-1)) throw std::runtime_error("text not representable in Windows-1251: " + utf8);
  out.resize(out.size() - outLeft);
  return out;
}

QString FixtureDir::Write(const QString& name, const std::vector<std::string>& lines, FileEncoding encoding,
                          LineEnd end) {
  std::string text = encoding == FileEncoding::Utf8WithBom ? "\xEF\xBB\xBF" : "";
  for (const auto& line : lines) {
    text += encoding == FileEncoding::Windows1251 ? ToWindows1251(line) : line;
    text += end == LineEnd::CrLf ? "\r\n" : "\n";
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
