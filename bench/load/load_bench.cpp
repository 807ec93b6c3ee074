// "Ввести файлы" with 200 generated two-channel files of 8192 samples each,
// compared in the same run with LoggerFileScan alone over the same files;
// and one refresh of the grid holding those 200 devices, which should read
// no file at all (counter panelReads).
#include "app/tform1.h"
#include "genlog/genlog.h"
#include "logfile/logfile.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>

namespace {

constexpr int kDevices = 200;
constexpr int kSamples = 8192;

// Written into a temporary directory, and reused by later runs.
const QStringList& BenchFiles() {
  static const QStringList files = [] {
    const QString directory = QDir::tempPath() + "/tervika-load-bench";
    QDir().mkpath(directory);
    QStringList paths;
    for (int i = 1; i <= kDevices; ++i) {
      genlog::Options o;
      o.kind = genlog::DeviceKind::Humidity;
      o.startSeconds = genlog::Seconds(2020, 1, 1, 0, 0, 0) + i * 3600;
      o.intervalSeconds = 600;
      o.count = kSamples;
      o.seed = std::uint32_t(i);
      const QString path = QString("%1/device-%2-%3.txt").arg(directory).arg(i, 3, 10, QChar('0')).arg(kSamples);
      paths << path;
      if (QFileInfo(path).size() > 0) continue;
      std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
      genlog::Write(o, out);
    }
    return paths;
  }();
  return files;
}

qint64 TotalBytes() {
  qint64 total = 0;
  for (const QString& path : BenchFiles()) total += QFileInfo(path).size();
  return total;
}

void BM_ScanOnly(benchmark::State& state) {
  const QStringList& files = BenchFiles();
  for (auto _ : state)
    for (const QString& path : files) benchmark::DoNotOptimize(LoggerFileScan(path));
  state.SetBytesProcessed(state.iterations() * TotalBytes());
}

struct Window {
  ScriptedPrompts prompts;
  QTemporaryDir program;
  TForm1 form{prompts, ProgramPaths{program.path(), program.path() + "/config"}};
  Window() { form.show(); }
  void Load() {
    prompts.fileSelections.push_back(BenchFiles());
    form.Button1Click();
  }
};

void BM_LoadFiles(benchmark::State& state) {
  Window window;
  for (auto _ : state) {
    window.Load();
    state.PauseTiming();
    if (window.form.workspace().DeviceCount() != kDevices) state.SkipWithError("not every file was loaded");
    window.form.Button6Click();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * TotalBytes());
}

void BM_RefreshFullGrid(benchmark::State& state) {
  Window window;
  window.Load();
  const int readsBefore = window.form.PanelFileReads();
  for (auto _ : state) window.form.RefreshGrid();
  state.counters["panelReads"] = window.form.PanelFileReads() - readsBefore;
}

BENCHMARK(BM_ScanOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshFullGrid)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
