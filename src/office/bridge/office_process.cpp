#include "office/bridge/office_process_posix.h"

#include "office/bridge/automation_error.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace office::bridge_detail {

namespace {

std::string MakeProfileDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tervika-office-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data()))
    throw AutomationError("start office", "",
                          "cannot create a profile directory " + pattern + ": " + std::strerror(errno));
  return buffer.data();
}

}  // namespace

void OfficeProcess::Start(const std::string& program, const std::string& pipeName) {
  Kill();
  if (profileDir_.empty()) profileDir_ = MakeProfileDir();
  args_ = {
      program,
      "--headless",
      "--invisible",
      "--norestore",
      "--nologo",
      "--nodefault",
      "--nolockcheck",
      "-env:UserInstallation=file://" + profileDir_,
      "--accept=pipe,name=" + pipeName + ";urp;StarOffice.ComponentContext",
  };
  commandLine_.clear();
  for (const std::string& a : args_) commandLine_ += (commandLine_.empty() ? "" : " ") + a;
  Spawn();
}

void OfficeProcess::Spawn() {
  std::vector<std::string> args = args_;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  // The child reports a failed exec through this pipe; a successful exec closes it.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0)
    throw AutomationError("start office", "", std::string("pipe: ") + std::strerror(errno));
  pid_t parent = getpid();
  pid_t pid = fork();
  if (pid < 0) {
    close(report[0]);
    close(report[1]);
    throw AutomationError("start office", "", std::string("fork: ") + std::strerror(errno));
  }
  if (pid == 0) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    int devnull = open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      dup2(devnull, 0);
      dup2(devnull, 1);
      dup2(devnull, 2);
    }
    execvp(argv[0], argv.data());
    int err = errno;
    ssize_t ignored = write(report[1], &err, sizeof err);
    (void)ignored;
    _exit(127);
  }
  close(report[1]);
  int err = 0;
  ssize_t got = read(report[0], &err, sizeof err);
  close(report[0]);
  if (got == sizeof err) {
    waitpid(pid, nullptr, 0);
    throw AutomationError("start office", "",
                          "cannot run " + args_[0] + ": " + std::strerror(err) +
                              " (install LibreOffice: apt-get install libreoffice-core)");
  }
  pid_ = pid;
}

bool OfficeProcess::Exited(std::string* how) {
  if (pid_ <= 0) return true;
  int status = 0;
  pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == 0) return false;
  const int kRestartRequested = 81;
  if (r == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == kRestartRequested) {
    pid_ = 0;
    Spawn();
    return false;
  }
  if (how) {
    if (r < 0)
      *how = "lost";
    else if (WIFEXITED(status))
      *how = "exited with status " + std::to_string(WEXITSTATUS(status));
    else if (WIFSIGNALED(status))
      *how = "was killed by signal " + std::to_string(WTERMSIG(status));
    else
      *how = "ended";
  }
  pid_ = 0;
  return true;
}

void OfficeProcess::Stop(int graceMilliseconds) {
  using namespace std::chrono;
  auto deadline = steady_clock::now() + milliseconds(graceMilliseconds);
  while (pid_ > 0 && !Exited(nullptr)) {
    if (steady_clock::now() >= deadline) {
      Kill();
      return;
    }
    std::this_thread::sleep_for(milliseconds(50));
  }
}

void OfficeProcess::Kill() {
  if (pid_ > 0) {
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
}

void OfficeProcess::RemoveProfile() {
  if (profileDir_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(profileDir_, ignored);
  profileDir_.clear();
}

}  // namespace office::bridge_detail
