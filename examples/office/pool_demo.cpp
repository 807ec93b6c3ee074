// Converts every office document in a folder to PDF on a pool of headless LibreOffice
// processes, several files at once.
//
//   pool_demo IN_DIR OUT_DIR [OFFICES]     (OFFICES: default the number of processor cores)
//
// Each .ods, .odt, .xlsx, .docx, .xls and .doc file of IN_DIR becomes a PDF of the same base name
// in OUT_DIR (of several files with one base name, the first in name order). One line per file,
// a total, and exit status 1 when any file failed.

#include "office/office.h"
#include "office/unattended/office_pool.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <string>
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
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: pool_demo IN_DIR OUT_DIR [OFFICES]\n");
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

  OfficePoolOptions options;
  if (argc == 4) options.Offices = std::max(1, std::atoi(argv[3]));
  auto started = std::chrono::steady_clock::now();
  int failed = 0;
  {
    OfficePool pool(options);
    std::mutex print;
    std::vector<std::future<void>> done;
    std::map<fs::path, fs::path> madeFrom;  // PDF -> the file it is made from
    for (const fs::path& file : files) {
      fs::path pdf = outDir / file.stem();
      pdf += ".pdf";
      auto taken = madeFrom.emplace(pdf, file);
      if (!taken.second) {
        // Two files of one base name: the first one makes the PDF.
        std::promise<void> refused;
        refused.set_exception(std::make_exception_ptr(Exception(pdf.filename().string() + " is made from " +
                                                                taken.first->second.filename().string() + " already")));
        done.push_back(refused.get_future());
        continue;
      }
      done.push_back(pool.Submit([file, pdf, &print](OfficeConnection& office) {
        Convert(file, pdf);
        std::lock_guard<std::mutex> lock(print);
        std::printf("ok      %s -> %s (office %d)\n", file.filename().c_str(), pdf.c_str(), office.ProcessId());
      }));
    }
    for (size_t i = 0; i < done.size(); ++i) {
      try {
        done[i].get();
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
