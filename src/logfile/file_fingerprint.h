// Logger files: encodings, line reading, header and data lines, sample times, the scans.
// What proves which file an export read: its size and time of last change
// when it was opened, and the SHA-256 of the bytes read.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace logfile {

struct FileFingerprint {
  QString path;
  qint64 size = 0;     // the bytes read, which the digest is of
  QDateTime modified;  // the file's time of last change, local time
  QByteArray sha256;   // lowercase hexadecimal; empty when not read whole
};

}  // namespace logfile
