// The packager: compresses the parts of the workbook (side by side, see
// part_compressor.h) and zips them with libzip, which stores the deflated
// bytes as they are. The zip is written beside the target and renamed
// over it at the end.
#include "chartview/file_output.h"
#include "chartview/unfinished_files.h"
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/part_compressor.h"
#include "workbook/package_writer.h"
#include "workbook/workbook_error.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <zip.h>

namespace workbook {

namespace {

// A libzip source that hands out one part's deflated bytes and tells
// libzip they are deflated already.
struct DeflatedSource {
  const ooxml::CompressedPart* part = nullptr;
  std::size_t block = 0, offset = 0;
  std::time_t mtime = 0;
  zip_error_t error;
};

zip_int64_t DeflatedCallback(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t cmd) {
  auto* s = static_cast<DeflatedSource*>(userdata);
  switch (cmd) {
    case ZIP_SOURCE_OPEN:
      s->block = s->offset = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      const auto& blocks = s->part->deflated;
      zip_uint64_t copied = 0;
      auto* target = static_cast<char*>(data);
      while (copied < length && s->block < blocks.size()) {
        const ooxml::DeflatedBlock& b = blocks[s->block];
        const std::size_t n = std::min<std::size_t>(length - copied, b.size() - s->offset);
        std::memcpy(target + copied, b.data() + s->offset, n);
        copied += n;
        s->offset += n;
        if (s->offset == b.size()) ++s->block, s->offset = 0;
      }
      return zip_int64_t(copied);
    }
    case ZIP_SOURCE_CLOSE:
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* st = static_cast<zip_stat_t*>(data);
      zip_stat_init(st);
      st->size = s->part->size;
      st->comp_size = s->part->deflatedSize;
      st->crc = s->part->crc;
      st->comp_method = ZIP_CM_DEFLATE;
      st->mtime = s->mtime;
      st->valid |= ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD | ZIP_STAT_MTIME;
      return sizeof(*st);
    }
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&s->error, data, length);
    case ZIP_SOURCE_FREE:
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      zip_error_set(&s->error, ZIP_ER_OPNOTSUPP, 0);
      return -1;
  }
}

FileWriteError WriteError(const QString& path, const QString& reason) {
  const QString file = QDir::toNativeSeparators(path);
  return FileWriteError(QString("Cannot write the workbook %1: %2").arg(file, reason), file, reason);
}

QString SystemReason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// libzip's reason: the system's own text when the system refused (libzip
// would add its own words before it), else libzip's text.
QString ZipReason(zip_error_t* error) {
  if (zip_error_system_type(error) == ZIP_ET_SYS && zip_error_code_system(error) != 0)
    return SystemReason(zip_error_code_system(error));
  return QString::fromUtf8(zip_error_strerror(error));
}

}  // namespace

void WritePackage(const Workbook& book, const QString& path) {
  std::vector<ooxml::PackagePart> parts = ooxml::PackageParts(book);
  std::vector<ooxml::CompressedPart> compressed;
  try {
    compressed = ooxml::CompressParts(parts, kPackageDeflateLevel);
  } catch (const std::exception& e) {
    throw WriteError(path, QString::fromUtf8(e.what()));
  }

  const QString temporary = chartview::TemporaryNameBeside(path);
  const QByteArray temporaryName = QFile::encodeName(temporary);
  const chartview::UnfinishedFile unfinished(temporary);
  int code = 0;
  zip_t* archive = zip_open(temporaryName.constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString reason = ZipReason(&error);
    zip_error_fini(&error);
    throw WriteError(path, reason);
  }
  std::vector<DeflatedSource> sources(compressed.size());
  auto cleanUp = [&] {
    for (DeflatedSource& s : sources) zip_error_fini(&s.error);
  };
  const std::time_t now = std::time(nullptr);
  for (std::size_t i = 0; i < compressed.size(); ++i) {
    DeflatedSource& s = sources[i];
    s.part = &compressed[i];
    s.mtime = now;
    zip_error_init(&s.error);
    zip_source_t* source = zip_source_function(archive, DeflatedCallback, &s);
    const zip_int64_t index =
        source ? zip_file_add(archive, compressed[i].name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (index < 0) {
      const QString reason = ZipReason(zip_get_error(archive));
      if (source) zip_source_free(source);
      zip_discard(archive);
      QFile::remove(temporary);
      cleanUp();
      throw WriteError(path, reason);
    }
  }
  if (zip_close(archive) != 0) {
    const QString reason = ZipReason(zip_get_error(archive));
    zip_discard(archive);
    QFile::remove(temporary);
    cleanUp();
    throw WriteError(path, reason);
  }
  cleanUp();
  if (std::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0) {
    const QString reason = SystemReason(errno);
    QFile::remove(temporary);
    throw WriteError(path, reason);
  }
}

}  // namespace workbook
