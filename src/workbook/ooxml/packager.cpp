// The packager: zips every part of the workbook with libzip. Parts are
// pulled piece by piece through a libzip source callback, so the XML of a
// large sheet is compressed while it is made and never held whole.
#include "workbook/ooxml/package_layout.h"
#include "workbook/package_writer.h"
#include "workbook/workbook_error.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <zip.h>

namespace workbook {

namespace {

struct StreamState {
  ooxml::PartSource* source = nullptr;
  std::string buffer;
  std::size_t offset = 0;
  bool finished = false;
  std::time_t mtime = 0;
  QString failure;  // an exception caught inside the callback
  zip_error_t error;
};

zip_int64_t StreamCallback(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t cmd) {
  auto* s = static_cast<StreamState*>(userdata);
  switch (cmd) {
    case ZIP_SOURCE_OPEN:
      return 0;
    case ZIP_SOURCE_READ: {
      try {
        while (s->offset == s->buffer.size() && !s->finished) {
          s->buffer.clear();
          s->offset = 0;
          s->finished = !s->source->Next(s->buffer);
        }
      } catch (const std::exception& e) {
        s->failure = QString::fromUtf8(e.what());
        zip_error_set(&s->error, ZIP_ER_INTERNAL, 0);
        return -1;
      }
      const std::size_t n = std::min<std::size_t>(length, s->buffer.size() - s->offset);
      std::memcpy(data, s->buffer.data() + s->offset, n);
      s->offset += n;
      return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* st = static_cast<zip_stat_t*>(data);
      zip_stat_init(st);
      st->mtime = s->mtime;
      st->valid |= ZIP_STAT_MTIME;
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

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

void WritePackage(const Workbook& book, const QString& path) {
  const QString temporary = path + ".~" + QUuid::createUuid().toString(QUuid::Id128).left(12);
  const QByteArray temporaryName = QFile::encodeName(temporary);
  int code = 0;
  zip_t* archive = zip_open(temporaryName.constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString reason = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    throw WorkbookError(QString("Cannot write the workbook %1: %2").arg(Native(path), reason));
  }

  std::vector<ooxml::PackagePart> parts = ooxml::PackageParts(book);
  std::vector<std::unique_ptr<StreamState>> states;
  const std::time_t now = std::time(nullptr);
  auto fail = [&](const QString& reason) {
    zip_discard(archive);
    QFile::remove(temporary);
    for (const auto& s : states) zip_error_fini(&s->error);
    throw WorkbookError(QString("Cannot write the workbook %1: %2").arg(Native(path), reason));
  };
  for (ooxml::PackagePart& part : parts) {
    auto state = std::make_unique<StreamState>();
    state->source = part.source.get();
    state->mtime = now;
    zip_error_init(&state->error);
    zip_source_t* source = zip_source_function(archive, StreamCallback, state.get());
    states.push_back(std::move(state));
    if (!source) fail(QString::fromUtf8(zip_strerror(archive)));
    const zip_int64_t index = zip_file_add(archive, part.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
      zip_source_free(source);
      fail(QString::fromUtf8(zip_strerror(archive)));
    }
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, kPackageDeflateLevel);
  }
  if (zip_close(archive) != 0) {
    QString reason = QString::fromUtf8(zip_strerror(archive));
    for (const auto& s : states)
      if (!s->failure.isEmpty()) reason = s->failure;
    fail(reason);
  }
  for (const auto& s : states) zip_error_fini(&s->error);
  if (std::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0) {
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    QFile::remove(temporary);
    throw WorkbookError(QString("Cannot write the workbook %1: %2").arg(Native(path), reason));
  }
}

}  // namespace workbook
