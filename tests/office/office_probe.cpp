// A host program for the tests of how the library starts and binds its office. It uses the
// default office options and reports on standard output.
//
//   office_probe hold     connects (starting an office), prints "office <pid> pipe <name>",
//                         then answers each line "call" on standard input with "ok" or
//                         "error <message>" after a call to the office; ends at end of input
//   office_probe worker   connects from a worker thread that then ends, waits, and prints
//                         "ok" when the office still answers
//   office_probe killed   fills a spreadsheet and stores it over and over while another thread
//                         kills the office; prints "ended <message>" for the error that ends it
//   office_probe pool     starts a pool of two offices, prints "offices <pid> <pid>" and exits
//                         without destroying the pool

#include "office/office.h"
#include "office/unattended/office_pool.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

namespace {

std::string CallOffice() {
  try {
    office::Variant desktop = office::CreateServiceManager().Call("CreateInstance", {"com.sun.star.frame.Desktop"});
    desktop.Get("Frames").Get("Count").AsInt();
    return "ok";
  } catch (const std::exception& e) {
    return std::string("error ") + e.what();
  }
}

void Report() {
  std::cout << "office " << office::StartedOfficeProcessId() << " pipe " << office::CurrentOfficeOptions().PipeName
            << std::endl;
}

// Writes and stores until the office, killed meanwhile, fails a call.
void StoreWhileKilled() {
  office::TOOCalc calc;
  calc.SetConnect(true);
  calc.OpenDocument("", {office::oomHidden});
  office::CellArray block(2000, std::vector<office::CellValue>(10, 1.5));
  calc.Sheets().Items(0).CellRange(0, 0, 9, 1999).SetAsArray(block);
  int pid = office::StartedOfficeProcessId();
  std::thread killer([pid] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    kill(pid, SIGKILL);
  });
  std::string path = "/tmp/tervika-probe-" + std::to_string(getpid()) + ".ods";
  try {
    for (int i = 0;; ++i) {
      calc.Sheets().Items(0).Cell(0, 0).SetAsNumber(i);
      if (i % 400 == 0) calc.SaveDocument(path, "");
    }
  } catch (const std::exception& e) {
    killer.join();
    std::remove(path.c_str());
    std::cout << "ended " << e.what() << std::endl;
  }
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
    if (mode == "killed") {
      StoreWhileKilled();
      return 0;
    }
    if (mode == "pool") {
      office::OfficePoolOptions options;
      options.Offices = 2;
      auto* pool = new office::OfficePool(options);
      // One task on each office at once: both have started when they meet.
      std::mutex mutex;
      std::condition_variable met;
      int arrived = 0;
      auto meet = [&](office::OfficeConnection&) {
        std::unique_lock<std::mutex> lock(mutex);
        ++arrived;
        met.notify_all();
        met.wait_for(lock, std::chrono::seconds(120), [&] { return arrived == 2; });
      };
      std::future<void> first = pool->Submit(meet);
      std::future<void> second = pool->Submit(meet);
      first.get();
      second.get();
      std::cout << "offices";
      for (int pid : pool->ProcessIds()) std::cout << " " << pid;
      std::cout << std::endl;
      std::exit(0);
    }
  } catch (const std::exception& e) {
    std::cout << "error " << e.what() << std::endl;
    return 1;
  }
  std::cerr << "usage: office_probe hold|worker|killed|pool\n";
  return 2;
}
