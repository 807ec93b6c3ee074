// Unattended conversion work: 40 small spreadsheets (a 20 x 10 block each), each stored as .xlsx
// and written as PDF, made
//   - by one office in sequence (a pool of one),
//   - by a pool of two offices (tasks submitted at once),
//   - by the office suite's own Python bridge (pool_peer.py, python3-uno) in sequence, on the
//     first office,
//   - by a pool of two offices again, one of them killed when half the files are made (the
//     task it ran is run again on its fresh office),
// in the same run. The offices are started and warmed up before the clock runs.
//
//   build/bench/office/pool_bench [FILES]     (default 40)
//
// Goals: the pool of two at least 1.6 times as fast as one office; one office at least as fast
// as the Python bridge; the run with an office killed within one office start of the clean
// run of two (the start measured from the kill to the fresh office's keeper document).

#include "office/office.h"
#include "office/unattended/office_pool.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace office;
namespace fs = std::filesystem;

constexpr int kRows = 20;
constexpr int kCols = 10;

void MakeSpreadsheet(const fs::path& dir, int index) {
  CellArray block(kRows, std::vector<CellValue>(kCols));
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      block[r][c] =
          r == 0 ? CellValue("Channel " + std::to_string(c + 1)) : CellValue(index * 1000.0 + r * kCols + c + 0.25);
  TOOCalc calc;
  calc.SetConnect(true);
  calc.OpenDocument("", {oomHidden});
  calc.Sheets().Items(0).CellRange(0, 0, kCols - 1, kRows - 1).SetAsArray(block);
  std::string base = (dir / ("sheet" + std::to_string(index))).string();
  calc.SaveDocument(base + ".xlsx", "");
  calc.ExportToPDF(base + ".pdf");
  calc.CloseDocument();
}

// Runs one task on each office of the pool at once, so that every office has started and made a
// document before the clock runs.
void WarmUp(OfficePool& pool, const fs::path& dir) {
  std::mutex mutex;
  std::condition_variable all;
  int arrived = 0;
  std::vector<std::future<void>> done;
  for (int i = 0; i < pool.Size(); ++i)
    done.push_back(pool.Submit([&, i](OfficeConnection&) {
      MakeSpreadsheet(dir, 1000 + i);
      std::unique_lock<std::mutex> lock(mutex);
      ++arrived;
      all.notify_all();
      all.wait_for(lock, std::chrono::seconds(120), [&] { return arrived == pool.Size(); });
    }));
  for (auto& d : done) d.get();
}

// The seconds the files took. With `killAt` >= 0 the office that makes file `killAt` is killed
// while it does.
double Convert(OfficePool& pool, const fs::path& dir, int files, int killAt = -1) {
  auto start = std::chrono::steady_clock::now();
  std::vector<std::future<void>> done;
  auto killed = std::make_shared<std::atomic<bool>>(false);
  for (int i = 0; i < files; ++i)
    done.push_back(pool.Submit([&dir, i, killAt, killed](OfficeConnection& office) {
      if (i == killAt && !killed->exchange(true)) {
        TOOCalc calc;
        calc.SetConnect(true);
        calc.OpenDocument("", {oomHidden});
        kill(office.ProcessId(), SIGKILL);
        while (office.Connected()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        calc.Sheets().Items(0).Cell(0, 0).SetAsText("lost");
      }
      MakeSpreadsheet(dir, i);
    }));
  for (auto& d : done) d.get();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The peer's time for the same files; a negative value when it could not run.
double RunPeer(const std::string& pipe, const fs::path& dir, int files) {
  std::string command =
      "/usr/bin/python3 " TERVIKA_POOL_PEER_SCRIPT " " + pipe + " " + dir.string() + " " + std::to_string(files);
  FILE* out = popen(command.c_str(), "r");
  if (!out) return -1;
  double seconds = -1;
  if (std::fscanf(out, "%lf", &seconds) != 1) seconds = -1;
  if (pclose(out) != 0) return -1;
  return seconds;
}

bool Produced(const fs::path& dir, int files) {
  for (int i = 0; i < files; ++i)
    for (const char* ext : {".xlsx", ".pdf"})
      if (!fs::exists(dir / ("sheet" + std::to_string(i) + ext))) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int files = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
  fs::path root = fs::temp_directory_path() / ("tervika-pool-bench-" + std::to_string(getpid()));
  int result = 0;
  try {
    OfficePoolOptions options;
    options.Office.PipeName = "tervika_pool_bench_" + std::to_string(getpid());
    double single = 0, pair = 0, peer = -1, killedRun = 0, restart = -1;
    {
      options.Offices = 1;
      OfficePool one(options);
      fs::create_directories(root / "one");
      WarmUp(one, root / "one");
      single = Convert(one, root / "one", files);
      if (!Produced(root / "one", files)) throw Exception("one office left files unmade");
      // The first pool office's pipe: the Python bridge works on the same, warm office.
      fs::create_directories(root / "python");
      peer = RunPeer(one.PipeNames()[0], root / "python", files);
      if (peer > 0 && !Produced(root / "python", files)) peer = -1;
    }
    {
      options.Offices = 2;
      OfficePool two(options);
      fs::create_directories(root / "two");
      WarmUp(two, root / "two");
      pair = Convert(two, root / "two", files);
      if (!Produced(root / "two", files)) throw Exception("the pool of two left files unmade");
    }
    {
      // The time from the kill to the fresh office's start, from the pool's events.
      std::mutex mutex;
      std::chrono::steady_clock::time_point crashed;
      options.Offices = 2;
      options.RetriesWhenOfficeEnded = 1;
      options.OnEvent = [&](const OfficePoolEvent& event) {
        std::lock_guard<std::mutex> lock(mutex);
        if (event.What == OfficePoolEvent::Crashed) crashed = std::chrono::steady_clock::now();
        if (event.What == OfficePoolEvent::Restarted && crashed.time_since_epoch().count() > 0)
          restart = std::chrono::duration<double>(std::chrono::steady_clock::now() - crashed).count();
      };
      OfficePool two(options);
      fs::create_directories(root / "killed");
      WarmUp(two, root / "killed");
      killedRun = Convert(two, root / "killed", files, files / 2);
      if (!Produced(root / "killed", files)) throw Exception("the pool with an office killed left files unmade");
    }
    std::printf("%d spreadsheets (%d x %d), each stored as .xlsx and PDF\n", files, kRows, kCols);
    std::printf("%-26s %9.2f s %8.1f ms/file\n", "one office in sequence", single, single * 1e3 / files);
    std::printf("%-26s %9.2f s %8.1f ms/file   speed-up %.2f (goal 1.6) %s\n", "pool of 2 offices", pair,
                pair * 1e3 / files, single / pair, single / pair >= 1.6 ? "met" : "MISSED");
    std::printf("%-26s %9.2f s %8.1f ms/file   over the clean run %.2f s, one office start %.2f s %s\n",
                "pool of 2, one killed", killedRun, killedRun * 1e3 / files, killedRun - pair, restart,
                restart > 0 && killedRun - pair <= restart ? "met" : "MISSED");
    if (peer > 0)
      std::printf("%-26s %9.2f s %8.1f ms/file   one office / python %.2f (goal <= 1) %s\n", "python3-uno in sequence",
                  peer, peer * 1e3 / files, single / peer, single <= peer ? "met" : "MISSED");
    else {
      std::printf("%-26s failed\n", "python3-uno in sequence");
      result = 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pool_bench: %s\n", e.what());
    result = 1;
  }
  std::error_code ignored;
  fs::remove_all(root, ignored);
  return result;
}
