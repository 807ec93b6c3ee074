// Converts every office document in a folder to PDF on a pool of headless LibreOffice
// processes, several files at once.
//
//   pool_demo [--kill-one-midway] IN_DIR OUT_DIR [OFFICES]
//                                    (OFFICES: default the number of processor cores)
//
// Each .ods, .odt, .xlsx, .docx, .xls and .doc file of IN_DIR becomes a PDF of the same base name
// in OUT_DIR (of several files with one base name, the first in name order). A file whose office
// ended under it is converted once more on a fresh office. One line per file, one per start,
// restart, crash or time-out of an office, a total, and exit status 1 when any file failed.
// --kill-one-midway kills the office that converts the middle file while it does, as a crash
// would.

#include "office/office.h"
#include "office/unattended/office_pool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace office;

namespace {

bool IsSpreadsheet(const std::string& ext) { return ext == ".ODS" || ext == ".XLSX" || ext == ".XLS"; }
bool IsText(const std::string& ext) { return ext == ".ODT" || ext == ".DOCX" || ext == ".DOC"; }

// Opens the file hidden and read-only in the pool's office and writes its PDF copy.
void Convert(const fs::path& in, const fs::path& out) {
  std::string ext = UpperCase(in.extension().string());
  std::unique_ptr<TOpenOffice> document;
  if (IsSpreadsheet(ext))
    document = std::make_unique<TOOCalc>();
  else
    document = std::make_unique<TOOWriter>();
  document->SetConnect(true);
  document->OpenDocument(in.string(), {oomHidden, oomReadOnly});
  try {
    document->ExportToPDF(out.string());
  } catch (...) {
    document->CloseDocument();
    throw;
  }
  document->CloseDocument();
}

}  // namespace

int main(int argc, char** argv) {
  bool killOne = argc > 1 && std::string(argv[1]) == "--kill-one-midway";
  if (killOne) {
    --argc;
    ++argv;
  }
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: pool_demo [--kill-one-midway] IN_DIR OUT_DIR [OFFICES]\n");
    return 2;
  }
  fs::path inDir = argv[1], outDir = argv[2];
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(inDir, error)) {
    std::string ext = UpperCase(entry.path().extension().string());
    if (entry.is_regular_file() && (IsSpreadsheet(ext) || IsText(ext))) files.push_back(entry.path());
  }
  if (error) {
    std::fprintf(stderr, "pool_demo: cannot read %s: %s\n", inDir.c_str(), error.message().c_str());
    return 2;
  }
  std::sort(files.begin(), files.end());
  fs::create_directories(outDir, error);

  std::mutex print;
  OfficePoolOptions options;
  if (argc == 4) options.Offices = std::max(1, std::atoi(argv[3]));
  options.RetriesWhenOfficeEnded = 1;
  options.OnEvent = [&print](const OfficePoolEvent& event) {
    std::lock_guard<std::mutex> lock(print);
    std::printf("office  %s\n", event.Text().c_str());
  };
  auto started = std::chrono::steady_clock::now();
  int failed = 0;
  {
    OfficePool pool(options);
    std::atomic<bool> killed{false};
    size_t middle = files.size() / 2;
    std::vector<std::future<TaskResult>> done;
    std::map<fs::path, fs::path> madeFrom;  // PDF -> the file it is made from
    for (const fs::path& file : files) {
      fs::path pdf = outDir / file.stem();
      pdf += ".pdf";
      auto taken = madeFrom.emplace(pdf, file);
      if (!taken.second) {
        // Two files of one base name: the first one makes the PDF.
        std::promise<TaskResult> refused;
        refused.set_exception(std::make_exception_ptr(Exception(pdf.filename().string() + " is made from " +
                                                                taken.first->second.filename().string() + " already")));
        done.push_back(refused.get_future());
        continue;
      }
      bool killHere = killOne && done.size() == middle;
      done.push_back(pool.SubmitWithResult([file, pdf, killHere, &killed](OfficeConnection& office) {
        if (killHere && !killed.exchange(true)) {
          // Killed while its document is open: the conversion fails with OfficeEndedError.
          std::unique_ptr<TOpenOffice> document = std::make_unique<TOOCalc>();
          document->SetConnect(true);
          document->OpenDocument("", {oomHidden});
          kill(office.ProcessId(), SIGKILL);
          while (office.Connected()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
          document->Modified();
        }
        Convert(file, pdf);
      }));
    }
    for (size_t i = 0; i < done.size(); ++i) {
      try {
        TaskResult result = done[i].get();
        fs::path pdf = outDir / files[i].stem();
        pdf += ".pdf";
        std::string attempts = result.Attempts > 1 ? ", attempt " + std::to_string(result.Attempts) : "";
        std::lock_guard<std::mutex> lock(print);
        std::printf("ok      %s -> %s (office %d%s)\n", files[i].filename().c_str(), pdf.c_str(), result.Office,
                    attempts.c_str());
      } catch (const std::exception& e) {
        ++failed;
        std::lock_guard<std::mutex> lock(print);
        std::printf("FAILED  %s: %s\n", files[i].filename().c_str(), e.what());
      }
    }
    std::printf("%zu files, %zu converted, %d failed on %d offices in %.1f s\n", files.size(), files.size() - failed,
                failed, pool.Size(), std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  }
  return failed == 0 ? 0 : 1;
}
