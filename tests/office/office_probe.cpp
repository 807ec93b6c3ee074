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
//   office_probe exit-global | exit-static | exit-leaked | exit-busy
//                         a pool of two held in a namespace-scope pointer, in a function's
//                         static, or never destroyed, leaves main while a task writes on each
//                         office; exit-busy calls std::exit from a thread of its own meanwhile.
//                         Prints "offices <pid> <pid>" once both tasks run.

#include "office/office.h"
#include "office/unattended/office_pool.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>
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

std::unique_ptr<office::OfficePool> globalPool;

office::OfficePool& StaticPool(const office::OfficePoolOptions& options) {
  static office::OfficePool pool(options);
  return pool;
}

// Starts a task on each office that writes cells until the office or the process ends, and
// reports the offices once both write.
void KeepOfficesBusy(office::OfficePool& pool) {
  auto* mutex = new std::mutex;
  auto* started = new std::condition_variable;
  auto* running = new int(0);
  for (int i = 0; i < pool.Size(); ++i)
    pool.Submit([=](office::OfficeConnection&) {
      office::TOOCalc calc;
      calc.SetConnect(true);
      calc.OpenDocument("", {office::oomHidden});
      {
        std::lock_guard<std::mutex> lock(*mutex);
        ++*running;
      }
      started->notify_all();
      for (int n = 0;; ++n) calc.Sheets().Items(0).Cell(0, n % 100).SetAsNumber(n);
    });
  std::unique_lock<std::mutex> lock(*mutex);
  started->wait_for(lock, std::chrono::seconds(120), [&] { return *running == pool.Size(); });
  std::cout << "offices";
  for (int pid : pool.ProcessIds()) std::cout << " " << pid;
  std::cout << std::endl;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

int ExitWithPool(const std::string& mode) {
  office::OfficePoolOptions options;
  options.Offices = 2;
  if (mode == "exit-global") {
    globalPool = std::make_unique<office::OfficePool>(options);
    KeepOfficesBusy(*globalPool);
  } else if (mode == "exit-static") {
    KeepOfficesBusy(StaticPool(options));
  } else if (mode == "exit-leaked") {
    KeepOfficesBusy(*new office::OfficePool(options));
  } else {
    static office::OfficePool pool(options);
    KeepOfficesBusy(pool);
    std::thread([] { std::exit(0); }).join();
  }
  return 0;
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
    if (mode.rfind("exit-", 0) == 0) return ExitWithPool(mode);
  } catch (const std::exception& e) {
    std::cout << "error " << e.what() << std::endl;
    return 1;
  }
  std::cerr << "usage: office_probe hold|worker|killed|exit-global|exit-static|exit-leaked|exit-busy\n";
  return 2;
}
