// File output: atomic replace, claiming names, what a failure or a signal leaves behind.
// Claiming the names of a set of files that are made together and must not
// replace a file: all of them are created empty at once, so that no one
// else can take them meanwhile; their makers replace these placeholders
// with the finished files, or remove them.
#pragma once

#include "fileio/file_output.h"

#include <QString>
#include <QStringList>

namespace fileio {

// A name that could not be claimed: the file, the system's reason and its
// error number, and which of the endings it has.
class NameClaimError : public FileOutputError {
public:
  NameClaimError(const QString& file, int code, int ending);
  int Code() const { return code_; }
  int Ending() const { return ending_; }

private:
  int code_, ending_;
};

// The first of `baseName`, `baseName` + "-2", "-3" ... "-10000" under which
// none of the files `baseName` + each of `endings` exists yet, with all of
// them created empty. Raises NameClaimError when a file cannot be created
// for a reason other than that it exists, or when the last candidate's
// file exists too.
QString ClaimBaseName(const QString& baseName, const QStringList& endings);

// Removes the placeholder at `path` when it is no longer needed. True when
// nothing of ours is left there: it was removed, it is gone, or another
// process has put a directory in its place (which is theirs, and stays).
bool RemoveClaim(const QString& path);

}  // namespace fileio
