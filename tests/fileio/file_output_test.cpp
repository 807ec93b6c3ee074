// A file that cannot be written completely (a full disk) leaves nothing
// behind, keeps the old file, and says why.
#include "fileio/file_output.h"
#include "fileio/streamed_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

using namespace fileio;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(FileOutput, AFullDiskMidwayKeepsTheOldFileAndNamesTheReason) {
  QTemporaryDir dir;
  const QString target = dir.filePath("copy.pdf");
  WriteWholeFile(target, "old");
  // The disk fills up after 1000 bytes.
  std::size_t written = 0;
  const WriteCall fillsUp = [&](int fd, const void* data, size_t size) -> ssize_t {
    if (written >= 1000) {
      errno = ENOSPC;
      return -1;
    }
    const size_t n = std::min<size_t>(size, 1000 - written);
    written += n;
    return ::write(fd, data, n);
  };
  try {
    WriteWholeFile(target, QByteArray(5000, 'x'), fillsUp);
    FAIL() << "no error";
  } catch (const FileOutputError& e) {
    EXPECT_EQ(e.File(), QDir::toNativeSeparators(target));
    EXPECT_EQ(e.Reason(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
    EXPECT_NE(e.Reason(), "Unknown error");
  }
  EXPECT_EQ(ReadAll(target), "old");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"copy.pdf"}) << "the temporary file is gone";

  // A device that takes nothing at all, and a folder that does not exist.
  EXPECT_THROW(WriteWholeFile(target, "new", [](int, const void*, size_t) -> ssize_t { return 0; }), FileOutputError);
  EXPECT_THROW(WriteWholeFile(dir.filePath("missing/copy.pdf"), "new"), FileOutputError);
  WriteWholeFile(target, "new");
  EXPECT_EQ(ReadAll(target), "new");
}

// A target name near the system's limit of 255 bytes still gets a
// temporary name within that limit, beside it.
TEST(FileOutput, NamesNearTheLengthLimitAreWritten) {
  QTemporaryDir dir;
  for (int bytes : {241, 242, 250, 255}) {
    const QString name = QString(bytes - 4, 'n') + ".png";
    const QString target = dir.filePath(name);
    ASSERT_EQ(QFile::encodeName(name).size(), bytes);
    const QString temporary = TemporaryNameBeside(target);
    EXPECT_LE(QFile::encodeName(QFileInfo(temporary).fileName()).size(), 255) << bytes;
    EXPECT_EQ(QFileInfo(temporary).absolutePath(), dir.path()) << bytes;
    EXPECT_NO_THROW(WriteWholeFile(target, "picture")) << bytes;
    EXPECT_EQ(ReadAll(target), "picture") << bytes;
  }
  const QString cyrillic = dir.filePath(QString(125, QChar(0x44F)) + ".png");  // two-byte letters, 254 bytes
  EXPECT_NO_THROW(WriteWholeFile(cyrillic, "picture"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 5) << "no temporary file is left";
}

// A file written in pieces as it is made: a write that fails midway is
// told when the file is finished, the old file is kept and nothing else is
// left; written whole, it replaces the old one.
TEST(FileOutput, AStreamedFileIsPutInPlaceWholeOrNotAtAll) {
  QTemporaryDir dir;
  const QString target = dir.filePath("report.pdf");
  WriteWholeFile(target, "old");
  std::size_t written = 0;
  const WriteCall fillsUp = [&](int fd, const void* data, size_t size) -> ssize_t {
    if (written >= 300000) {
      errno = ENOSPC;
      return -1;
    }
    const size_t n = std::min<size_t>(size, 300000 - written);
    written += n;
    return ::write(fd, data, n);
  };
  {
    StreamedFile file(target, fillsUp);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(file.write(QByteArray(10000, 'x')), 10000);
    try {
      file.PutInPlace();
      FAIL() << "no error";
    } catch (const FileOutputError& e) {
      EXPECT_EQ(e.File(), QDir::toNativeSeparators(target));
      EXPECT_EQ(e.Reason(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
    }
  }
  EXPECT_EQ(ReadAll(target), "old");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.pdf"}) << "the temporary file is gone";

  {
    StreamedFile unfinished(target);
    unfinished.write("never finished");
  }
  EXPECT_EQ(ReadAll(target), "old");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.pdf"});

  StreamedFile file(target);
  QByteArray whole;
  for (int i = 0; i < 1000; ++i) {
    const QByteArray piece = QByteArray::number(i) + '\n';
    file.write(piece);
    whole += piece;
  }
  file.PutInPlace();
  EXPECT_EQ(ReadAll(target), whole);
}
