#pragma once

#include "office/bridge/office_connection.h"
#include "office/bridge/variant.h"
#include "office/unattended/pool_event.h"

#include <exception>
#include <functional>
#include <mutex>
#include <string>

namespace office {

// One office of a pool: its connection, the hidden document that keeps it running when a task
// closes its own last document, and what is done around each task: a restart when one is due,
// a health check, closing what the task left open. One worker thread uses it at a time; the
// keeper document is also made on a task's thread when the task starts a fresh office.
class PoolOffice {
public:
  using Reporter = std::function<void(const OfficePoolEvent&)>;

  struct Settings {
    int Index = 1;  // the office's number in the pool
    OfficeOptions Office;
    int TasksPerOffice = 0;     // restart after this many tasks (0: never)
    int FirstRestartAfter = 0;  // ... but the first time after this many
    std::string StartReason;    // why its first start is a restart (empty: it is not)
  };

  PoolOffice(const Settings& settings, Reporter report);
  PoolOffice(const PoolOffice&) = delete;
  PoolOffice& operator=(const PoolOffice&) = delete;

  OfficeConnection& Connection() { return connection_; }
  // The process id of the office last started; 0 before the first start.
  int ProcessId();

  // Makes the office ready for a task: started when none runs, restarted when it has run its
  // tasks, or when it does not answer a call within `healthSeconds` (0: no check).
  void Prepare(int healthSeconds);
  // Closes every document of the office but its own.
  void CloseTaskDocuments();
  // Counts a task that ended, and reports an office that ended under it (`failure`: what the
  // task raised, or null).
  void TaskEnded(const std::exception_ptr& failure);

private:
  void Connected();
  void Tell(OfficePoolEvent::Kind what, int processId, const std::string& reason);

  Settings settings_;
  Reporter report_;
  OfficeConnection connection_;
  int tasksRun_ = 0;
  int restartAfter_;

  std::mutex mutex_;
  Variant desktop_;
  Variant keeper_;
  int processId_ = 0;
  bool started_ = false;
  // Why the next start is a restart.
  std::string restartReason_;
};

}  // namespace office
