#pragma once

#include <string>

namespace office {

// Something that happened to an office of an OfficePool, for the pool's event hook.
struct OfficePoolEvent {
  enum Kind {
    Started,       // the office was started for the first time
    Restarted,     // a fresh office took the place of one that ended; Reason says why
    Crashed,       // the office ended by itself (crashed, or was killed from outside)
    CallTimedOut,  // a call did not return within its time-out and the office was ended
    TaskTimedOut,  // a task ran longer than the task time-out and the office was ended
    Unresponsive,  // an idle office did not answer the health check and was ended
  };

  Kind What = Started;
  // Which office of the pool (1 to Size()).
  int Office = 0;
  // The office process concerned; 0 when none runs.
  int ProcessId = 0;
  std::string Reason;

  // One line for a log: "office 2 (process 1234) restarted: it had run 200 tasks".
  std::string Text() const;
};

}  // namespace office
