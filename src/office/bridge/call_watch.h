#pragma once

// The watch over calls to an office: a call that does not return within its time-out ends the
// office, and a call on an object of an office that has ended raises OfficeEndedError.
// Included by the bridge only.

#include "office/bridge/office_link.h"
#include "office/bridge/uno_values.h"

#include <string>

namespace office::bridge_detail {

// Lives for one call on an object of an office. Objects the call returns belong to the object's
// connection.
class CallGuard {
public:
  // Raises OfficeEndedError when the object's office has ended.
  CallGuard(const Node& node, const std::string& operation);
  ~CallGuard();
  CallGuard(const CallGuard&) = delete;
  CallGuard& operator=(const CallGuard&) = delete;

  // Raises the exception being handled: as OfficeEndedError when the office ended meanwhile,
  // else as AutomationError. Call it only inside a catch block.
  [[noreturn]] void RaiseFailure();

private:
  const std::string& operation_;
  std::shared_ptr<OfficeLink> link_;
  LinkScope scope_;
  bool watched_ = false;
};

}  // namespace office::bridge_detail
