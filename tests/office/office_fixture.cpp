/*
 * Provides helpers shared by the office tests: wrappers that store in the office's own formats, a
 * temporary directory, the keeper document, print queue setup and process checks through /proc.
 * The keeper is a hidden text document held in a file-scope Variant. OpenKeeperDocument needs a
 * connected office, and CloseKeeperDocument does nothing once the keeper is cleared. SetUpPrinting
 * leaves its outcome in printingProblem, which says printing was not set up until it runs.
 */
#include "office/office_fixture.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <chrono>
#include <thread>
#include <unistd.h>

namespace office_test {

using office::Variant;

namespace {

void StoreAs(const Variant& document, const std::string& fileName, const std::string& filter) {
  Variant sm = office::CreateServiceManager();
  Variant properties(std::vector<Variant>{office::MakePropertyValue(sm, "FilterName", filter),
                                          office::MakePropertyValue(sm, "Overwrite", true)});
  document.Call("StoreAsURL", {office::FileNameToURL(fileName), properties});
}

Variant keeper;
std::string printingProblem = "the test run did not set up printing";

}  // namespace

TestCalc::TestCalc() {
  FNewName = "private:factory/scalc";
  FProgType = "calc";
}

// The file type argument is ignored, and "calc8" is always used.
void TestCalc::SaveDocument(const std::string& FileName, const std::string&) { StoreAs(FDocument, FileName, "calc8"); }

TestWriter::TestWriter() {
  FNewName = "private:factory/swriter";
  FProgType = "writer";
}

void TestWriter::SaveDocument(const std::string& FileName, const std::string&) {
  StoreAs(FDocument, FileName, "writer8");
}

TempDir::TempDir() {
  std::random_device random;
  dir_ = std::filesystem::temp_directory_path() /
         ("tervika-office-test-" + std::to_string(getpid()) + "-" + std::to_string(random()));
  std::filesystem::create_directories(dir_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void ConnectTestOffice() { office::ConnectOffice(); }

void OpenKeeperDocument() {
  Variant sm = office::CreateServiceManager();
  Variant desktop = sm.Call("CreateInstance", {"com.sun.star.frame.Desktop"});
  Variant properties(std::vector<Variant>{office::MakePropertyValue(sm, "Hidden", true)});
  keeper = desktop.Call("LoadComponentFromURL", {"private:factory/swriter", "_blank", int32_t{0}, properties});
}

void CloseKeeperDocument() {
  if (keeper.IsEmpty()) return;
  keeper.Call("Close", {true});
  keeper.Clear();
}

void SetUpPrinting() {
  std::string command = std::string("sh '") + TERVIKA_PRINT_QUEUE_SCRIPT + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    printingProblem = "cannot run " + std::string(TERVIKA_PRINT_QUEUE_SCRIPT);
    return;
  }
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  int status = pclose(pipe);
  while (!output.empty() && output.back() == '\n') output.pop_back();
  // Exit status 0 clears the problem. Otherwise it is the script's output without trailing
  // newlines, or a general message when the script printed nothing.
  printingProblem = status == 0 ? "" : output.empty() ? "the print queue could not be set up" : output;
}

const std::string& PrintingProblem() { return printingProblem; }

bool FileStartsWith(const std::string& path, const std::string& prefix) {
  std::ifstream in(path, std::ios::binary);
  std::string head(prefix.size(), '\0');
  // A missing file or one shorter than the prefix fails the read and yields false.
  return in.read(head.data(), static_cast<std::streamsize>(head.size())) && head == prefix;
}

bool Running(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The command name in the stat line is in parentheses and may itself hold ')', so the last one
  // is searched. The state letter sits two characters after it, and Z or X counts as ended. An
  // unreadable file gives empty content and false.
  size_t paren = content.rfind(')');
  return paren != std::string::npos && paren + 2 < content.size() && content[paren + 2] != 'Z' &&
         content[paren + 2] != 'X';
}

bool EndsWithin(int pid, int seconds) {
  // Polls every 100 ms, so seconds * 10 checks cover the wait; with seconds 0 it returns false at
  // once.
  for (int i = 0; i < seconds * 10; ++i) {
    if (!Running(pid)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

}  // namespace office_test
