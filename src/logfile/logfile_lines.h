// Reads a logger file as decoded lines, with their line numbers: for the
// readers that walk the data lines themselves (the export).
#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <memory>

namespace logfile {

struct LoggerFileBytes;
class RawLineReader;
enum class TextEncoding;

class LogFileLines {
public:
  // Opens the file and finds its encoding (logfile/encoding.h). Raises
  // LogFileError when it cannot be read.
  explicit LogFileLines(const QString& path);
  // The same over bytes in memory, which must outlive this reader.
  explicit LogFileLines(const LoggerFileBytes& file);
  ~LogFileLines();

  // Moves to the next line; false at the end of the file. Raises
  // LogFileError when reading fails.
  bool Next();

  // The current line without its line end, decoded when first asked for.
  const QString& Text() const;
  // The current line's bytes as the file holds them, without its line end;
  // valid until the next call of Next. ASCII bytes are the characters they
  // stand for in either encoding.
  const char* Bytes() const { return bytes_; }
  std::size_t ByteCount() const { return byteCount_; }
  // 1-based number of the current line.
  long LineNumber() const;
  const QString& Path() const { return path_; }

  // Parses a sample time found on the current line; raises LogFileError
  // naming this file, the current line and the text.
  double SampleTime(QStringView text) const;

private:
  QString path_;
  std::unique_ptr<RawLineReader> reader_;
  TextEncoding encoding_;
  const char* bytes_ = nullptr;
  std::size_t byteCount_ = 0;
  mutable QString text_;
  mutable bool decoded_ = true;
};

}  // namespace logfile
