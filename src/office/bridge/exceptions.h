#pragma once

#include <stdexcept>
#include <string>

namespace office {

// An error found by the library itself (the office's own errors are AutomationError).
class Exception : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A call on an object of an office that has ended: it crashed, was killed, or did not answer a
// call in time and was ended for it. The documents it had open are lost; the next document
// opened or created starts a fresh office.
class OfficeEndedError : public Exception {
public:
  OfficeEndedError(const std::string& message, bool timedOut) : Exception(message), timedOut_(timedOut) {}
  // True when the office was ended because a call did not return in time.
  bool TimedOut() const { return timedOut_; }

private:
  bool timedOut_;
};

// A call to the office that did not return within its time-out (OfficeOptions::
// CallTimeoutSeconds or a CallTimeout scope): the office was ended for it. TimedOut() is true.
class CallTimeoutError : public OfficeEndedError {
public:
  explicit CallTimeoutError(const std::string& message) : OfficeEndedError(message, true) {}
};

}  // namespace office
