// Writes a workbook as an Office Open XML package (.xlsx). The file is
// first written beside the target and then renamed over it, so a failed
// write leaves any earlier file intact. Raises WorkbookError on failure.
#pragma once

#include <QString>

namespace workbook {

class Workbook;

// The deflate level of the package's parts: the fastest. Files come out
// about a quarter larger than at the default level and are written about
// three times as fast.
constexpr int kPackageDeflateLevel = 1;

void WritePackage(const Workbook& book, const QString& path);

}  // namespace workbook
