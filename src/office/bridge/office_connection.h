#pragma once

#include "office/bridge/office_process.h"
#include "office/bridge/variant.h"

#include <functional>
#include <memory>
#include <string>

namespace office {

// One office the library talks to: started by it (headless, private profile, ended with the
// host) or reached over a named pipe, as its options say. The library's free functions and
// CreateServiceManager() use the office of the calling thread: the process-wide default
// office, or the one a UseOffice scope names (each office of an OfficePool is one).
//
// An office that crashed, was killed, or did not answer a call within the call time-out (it is
// then ended) leaves its objects dead: a call on them raises OfficeEndedError. The next
// connection (CreateServiceManager, opening or creating a document) starts a fresh office.
//
// When the host process exits (std::exit, a return from main) with offices running, whether
// their connections were destroyed or not, the offices are stopped where they are and end with
// the process; a thread that calls an office from then on waits for the process to end.
class OfficeConnection {
public:
  explicit OfficeConnection(const OfficeOptions& options);
  // Ends the office if the library started it, and removes its profile.
  ~OfficeConnection();
  OfficeConnection(const OfficeConnection&) = delete;
  OfficeConnection& operator=(const OfficeConnection&) = delete;

  // Take effect at the next connection; the call time-out at once for new calls.
  void SetOptions(const OfficeOptions& options);
  OfficeOptions Options() const;

  // Connects, starting the office if the options allow; an office that ends before it accepts
  // connections is started again, up to OfficeOptions::StartAttempts times. Raises
  // AutomationError with what was tried when that fails.
  void Connect();
  // True while the connection is live.
  bool Connected() const;
  // True when the library started the office process that it is connected to.
  bool StartedByLibrary() const;
  // Process id of the office the library started, 0 when none runs.
  int ProcessId() const;
  // The office's service manager (see CreateServiceManager); connects when needed.
  Variant ServiceManager();
  // Drops the connection after the office was told to terminate; an office that the library
  // started is waited for (and stopped by force if it does not end).
  void Terminated();
  // Ends the connection; an office the library started is asked to terminate, then killed if it
  // does not end within OfficeOptions::ShutdownTimeoutSeconds, and its private profile is
  // removed.
  void Shutdown();
  // Ends the office as Shutdown does but keeps its profile, so that the next start is quicker.
  void Stop();
  // Ends the office at once, from any thread and without waiting for a call in progress or a
  // start; from then on every call on its objects and every connection through this object
  // raise OfficeEndedError saying "The office was ended: <reason>".
  void Retire(const std::string& reason);
  // Ends an office the library started at once (SIGKILL), as a crash would; drops the
  // connection to any other.
  void Kill();

  // Runs on the connecting thread each time a fresh connection is made (an office was started
  // or reached), before the call that connected goes on; what it raises fails that call.
  void SetConnectedHook(std::function<void(OfficeConnection& office)> hook);

  struct Impl;

private:
  std::unique_ptr<Impl> impl_;
};

// True once the host process has begun to exit.
bool ProcessExiting();

// The office that the host's threads use unless a UseOffice scope says otherwise.
OfficeConnection& DefaultOffice();
// The office of the calling thread.
OfficeConnection& CurrentOffice();

// While it lives, the calling thread's library calls go to `office`.
class UseOffice {
public:
  explicit UseOffice(OfficeConnection& office);
  ~UseOffice();
  UseOffice(const UseOffice&) = delete;
  UseOffice& operator=(const UseOffice&) = delete;

private:
  OfficeConnection* previous_;
};

// While it lives, each call the calling thread makes to an office gives up after `seconds`
// instead of the connection's OfficeOptions::CallTimeoutSeconds: the office is ended and the
// call raises OfficeEndedError. Scopes nest; 0 or less means no limit.
class CallTimeout {
public:
  explicit CallTimeout(int seconds);
  ~CallTimeout();
  CallTimeout(const CallTimeout&) = delete;
  CallTimeout& operator=(const CallTimeout&) = delete;

private:
  int previous_;
};

}  // namespace office
