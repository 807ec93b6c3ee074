// The workbook tervika-export writes, part by part, against the parts an
// earlier writer wrote: the examples and generated files with coefficients,
// negative and huge values, smoothing, relative values, a midnight start, a
// cut range and the statistics, limit lines and journal, in a Russian and an
// English locale. docProps/core.xml holds the time of writing and is left out;
// the files are written to one folder and given one time of last change,
// which the statistics sheet's list of sources shows.
//
// The small parts are kept as they were written in expected_parts/CASE/PART
// and compared as text, so that a failure shows the lines that changed; the
// large ones (the data sheet, the chart with its caches) by their SHA-256 in
// expected_parts/large_parts.sha256.
//
// After a deliberate change of the output, TERVIKA_RECORD_PARTS=1 rewrites
// expected_parts from what this build writes.
#include "genlog/genlog.h"
#include "support/xlsx_reader.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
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

const char kExpectedDir[] = "/tests/cli/expected_parts";
const char kLargePartsFile[] = "large_parts.sha256";
// Parts larger than this are compared by their digest.
constexpr int kLargestTextPart = 32 * 1024;

QString Digest(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// "case part digest" lines, by "case part".
std::map<QString, QString> ReadDigests(const QString& path) {
  std::map<QString, QString> digests;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return digests;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QList<QByteArray> fields = line.split(' ');
    if (line.startsWith('#') || fields.size() != 3) continue;
    digests[QString::fromUtf8(fields[0] + ' ' + fields[1])] = QString::fromUtf8(fields[2]);
  }
  return digests;
}

// The part's text one element to a line, for reading a difference.
QStringList ElementLines(const QByteArray& part) {
  QString text = QString::fromUtf8(part);
  text.replace(QLatin1String("><"), QLatin1String(">\n<"));
  return text.split('\n');
}

// Where two texts first differ, with a few lines around it from each.
std::string Difference(const QByteArray& expected, const QByteArray& written) {
  const QStringList a = ElementLines(expected), b = ElementLines(written);
  int first = 0;
  while (first < a.size() && first < b.size() && a[first] == b[first]) ++first;
  constexpr int kAround = 3;
  QString shown = QStringLiteral("first difference at element line %1\n").arg(first + 1);
  const auto excerpt = [&](const QStringList& lines, const char* sign) {
    for (int i = std::max(0, first - kAround); i < std::min(int(lines.size()), first + kAround + 1); ++i)
      shown += QStringLiteral("%1 %2: %3\n").arg(QLatin1String(i == first ? sign : " ")).arg(i + 1).arg(lines[i]);
  };
  shown += QLatin1String("expected:\n");
  excerpt(a, "-");
  shown += QLatin1String("written:\n");
  excerpt(b, "+");
  return shown.toStdString();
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

  // The parts of the workbook the case writes, by name.
  std::map<QString, QByteArray> Write(const WorkbookCase& c) {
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
    std::map<QString, QByteArray> parts;
    for (const QString& name : book.EntryNames())
      if (name != "docProps/core.xml") parts[name] = book.Entry(name).toUtf8();
    return parts;
  }

  QTemporaryDir dir_;
  QStringList generated_, examples_;
};

TEST_F(WrittenWorkbook, EveryPartEqualsTheRecordedOne) {
  const QString expectedDir = qEnvironmentVariable("TERVIKA_SOURCE_DIR") + kExpectedDir;
  const QString largePath = expectedDir + '/' + kLargePartsFile;
  if (qEnvironmentVariableIsSet("TERVIKA_RECORD_PARTS")) {
    QDir(expectedDir).removeRecursively();
    QByteArray lines = "# case part sha256 of the large parts tervika-export writes (workbook_parts_test.cpp)\n";
    for (const WorkbookCase& c : kCases)
      for (const auto& [part, bytes] : Write(c)) {
        if (bytes.size() > kLargestTextPart) {
          lines += QStringLiteral("%1 %2 %3\n").arg(QLatin1String(c.name), part, Digest(bytes)).toUtf8();
          continue;
        }
        const QString path = expectedDir + '/' + c.name + '/' + part;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
      }
    QFile file(largePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines);
    return;
  }

  std::map<QString, QString> large = ReadDigests(largePath);
  ASSERT_FALSE(large.empty()) << "no digests in " << largePath.toStdString();
  for (const WorkbookCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The recorded small parts of the case, to see that none is missing.
    QStringList recorded;
    const QDir caseDir(expectedDir + '/' + c.name);
    for (QDirIterator it(caseDir.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
      recorded << caseDir.relativeFilePath(it.next());
    for (const auto& [part, bytes] : Write(c)) {
      const QString key = QLatin1String(c.name) + ' ' + part;
      if (const auto found = large.find(key); found != large.end()) {
        EXPECT_EQ(Digest(bytes), found->second) << "part " << part.toStdString();
        large.erase(found);
        continue;
      }
      QFile file(caseDir.filePath(part));
      if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "a part the recorded workbook does not have: " << part.toStdString();
        continue;
      }
      recorded.removeOne(part);
      const QByteArray expected = file.readAll();
      EXPECT_TRUE(bytes == expected) << "part " << part.toStdString() << ", " << Difference(expected, bytes);
    }
    EXPECT_TRUE(recorded.isEmpty()) << "recorded parts the written workbook lacks: "
                                    << recorded.join(", ").toStdString();
  }
  for (const auto& [key, digest] : large)
    ADD_FAILURE() << "a recorded large part was not written: " << key.toStdString();
}

}  // namespace
