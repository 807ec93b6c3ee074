// Spreadsheet operations through the library against the same operations through the office
// suite's own Python bridge (calc_peer.py, python3-uno), on one headless LibreOffice that the
// benchmark starts itself:
//   one property read and one write, 10 000 cells written one by one, 100 000 cells written
//   through AsArray in one call and read back the same way.
//
//   build/bench/office/calc_bench [REPEATS]
//
// Each figure is the median of REPEATS runs (default 5). Goals: the cells one by one at least
// twice as fast as the Python bridge, no single call slower, the block write and read within
// 1.2 times the Python bridge's setDataArray / getDataArray.

#include "office/office.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace office;

constexpr int kRows = 1000;
constexpr int kCols = 100;

double MedianSecondsPerCall(int repeats, int calls, const std::function<void(int)>& run) {
  run(calls);  // warm up
  std::vector<double> times;
  for (int i = 0; i < repeats; ++i) {
    auto start = std::chrono::steady_clock::now();
    run(calls);
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The peer's figures by operation name; empty when it could not run.
std::map<std::string, double> RunPeer(const std::string& pipe, int repeats) {
  std::map<std::string, double> figures;
  std::string command = "/usr/bin/python3 " TERVIKA_CALC_PEER_SCRIPT " " + pipe + " " + std::to_string(repeats);
  FILE* out = popen(command.c_str(), "r");
  if (!out) return figures;
  char name[64];
  double seconds = 0;
  while (std::fscanf(out, "%63s %lf", name, &seconds) == 2) figures[name] = seconds;
  if (pclose(out) != 0) std::fprintf(stderr, "calc_bench: '%s' failed\n", command.c_str());
  return figures;
}

struct Operation {
  const char* Name;
  const char* Goal;
  double MaxRatio;  // our time / the peer's time
  int Calls;
  std::function<void(int)> Run;
};

}  // namespace

int main(int argc, char** argv) {
  int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  OfficeOptions options = DefaultOfficeOptions();
  options.PipeName = "tervika_calc_bench_" + std::to_string(getpid());
  SetOfficeOptions(options);
  int result = 0;
  try {
    TOOCalc calc;
    calc.SetConnect(true);
    if (!calc.Connect()) ConnectOffice();  // raises with what was tried
    calc.OpenDocument("", {oomHidden});
    TOOCalcSheet& sheet = calc.Sheets().Items(0);
    TOOCalcCell& cell = sheet.Cell(0, 0);

    CellArray block(kRows, std::vector<CellValue>(kCols));
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c)
        block[r][c] = c % 4 ? CellValue(double(r * kCols + c)) : CellValue("t" + std::to_string(r));

    std::vector<Operation> operations = {
        {"property_read", "no slower", 1.0, 200,
         [&](int calls) {
           for (int i = 0; i < calls; ++i) cell.Font().Height();
         }},
        {"property_write", "no slower", 1.0, 200,
         [&](int calls) {
           int32_t height = 10;
           for (int i = 0; i < calls; ++i) {
             cell.Font().SetHeight(height);
             height = 21 - height;
           }
         }},
        {"cells_10000_one_by_one", "2x faster", 0.5, 1,
         [&](int) {
           for (int row = 0; row < 100; ++row)
             for (int col = 0; col < 100; ++col) sheet.Cell(col, row).SetAsNumber(row * 100.0 + col);
         }},
        {"array_write_100000", "within 1.2x", 1.2, 1,
         [&](int) { sheet.CellRange(0, 0, kCols - 1, kRows - 1).SetAsArray(block); }},
        {"array_read_100000", "within 1.2x", 1.2, 1,
         [&](int) { sheet.CellRange(0, 0, kCols - 1, kRows - 1).AsArray(); }},
    };

    std::map<std::string, double> peer = RunPeer(options.PipeName, repeats);
    std::printf("%-24s %14s %14s %8s  %-12s\n", "operation", "library", "python3-uno", "ratio", "goal");
    for (const Operation& op : operations) {
      double ours = MedianSecondsPerCall(repeats, op.Calls, op.Run);
      auto theirs = peer.find(op.Name);
      if (theirs == peer.end()) {
        std::printf("%-24s %11.3f ms %14s %8s  %-12s\n", op.Name, ours * 1e3, "-", "-", op.Goal);
        result = 1;
        continue;
      }
      double ratio = ours / theirs->second;
      bool met = ratio <= op.MaxRatio;
      std::printf("%-24s %11.3f ms %11.3f ms %8.2f  %-12s %s\n", op.Name, ours * 1e3, theirs->second * 1e3, ratio,
                  op.Goal, met ? "met" : "MISSED");
    }
    calc.CloseDocument();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "calc_bench: %s\n", e.what());
    result = 1;
  }
  ShutdownOffice();
  return result;
}
