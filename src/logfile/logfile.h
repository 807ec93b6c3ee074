// What every reader of logger files shares: the error a file that cannot be
// read raises, and a file's bytes already in memory. The readers are the
// format test (first_line.h), the load-time scan (summary_scan.h), the
// channel-panel scan (panel_scan.h), the two in one pass
// (summary_and_description.h) and the label scan (label_text_scan.h).
// Each scan is one forward pass over the file; nothing is cached here.
// Files are Windows-1251 or UTF-8 (logfile/encoding.h); CR LF, LF and CR
// line ends all work; lengths and positions count characters. Each file is
// opened once per scan, and only a regular file is read.
// See also logfile/sample_time.h (sample times, day counts) and
// logfile/logfile_lines.h (decoded line reading for the export).
#pragma once

#include <QString>
#include <cstddef>
#include <stdexcept>

namespace logfile {

// A file that cannot be read, or a sample time that is not a date and time.
// what() is the user-facing Russian text (UTF-8), naming the file and, for a
// bad sample time, the line number and the text.
class LogFileError : public std::runtime_error {
public:
  explicit LogFileError(const QString& message);
  // The whole text, even where the file put a NUL character into it.
  const QString& Message() const { return message_; }

private:
  QString message_;
};

// The bytes of a logger file already in memory, for the scans below; `name`
// stands for the file in messages. The bytes must outlive the call.
struct LoggerFileBytes {
  const char* data = nullptr;
  std::size_t size = 0;
  QString name;
};

}  // namespace logfile
