#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include <sys/types.h>

namespace office::bridge_detail {

// One office process started by the library: headless, with a private working directory
// (tervika-office-<host pid>-XXXXXX in the temporary directory) that holds its profile and its
// temporary folders, that later starts reuse and that RemoveProfile deletes. A new profile is
// set up by a run of the office that ends when it is ready, before the office is started. The process is
// killed if the host process dies first, whichever of the host's threads started it; a
// working directory that a killed host left behind is removed when an office is next started.
// The process id of a running office, shared with those that may have to kill it from another
// thread (the watch over calls that do not return): the id is reaped and killed under one lock,
// so a kill never reaches a process that has ended and whose id went to another.
class ProcessHandle {
public:
  // Kills the process and its group at once, if it runs; it is reaped by its owner later.
  void Kill();
  // Stops the process and its group where they are (SIGSTOP), if it runs.
  void Freeze();

private:
  friend class OfficeProcess;
  std::mutex mutex_;
  pid_t pid_ = 0;
};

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
  bool Running() const;
  pid_t Pid() const;
  // The handle through which another thread kills the process while it runs.
  const std::shared_ptr<ProcessHandle>& Handle() const { return handle_; }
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
  // Starts the program with the office's environment; the process id.
  pid_t SpawnProgram(const std::vector<std::string>& args);
  // Sets up a new profile with a run of the office that ends when it is ready.
  void PrepareProfile(const std::vector<std::string>& officeArgs);

  std::vector<std::string> args_;
  std::vector<std::string> env_;
  std::shared_ptr<ProcessHandle> handle_ = std::make_shared<ProcessHandle>();
  std::string profileDir_;
  std::string commandLine_;
};

}  // namespace office::bridge_detail
