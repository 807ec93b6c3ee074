/*
 * Runs the registered exit steps once when the host exits, then turns away office calls: the
 * exiting thread gets OfficeEndedError, any other thread waits for the process to end. Steps come
 * from AtProcessExit; RunFirstAtExit installs the handler.
 */
#include "office/bridge/process_exit.h"

#include "office/bridge/exceptions.h"
#include "office/bridge/office_connection.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>
#include <unistd.h>

namespace office {

namespace {

std::atomic<bool> exiting{false};
std::thread::id exitingThread;

std::mutex& StepsMutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}
std::vector<void (*)()>& Steps() {
  // Never destroyed: read by the exit handler.
  static auto* steps = new std::vector<void (*)()>;
  return *steps;
}

void RunSteps() {
  if (exiting.load()) return;
  exitingThread = std::this_thread::get_id();
  if (exiting.exchange(true)) return;
  // Copied under the lock so that the steps run without holding it; a step registered after the
  // copy is not run.
  std::vector<void (*)()> steps;
  {
    std::lock_guard<std::mutex> lock(StepsMutex());
    steps = Steps();
  }
  for (auto step : steps) step();
}

}  // namespace

bool ProcessExiting() { return exiting.load(); }

namespace bridge_detail {

void AtProcessExit(void (*step)()) {
  std::lock_guard<std::mutex> lock(StepsMutex());
  Steps().push_back(step);
}

void RunFirstAtExit() {
  // Each registration adds one entry to the C library's list; the handler acts once.
  std::atexit(RunSteps);
}

void ParkIfExiting() {
  if (!exiting.load()) return;
  // pause returns after each caught signal, so the loop keeps the thread waiting until the process
  // ends.
  for (;;) pause();
}

void RefuseCallIfExiting(const std::string& operation) {
  if (!exiting.load()) return;
  if (std::this_thread::get_id() == exitingThread)
    throw OfficeEndedError("The host process is exiting; its offices end with it (" + operation + ").", false);
  ParkIfExiting();
}

}  // namespace bridge_detail

}  // namespace office
