#pragma once

// The errors by which a task of an OfficePool fails without having run to its end, beside
// those of the office itself (OfficeEndedError, CallTimeoutError) and what the task raised.

#include "office/bridge/exceptions.h"

namespace office {

// The task waited longer than OfficePoolOptions::QueueTimeoutSeconds while every office ran
// other tasks; it was not run.
class QueueTimeoutError : public Exception {
public:
  using Exception::Exception;
};

// The queue held OfficePoolOptions::QueueCapacity tasks already; the task was not taken.
class QueueFullError : public Exception {
public:
  using Exception::Exception;
};

// The task ran longer than OfficePoolOptions::TaskTimeoutSeconds; its office was ended and
// replaced.
class TaskTimeoutError : public Exception {
public:
  using Exception::Exception;
};

// The task was still queued when the pool was destroyed or CancelQueued was called; it was not
// run.
class TaskCancelledError : public Exception {
public:
  using Exception::Exception;
};

}  // namespace office
