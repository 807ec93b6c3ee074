// Text documents through the library against the office's own Python bridge doing the same on
// the same office, in one run:
//   paragraphs  1 000 paragraphs of formatted text written through a cursor;
//   cells       a table of 100 x 10 filled cell by cell;
//   array       the same table filled through its data array in one call.
//
//   build/bench/office/writer_bench [benchmark flags]
//
// It starts a headless LibreOffice with a private profile, runs the Python peer
// (writer_peer.py, python3-uno) against it, and prints how many times faster the library was.

#include "office/office.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace office;

constexpr int Paragraphs = 1000;
constexpr int Rows = 100, Cols = 10;

using Clock = std::chrono::steady_clock;

// Seconds of each workload's fastest run, ours and the peer's.
std::map<std::string, double> ours, peers;

void Keep(std::map<std::string, double>& best, const std::string& workload, double seconds) {
  auto it = best.find(workload);
  if (it == best.end() || seconds < it->second) best[workload] = seconds;
}

// A new hidden text document, closed with the object.
struct Document {
  TOOWriter writer;
  Document() {
    writer.SetConnect(true);
    writer.OpenDocument("", {oomHidden});
  }
  ~Document() { writer.CloseDocument(); }
  TOOTable& NewTable() {
    writer.Tables().Insert(Cols, Rows, "Bench", writer.ModelCursor());
    return writer.Tables().ItemsByName("Bench");
  }
};

// Times `work` on a new document, after `prepare` (not timed) has set it up.
template <class Prepare, class Work>
void Measure(benchmark::State& state, const std::string& workload, Prepare prepare, Work work) {
  for (auto _ : state) {
    Document document;
    auto prepared = prepare(document);
    auto start = Clock::now();
    work(prepared);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    Keep(ours, workload, seconds);
  }
}

void BM_Paragraphs(benchmark::State& state) {
  Measure(
      state, "paragraphs", [](Document& d) { return &d.writer.ModelCursor(); },
      [](TOOModelCursor* model) {
        TOOModelCursor& cursor = *model;
        for (int i = 0; i < Paragraphs; ++i) {
          cursor.SetText("Paragraph " + std::to_string(i) + " of the benchmark, written through a cursor.\r");
          cursor.Font().SetWeight(i % 2 ? 150 : 100);
          cursor.Font().SetHeight(i % 3 ? 12 : 14);
          cursor.Para().SetHoriAlignment(static_cast<TOpenPHA>(i % 4));
          cursor.GotoEnd(false);
        }
      });
}

void BM_CellByCell(benchmark::State& state) {
  Measure(
      state, "cells", [](Document& d) { return &d.NewTable(); },
      [](TOOTable* grid) {
        TOOTable& table = *grid;
        for (int row = 0; row < Rows; ++row)
          for (int col = 0; col < Cols; ++col) table.Cell(col, row).SetAsNumber(row * Cols + col + 0.5);
      });
}

void BM_DataArray(benchmark::State& state) {
  Measure(
      state, "array", [](Document& d) { return &d.NewTable(); },
      [](TOOTable* grid) {
        TOOTable& table = *grid;
        CellArray data(Rows, std::vector<CellValue>(Cols));
        for (int row = 0; row < Rows; ++row)
          for (int col = 0; col < Cols; ++col) data[row][col] = row * Cols + col + 0.5;
        table.CellRange(0, 0, Cols - 1, Rows - 1).SetAsArray(data);
      });
}

// The peer's run of one workload: its script reports the seconds of the work itself.
void BM_Peer(benchmark::State& state, const std::string& workload) {
  std::string command =
      std::string("/usr/bin/python3 " TERVIKA_WRITER_PEER " ") + CurrentOfficeOptions().PipeName + " " + workload;
  for (auto _ : state) {
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
    double seconds = 0;
    if (!out || std::fscanf(out.get(), "%lf", &seconds) != 1) {
      state.SkipWithError(("the Python peer failed: " + command).c_str());
      return;
    }
    state.SetIterationTime(seconds);
    Keep(peers, workload, seconds);
  }
}

BENCHMARK(BM_Paragraphs)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_Peer, paragraphs, std::string("paragraphs"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_CellByCell)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_Peer, cells, std::string("cells"))->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_DataArray)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_Peer, array, std::string("array"))->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void PrintSummary() {
  struct Goal {
    const char* workload;
    const char* what;
    double factor;  // how many times faster than the peer we must be
  };
  const Goal goals[] = {{"paragraphs", "1000 formatted paragraphs", 2.0},
                        {"cells", "100 x 10 table cell by cell", 2.0},
                        {"array", "100 x 10 table by data array", 1.0}};
  std::printf("\n%-30s %10s %10s %8s %6s\n", "fastest run", "library", "Python", "speed-up", "goal");
  for (const Goal& g : goals) {
    if (!ours.count(g.workload) || !peers.count(g.workload)) continue;
    double speedup = peers[g.workload] / ours[g.workload];
    std::printf("%-30s %8.1f ms %8.1f ms %7.2fx %5.1fx %s\n", g.what, ours[g.workload] * 1e3, peers[g.workload] * 1e3,
                speedup, g.factor, speedup >= g.factor ? "met" : "NOT MET");
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  OfficeOptions options = DefaultOfficeOptions();
  options.PipeName = "tervika_writer_bench_" + std::to_string(getpid());
  SetOfficeOptions(options);
  int result = 0;
  try {
    ConnectOffice();
    // Keeps the office running between the documents of the runs.
    Document keeper;
    benchmark::RunSpecifiedBenchmarks();
    PrintSummary();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "writer_bench: %s\n", e.what());
    result = 1;
  }
  ShutdownOffice();
  benchmark::Shutdown();
  return result;
}
