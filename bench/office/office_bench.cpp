// Measures what a call through the office bridge costs: one property write, one property read,
// one struct property write, and writing 10 000 cells one by one.
//
//   build/bench/office/office_bench
//
// It starts a headless LibreOffice with a private profile, and stops it at the end.

#include "office/office.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {

using namespace office;

class BenchCalc : public TOpenOffice {
public:
  BenchCalc() {
    FNewName = "private:factory/scalc";
    FProgType = "calc";
  }
  void SaveDocument(const std::string&, const std::string&) override {}
  Variant Sheet() const { return FDocument.Call("GetSheets").Call("GetByIndex", {0}); }
};

struct Pointer : ValueObjectOwner {
  using ValueObjectOwner::PointAt;
};

BenchCalc* calc = nullptr;

void BM_PropertyWrite(benchmark::State& state) {
  Variant cell = calc->Sheet().Call("GetCellByPosition", {0, 0});
  int32_t height = 10;
  for (auto _ : state) {
    cell.Set("CharHeight", height);
    height = height == 10 ? 11 : 10;
  }
}
BENCHMARK(BM_PropertyWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PropertyRead(benchmark::State& state) {
  Variant cell = calc->Sheet().Call("GetCellByPosition", {0, 0});
  for (auto _ : state) benchmark::DoNotOptimize(cell.Get("CharHeight").AsInt());
}
BENCHMARK(BM_PropertyRead)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ValueObjectWrite(benchmark::State& state) {
  TOOCharProperties font;
  Pointer::PointAt(font, calc->Sheet().Call("GetCellByPosition", {0, 0}));
  TColor color = 0x000000FF;
  for (auto _ : state) {
    font.SetColor(color);
    color ^= 0x00FFFFFF;
  }
}
BENCHMARK(BM_ValueObjectWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StructPropertyWrite(benchmark::State& state) {
  TOOBorder border;
  Pointer::PointAt(border, calc->Sheet().Call("GetCellByPosition", {0, 0}));
  TOpenBorderLine line{0x000000FF, 0, 35, 0};
  for (auto _ : state) {
    border.SetLeft(line);
    line.OuterLineWidth = line.OuterLineWidth == 35 ? 53 : 35;
  }
}
BENCHMARK(BM_StructPropertyWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// 10 000 cells, each fetched by position and given its value: two calls per cell.
void BM_Write10000Cells(benchmark::State& state) {
  Variant sheet = calc->Sheet();
  for (auto _ : state) {
    for (int row = 0; row < 100; ++row)
      for (int col = 0; col < 100; ++col)
        sheet.Call("GetCellByPosition", {col, row}).Call("SetValue", {row * 100.0 + col});
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Write10000Cells)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  OfficeOptions options = DefaultOfficeOptions();
  options.PipeName = "tervika_office_bench_" + std::to_string(getpid());
  SetOfficeOptions(options);
  int result = 0;
  try {
    calc = new BenchCalc;
    calc->SetConnect(true);
    if (!calc->Connect()) ConnectOffice();  // raises with what was tried
    calc->OpenDocument("", {oomHidden});
    benchmark::RunSpecifiedBenchmarks();
    calc->CloseDocument();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "office_bench: %s\n", e.what());
    result = 1;
  }
  delete calc;
  ShutdownOffice();
  benchmark::Shutdown();
  return result;
}
