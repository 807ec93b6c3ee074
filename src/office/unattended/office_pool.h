#pragma once

#include "office/bridge/office_connection.h"

#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace office {

struct OfficePoolOptions {
  // How many offices run at once; 0 for the number of processor cores.
  int Offices = 0;
  // An office is restarted after this many tasks, to bound its memory (0: never).
  int TasksPerOffice = 200;
  // A task that waits this long while every office runs other tasks fails without running
  // (0: waits on). Waiting for an office that is being started does not count.
  int QueueTimeoutSeconds = 600;
  // The offices' program, start time-out, start attempts and call time-out. Each office gets a
  // pipe and a profile of its own; an office that the pool cannot reach on its pipe is started.
  OfficeOptions Office = DefaultOfficeOptions();
};

// A pool of office processes for unattended work. A task is a function that gets a connection to
// a free office and runs on a thread of the pool with that office as the thread's office
// (UseOffice), so the document wrappers it makes (TOOCalc, TOOWriter) open their documents
// there. Tasks from several threads run at once on different offices.
//
// An office that crashed, was killed, or was ended because a call did not return within the call
// time-out is started afresh for the next task (the task that was running fails with
// OfficeEndedError); so is an office that has run TasksPerOffice tasks. Each office keeps one
// hidden document of its own open, so that a task closing its last document does not end it.
// Destroying the pool runs the tasks already queued, then ends every office it started; an
// office also ends when the host process exits without destroying the pool.
class OfficePool {
public:
  using Task = std::function<void(OfficeConnection& office)>;

  explicit OfficePool(const OfficePoolOptions& options = OfficePoolOptions());
  ~OfficePool();
  OfficePool(const OfficePool&) = delete;
  OfficePool& operator=(const OfficePool&) = delete;

  // Runs the task on a free office and waits for it; raises what the task raised, and
  // Exception when no office became free within the queue time-out.
  void Run(Task task);
  // Queues the task; the future gives what the task raised, as Run does.
  std::future<void> Submit(Task task);

  // How many offices the pool has.
  int Size() const;
  // The process ids of the offices the pool started that run now (for watching them).
  std::vector<int> ProcessIds() const;

  struct State;

private:
  std::shared_ptr<State> state_;
};

}  // namespace office
