// Workbook benchmark: writes the export's largest workbook through the
// object model (DEVICES blocks of ROWS rows x 3 columns and a chart of two
// series per device), the same workbook with XlsxWriter as the peer, and
// libdeflate and zlib alone deflating the same XML bytes at the package's
// level.
//
//   workbook_bench [--devices=200] [--rows=8192] [--xlsx=FILE] [benchmark flags]
//
// With --xlsx, libdeflate alone also deflates the parts of that workbook
// (one tervika-export wrote, say), to set against the export's own
// processor time.
//
// Prints the figures at the end: speed against the peer, peak memory of our
// write, and our save's time and processor time against libdeflate's alone
// (and zlib's).
#include "chart/chart_description.h"
#include "workbook/range.h"
#include "workbook/workbook.h"
#include "workbook/worksheet.h"
#include "workbook/ooxml/deflate_blocks.h"
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/part_compressor.h"
#include "workbook/ooxml/zip_stream.h"
#include "workbook/package_writer.h"

#include <QCoreApplication>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <libdeflate.h>
#include <unistd.h>
#include <zip.h>
#include <sys/resource.h>
#include <zlib.h>

using namespace workbook;

namespace {

int gDevices = 200;
int gRows = 8192;
QByteArray gXlsx;
double gOurSeconds = 0, gOurSaveSeconds = 0, gPeerSeconds = 0, gZlibSeconds = 0, gLibdeflateSeconds = 0;
double gOurSaveCpu = 0, gZlibCpu = 0, gLibdeflateCpu = 0;  // processor seconds, all threads
double gWalkCpu = 0;                                       // finding the blocks of the chunks libdeflate made
double gSaveGrowthMb = 0;                                  // how far the save took resident memory above where it was
double gOurPeakMb = 0, gPeerPeakMb = 0, gOurFileMb = 0, gPeerFileMb = 0, gXmlMb = 0, gLibdeflateMb = 0;
QTemporaryDir* gDir = nullptr;
std::unique_ptr<Workbook> gBook;  // keeps the written workbook for the zlib run

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

double ProcessCpu() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ThreadCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

double PeakMb(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// A line of /proc/self/status in megabytes ("VmRSS:", "VmHWM:").
double StatusMb(const char* field) {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(int(std::strlen(field))).trimmed().split(' ').first().toDouble() / 1024;
  return 0;
}

// Starts the peak of resident memory (VmHWM) again from the present.
void ResetPeakMemory() {
  QFile clear("/proc/self/clear_refs");
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

QString Fixed12(double v) { return QString::number(std::round(v * 1e8) / 1e8, 'f', 12); }

struct DeviceTexts {
  QStringList times, channel1, channel2;
};

DeviceTexts MakeTexts(const SheetLocale& locale, int device) {
  DeviceTexts t;
  const double start = 43367 + 15.5 / 24;
  for (int i = 0; i < gRows; ++i) {
    t.times << locale.FormatDateTime(start + (i + device) / 1440.0);
    t.channel1 << Fixed12(20 + device * 0.01 + (i % 97) * 0.137);
    t.channel2 << Fixed12(50 - device * 0.01 - (i % 89) * 0.211);
  }
  return t;
}

// A device's channel as the export's chart has it.
chart::Series DeviceSeries(const QString& name, QColor colour, int timeColumn, int valueColumn, int lastRow) {
  chart::Series s;
  s.name = name;
  s.colour = colour;
  s.widthPoints = 1.5;
  s.smooth = true;
  s.xCells = {"Данные", timeColumn, 3, lastRow};
  s.yCells = {"Данные", valueColumn, 3, lastRow};
  return s;
}

// What the export does per workbook, with the texts made outside the timing.
void BM_ObjectModelWrite(benchmark::State& state) {
  for (auto _ : state) {
    const auto begin = Clock::now();
    double untimed = 0;
    gBook = std::make_unique<Workbook>(SheetLocale(QLocale("ru_RU")), 3);
    Workbook& book = *gBook;
    book.Sheets(1).SetName("График");
    Worksheet& data = book.Sheets(2);
    data.SetName("Данные");
    auto chart = std::make_shared<chart::ChartDescription>();
    chart->name = "Отчет 1";
    chart->place = QRectF(1, 1, 670, 490);
    for (int d = 0; d < gDevices; ++d) {
      const auto pause = Clock::now();
      const DeviceTexts t = MakeTexts(book.Locale(), d);
      untimed += Seconds(pause, Clock::now());
      const int k = 1 + 3 * d, last = 2 + gRows;
      Range head = data.Range(data.Cells(1, k), data.Cells(1, k + 2));
      head.Merge(false);
      head.SetNumberFormat("@");
      head.SetValue2(QString("device%1.txt").arg(d + 1));
      head.Borders().SetFramed(true);
      head.SetHorizontalAlignment(Alignment::Center);
      head.Font().SetBold(true);
      const char* titles[] = {"Дата", "Канал-1", "Канал-2"};
      for (int c = 0; c < 3; ++c) {
        Range cell = data.Cells(2, k + c);
        cell.SetValue2(QString::fromUtf8(titles[c]));
        cell.Borders().SetFramed(true);
        cell.SetHorizontalAlignment(Alignment::Center);
        cell.Font().SetBold(true);
        cell.SetColumnWidth(c == 0 ? 18 : 10);
      }
      auto column = [&](int c) { return data.Range(data.Cells(3, k + c), data.Cells(last, k + c)); };
      column(0).SetFormulaR1C1Local(t.times);
      column(1).SetValue(t.channel1);
      column(2).SetValue(t.channel2);
      for (int c = 0; c < 3; ++c) {
        column(c).Borders().SetFramed(true);
        column(c).SetHorizontalAlignment(Alignment::Center);
      }
      chart->series.push_back(DeviceSeries(QString("1/device%1.txt").arg(d + 1), Qt::red, k, k + 1, last));
      chart->series.push_back(DeviceSeries(QString("2/device%1.txt").arg(d + 1), Qt::blue, k, k + 2, last));
      chart->series.back().axis = chart::AxisSide::Secondary;
    }
    std::stable_partition(chart->series.begin(), chart->series.end(),
                          [](const chart::Series& s) { return s.axis == chart::AxisSide::Primary; });
    book.Sheets(1).AddChart(chart);
    book.Sheets(1).PageSetup().SetLandscape(true);
    book.Sheets(1).SetZoom(130);
    const double residentBefore = StatusMb("VmRSS:");
    ResetPeakMemory();
    const auto save = Clock::now();
    const double cpu = ProcessCpu();
    book.SaveAs(gDir->filePath("ours"));
    const auto end = Clock::now();
    gOurSaveCpu = ProcessCpu() - cpu;
    gSaveGrowthMb = StatusMb("VmHWM:") - residentBefore;
    gOurSaveSeconds = Seconds(save, end);
    gOurSeconds = Seconds(begin, end) - untimed;
    state.SetIterationTime(gOurSeconds);
  }
  gOurPeakMb = PeakMb(RUSAGE_SELF);
  gOurFileMb = QFileInfo(gDir->filePath("ours.xlsx")).size() / 1e6;
  state.counters["save_s"] = gOurSaveSeconds;
  state.counters["save_cpu_s"] = gOurSaveCpu;
  state.counters["save_peak_growth_MB"] = gSaveGrowthMb;
  state.counters["peak_rss_MB"] = gOurPeakMb;
  state.counters["file_MB"] = gOurFileMb;
}

// zlib alone: the same part bytes, deflated raw at the package's level as
// they are made; only the deflate calls are timed.
void BM_ZlibDeflateSameXml(benchmark::State& state) {
  for (auto _ : state) {
    const Workbook& book = *gBook;
    std::vector<ooxml::PackagePart> parts = ooxml::PackageParts(book);
    std::vector<unsigned char> out(1 << 20);
    double deflating = 0, cpu = 0;
    double bytes = 0;
    for (auto& part : parts) {
      z_stream z{};
      deflateInit2(&z, kPackageDeflateLevel, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
      std::string piece;
      bool more = true;
      while (more) {
        piece.clear();
        more = part.source->Next(piece);
        bytes += piece.size();
        const auto begin = Clock::now();
        const double cpuBegin = ThreadCpu();
        z.next_in = reinterpret_cast<Bytef*>(piece.data());
        z.avail_in = uInt(piece.size());
        do {
          z.next_out = out.data();
          z.avail_out = uInt(out.size());
          deflate(&z, more ? Z_NO_FLUSH : Z_FINISH);
        } while (z.avail_out == 0);
        deflating += Seconds(begin, Clock::now());
        cpu += ThreadCpu() - cpuBegin;
      }
      deflateEnd(&z);
    }
    gZlibSeconds = deflating;
    gZlibCpu = cpu;
    gXmlMb = bytes / 1e6;
    state.SetIterationTime(deflating);
  }
  state.counters["xml_MB"] = gXmlMb;
  state.counters["cpu_s"] = gZlibCpu;
}

// libdeflate alone: the same part bytes in the package's chunks of 1 MiB,
// each deflated on its own at the package's level on one thread; only the
// deflate calls are timed.
void BM_LibdeflateSameXml(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<ooxml::PackagePart> parts = ooxml::PackageParts(*gBook);
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(kPackageDeflateLevel);
    std::vector<unsigned char> out;
    double deflating = 0, cpu = 0, deflated = 0, walking = 0;
    auto deflate = [&](const std::string& chunk) {
      out.resize(libdeflate_deflate_compress_bound(compressor, chunk.size()));
      const auto begin = Clock::now();
      const double cpuBegin = ThreadCpu();
      const std::size_t n = libdeflate_deflate_compress(compressor, chunk.data(), chunk.size(), out.data(), out.size());
      deflating += Seconds(begin, Clock::now());
      cpu += ThreadCpu() - cpuBegin;
      deflated += n;
      // What joining the chunks adds: finding their blocks.
      const double walkBegin = ThreadCpu();
      benchmark::DoNotOptimize(ooxml::FindDeflateBlocks(out.data(), n));
      walking += ThreadCpu() - walkBegin;
    };
    std::string piece, chunk;
    for (auto& part : parts) {
      chunk.clear();
      for (bool more = true; more;) {
        piece.clear();
        more = part.source->Next(piece);
        chunk += piece;
        if (!more || chunk.size() >= (1 << 20)) deflate(chunk), chunk.clear();
      }
    }
    libdeflate_free_compressor(compressor);
    gLibdeflateSeconds = deflating;
    gLibdeflateCpu = cpu;
    gLibdeflateMb = deflated / 1e6;
    gWalkCpu = walking;
    state.SetIterationTime(deflating);
  }
  state.counters["cpu_s"] = gLibdeflateCpu;
  state.counters["block_walk_cpu_s"] = gWalkCpu;
  state.counters["deflated_MB"] = gLibdeflateMb;
}

// libdeflate alone over the parts of the workbook given by --xlsx, read
// whole first, in chunks of 1 MiB on one thread; only the deflate calls
// are timed.
void BM_LibdeflateXlsxParts(benchmark::State& state) {
  if (gXlsx.isEmpty()) {
    state.SkipWithError("no --xlsx=FILE given");
    return;
  }
  for (auto _ : state) {
    int error = 0;
    zip_t* archive = zip_open(gXlsx.constData(), ZIP_RDONLY, &error);
    if (!archive) {
      state.SkipWithError("cannot open the --xlsx file");
      return;
    }
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(kPackageDeflateLevel);
    std::vector<unsigned char> out;
    double cpu = 0, bytes = 0, deflated = 0;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
      zip_stat_t st;
      zip_stat_index(archive, zip_uint64_t(i), 0, &st);
      std::string text(st.size, '\0');
      zip_file_t* entry = zip_fopen_index(archive, zip_uint64_t(i), 0);
      zip_fread(entry, text.data(), text.size());
      zip_fclose(entry);
      bytes += double(text.size());
      std::size_t at = 0;
      do {
        const std::size_t n = std::min<std::size_t>(text.size() - at, 1 << 20);
        out.resize(libdeflate_deflate_compress_bound(compressor, n));
        const double cpuBegin = ThreadCpu();
        deflated += double(libdeflate_deflate_compress(compressor, text.data() + at, n, out.data(), out.size()));
        cpu += ThreadCpu() - cpuBegin;
        at += n;
      } while (at < text.size());
    }
    libdeflate_free_compressor(compressor);
    zip_discard(archive);
    state.SetIterationTime(cpu);
    state.counters["cpu_s"] = cpu;
    state.counters["xml_MB"] = bytes / 1e6;
    state.counters["deflated_MB"] = deflated / 1e6;
  }
}

// The package of the same workbook written on 1 or 2 threads (the
// argument): the wall time, the processor time of all threads and of the
// caller's thread.
void BM_PackageThreads(benchmark::State& state) {
  const unsigned threads = unsigned(state.range(0));
  double cpu = 0, callerCpu = 0;
  for (auto _ : state) {
    std::vector<ooxml::PackagePart> parts = ooxml::PackageParts(*gBook);
    const QByteArray path = QFile::encodeName(gDir->filePath("threads.zip"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto begin = Clock::now();
    const double cpuBegin = ProcessCpu(), callerBegin = ThreadCpu();
    ooxml::ZipStream zip(fd, std::time(nullptr));
    ooxml::DeflateParts(parts, kPackageDeflateLevel, threads, zip);
    zip.Finish();
    cpu = ProcessCpu() - cpuBegin;
    callerCpu = ThreadCpu() - callerBegin;
    state.SetIterationTime(Seconds(begin, Clock::now()));
    ::close(fd);
  }
  state.counters["cpu_s"] = cpu;
  // On an idle machine the wall time is about the larger of this and half
  // of cpu_s: the caller's thread makes the XML and writes.
  state.counters["caller_thread_cpu_s"] = callerCpu;
}

// Making the XML alone, without compressing it.
void BM_XmlOnly(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<ooxml::PackagePart> parts = ooxml::PackageParts(*gBook);
    std::string piece;
    std::size_t bytes = 0;
    for (auto& part : parts)
      for (bool more = true; more;) {
        piece.clear();
        more = part.source->Next(piece);
        bytes += piece.size();
      }
    benchmark::DoNotOptimize(bytes);
  }
}

void BM_PeerXlsxWriter(benchmark::State& state) {
  for (auto _ : state) {
    const QString out = gDir->filePath("peer.xlsx");
    const QString memory = gDir->filePath("peer_rss_kb");
    // The peer writes its own peak memory (in kilobytes) into `memory`.
    const QByteArray command = QString("/usr/bin/python3 '%1' '%2' %3 %4 '%5'")
                                   .arg(TERVIKA_PEER_SCRIPT, out)
                                   .arg(gDevices)
                                   .arg(gRows)
                                   .arg(memory)
                                   .toLocal8Bit();
    const auto begin = Clock::now();
    const int status = std::system(command.constData());
    gPeerSeconds = Seconds(begin, Clock::now());
    if (status != 0) state.SkipWithError("the XlsxWriter peer failed (is python3-xlsxwriter installed?)");
    state.SetIterationTime(gPeerSeconds);
    gPeerFileMb = QFileInfo(out).size() / 1e6;
    QFile file(memory);
    if (file.open(QIODevice::ReadOnly)) gPeerPeakMb = file.readAll().trimmed().toDouble() / 1024;
  }
  state.counters["peak_rss_MB"] = gPeerPeakMb;
  state.counters["file_MB"] = gPeerFileMb;
}

BENCHMARK(BM_ObjectModelWrite)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibdeflateSameXml)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibdeflateXlsxParts)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibDeflateSameXml)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackageThreads)->Arg(1)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlOnly)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeerXlsxWriter)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg.startsWith("--devices="))
      gDevices = arg.mid(10).toInt();
    else if (arg.startsWith("--rows="))
      gRows = arg.mid(7).toInt();
    else if (arg.startsWith("--xlsx="))
      gXlsx = arg.mid(7);
    else
      rest.push_back(argv[i]);
  }
  int restCount = int(rest.size());
  QTemporaryDir dir;
  gDir = &dir;
  benchmark::Initialize(&restCount, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\nworkbook of %d blocks x %d rows x 3 columns, chart of %d series\n", gDevices, gRows, 2 * gDevices);
  QFile load("/proc/loadavg");
  if (load.open(QIODevice::ReadOnly))
    std::printf("machine load (1, 5, 15 minutes): %s\n", load.readAll().split(' ').mid(0, 3).join(", ").constData());
  if (gPeerSeconds > 0 && gOurSeconds > 0)
    std::printf("speed: ours %.2f s, XlsxWriter %.2f s: %.1fx faster (goal >= 5x)\n", gOurSeconds, gPeerSeconds,
                gPeerSeconds / gOurSeconds);
  std::printf("peak memory of our write: %.0f MB (goal < 300 MB), of which the save adds %.1f MB; XlsxWriter %.0f MB\n",
              gOurPeakMb, gSaveGrowthMb, gPeerPeakMb);
  if (gLibdeflateSeconds > 0)
    std::printf(
        "save %.2f s, %.2f s of processor time (all threads), vs libdeflate alone %.2f s on the same XML "
        "(level %d, %.0f MB deflated): %.2fx the time, %.2fx the processor time (goal <= 1.3x)\n",
        gOurSaveSeconds, gOurSaveCpu, gLibdeflateSeconds, kPackageDeflateLevel, gLibdeflateMb,
        gOurSaveSeconds / gLibdeflateSeconds, gOurSaveCpu / gLibdeflateCpu);
  if (gZlibSeconds > 0)
    std::printf("save %.2f s vs zlib alone %.2f s on the same %.0f MB of XML (level %d): %.2fx (goal <= 1.5x)\n",
                gOurSaveSeconds, gZlibSeconds, gXmlMb, kPackageDeflateLevel, gOurSaveSeconds / gZlibSeconds);
  if (gZlibCpu > 0)
    std::printf("  in processor time: save %.2f s (all threads) vs zlib %.2f s: %.2fx\n", gOurSaveCpu, gZlibCpu,
                gOurSaveCpu / gZlibCpu);
  return 0;
}
