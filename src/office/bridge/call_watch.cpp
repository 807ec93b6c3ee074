#include "office/bridge/call_watch.h"

#include "office/bridge/automation_error.h"
#include "office/bridge/exceptions.h"
#include "office/bridge/office_connection.h"
#include "office/bridge/office_process_posix.h"
#include "office/bridge/process_exit.h"

#include <com/sun/star/lang/DisposedException.hpp>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace office::bridge_detail {

namespace {

using Clock = std::chrono::steady_clock;

// What one thread is waiting for: the call in progress, its office and its deadline.
struct WatchSlot {
  WatchSlot();
  ~WatchSlot();

  std::mutex mutex;
  bool active = false;
  std::shared_ptr<OfficeLink> link;
  const std::string* operation = nullptr;
  int seconds = 0;
  Clock::time_point deadline;
};

// Every thread's slot; a thread that calls an office for the first time adds its own.
class Watch {
public:
  static Watch& Instance() {
    // Never destroyed: threads use it until the process ends.
    static auto* watch = new Watch;
    return *watch;
  }

  void Add(WatchSlot* slot) {
    std::lock_guard<std::mutex> lock(mutex_);
    slots_.insert(slot);
    if (!started_) {
      started_ = true;
      std::thread([this] { Loop(); }).detach();
    }
  }
  void Remove(WatchSlot* slot) {
    std::lock_guard<std::mutex> lock(mutex_);
    slots_.erase(slot);
  }

private:
  // Looks at every call in progress a few times a second and ends the office of each that is
  // late.
  void Loop() {
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      // At exit the offices are left to end with the process.
      ParkIfExiting();
      struct Late {
        std::shared_ptr<OfficeLink> link;
        std::string operation;
        int seconds;
      };
      std::vector<Late> late;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        Clock::time_point now = Clock::now();
        for (WatchSlot* slot : slots_) {
          std::lock_guard<std::mutex> slotLock(slot->mutex);
          if (!slot->active || now < slot->deadline) continue;
          late.push_back({slot->link, *slot->operation, slot->seconds});
          slot->active = false;
        }
      }
      for (const Late& l : late) l.link->AbortForTimeout(l.operation, l.seconds);
    }
  }

  std::mutex mutex_;
  std::set<WatchSlot*> slots_;
  bool started_ = false;
};

WatchSlot::WatchSlot() { Watch::Instance().Add(this); }
WatchSlot::~WatchSlot() { Watch::Instance().Remove(this); }

thread_local std::shared_ptr<OfficeLink> currentLink;
thread_local int threadCallTimeout = -1;  // -1: the connection's own
thread_local int callDepth = 0;

WatchSlot& ThreadSlot() {
  thread_local WatchSlot slot;
  return slot;
}

// The bridge reports calls cut short by its end with these texts.
bool BridgeEnded(const css::lang::DisposedException& e) { return e.Message.indexOf("URP bridge") >= 0; }

}  // namespace

const std::shared_ptr<OfficeLink>& CurrentLink() { return currentLink; }

LinkScope::LinkScope(const std::shared_ptr<OfficeLink>& link) : previous_(currentLink) { currentLink = link; }

LinkScope::~LinkScope() { currentLink = std::move(previous_); }

void OfficeLink::AbortForTimeout(const std::string& operation, int seconds) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (timedOut) return;
    timedOutCall_ = operation;
    timedOutSeconds_ = seconds;
    timedOut = true;
    ended = true;
  }
  EndOffice();
}

void OfficeLink::Abort(const std::string& reason) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (ended) return;
    abortReason_ = reason;
    ended = true;
  }
  EndOffice();
}

void OfficeLink::EndOffice() {
  // A killed office closes its end of the pipe and the bridge ends by itself; the bridge to an
  // office that is not ours is dropped from here. Either way the waiting call returns.
  if (process) process->Kill();
  try {
    if (bridge.is()) bridge->dispose();
  } catch (const css::uno::Exception&) {
  }
}

void OfficeLink::RaiseEnded(const std::string& operation) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (timedOut)
    throw CallTimeoutError("The office did not answer " + timedOutCall_ + " within " +
                           std::to_string(timedOutSeconds_) + " s and was ended; its documents are lost (" + operation +
                           ").");
  if (!abortReason_.empty())
    throw OfficeEndedError("The office was ended: " + abortReason_ + "; its documents are lost (" + operation + ").",
                           false);
  throw OfficeEndedError("The office has ended; its documents are lost (" + operation + ").", false);
}

CallGuard::CallGuard(const Node& node, const std::string& operation)
    : operation_(operation), link_(node.link), scope_(node.link) {
  RefuseCallIfExiting(operation_);
  if (!link_) return;
  if (link_->ended) link_->RaiseEnded(operation_);
  if (callDepth++ > 0) return;
  int seconds = threadCallTimeout >= 0 ? threadCallTimeout : link_->callTimeoutSeconds;
  if (seconds <= 0) return;
  WatchSlot& slot = ThreadSlot();
  std::lock_guard<std::mutex> lock(slot.mutex);
  slot.link = link_;
  slot.operation = &operation_;
  slot.seconds = seconds;
  slot.deadline = Clock::now() + std::chrono::seconds(seconds);
  slot.active = true;
  watched_ = true;
}

CallGuard::~CallGuard() {
  if (!link_) return;
  --callDepth;
  if (!watched_) return;
  WatchSlot& slot = ThreadSlot();
  std::lock_guard<std::mutex> lock(slot.mutex);
  slot.active = false;
  slot.link.reset();
  slot.operation = nullptr;
}

void CallGuard::RaiseFailure() {
  try {
    throw;
  } catch (const css::lang::DisposedException& e) {
    if (link_ && (link_->ended || BridgeEnded(e))) {
      link_->ended = true;
      link_->RaiseEnded(operation_);
    }
  } catch (...) {
    if (link_ && link_->ended) link_->RaiseEnded(operation_);
  }
  RaiseCaught(operation_);
}

}  // namespace office::bridge_detail

namespace office {

CallTimeout::CallTimeout(int seconds) : previous_(bridge_detail::threadCallTimeout) {
  bridge_detail::threadCallTimeout = seconds > 0 ? seconds : 0;
}

CallTimeout::~CallTimeout() { bridge_detail::threadCallTimeout = previous_; }

}  // namespace office
