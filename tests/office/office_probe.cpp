// A host program for the tests of how the library starts and binds its office. It uses the
// default office options and reports on standard output.
//
//   office_probe hold     connects (starting an office), prints "office <pid> pipe <name>",
//                         then answers each line "call" on standard input with "ok" or
//                         "error <message>" after a call to the office; ends at end of input
//   office_probe worker   connects from a worker thread that then ends, waits, and prints
//                         "ok" when the office still answers

#include "office/office.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace {

std::string CallOffice() {
  try {
    office::Variant desktop =
        office::CreateServiceManager().Call("CreateInstance", {"com.sun.star.frame.Desktop"});
    desktop.Get("Frames").Get("Count").AsInt();
    return "ok";
  } catch (const std::exception& e) {
    return std::string("error ") + e.what();
  }
}

void Report() {
  std::cout << "office " << office::StartedOfficeProcessId() << " pipe "
            << office::CurrentOfficeOptions().PipeName << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  try {
    if (mode == "hold") {
      office::ConnectOffice();
      Report();
      std::string line;
      while (std::getline(std::cin, line))
        if (line == "call") std::cout << CallOffice() << std::endl;
      return 0;
    }
    if (mode == "worker") {
      std::thread([] { office::ConnectOffice(); }).join();
      Report();
      std::this_thread::sleep_for(std::chrono::seconds(2));
      std::cout << CallOffice() << std::endl;
      return 0;
    }
  } catch (const std::exception& e) {
    std::cout << "error " << e.what() << std::endl;
    return 1;
  }
  std::cerr << "usage: office_probe hold|worker\n";
  return 2;
}
