#pragma once

// One bridge connection to one office, shared by every object of the office reached through it.
// Included by the bridge only.

#include "office/bridge/uno_runtime.h"

#include <com/sun/star/lang/XComponent.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace office::bridge_detail {

class ProcessHandle;

struct OfficeLink {
  css::uno::Reference<css::lang::XComponent> bridge;
  css::uno::Reference<css::uno::XComponentContext> context;
  css::uno::Reference<css::lang::XMultiServiceFactory> serviceManager;
  css::uno::Reference<css::lang::XSingleServiceFactory> invocationFactory;
  // The office process when the library started it (its host kills it when a call times out).
  std::shared_ptr<ProcessHandle> process;
  // How long a call may take, unless the calling thread set a time of its own.
  int callTimeoutSeconds = 120;

  // Set once the connection is gone: the office closed it (it ended or crashed), it was
  // dropped, or a call did not return in time.
  std::atomic<bool> ended{false};
  std::atomic<bool> timedOut{false};

  bool Live() const { return serviceManager.is() && !ended; }
  // Ends the office at once because `operation` did not return in time: the office is killed
  // when the library started it, else the bridge is dropped; a call waiting on it returns.
  void AbortForTimeout(const std::string& operation, int seconds);
  // Ends the office at once for `reason` (said in the errors of calls that follow), as a time-out
  // does.
  void Abort(const std::string& reason);
  // What a call on an object of this office raises after it ended.
  [[noreturn]] void RaiseEnded(const std::string& operation) const;

private:
  mutable std::mutex mutex_;
  void EndOffice();

  std::string timedOutCall_;
  std::string abortReason_;
  int timedOutSeconds_ = 0;
};

// The connection that objects made on this thread belong to: the one of the object being
// called, or of the service manager being made.
const std::shared_ptr<OfficeLink>& CurrentLink();

class LinkScope {
public:
  explicit LinkScope(const std::shared_ptr<OfficeLink>& link);
  ~LinkScope();
  LinkScope(const LinkScope&) = delete;
  LinkScope& operator=(const LinkScope&) = delete;

private:
  std::shared_ptr<OfficeLink> previous_;
};

}  // namespace office::bridge_detail
