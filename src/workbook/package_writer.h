// Writes a workbook as an Office Open XML package (.xlsx). The file is
// first written beside the target and then renamed over it, so a failed
// write leaves any earlier file intact. Raises WorkbookError on failure.
#pragma once

#include <QString>
#include <functional>

namespace workbook {

class Workbook;

// The deflate level of the package's parts: the fastest. Files come out
// about a quarter larger than at the default level and are written about
// three times as fast.
constexpr int kPackageDeflateLevel = 1;

// Told, as the parts are made, how much of the workbook's text is made
// (0..1, by cells); false stops the write: nothing is left on disk and
// SaveStopped is raised.
using SaveProgress = std::function<bool(double made)>;

void WritePackage(const Workbook& book, const QString& path, const SaveProgress& progress = {});

}  // namespace workbook
