#pragma once

#include <string>
#include <sys/types.h>

namespace office::bridge_detail {

// One office process started by the library: headless, with a private profile directory that
// is removed when the process is stopped. The process is killed if the host dies first.
class OfficeProcess {
public:
  OfficeProcess() = default;
  OfficeProcess(const OfficeProcess&) = delete;
  OfficeProcess& operator=(const OfficeProcess&) = delete;
  ~OfficeProcess() { Kill(); }

  // Starts the program accepting connections on the pipe; raises AutomationError when the
  // program cannot be started.
  void Start(const std::string& program, const std::string& pipeName);
  bool Running() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  // True (and reaped) when the process has ended; fills a description of how it ended.
  bool Exited(std::string* how);
  // Waits up to the given time for the process to end by itself, then stops it by force.
  void Stop(int graceMilliseconds);
  // Stops it at once (no waiting for a clean end).
  void Kill();
  const std::string& CommandLine() const { return commandLine_; }

private:
  void RemoveProfile();

  pid_t pid_ = 0;
  std::string profileDir_;
  std::string commandLine_;
};

}  // namespace office::bridge_detail
