/*
 * Builds the one-line log text of a pool event from the office number, the process id when one is
 * known, a fixed phrase for the kind, and the reason when there is one.
 */
#include "office/unattended/pool_event.h"

namespace office {

namespace {

const char* KindText(OfficePoolEvent::Kind kind) {
  switch (kind) {
    case OfficePoolEvent::Started:
      return "started";
    case OfficePoolEvent::Restarted:
      return "restarted";
    case OfficePoolEvent::Crashed:
      return "crashed";
    case OfficePoolEvent::CallTimedOut:
      return "call timed out";
    case OfficePoolEvent::TaskTimedOut:
      return "task timed out";
    case OfficePoolEvent::Unresponsive:
      return "did not answer";
  }
  // A value outside the listed kinds falls past the switch and prints as "?".
  return "?";
}

}  // namespace

// Example: Office 2, ProcessId 0, What Crashed, Reason "it ended while idle" gives "office 2
// crashed: it ended while idle", because the process part is added only for ids above zero.
std::string OfficePoolEvent::Text() const {
  std::string text = "office " + std::to_string(Office);
  if (ProcessId > 0) text += " (process " + std::to_string(ProcessId) + ")";
  text += std::string(" ") + KindText(What);
  if (!Reason.empty()) text += ": " + Reason;
  return text;
}

}  // namespace office
