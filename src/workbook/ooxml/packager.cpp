// The packager: deflates the parts of the workbook and writes them into
// the zip as they are made (part_compressor.h, zip_stream.h), so the
// package is never held in memory. The zip is written beside the target
// and renamed over it at the end; a failed write removes it and leaves an
// earlier file as it was.
#include "fileio/file_output.h"
#include "fileio/replacing_file.h"
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/part_compressor.h"
#include "workbook/ooxml/zip_stream.h"
#include "workbook/package_writer.h"
#include "workbook/workbook_error.h"

#include <QDir>
#include <algorithm>
#include <ctime>
#include <thread>

namespace workbook {

namespace {

FileWriteError WriteError(const QString& path, const QString& reason) {
  const QString file = QDir::toNativeSeparators(path);
  return FileWriteError(QString("Cannot write the workbook %1: %2").arg(file, reason), file, reason);
}

// Deflating runs on both cores of a small machine and on up to four of a
// larger one.
unsigned DeflateThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 4u); }

}  // namespace

void WritePackage(const Workbook& book, const QString& path, const SaveProgress& progress) {
  std::vector<ooxml::PackagePart> parts = ooxml::PackageParts(book);
  try {
    fileio::ReplacingFile file(path);
    try {
      ooxml::ZipStream zip(file.Descriptor(), std::time(nullptr));
      ooxml::DeflateParts(parts, kPackageDeflateLevel, DeflateThreads(), zip, progress);
      zip.Finish();
    } catch (const SaveStopped&) {
      throw;  // the file beside the target goes with it
    } catch (const ooxml::ZipStreamError& e) {
      file.Fail(e.Code() ? fileio::SystemText(e.Code()) : QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
      file.Fail(QString::fromUtf8(e.what()));
    }
    file.PutInPlace(false);
  } catch (const fileio::FileOutputError& e) {
    throw WriteError(path, e.Reason());
  }
}

}  // namespace workbook
