// LoggerFileScan over a generated 100 MB logger file, against `wc -l` on the
// same file in the same run. The file is written once to /tmp (or to
// $TERVIKA_SCAN_FILE) and reused while its size fits.
#include "genlog/genlog.h"
#include "logfile/logfile.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr long long TargetSize = 100LL * 1000 * 1000;

long long FileSize(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// Writes the benchmark file unless one of about the right size is there.
std::string PrepareFile(const std::string& path, bool utf8) {
  long long size = FileSize(path);
  if (size < TargetSize * 95 / 100 || size > TargetSize * 105 / 100) {
    genlog::Options o;
    o.startSeconds = genlog::Seconds(2020, 1, 1, 0, 0, 0);
    o.intervalSeconds = 60;
    o.utf8 = utf8;
    o.count = TargetSize / std::int64_t(genlog::TypicalLineSize(o));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    genlog::Write(o, out);
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
  }
  return path;
}

// The Windows-1251 file the loggers' reader programs write.
const std::string& BenchFile() {
  static const std::string path = [] {
    const char* env = std::getenv("TERVIKA_SCAN_FILE");
    return PrepareFile(env && *env ? env : "/tmp/tervika-scan-100mb.txt", false);
  }();
  return path;
}

// The same data in UTF-8, which the reader checks as a whole before reading.
const std::string& Utf8BenchFile() {
  static const std::string path = PrepareFile("/tmp/tervika-scan-100mb-utf8.txt", true);
  return path;
}

void Scan(benchmark::State& state, const std::string& (*file)()) {
  const QString path = QString::fromStdString(file());
  for (auto _ : state) benchmark::DoNotOptimize(LoggerFileScan(path));
  state.SetBytesProcessed(state.iterations() * FileSize(file()));
}

void WcLines(benchmark::State& state) {
  std::string path = BenchFile();
  std::vector<char*> argv = {const_cast<char*>("wc"), const_cast<char*>("-l"), path.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid;
    if (posix_spawnp(&pid, "wc", &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start wc");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("wc -l failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  state.SetBytesProcessed(state.iterations() * FileSize(BenchFile()));
}

BENCHMARK_CAPTURE(Scan, Windows1251, BenchFile)->Name("LoggerFileScan/100MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WcLines)->Name("wc_-l/100MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Scan, Utf8, Utf8BenchFile)->Name("LoggerFileScanUtf8/100MB")->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints as usual and keeps each benchmark's throughput for the comparison.
class ThroughputReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      auto rate = run.counters.find("bytes_per_second");
      if (run.run_type == Run::RT_Iteration && !run.error_occurred && rate != run.counters.end())
        throughput[run.benchmark_name().substr(0, run.benchmark_name().find('/'))] = rate->second;
    }
  }
  std::map<std::string, double> throughput;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::printf("File: %s (%lld bytes)\n", BenchFile().c_str(), FileSize(BenchFile()));
  ThroughputReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto scan = reporter.throughput.find("LoggerFileScan");
  auto wc = reporter.throughput.find("wc_-l");
  if (scan != reporter.throughput.end() && wc != reporter.throughput.end())
    std::printf("LoggerFileScan %.0f MB/s, wc -l %.0f MB/s: %.2f of wc -l's throughput (goal: at least 0.25)\n",
                scan->second / 1e6, wc->second / 1e6, scan->second / wc->second);
  auto utf8 = reporter.throughput.find("LoggerFileScanUtf8");
  if (utf8 != reporter.throughput.end() && wc != reporter.throughput.end())
    std::printf("LoggerFileScan of the UTF-8 file %.0f MB/s: %.2f of wc -l's throughput\n", utf8->second / 1e6,
                utf8->second / wc->second);
  benchmark::Shutdown();
  return 0;
}
