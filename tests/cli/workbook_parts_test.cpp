// The workbook tervika-export writes, part by part, against the SHA-256 of
// each part as an earlier writer wrote it (workbook_parts.sha256): the
// examples and generated files with coefficients, negative and huge values,
// smoothing, relative values, a midnight start, a cut range and the
// statistics, limit lines and journal, in a Russian and an English locale.
// docProps/core.xml holds the time of writing and is left out; the files
// are written to one folder and given one time of last change, which the
// statistics sheet's list of sources shows.
//
// After a deliberate change of the output, TERVIKA_RECORD_PART_DIGESTS=1
// rewrites the file from what this build writes.
#include "genlog/genlog.h"
#include "support/xlsx_reader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <map>
#include <gtest/gtest.h>

namespace {

struct GeneratedFile {
  const char* name;
  genlog::Options options;
};

genlog::Options Generated(genlog::DeviceKind kind, std::int64_t start, int interval, std::int64_t count,
                          std::uint32_t seed) {
  genlog::Options o;
  o.kind = kind;
  o.startSeconds = start;
  o.intervalSeconds = interval;
  o.count = count;
  o.seed = seed;
  return o;
}

std::vector<GeneratedFile> GeneratedFiles() {
  using genlog::DeviceKind;
  const std::int64_t midnight = genlog::Seconds(2026, 12, 1, 0, 0, 0);
  std::vector<GeneratedFile> files = {
      {"hourly.txt", Generated(DeviceKind::Humidity, midnight, 3600, 100, 3)},
      {"seconds.txt", Generated(DeviceKind::Temperature, genlog::Seconds(2026, 12, 1, 23, 58, 11), 7, 400, 5)},
      {"events.txt", Generated(DeviceKind::Event, midnight, 600, 150, 7)},
      {"minutes.txt", Generated(DeviceKind::OneChannel, genlog::Seconds(2026, 11, 30, 22, 0, 0), 60, 200, 9)},
      {"utf8.txt", Generated(DeviceKind::Humidity, midnight, 1800, 120, 11)},
  };
  files[4].options.utf8 = true;
  files[4].options.lfOnly = true;
  files[4].options.channel1Absent = true;
  return files;
}

struct WorkbookCase {
  const char* name;
  const char* locale;
  bool examples;  // the examples folder's files, or else the generated ones
  QStringList options;
};

const WorkbookCase kCases[] = {
    {"examples-ru", "ru_RU.UTF-8", true, {}},
    {"examples-en-figures", "en_US.UTF-8", true, {"--stats", "--limits", "--journal"}},
    {"generated-ru",
     "ru_RU.UTF-8",
     false,
     {"--stats",       "--limits", "--journal", "--device", "1:a=1,8",        "--device",     "1:b=-40",
      "--device",      "1:c=0.5",  "--device",  "1:d=-3",   "--device",       "1:smooth=0,3", "--device",
      "2:smooth=0.25", "--device", "2:c=-1.5",  "--device", "3:a=123456.789", "--device",     "4:a=0.0000001",
      "--device",      "5:c=1e15", "--device",  "5:d=-7"}},
    {"generated-en-relative",
     "en_US.UTF-8",
     false,
     {"--relative", "--stats", "--limits", "--device", "1:smooth=0.3", "--device", "2:smooth=0.1", "--device",
      "5:c=-2"}},
    {"generated-range", "ru_RU.UTF-8", false, {"--from", "01.12.2026 05:00:00", "--to", "02.12.2026 00:00:00"}},
};

const char kDigestFile[] = "/tests/cli/workbook_parts.sha256";

// "case part digest" lines, by case and part.
std::map<std::string, std::string> ReadDigests(const QString& path) {
  std::map<std::string, std::string> digests;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return digests;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QList<QByteArray> fields = line.split(' ');
    if (line.startsWith('#') || fields.size() != 3) continue;
    digests[(fields[0] + ' ' + fields[1]).toStdString()] = fields[2].toStdString();
  }
  return digests;
}

class WrittenWorkbook : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (const GeneratedFile& g : GeneratedFiles()) {
      const QString path = dir_.filePath(g.name);
      std::ofstream file(path.toStdString(), std::ios::binary);
      genlog::Write(g.options, file);
      generated_ << path;
    }
    const QDir examples(qEnvironmentVariable("TERVIKA_SOURCE_DIR") + "/examples");
    QDir().mkpath(dir_.filePath("examples"));
    for (const QString& name : examples.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
      const QString copy = dir_.filePath("examples/" + name);
      ASSERT_TRUE(QFile::copy(examples.filePath(name), copy));
      examples_ << copy;
    }
    const QDateTime changed(QDate(2026, 12, 1), QTime(9, 30, 15));
    for (const QString& path : generated_ + examples_) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
    }
  }

  // The parts of the workbook the case writes, by name, with their digests.
  std::map<std::string, std::string> Write(const WorkbookCase& c) {
    const QString out = dir_.filePath(c.name);
    QDir().mkpath(out);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", c.locale);
    environment.insert("LANG", c.locale);
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("TERVIKA_BUILD_DIR") + "/src/cli/tervika-export",
                  QStringList{"-o", out} + c.options + (c.examples ? examples_ : generated_));
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString path = QString::fromUtf8(process.readAllStandardOutput()).section('\n', 0, 0);
    const XlsxReader book(path);
    EXPECT_TRUE(book.IsOpen()) << path.toStdString();
    std::map<std::string, std::string> parts;
    for (const QString& name : book.EntryNames()) {
      if (name == "docProps/core.xml") continue;
      parts[name.toStdString()] =
          QCryptographicHash::hash(book.Entry(name).toUtf8(), QCryptographicHash::Sha256).toHex().toStdString();
    }
    return parts;
  }

  QTemporaryDir dir_;
  QStringList generated_, examples_;
};

TEST_F(WrittenWorkbook, EveryPartEqualsTheRecordedOne) {
  const QString digestPath = qEnvironmentVariable("TERVIKA_SOURCE_DIR") + kDigestFile;
  const bool record = qEnvironmentVariableIsSet("TERVIKA_RECORD_PART_DIGESTS");
  const std::map<std::string, std::string> recorded = ReadDigests(digestPath);
  ASSERT_TRUE(record || !recorded.empty()) << "no digests in " << digestPath.toStdString();
  QByteArray lines = "# case part sha256 of the workbook tervika-export writes (workbook_parts_test.cpp)\n";
  std::size_t compared = 0;
  for (const WorkbookCase& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const auto& [part, digest] : Write(c)) {
      const std::string key = std::string(c.name) + ' ' + part;
      lines += QByteArray::fromStdString(key + ' ' + digest + '\n');
      if (record) continue;
      const auto found = recorded.find(key);
      ASSERT_NE(found, recorded.end()) << "a part the recorded workbook does not have: " << part;
      EXPECT_EQ(digest, found->second) << "part " << part;
      ++compared;
    }
  }
  if (record) {
    QFile file(digestPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines);
    return;
  }
  EXPECT_EQ(compared, recorded.size()) << "a recorded part is missing from the written workbooks";
}

}  // namespace
