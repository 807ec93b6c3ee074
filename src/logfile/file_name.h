// File names are byte strings to the system, and need not be UTF-8 (an old
// archive unpacked with Windows-1251 names). The program keeps them as
// QString: UTF-8 is decoded, and every byte that is no part of a UTF-8
// character is kept as one of U+DC80..U+DCFF, which no UTF-8 name can hold,
// so that the name goes back to exactly the bytes it came from.
#pragma once

#include <QByteArray>
#include <QString>

namespace logfile {

QString FileNameFromBytes(const QByteArray& bytes);
QByteArray FileNameBytes(const QString& name);

// Whether something exists at the path (symbolic links followed).
bool FileExistsAt(const QString& path);
// Whether the path names a directory (symbolic links followed).
bool DirectoryExistsAt(const QString& path);
// Whether the path names a regular file (symbolic links followed).
bool RegularFileExistsAt(const QString& path);

}  // namespace logfile
