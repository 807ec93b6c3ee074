// The file is read in blocks, and in one pass that counts the bytes for the
// encoding while the lines are read: whatever lands on a block's edge, and
// whatever the rest of the file says about the encoding, a file reads as the
// same bytes held in memory (read whole, the encoding settled first).
#include "fixture.h"
#include "logfile/first_line.h"
#include "logfile/label_text_scan.h"
#include "logfile/logfile.h"
#include "logfile/panel_scan.h"
#include "logfile/raw_lines.h"
#include "logfile/summary_and_description.h"
#include "logfile/summary_scan.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr std::size_t Block = logfile::RawLineReader::DefaultBlockSize;

std::string DataLine(int minute, bool utf8) {
  char buf[64];
  std::snprintf(buf, sizeof buf, " %02d/12/2026 %02d:%02d:00 - 21.5 ", 1 + minute / 1440, minute / 60 % 24,
                minute % 60);
  return buf + std::string(utf8 ? "\xC2\xB0" : "\xB0") + "C  45.0 %";
}

struct EdgeCase {
  const char* name;
  bool utf8;           // encoding of the head and the filling data lines
  std::string atEdge;  // bytes placed so that byte `offset` of them begins the second block
  std::size_t offset;
  std::string after;       // bytes after them, to the end of the file
  std::string start = "";  // bytes before the head
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

std::string Head(bool utf8) {
  const std::string head =
      "Устройство - 41 Регистратор температуры и влажности\r\nЯрлык:\r\nСклад 3\r\n"
      "Данные сохранены 16.12.2026 10:15:40\r\nКанал температуры (°C): разрешение 0.0625\r\n"
      "Канал данных (): разрешение 0.04\r\nЗначения измеренных величин:\r\n";
  return utf8 ? head : ToWindows1251(head);
}

// Head, data lines up to the edge at `edgeAt`, the case's bytes. The reader
// reads a file of four blocks or more ahead on a thread of its own, in
// blocks from the first byte; a smaller one's first read is one block.
std::string FileBytes(const EdgeCase& c, std::size_t edgeAt) {
  std::string bytes = c.start + Head(c.utf8);
  int minute = 0;
  const std::size_t edge = edgeAt - c.offset;
  while (bytes.size() + 2 * (DataLine(minute, c.utf8).size() + 2) < edge) bytes += DataLine(minute++, c.utf8) + "\r\n";
  std::string pad = DataLine(minute++, c.utf8);
  pad += std::string(edge - bytes.size() - pad.size() - 2, ' ') + "\r\n";
  return bytes + pad + c.atEdge + c.after;
}

QString Describe(const logfile::DeviceSummary& s) {
  return QStringList{s.label,
                     QString::number(s.channel1Present),
                     QString::number(s.channel2Present),
                     QString::number(s.oneChannel),
                     s.firstTimeText,
                     s.lastTimeText,
                     QString::number(s.earliest, 'g', 17),
                     QString::number(s.latest, 'g', 17),
                     s.tag2}
      .join('|');
}

QString Describe(const logfile::DeviceDescription& d) {
  return QStringList{d.channel1Line,
                     d.channel2Line,
                     d.upperTempLimit,
                     d.lowerTempLimit,
                     d.tempExcursions,
                     d.upperDataLimit,
                     d.lowerDataLimit,
                     d.dataExcursions,
                     d.firstDataLine,
                     d.secondDataLine,
                     QString::number(int(d.kind)),
                     d.channel2Caption}
      .join('|');
}

template <typename Scan>
QString Outcome(Scan scan) {
  try {
    return scan();
  } catch (const logfile::LogFileError& e) {
    return "error: " + e.Message();
  }
}

class ReadBlocks : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ReadBlocks, FileReadsAsTheBytesInMemory) {
  FixtureDir dir;
  for (std::size_t edgeAt : {Block, 4 * Block}) {
    SCOPED_TRACE(edgeAt);
    const std::string bytes = FileBytes(GetParam(), edgeAt);
    ASSERT_EQ(bytes.substr(edgeAt - GetParam().offset, GetParam().atEdge.size()), GetParam().atEdge);
    const QString path = dir.WriteBytes("f.txt", bytes);
    const logfile::LoggerFileBytes memory{bytes.data(), bytes.size(), path};
    const QString summary = Outcome([&] { return Describe(logfile::LoggerFileScan(memory)); });
    const QString description = Outcome([&] { return Describe(logfile::DevicePanelScan(memory)); });
    EXPECT_EQ(Outcome([&] { return Describe(logfile::LoggerFileScan(path)); }), summary);
    EXPECT_EQ(Outcome([&] { return Describe(logfile::DevicePanelScan(path)); }), description);
    const QString findings = summary.startsWith("error: ") ? summary : summary + '\n' + description;
    EXPECT_EQ(Outcome([&] {
                const logfile::LoggerFileFindings f = logfile::ScanSummaryAndDescription(path);
                return Describe(f.summary) + '\n' + Describe(f.description);
              }),
              findings);
    if (!findings.startsWith("error: ")) {
      EXPECT_EQ(logfile::ScanSummaryAndDescription(path).isLoggerFile, logfile::IsLoggerFile(memory));
    }
    EXPECT_EQ(Outcome([&] { return logfile::LabelTextScan(path).join('\n'); }),
              Outcome([&] { return logfile::LabelTextScan(memory).join('\n'); }));
  }
}

std::string Repeat(const std::string& line, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += line;
  return all;
}

const std::string Line = " 16/12/2026 10:00:00 - 21.5";
const std::string Last = " 17/12/2026 09:00:00 - 21.7";
// Bytes that are no UTF-8, far more of them than the UTF-8 characters of a file.
const std::string NotUtf8Lines =
    Repeat(" 16/12/2026 11:00:00 - \xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\r\n", 8000);
// UTF-8 characters, far more of them than the Windows-1251 letters of a file.
const std::string Utf8Lines = Repeat(" 16/12/2026 11:00:00 - жжжжжжжжжжжж\r\n", 8000);

INSTANTIATE_TEST_SUITE_P(
    Edges, ReadBlocks,
    ::testing::Values(EdgeCase{"cr_lf_split", false, Line + "\r\n", Line.size() + 1, Last + "\r\n"},
                      EdgeCase{"cr_alone_at_edge", false, Line + "\r", Line.size() + 1, Last + "\r"},
                      EdgeCase{"time_across_edge", false, Line + "\r\n", 8, Last + "\n"},
                      EdgeCase{"no_final_line_end", false, Line + "\r\n", 3, Last},
                      EdgeCase{"file_ends_at_edge_without_line_end", true, Last, Last.size(), ""},
                      EdgeCase{"utf8_character_across_edge", true, Line + " ж\r\n", Line.size() + 2, Last + "\r\n"},
                      EdgeCase{"unfinished_utf8_at_edge", true, Line + " \xD0\r\n", Line.size() + 2, Last + "\r\n"},
                      EdgeCase{"bad_time_at_edge", false, " 32/13/2018 10:10:00 - 21.5\r\n", 8, Last + "\r\n"},
                      // The first block says one encoding, the whole file the other.
                      EdgeCase{"utf8_overturned", true, Line + "\r\n", 4, Last + "\r\n" + NotUtf8Lines},
                      EdgeCase{"utf8_overturned_after_bad_time", true, Line + "\r\n", 4,
                               " 32/13/2018 10:10:00 - 21.5\r\n" + NotUtf8Lines},
                      EdgeCase{"windows1251_overturned", false, Line + "\r\n", 4, Last + "\r\n" + Utf8Lines},
                      EdgeCase{"utf8_byte_order_mark", true, Line + "\r\n", 4, Last + "\r\n", "\xEF\xBB\xBF"},
                      EdgeCase{"utf8_byte_order_mark_overturned", true, Line + "\r\n", 4, Last + "\r\n" + NotUtf8Lines,
                               "\xEF\xBB\xBF"}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

}  // namespace
