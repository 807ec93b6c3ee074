// The SHA-256 a report names a logger file by is of every byte of the file,
// once: for a small file read directly, a large one read ahead on a thread,
// one held in memory, one read only in part before the encoding was asked
// for, and one counted twice.
#include "fixture.h"
#include "logfile/logfile.h"
#include "logfile/raw_lines.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

constexpr std::size_t Block = logfile::RawLineReader::DefaultBlockSize;

std::string Lines(std::size_t size) {
  std::string bytes = "Устройство - 41 Регистратор температуры и влажности, номер 6DB9DAB1000041\r\n";
  for (int i = 0; bytes.size() < size; ++i) bytes += " 01/12/2026 10:00:00 - 21." + std::to_string(i % 10) + " °C\r\n";
  return bytes;
}

QByteArray Sha256(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArrayView(bytes.data(), qsizetype(bytes.size())), QCryptographicHash::Sha256)
      .toHex();
}

// Reads `lines` lines of the counted pass (all when negative), then asks for the encoding.
logfile::FileFingerprint Read(logfile::RawLineReader& reader, int lines) {
  reader.BeginCountedPass();
  const char* line = nullptr;
  std::size_t size = 0;
  for (int i = 0; (lines < 0 || i < lines) && reader.Next(line, size); ++i) {
  }
  reader.CountedEncoding();
  return reader.Fingerprint();
}

}  // namespace

TEST(FileFingerprint, IsOfEveryByteOnce) {
  FixtureDir dir;
  const struct {
    const char* name;
    std::size_t size;
    int lines;
  } cases[] = {
      {"small, read whole", 1000, -1},
      {"small, one line read", 3 * Block / 2, 1},
      {"read ahead, read whole", 6 * Block + 123, -1},
      {"read ahead, ten lines read", 6 * Block + 123, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = Lines(c.size);
    const QString path = dir.WriteBytes("f.txt", bytes);
    logfile::RawLineReader reader(path);
    const logfile::FileFingerprint print = Read(reader, c.lines);
    EXPECT_EQ(print.path, path);
    EXPECT_EQ(print.size, qint64(bytes.size()));
    EXPECT_EQ(print.sha256, Sha256(bytes));
    EXPECT_EQ(print.modified, QFileInfo(path).lastModified());
    EXPECT_EQ(Read(reader, -1).sha256, Sha256(bytes)) << "a second counted pass starts the digest again";
  }
  const std::string bytes = Lines(5000);
  logfile::RawLineReader memory(bytes.data(), bytes.size(), "memory");
  EXPECT_EQ(Read(memory, 3).sha256, Sha256(bytes));
}
