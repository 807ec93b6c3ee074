// The lines of a logger file as the export's passes take them: their bytes,
// and their text in a given encoding when asked for. Over a reader that may
// be in a pass that counts the file's encoding as it reads (one read of the
// file), or in one after the encoding is settled.
#pragma once

#include <QString>
#include <cstddef>
#include <string_view>

namespace logfile {
class RawLineReader;
enum class TextEncoding;
}  // namespace logfile

namespace export_ {

class ExportLines {
public:
  ExportLines(logfile::RawLineReader& reader, logfile::TextEncoding encoding);

  // Moves to the next line; false at the end of the file. Raises
  // LogFileError when reading fails.
  bool Next();
  // The current line's bytes without its line end; valid until Next.
  std::string_view Bytes() const { return {bytes_, size_}; }
  // The current line decoded, when first asked for.
  const QString& Text() const;
  // 1-based number of the current line.
  long LineNumber() const;
  const QString& Path() const;

private:
  logfile::RawLineReader& reader_;
  logfile::TextEncoding encoding_;
  const char* bytes_ = nullptr;
  std::size_t size_ = 0;
  mutable QString text_;
  mutable bool decoded_ = true;
};

}  // namespace export_
