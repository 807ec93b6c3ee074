#pragma once

#include <string>

namespace office {

// Where the library finds the office suite. By default each host process starts an office of
// its own (headless, with a private profile) on a pipe named after the user and the process,
// and that office ends with the process. To share one office between programs, start it
// yourself (soffice --headless --accept="pipe,name=NAME;urp;") and give every program its
// PipeName: an office that the library did not start is not stopped when a program ends (only
// when a program closes the office's last document window).
struct OfficeOptions {
  // Name of the pipe the office accepts bridge connections on.
  std::string PipeName;
  // The office program to start when none listens on the pipe.
  std::string Program;
  bool StartIfNotRunning = true;
  // How long to wait for a started office to accept connections.
  int StartTimeoutSeconds = 90;
  // How often to start an office that ends before it accepts connections, before giving up.
  int StartAttempts = 3;
  // How long one call to the office may take before the office is ended (0: no limit).
  int CallTimeoutSeconds = 120;
  // How long ending an office the library started may take: it is asked to terminate and given
  // this long to end, then killed.
  int ShutdownTimeoutSeconds = 10;
};

OfficeOptions DefaultOfficeOptions();
// Takes effect at the next connection: a live connection is kept until the office ends or
// ShutdownOffice is called (objects of the office that the host holds stay valid).
void SetOfficeOptions(const OfficeOptions& options);
OfficeOptions CurrentOfficeOptions();

// These act on the office of the calling thread (see OfficeConnection in office_connection.h);
// the options on the process-wide default office.

// Connects to the office now, starting it if the options allow; raises AutomationError with
// what was tried when that fails.
void ConnectOffice();
// True when the library started the office process that it is connected to.
bool OfficeStartedByLibrary();
// Process id of the office started by the library, 0 when none runs.
int StartedOfficeProcessId();
// Drops the connection after the office was told to terminate; an office that the library
// started is waited for (and stopped by force if it does not end).
void OfficeTerminated();
// Ends the connection. An office that the library started is asked to terminate, then stopped
// by force if it does not end, and its private profile is removed.
void ShutdownOffice();

}  // namespace office
