#pragma once

#include <stdexcept>
#include <string>

namespace office {

// An error reported by the office suite or by the bridge itself (an unknown property, a dead
// connection, a call on an empty reference). It carries the suite's own message and says which
// call raised it.
class AutomationError : public std::runtime_error {
public:
  AutomationError(std::string operation, std::string unoType, std::string suiteMessage);

  // The call that failed, such as `invoke "loadComponentFromURL"`.
  const std::string& Operation() const { return operation_; }
  // The UNO exception type, such as com.sun.star.lang.IllegalArgumentException; empty for
  // errors found by the bridge itself.
  const std::string& UnoType() const { return unoType_; }
  // The message the suite gave (or the bridge's own message).
  const std::string& SuiteMessage() const { return suiteMessage_; }

private:
  std::string operation_;
  std::string unoType_;
  std::string suiteMessage_;
};

}  // namespace office
