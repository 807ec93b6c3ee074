// The package is written into the zip as its parts are made: parts of many
// chunks, empty and incompressible ones read back byte for byte, the file
// is the same whatever the number of compressing threads, and a failure
// (of a part's source, or of the disk) ends the write without leaving a
// file behind.
#include "package_reader.h"
#include "sample_workbook.h"
#include "workbook/range.h"
#include "workbook/workbook.h"
#include "workbook/workbook_error.h"
#include "workbook/worksheet.h"
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/part_compressor.h"
#include "workbook/ooxml/zip_stream.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>

using namespace workbook;
using namespace workbook::ooxml;
using namespace workbook_test;

namespace {

// Hands out a text in pieces of the given sizes in turn; throws once
// `failAt` bytes are out, if set.
class PiecesSource : public PartSource {
public:
  PiecesSource(std::string text, std::vector<std::size_t> sizes, std::size_t failAt = std::string::npos)
      : text_(std::move(text)), sizes_(std::move(sizes)), failAt_(failAt) {}
  bool Next(std::string& out) override {
    if (at_ >= failAt_) throw std::runtime_error("the source broke");
    const std::size_t n = std::min(sizes_[turn_++ % sizes_.size()], text_.size() - at_);
    out.append(text_, at_, n);
    at_ += n;
    return at_ < text_.size();
  }

private:
  std::string text_;
  std::vector<std::size_t> sizes_;
  std::size_t failAt_, at_ = 0, turn_ = 0;
};

std::string Rows(std::size_t size) {
  std::string text;
  for (int row = 1; text.size() < size; ++row)
    text += "<row r=\"" + std::to_string(row) + "\"><c r=\"A" + std::to_string(row) + "\"><v>" +
            std::to_string(row * 0.37) + "</v></c></row>";
  text.resize(size);
  return text;
}

std::string Noise(std::size_t size) {
  std::mt19937 random(5);
  std::string bytes(size, '\0');
  for (char& b : bytes) b = char(random());
  return bytes;
}

struct Text {
  std::string name, text;
};

const std::vector<Text>& Texts() {
  static const std::vector<Text> texts = {
      {"xl/worksheets/sheet1.xml", Rows(5 * (1 << 20) + 12345)},  // six chunks
      {"[Content_Types].xml", "<Types/>"},
      {"xl/empty.xml", ""},
      {"xl/media/noise.bin", Noise((1 << 20) + 700)},  // stored, not deflated
  };
  return texts;
}

std::vector<PackagePart> Parts(std::size_t failAt = std::string::npos) {
  std::vector<PackagePart> parts;
  for (const Text& t : Texts())
    parts.push_back(
        PackagePart{t.name, std::make_unique<PiecesSource>(t.text, std::vector<std::size_t>{1, 70000, 300000, 4096},
                                                           t.text.size() > (1 << 22) ? failAt : std::string::npos)});
  // Exactly a chunk's size in one piece, then an empty last piece.
  parts.push_back(PackagePart{"xl/charts/chart1.xml", std::make_unique<WholePart>(Rows(1 << 20))});
  return parts;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteZip(const QString& path, std::vector<PackagePart>& parts, unsigned threads) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ZipStream zip(fd, 1537803000);  // 24.09.2018
  try {
    DeflateParts(parts, 1, threads, zip);
    zip.Finish();
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
}

}  // namespace

TEST(PackageStream, PartsReadBackWholeAndTheFileIsTheSameOnAnyNumberOfThreads) {
  QTemporaryDir dir;
  QByteArray first;
  for (unsigned threads : {1u, 2u, 4u}) {
    SCOPED_TRACE(threads);
    const QString path = dir.filePath(QString("threads%1.zip").arg(threads));
    std::vector<PackagePart> parts = Parts();
    WriteZip(path, parts, threads);
    const QByteArray bytes = ReadAll(path);
    if (first.isEmpty()) {
      first = bytes;
      const Package package(path);  // checks every entry's CRC-32 and sizes
      QStringList names;
      for (const Text& t : Texts()) names << QString::fromStdString(t.name);
      EXPECT_EQ(package.Names(), names << "xl/charts/chart1.xml");
      for (const Text& t : Texts())
        EXPECT_TRUE(package.Bytes(QString::fromStdString(t.name)) == QByteArray::fromStdString(t.text)) << t.name;
      EXPECT_TRUE(package.Bytes("xl/charts/chart1.xml") == QByteArray::fromStdString(Rows(1 << 20)));
    } else {
      EXPECT_TRUE(bytes == first) << "the file differs from the one written on one thread";
    }
  }
}

TEST(PackageStream, ASourceThatFailsEndsTheWriteWithItsError) {
  QTemporaryDir dir;
  for (unsigned threads : {1u, 2u}) {
    std::vector<PackagePart> parts = Parts(3 << 20);
    try {
      WriteZip(dir.filePath("broken.zip"), parts, threads);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "the source broke");
    }
  }
}

// The disk takes no more than 200 kB of the second save: the save fails
// with the system's reason, the first file stays as it was, and no
// temporary file is left beside it.
TEST(PackageStream, AFailedWriteLeavesTheEarlierFileAndNothingElse) {
  QTemporaryDir dir;
  SampleWorkbook sample = BuildSampleWorkbook(SheetLocale(QLocale("en_US")), dir.filePath("book"));
  const QString path = dir.filePath("book.xlsx");
  const QByteArray earlier = ReadAll(path);
  ASSERT_FALSE(earlier.isEmpty());

  Worksheet& sheet = sample.book->Sheets(2);
  QStringList texts;
  for (int row = 0; row < 60000; ++row) texts << QString::number(row * 0.37, 'f', 3);
  for (int column = 10; column <= 14; ++column)
    sheet.Range(sheet.Cells(1, column), sheet.Cells(60000, column)).SetValue(texts);

  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 200000;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  try {
    sample.book->SaveAs(path);
    ADD_FAILURE() << "the save did not fail";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(e.Reason(), QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(e.File(), QDir::toNativeSeparators(path));
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_TRUE(ReadAll(path) == earlier);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"book.xlsx"});
}

// A sheet whose finished columns are kept on disk is written with the same
// bytes as one held in memory: the sample workbook with a long column of
// numbers and texts added to its data block, saved before and after.
TEST(PackageStream, ColumnsKeptOnDiskWriteTheSameParts) {
  QTemporaryDir dir;
  SampleWorkbook sample = BuildSampleWorkbook(SheetLocale(QLocale("ru_RU")), dir.filePath("in-memory"));
  Worksheet& data = sample.book->Sheets(2);
  constexpr int kRows = 3000;  // several windows and pages of a column
  std::vector<double> numbers;
  for (int row = 3; row <= kRows; ++row) numbers.push_back(row % 7 == 0 ? -row / 8.0 : row * 1e-3);
  data.CellData().SetNumbers(7, 3, numbers);
  data.Range(QStringLiteral("G100")).SetValue2(QStringLiteral("нет данных"));
  chart::Series series;
  series.xCells = series.yCells = {data.Name(), 7, 3, kRows};
  sample.chart->series.push_back(series);
  Workbook& book = *sample.book;
  book.SaveAs(dir.filePath("in-memory"));

  data.CellData().KeepOnDisk(1, 7, dir.path());
  book.SaveAs(dir.filePath("on-disk"));

  const Package inMemory(dir.filePath("in-memory.xlsx")), onDisk(dir.filePath("on-disk.xlsx"));
  ASSERT_EQ(onDisk.Names(), inMemory.Names());
  for (const QString& name : inMemory.Names())
    if (name != "docProps/core.xml") {
      EXPECT_TRUE(onDisk.Bytes(name) == inMemory.Bytes(name)) << name.toStdString();
    }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "the cells' file has no name";
}
