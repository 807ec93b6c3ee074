// LoggerFileScan over a generated 100 MB logger file, and the batch
// command's scan of it (in the process, and `tervika-export --scan` as a
// whole process), against `wc -l` on the same file in the same run. The file
// is written once to /tmp (or to $TERVIKA_SCAN_FILE) and reused while its
// size fits. Each benchmark also reports the CPU time of all its threads (or
// of the process it starts) per iteration, as cpu_ms.
#include "genlog/genlog.h"
#include "logfile/summary_and_description.h"
#include "logfile/summary_scan.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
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

double CpuSeconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Milliseconds of CPU per iteration, every thread counted.
void ReportCpu(benchmark::State& state, double cpuSeconds) {
  state.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1e3 / double(state.iterations()));
}

void Scan(benchmark::State& state, const std::string& (*file)()) {
  const QString path = QString::fromStdString(file());
  const double cpu = CpuSeconds(RUSAGE_SELF);
  for (auto _ : state) benchmark::DoNotOptimize(logfile::LoggerFileScan(path));
  ReportCpu(state, CpuSeconds(RUSAGE_SELF) - cpu);
  state.SetBytesProcessed(state.iterations() * FileSize(file()));
}

// What `--scan` reads, without starting the program.
void ScanFindings(benchmark::State& state) {
  const QString path = QString::fromStdString(BenchFile());
  const double cpu = CpuSeconds(RUSAGE_SELF);
  for (auto _ : state) benchmark::DoNotOptimize(logfile::ScanSummaryAndDescription(path));
  ReportCpu(state, CpuSeconds(RUSAGE_SELF) - cpu);
  state.SetBytesProcessed(state.iterations() * FileSize(BenchFile()));
}

// Runs the command once per iteration with its output to /dev/null.
void RunCommand(benchmark::State& state, std::vector<std::string> command) {
  command.push_back(BenchFile());
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const double cpu = CpuSeconds(RUSAGE_CHILDREN);
  for (auto _ : state) {
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError(("cannot start " + command[0]).c_str());
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError((command[0] + " failed").c_str());
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  ReportCpu(state, CpuSeconds(RUSAGE_CHILDREN) - cpu);
  state.SetBytesProcessed(state.iterations() * FileSize(BenchFile()));
}

void WcLines(benchmark::State& state) { RunCommand(state, {"wc", "-l"}); }
void ScanCommand(benchmark::State& state) { RunCommand(state, {TERVIKA_EXPORT_COMMAND, "--scan"}); }

BENCHMARK_CAPTURE(Scan, Windows1251, BenchFile)
    ->Name("LoggerFileScan/100MB")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(WcLines)->Name("wc_-l/100MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ScanFindings)->Name("ScanFindings/100MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ScanCommand)->Name("tervika-export_--scan/100MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Scan, Utf8, Utf8BenchFile)
    ->Name("LoggerFileScanUtf8/100MB")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Prints as usual and keeps each benchmark's throughput for the comparison:
// the median of the repetitions when there are several.
class ThroughputReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      auto rate = run.counters.find("bytes_per_second");
      if (run.error_occurred || rate == run.counters.end()) continue;
      const std::string name = run.run_name.function_name.substr(0, run.run_name.function_name.find('/'));
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") median_[name] = rate->second;
      if (run.run_type == Run::RT_Iteration) last_[name] = rate->second;
    }
  }
  std::map<std::string, double> Throughput() const {
    std::map<std::string, double> all = last_;
    for (const auto& [name, rate] : median_) all[name] = rate;
    return all;
  }

private:
  std::map<std::string, double> median_, last_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::printf("File: %s (%lld bytes)\n", BenchFile().c_str(), FileSize(BenchFile()));
  ThroughputReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const std::map<std::string, double> throughput = reporter.Throughput();
  const auto wc = throughput.find("wc_-l");
  if (wc != throughput.end()) {
    struct Goal {
      const char* name;
      const char* text;
      double goal;
    };
    for (const Goal& g : {Goal{"LoggerFileScan", "LoggerFileScan", 0.9},
                          Goal{"LoggerFileScanUtf8", "LoggerFileScan of the UTF-8 file", 0.9},
                          Goal{"ScanFindings", "--scan's reading in the process", 0.6},
                          Goal{"tervika-export_--scan", "tervika-export --scan, the whole process", 0.6}}) {
      const auto it = throughput.find(g.name);
      if (it != throughput.end())
        std::printf("%s %.0f MB/s, wc -l %.0f MB/s: %.2f of wc -l's throughput (goal: at least %.1f)\n", g.text,
                    it->second / 1e6, wc->second / 1e6, it->second / wc->second, g.goal);
    }
  }
  benchmark::Shutdown();
  return 0;
}
