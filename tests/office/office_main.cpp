// Runs the office library's tests against one headless LibreOffice with a private profile,
// started here and stopped at the end.

#include "office/office_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  office::OfficeOptions options = office::DefaultOfficeOptions();
  // A pipe name per test process keeps concurrent test runs from reaching one another's office.
  options.PipeName = "tervika_office_tests_" + std::to_string(getpid());
  if (!std::filesystem::exists(options.Program)) {
    std::fprintf(stderr,
                 "LibreOffice is not installed (%s is missing): install it with "
                 "'apt-get install libreoffice-core libreoffice-calc "
                 "libreoffice-writer'.\n",
                 options.Program.c_str());
    return 1;
  }
  office::SetOfficeOptions(options);
  // Printing is set up before the office starts; a missing queue is only reported and does not
  // stop the run.
  office_test::SetUpPrinting();
  if (!office_test::PrintingProblem().empty()) std::fprintf(stderr, "%s\n", office_test::PrintingProblem().c_str());
  try {
    office_test::ConnectTestOffice();
    office_test::OpenKeeperDocument();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Cannot start LibreOffice for the tests: %s\n", e.what());
    // Called on failure too, so that an office that may already have started is ended before
    // leaving.
    office::ShutdownOffice();
    return 1;
  }
  int result = RUN_ALL_TESTS();
  try {
    office_test::CloseKeeperDocument();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "The office did not close the tests' own document: %s\n", e.what());
    // Failing to close the keeper fails the run even when every test passed.
    result = 1;
  }
  office::ShutdownOffice();
  return result;
}
