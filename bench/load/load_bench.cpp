// "Ввести файлы" with 200 generated two-channel files of 8192 samples each,
// compared in the same run with LoggerFileScan alone over the same files;
// and one refresh of the grid holding those 200 devices, which should read
// no file at all (counter panelReads).
#include "app/main_window.h"
#include "generated_devices.h"
#include "logfile/summary_scan.h"
#include "support/scripted_prompts.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using bench::GeneratedDeviceFiles;
using bench::kDevices;

void BM_ScanOnly(benchmark::State& state) {
  const QStringList& files = GeneratedDeviceFiles();
  for (auto _ : state)
    for (const QString& path : files) benchmark::DoNotOptimize(logfile::LoggerFileScan(path));
  state.SetBytesProcessed(state.iterations() * bench::GeneratedBytes());
}

struct Window {
  ScriptedPrompts prompts;
  QTemporaryDir program;
  app::MainWindow form{prompts, workspace::ProgramPaths{program.path(), program.path() + "/config"}};
  Window() { form.show(); }
  void Load() {
    prompts.fileSelections.push_back(GeneratedDeviceFiles());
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
  state.SetBytesProcessed(state.iterations() * bench::GeneratedBytes());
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
