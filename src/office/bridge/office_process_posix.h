#pragma once

#include <string>
#include <vector>
#include <sys/types.h>

namespace office::bridge_detail {

// One office process started by the library: headless, with a private working directory
// (tervika-office-<host pid>-XXXXXX in the temporary directory) that holds its profile and its
// temporary folders, that later starts reuse and that RemoveProfile deletes. The process is
// killed if the host process dies first, whichever of the host's threads started it; a
// working directory that a killed host left behind is removed when an office is next started.
class OfficeProcess {
public:
  OfficeProcess() = default;
  OfficeProcess(const OfficeProcess&) = delete;
  OfficeProcess& operator=(const OfficeProcess&) = delete;
  ~OfficeProcess() {
    Kill();
    RemoveProfile();
  }


  // Starts the program accepting connections on the pipe; raises AutomationError when the
  // program cannot be started.
  void Start(const std::string& program, const std::string& pipeName);
  bool Running() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  // True (and reaped) when the process has ended; fills a description of how it ended. The
  // office ends with status 81 after it set up a new profile and wants to be started again;
  // it is then started again and counts as running.
  bool Exited(std::string* how);
  // Waits up to the given time for the process to end by itself, then stops it by force.
  void Stop(int graceMilliseconds);
  // Stops it at once (no waiting for a clean end).
  void Kill();
  const std::string& CommandLine() const { return commandLine_; }
  // Deletes the working directory; call it only while no process runs.
  void RemoveProfile();
  // Deletes the working directory while the process may still run (it is about to end).
  void RemoveWorkDir();

private:
  void Spawn();
  void SpawnHere();

  std::vector<std::string> args_;
  std::vector<std::string> env_;
  pid_t pid_ = 0;
  std::string profileDir_;
  std::string commandLine_;
};

}  // namespace office::bridge_detail
