// Writing a whole file so that a failure never leaves a partial file in
// its place: the bytes go to a temporary file beside the target, every
// write, the flush to the disk and the close are checked, and only a
// complete file is renamed onto the target. On failure the temporary file
// is removed and an existing target stays as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>
#include <sys/types.h>

namespace fileio {

// The file that could not be written and the system's reason.
class FileOutputError : public std::runtime_error {
public:
  FileOutputError(const QString& file, const QString& reason)
      : std::runtime_error((file + QStringLiteral(": ") + reason).toStdString()), file_(file), reason_(reason) {}
  const QString& File() const { return file_; }
  const QString& Reason() const { return reason_; }

private:
  QString file_, reason_;
};

// write(2) by default; tests put a failing one in its place.
using WriteCall = std::function<ssize_t(int fd, const void* data, size_t size)>;

void WriteWholeFile(const QString& path, const QByteArray& bytes, const WriteCall& write = {});

// A fresh name for the temporary file of `target`, in the target's folder:
// the target's name with ".~" and 12 random characters, or only those 14
// when that name would exceed the system's limit on a file name.
QString TemporaryNameBeside(const QString& target);

}  // namespace fileio
