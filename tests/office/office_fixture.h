#pragma once

#include "office/office.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace office_test {

// Stand-ins for the spreadsheet and text-document wrappers: the base wrapper with the kind of
// document set, storing with the office's own formats.
class TestCalc : public office::TOpenOffice {
public:
  TestCalc();
  void SaveDocument(const std::string& FileName, const std::string& FileType) override;
  const office::Variant& Document() const { return FDocument; }
  const office::Variant& Desktop() const { return FDesktop; }
};

class TestWriter : public office::TOpenOffice {
public:
  TestWriter();
  void SaveDocument(const std::string& FileName, const std::string& FileType) override;
  const office::Variant& Document() const { return FDocument; }
  const office::Variant& Desktop() const { return FDesktop; }
};

// Gives tests the owners' access to value objects.
struct Owner : office::ValueObjectOwner {
  using office::ValueObjectOwner::PointAt;
  using office::ValueObjectOwner::SetOnChange;
};

// A fresh directory under the system's temporary directory, removed with the object.
class TempDir {
public:
  TempDir();
  ~TempDir();
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

private:
  std::filesystem::path dir_;
};

// The office of the test run: a hidden document stays open so that closing a test's document
// never ends the office.
void OpenKeeperDocument();
void CloseKeeperDocument();
void ConnectTestOffice();

// Makes sure the machine has a print queue, starting CUPS and adding one when it can. Runs before
// the office starts, because the office reads the printers once.
void SetUpPrinting();
// Empty when a print queue is there; otherwise what is missing.
const std::string& PrintingProblem();

bool FileStartsWith(const std::string& path, const std::string& prefix);

// True while the process runs (a zombie has ended).
bool Running(int pid);
// Waits up to `seconds` for the process to end; true when it did.
bool EndsWithin(int pid, int seconds);

// Runs `action` and expects it to raise the library's Exception with `message`.
template <class Action>
void ExpectMessage(Action action, const std::string& message) {
  try {
    action();
    ADD_FAILURE() << "no exception; expected \"" << message << "\"";
  } catch (const office::Exception& e) {
    EXPECT_EQ(e.what(), message);
  }
}

}  // namespace office_test
