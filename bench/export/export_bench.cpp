// The export as a whole process: `tervika-export` on the first 127 of 200
// generated logger files of 8192 two-channel samples, the most one chart
// holds (and on the first 20 of them, with and without the PDF copy; with
// the limit lines and the statistics sheet on 42; with the printed report),
// against python3-xlsxwriter building the same workbook from the same files
// (xlsxwriter_peer.py, which also writes all 200 into one chart) and a C
// program on libxlsxwriter (libxlsxwriter_peer.c, in its default and its
// constant-memory mode); all 200
// refused; one device of a million samples (the most a sheet holds), one of
// 2.6 million (refused); the printed report of 20 devices with 30 years of
// daily samples (about 7500 pages) against the same export with the journal
// alone. Each run reports its wall time, the process's CPU
// time (process_cpu_s) and its peak memory (peak_MB). The files are
// written once to /tmp/tervika-export-bench (or $TERVIKA_EXPORT_BENCH_DIR).
#include "genlog/genlog.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kDevices = 200;
constexpr int kSamples = 8192;
// The most two-channel devices one chart holds (255 series): 200 devices
// take two charts.
constexpr int kChartDevices = 127;
namespace fs = std::filesystem;

const fs::path& BenchDirectory() {
  static const fs::path dir = [] {
    const char* env = std::getenv("TERVIKA_EXPORT_BENCH_DIR");
    return fs::path(env && *env ? env : "/tmp/tervika-export-bench");
  }();
  return dir;
}

// `devices` generated two-channel files of `samples` samples each in
// BenchDirectory()/folder, written once and kept while their size fits.
std::vector<std::string> GeneratedFiles(const char* folder, int devices, int samples, std::int64_t startSeconds,
                                        int intervalSeconds) {
  fs::create_directories(BenchDirectory() / folder);
  std::vector<std::string> paths;
  for (int i = 1; i <= devices; ++i) {
    const fs::path path = BenchDirectory() / folder / ("device" + std::to_string(i) + ".txt");
    genlog::Options o;
    o.startSeconds = startSeconds;
    o.intervalSeconds = intervalSeconds;
    o.count = samples;
    o.seed = std::uint32_t(i);
    if (!fs::exists(path) || fs::file_size(path) < samples * genlog::TypicalLineSize(o) * 9 / 10) {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      genlog::Write(o, out);
      if (!out) throw std::runtime_error("cannot write " + path.string());
    }
    paths.push_back(path.string());
  }
  return paths;
}

const std::vector<std::string>& LoggerFiles() {
  static const std::vector<std::string> files =
      GeneratedFiles("files", kDevices, kSamples, genlog::Seconds(2026, 1, 1, 0, 0, 0), 300);
  return files;
}

// 20 two-channel devices with a sample a day for 30 years, for the report.
constexpr int kDailyDevices = 20;
constexpr int kDailySamples = 10958;

const std::vector<std::string>& DailyFiles() {
  static const std::vector<std::string> files =
      GeneratedFiles("daily", kDailyDevices, kDailySamples, genlog::Seconds(1996, 1, 1, 12, 0, 0), 86400);
  return files;
}

fs::path FreshOutputDirectory(const char* name) {
  const fs::path dir = BenchDirectory() / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

struct ProcessCost {
  double peakMegabytes = -1;  // -1: the command failed
  double cpuSeconds = 0;      // user + system
};

// Runs the command to its end; it must exit with `expectedExit`.
ProcessCost RunMeasured(std::vector<std::string> args, int expectedExit = 0) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return {};
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != expectedExit) return {};
  auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return {double(usage.ru_maxrss) / 1024, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

// The sizes of the files the command left in `dir`, by extension.
void CountFileSizes(benchmark::State& state, const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".xlsx" || ext == ".pdf") state.counters[ext.substr(1) + "_MB"] = double(entry.file_size()) / 1e6;
  }
}

void Measure(benchmark::State& state, std::vector<std::string> command, int devices = kDevices) {
  const auto& files = LoggerFiles();
  command.insert(command.end(), files.begin(), files.begin() + devices);
  ProcessCost cost;
  for (auto _ : state) {
    cost = RunMeasured(command);
    if (cost.peakMegabytes < 0) {
      state.SkipWithError(("failed: " + command[0]).c_str());
      break;
    }
  }
  state.counters["peak_MB"] = cost.peakMegabytes;
  state.counters["process_cpu_s"] = cost.cpuSeconds;
  state.counters["samples"] = double(devices) * kSamples;
}

void TervikaExport(benchmark::State& state) {
  Measure(state, {TERVIKA_EXPORT_COMMAND, "-o", FreshOutputDirectory("tervika").string()}, kChartDevices);
}

// 200 two-channel devices: 400 series, on "График" and "График 2".
void TervikaExportTwoCharts(benchmark::State& state) {
  Measure(state, {TERVIKA_EXPORT_COMMAND, "-o", FreshOutputDirectory("tervika-two-charts").string()}, kDevices);
}

// The export of the first `devices` files, with and without the PDF copy:
// the copy should add at most half the time, keep the peak memory under 1.5
// times, and be no larger than the workbook.
void TervikaExportPdf(benchmark::State& state, int devices, bool pdf) {
  const std::string name = "tervika-" + std::to_string(devices) + (pdf ? "-pdf" : "");
  const fs::path out = FreshOutputDirectory(name.c_str());
  std::vector<std::string> command = {TERVIKA_EXPORT_COMMAND, "-o", out.string()};
  if (pdf) command.push_back("--pdf");
  Measure(state, command, devices);
  CountFileSizes(state, out);
}

// The export with the logger's limit lines and the statistics sheet: they
// should add at most 5% to the export without them.
void TervikaExportStatistics(benchmark::State& state) {
  const fs::path out = FreshOutputDirectory("tervika-stats");
  Measure(state, {TERVIKA_EXPORT_COMMAND, "-o", out.string(), "--stats", "--limits"}, 42);
  CountFileSizes(state, out);
}

// The export with the printed report (chart, summary, daily journal) and
// the journal sheet it brings: it should add at most half the time of the
// plain export of the same files ("127x8192 (PDF peer)" in the same run),
// and the report should be no larger than the workbook.
void TervikaExportReport(benchmark::State& state) {
  const fs::path out = FreshOutputDirectory("tervika-report");
  Measure(state, {TERVIKA_EXPORT_COMMAND, "-o", out.string(), "--report"}, kChartDevices);
  CountFileSizes(state, out);
}

// The same with all 200 devices, against the plain export of the same files
// in the same run ("200x8192 channel 1"). A chart holds at most 255 series,
// so both export channel 1 alone of each device (all 8192 samples).
void TervikaExportReportAll(benchmark::State& state, bool report) {
  const fs::path out = FreshOutputDirectory(report ? "tervika-200-report" : "tervika-200-channel1");
  std::vector<std::string> command = {TERVIKA_EXPORT_COMMAND, "-o", out.string()};
  for (int i = 1; i <= kDevices; ++i) {
    command.push_back("--device");
    command.push_back(std::to_string(i) + ":channel2=off");
  }
  if (report) command.push_back("--report");
  Measure(state, command);
  CountFileSizes(state, out);
}

// 20 devices × 30 years of daily samples with the report (written page by
// page: its peak memory should stay under 400 MB) or with the journal alone
// (the report should take at most twice its CPU time).
void TervikaExportDailyReport(benchmark::State& state, bool report) {
  const fs::path out = FreshOutputDirectory(report ? "tervika-daily-report" : "tervika-daily-journal");
  std::vector<std::string> command = {TERVIKA_EXPORT_COMMAND, "-o", out.string(), report ? "--report" : "--journal"};
  const auto& files = DailyFiles();
  command.insert(command.end(), files.begin(), files.end());
  ProcessCost cost;
  for (auto _ : state) {
    cost = RunMeasured(command);
    if (cost.peakMegabytes < 0) {
      state.SkipWithError("the export failed");
      break;
    }
  }
  state.counters["peak_MB"] = cost.peakMegabytes;
  state.counters["process_cpu_s"] = cost.cpuSeconds;
  state.counters["samples"] = double(kDailyDevices) * kDailySamples;
  CountFileSizes(state, out);
}

void XlsxWriterPeer(benchmark::State& state, int devices) {
  const fs::path out = FreshOutputDirectory("xlsxwriter") / "peer.xlsx";
  Measure(state, {"/usr/bin/python3", XLSXWRITER_PEER, out.string()}, devices);
}

// The same workbook from C on libxlsxwriter, by default (every cell held
// until the end, the chart's caches written) or row by row to disk.
void LibXlsxWriterPeer(benchmark::State& state, int devices, bool constantMemory) {
  const fs::path out = FreshOutputDirectory("libxlsxwriter") / "peer.xlsx";
  std::vector<std::string> command = {LIBXLSXWRITER_PEER};
  if (constantMemory) command.push_back("--constant-memory");
  command.push_back(out.string());
  Measure(state, command, devices);
  CountFileSizes(state, out.parent_path());
}

// One device of `samples` one-second samples: the largest a sheet holds is
// exported, a longer one refused before the work (exit code 2).
void TervikaExportLongDevice(benchmark::State& state, int samples, int expectedExit) {
  const fs::path file = BenchDirectory() / "files" / ("long" + std::to_string(samples) + ".txt");
  genlog::Options o;
  o.startSeconds = genlog::Seconds(2026, 1, 1, 0, 0, 0);
  o.intervalSeconds = 1;
  o.count = samples;
  if (!fs::exists(file) || fs::file_size(file) < std::uintmax_t(samples) * genlog::TypicalLineSize(o) * 9 / 10) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    genlog::Write(o, out);
    if (!out) throw std::runtime_error("cannot write " + file.string());
  }
  const fs::path out = FreshOutputDirectory("tervika-long");
  ProcessCost cost;
  for (auto _ : state) {
    cost = RunMeasured({TERVIKA_EXPORT_COMMAND, "-o", out.string(), file.string()}, expectedExit);
    if (cost.peakMegabytes < 0) {
      state.SkipWithError("unexpected exit code");
      break;
    }
  }
  state.counters["peak_MB"] = cost.peakMegabytes;
  state.counters["process_cpu_s"] = cost.cpuSeconds;
  state.counters["samples"] = samples;
  CountFileSizes(state, out);
}

BENCHMARK(TervikaExport)->Name("tervika-export/127x8192")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(TervikaExportPdf, 20, 20, false)
    ->Name("tervika-export/20x8192")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(TervikaExportPdf, 20pdf, 20, true)
    ->Name("tervika-export/20x8192 --pdf")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(TervikaExportPdf, 127, kChartDevices, false)
    ->Name("tervika-export/127x8192 (PDF peer)")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(TervikaExportPdf, 127pdf, kChartDevices, true)
    ->Name("tervika-export/127x8192 --pdf")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(TervikaExportStatistics)
    ->Name("tervika-export/42x8192 --stats --limits")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(TervikaExportReport)
    ->Name("tervika-export/127x8192 --report")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(TervikaExportReportAll, plain, false)
    ->Name("tervika-export/200x8192 channel 1")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(TervikaExportReportAll, report, true)
    ->Name("tervika-export/200x8192 channel 1 --report")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(TervikaExportDailyReport, journal, false)
    ->Name("tervika-export/20x30y daily --journal")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(TervikaExportDailyReport, report, true)
    ->Name("tervika-export/20x30y daily --report")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(XlsxWriterPeer, 200, 200)
    ->Name("xlsxwriter/200x8192")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(XlsxWriterPeer, 127, kChartDevices)
    ->Name("xlsxwriter/127x8192")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(XlsxWriterPeer, 20, 20)
    ->Name("xlsxwriter/20x8192")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(LibXlsxWriterPeer, 127, kChartDevices, false)
    ->Name("libxlsxwriter/127x8192")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(LibXlsxWriterPeer, 127cm, kChartDevices, true)
    ->Name("libxlsxwriter/127x8192 constant memory")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(LibXlsxWriterPeer, 20, 20, false)
    ->Name("libxlsxwriter/20x8192")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(LibXlsxWriterPeer, 20cm, 20, true)
    ->Name("libxlsxwriter/20x8192 constant memory")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(TervikaExportTwoCharts)
    ->Name("tervika-export/200x8192 two charts")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(TervikaExportLongDevice, 1M, 1000000, 0)
    ->Name("tervika-export/1x1000000")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(TervikaExportLongDevice, 2600000, 2600000, 2)
    ->Name("tervika-export/1x2600000 refused")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
