#pragma once

#include "office/bridge/office_connection.h"
#include "office/unattended/pool_errors.h"
#include "office/unattended/pool_event.h"

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace office {

struct OfficePoolOptions {
  // How many offices run at once; 0 for the number of processor cores.
  int Offices = 0;
  // Names the pool in its offices' pipe names: <Office.PipeName>_<Name>_<n> for office n
  // (1 to Size()). Empty: "pool1", "pool2" ... in the order the process makes its pools. Two
  // pools of one process may not share a name.
  std::string Name;
  // An office is restarted after this many tasks, to bound its memory (0: never). The offices'
  // first restarts are staggered (office n of N after TasksPerOffice * (N - n + 1) / N tasks),
  // so that they do not all restart at once.
  int TasksPerOffice = 200;
  // A task that waits this long while every office runs other tasks fails with
  // QueueTimeoutError without running (0: waits on). Waiting for an office that is being
  // started does not count.
  int QueueTimeoutSeconds = 600;
  // How many tasks may wait; Submit and Run raise QueueFullError beyond (0: no limit).
  int QueueCapacity = 0;
  // A task that runs longer than this fails with TaskTimeoutError at once; its office is ended
  // and replaced (0: no limit). The task's thread is left to finish by itself: calls it makes
  // to the ended office raise OfficeEndedError.
  int TaskTimeoutSeconds = 120;
  // Before each task an office must answer a call within this time, else it is ended and
  // replaced first (0: no check).
  int HealthCheckSeconds = 5;
  // How often a task whose office ended under it (OfficeEndedError, CallTimeoutError) is run
  // again on a fresh office before it fails (0: never).
  int RetriesWhenOfficeEnded = 0;
  // Called, on a thread of the pool, for each start, restart, crash and time-out of an office
  // (OfficePoolEvent::Text() is a log line); not after the pool was destroyed.
  std::function<void(const OfficePoolEvent&)> OnEvent;
  // The offices' program, start time-out, start attempts, call and shutdown time-outs. Each
  // office gets a pipe and a profile of its own; an office that the pool cannot reach on its
  // pipe is started.
  OfficeOptions Office = DefaultOfficeOptions();
};

// How a task of the pool ran.
struct TaskResult {
  // 1, or more when it was run again after its office ended (RetriesWhenOfficeEnded).
  int Attempts = 0;
  // The office of the pool (1 to Size()) it last ran on.
  int Office = 0;
};

// A pool of office processes for unattended work. A task is a function that gets a connection to
// a free office and runs on a thread of the pool with that office as the thread's office
// (UseOffice), so the document wrappers it makes (TOOCalc, TOOWriter) open their documents
// there. Tasks from several threads run at once on different offices.
//
// Around each task the pool
//   - checks that an idle office still answers (HealthCheckSeconds) and replaces one that does
//     not;
//   - ends the office of a task that outlives TaskTimeoutSeconds and fails the task with
//     TaskTimeoutError;
//   - closes every document the task left open, whether it succeeded or failed;
//   - starts a fresh office after one crashed, was killed, or was ended because a call did not
//     return within the call time-out (the task fails with OfficeEndedError, or
//     CallTimeoutError, unless RetriesWhenOfficeEnded runs it again), and after TasksPerOffice
//     tasks.
// Each office keeps one hidden document of its own open, so that a task closing its last
// document does not end it.
//
// Destroying the pool cancels the tasks still queued (TaskCancelledError), waits for the tasks
// that run (at most their task time-out), then ends every office it started, each within the
// shutdown time-out. When the host process exits without destroying the pool, or destroys it
// while it exits, the offices end with the process and the tasks still running are left where
// they are.
class OfficePool {
public:
  using Task = std::function<void(OfficeConnection& office)>;

  explicit OfficePool(const OfficePoolOptions& options = OfficePoolOptions());
  ~OfficePool();
  OfficePool(const OfficePool&) = delete;
  OfficePool& operator=(const OfficePool&) = delete;

  // Runs the task on a free office and waits for it; raises what the task raised, or one of
  // the pool's errors (pool_errors.h). QueueFullError is raised at once.
  TaskResult Run(Task task);
  // Queues the task; the future gives what the task raised, as Run does.
  std::future<void> Submit(Task task);
  // As Submit, and the future tells how the task ran.
  std::future<TaskResult> SubmitWithResult(Task task);
  // Fails the tasks still queued with TaskCancelledError; returns how many there were.
  int CancelQueued();

  // How many offices the pool has.
  int Size() const;
  // The process ids of the offices the pool started that run now (for watching them).
  std::vector<int> ProcessIds() const;
  // The pipe of each office, in order.
  std::vector<std::string> PipeNames() const;

  struct State;

private:
  std::shared_ptr<State> state_;
};

}  // namespace office
