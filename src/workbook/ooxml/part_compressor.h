// Deflates the package's parts into the zip as they are made. A part's XML
// is cut into chunks of about 1 MiB (chunked_deflate.h); while the caller's
// thread makes the next chunk, other threads compress the ones made before,
// and the compressed chunks go to the file in order as soon as they are
// ready. Only a few chunks are held at a time, whatever the size of the
// workbook.
#pragma once

#include "workbook/ooxml/package_layout.h"

#include <functional>
#include <vector>

namespace workbook::ooxml {

class ZipStream;

// Writes every part at `level` as one entry of `zip`, in the order of
// `parts`, compressing on `threads` threads (the caller's included; 1
// compresses on the caller's thread alone). The bytes come out the same
// whatever the number of threads. Rethrows the first error a part's source,
// the compressor or the zip raised. `made`, when given, hears after each
// chunk how much of the parts' work (PartSource::Work) is made; when it
// says false, the parts are left unwritten and SaveStopped is raised.
void DeflateParts(std::vector<PackagePart>& parts, int level, unsigned threads, ZipStream& zip,
                  const std::function<bool(double made)>& made = {});

}  // namespace workbook::ooxml
