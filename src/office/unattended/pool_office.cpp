/*
 * Runs one office of a pool around its tasks. The constructor hooks Connected onto the connection,
 * so each fresh connection opens the hidden keeper document and reports Started or Restarted.
 * Prepare stops a running office that is due for restart or fails the health check, or notes one
 * that ended while idle, and then calls Connect. CloseTaskDocuments closes whatever a task left
 * open, and TaskEnded counts the task and records why a dead office must be restarted.
 * restartReason_ carries that reason from the moment the office is stopped to the next Connected,
 * under mutex_ together with the keeper, the desktop and the process id.
 */
#include "office/unattended/pool_office.h"

#include "office/bridge/automation_error.h"
#include "office/bridge/exceptions.h"

#include <vector>

namespace office {

PoolOffice::PoolOffice(const Settings& settings, Reporter report)
    : settings_(settings),
      report_(std::move(report)),
      connection_(settings.Office),
      restartAfter_(settings.FirstRestartAfter > 0 ? settings.FirstRestartAfter : settings.TasksPerOffice),
      restartReason_(settings.StartReason) {
  // A non-empty StartReason makes the first start count as a restart, so Connected reports
  // Restarted with that reason.
  started_ = !restartReason_.empty();
  connection_.SetConnectedHook([this](OfficeConnection&) { Connected(); });
}

int PoolOffice::ProcessId() {
  std::lock_guard<std::mutex> lock(mutex_);
  return processId_;
}

void PoolOffice::Tell(OfficePoolEvent::Kind what, int processId, const std::string& reason) {
  OfficePoolEvent event;
  event.What = what;
  event.Office = settings_.Index;
  event.ProcessId = processId;
  event.Reason = reason;
  if (report_) report_(event);
}

// Runs on every fresh connection: opens the keeper document and says that the office started.
void PoolOffice::Connected() {
  Variant serviceManager = connection_.ServiceManager();
  Variant desktop = serviceManager.Call("CreateInstance", {"com.sun.star.frame.Desktop"});
  Variant hidden = serviceManager.Call("Bridge_GetStruct", {"com.sun.star.beans.PropertyValue"});
  hidden.Set("Name", "Hidden");
  hidden.Set("Value", true);
  Variant keeper = desktop.Call(
      "LoadComponentFromURL", {"private:factory/swriter", "_blank", int32_t{0}, Variant(std::vector<Variant>{hidden})});
  bool restarted;
  std::string reason;
  int processId = connection_.ProcessId();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    desktop_ = desktop;
    keeper_ = keeper;
    restarted = started_;
    // Falls back to a generic reason when the office had started before but nothing recorded why
    // it ended.
    reason = restartReason_.empty() ? "the office before it ended during a task" : restartReason_;
    started_ = true;
    restartReason_.clear();
    processId_ = processId;
  }
  // The count starts again at zero for each fresh process, so the restart threshold counts that
  // process's tasks only.
  tasksRun_ = 0;
  if (restarted)
    Tell(OfficePoolEvent::Restarted, processId, reason);
  else
    Tell(OfficePoolEvent::Started, processId, "");
}

void PoolOffice::Prepare(int healthSeconds) {
  if (connection_.Connected()) {
    Variant keeper;
    int processId;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      keeper = keeper_;
      processId = processId_;
    }
    std::string restart;
    // Example: TasksPerOffice 200 and FirstRestartAfter 50 stop the office here after 50 tasks,
    // and later restarts come every 200. The count is tested before the health check, so an office
    // that is due for restart is not checked.
    if (settings_.TasksPerOffice > 0 && tasksRun_ >= restartAfter_) {
      restart = "the office before it had run " + std::to_string(tasksRun_) + " tasks";
      restartAfter_ = settings_.TasksPerOffice;
    } else if (healthSeconds > 0) {
      try {
        CallTimeout limit(healthSeconds);
        // Any exception from this call on the keeper counts as no answer, including a time-out.
        keeper.Call("IsModified");
      } catch (const std::exception& e) {
        Tell(
            OfficePoolEvent::Unresponsive, processId,
            "it did not answer a call within " + std::to_string(healthSeconds) + " s before a task (" + e.what() + ")");
        restart = "the office before it did not answer before a task";
      }
    }
    // The reason is stored before Stop so that the Connected triggered by the Connect below
    // reports Restarted with it.
    if (!restart.empty()) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        restartReason_ = restart;
      }
      connection_.Stop();
    }
  } else {
    int ended = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Reported once per ended office: the reason is set here, so a second idle Prepare does not
      // report again. An office that never started is simply started.
      if (started_ && restartReason_.empty()) {
        restartReason_ = "the office before it ended while idle";
        ended = processId_;
      }
    }
    if (ended) Tell(OfficePoolEvent::Crashed, ended, "it ended while idle");
  }
  connection_.Connect();
}

void PoolOffice::CloseTaskDocuments() {
  Variant desktop, keeper;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    desktop = desktop_;
    keeper = keeper_;
  }
  // Before the first connection, or after the office ended, there is nothing to close.
  if (desktop.IsEmpty() || desktop.OfficeEnded()) return;
  std::vector<Variant> left;
  Variant components = desktop.Call("GetComponents").Call("CreateEnumeration");
  while (components.Call("HasMoreElements").AsBool()) {
    Variant component = components.Call("NextElement");
    // Documents are gathered before any is closed. The keeper is skipped by object identity, so
    // the office keeps its own document open.
    if (!component.SameObject(keeper)) left.push_back(component);
  }
  for (const Variant& component : left) {
    try {
      component.Call("Close", {true});
    } catch (const AutomationError&) {
      // A document that refuses to close (busy) is disposed of.
      component.Call("Dispose");
    }
  }
}

void PoolOffice::TaskEnded(const std::exception_ptr& failure) {
  // Counted even when the office died during the task; a still-connected office needs nothing
  // more.
  ++tasksRun_;
  if (connection_.Connected()) return;
  OfficePoolEvent::Kind what = OfficePoolEvent::Crashed;
  std::string reason = "it ended during a task";
  std::string restart = "the office before it ended during a task";
  // The task's failure picks the event: CallTimeoutError gives CallTimedOut with its own restart
  // reason, OfficeEndedError keeps Crashed with its message, and anything else or no failure gives
  // Crashed with the default text.
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const CallTimeoutError& e) {
    what = OfficePoolEvent::CallTimedOut;
    reason = e.what();
    restart = "the office before it did not answer a call in time";
  } catch (const OfficeEndedError& e) {
    reason = e.what();
  } catch (...) {
  }
  int processId;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    restartReason_ = restart;
    processId = processId_;
  }
  Tell(what, processId, reason);
}

}  // namespace office
