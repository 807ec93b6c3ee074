// `tervika-export --scan FILE...`: what the reader finds in each file, one
// JSON object per line on standard output; a file that cannot be read is
// reported on standard error and the others are still printed.
#pragma once

#include <QStringList>
#include <cstdio>

namespace cli {

// Returns the exit code: 0, or 1 when any file failed.
int RunScanCommand(const QStringList& files, std::FILE* out, std::FILE* err);

}  // namespace cli
