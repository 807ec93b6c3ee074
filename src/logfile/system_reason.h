// The system's reason for a failed file operation, in Russian, for the
// messages of the window and of the batch command alike.
#pragma once

#include <QString>

namespace logfile {

// The reason for the C library's error number `code` ("Нет такого файла или
// каталога" for ENOENT); numbers file operations do not give come with the
// C library's own text and the number.
QString SystemReason(int code);

// A reason as the system or Qt worded it in English (QFile::errorString(),
// the text of strerror) in Russian; a text that is no system reason is
// returned as it is.
QString SystemReasonInRussian(const QString& reason);

}  // namespace logfile
