#include "office/bridge/office_process_posix.h"

#include "office/bridge/automation_error.h"

#include <cerrno>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace office::bridge_detail {

namespace {

const char kWorkDirPrefix[] = "tervika-office-";

// The host process whose office used a working directory named tervika-office-<pid>-XXXXXX;
// 0 for any other name.
pid_t OwnerOfWorkDir(const std::string& name) {
  size_t prefix = sizeof kWorkDirPrefix - 1;
  if (name.compare(0, prefix, kWorkDirPrefix) != 0) return 0;
  size_t digits = prefix;
  while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
  if (digits == prefix || digits - prefix > 9 || digits >= name.size() || name[digits] != '-') return 0;
  return static_cast<pid_t>(std::stol(name.substr(prefix, digits - prefix)));
}

// Removes the working directories that offices of this user left behind when their host
// process was killed: those whose host no longer runs.
void RemoveLeftovers(const std::filesystem::path& tempDir) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(tempDir, error)) {
    pid_t owner = OwnerOfWorkDir(entry.path().filename().string());
    if (owner <= 0 || owner == getpid()) continue;
    struct stat info;
    if (lstat(entry.path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) continue;
    if (kill(owner, 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    std::filesystem::remove_all(entry.path(), ignored);
  }
}

std::string MakeWorkDir() {
  std::filesystem::path tempDir = std::filesystem::temp_directory_path();
  RemoveLeftovers(tempDir);
  std::string pattern = (tempDir / (kWorkDirPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data()))
    throw AutomationError("start office", "",
                          "cannot create a working directory " + pattern + ": " + std::strerror(errno));
  return buffer.data();
}

// The host's environment with TMPDIR pointing into the office's working directory, so that
// the office's temporary folders go where its profile is and leave with it.
std::vector<std::string> OfficeEnvironment(const std::string& tempDir) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "TMPDIR=", 7) != 0) env.emplace_back(*e);
  env.push_back("TMPDIR=" + tempDir);
  return env;
}

// Runs tasks on one thread that lives as long as the process. The office gets the signal to
// end with the thread that started it, so it is started here rather than on a host's thread
// that may end before the host does.
class LauncherThread {
public:
  static LauncherThread& Instance() {
    // Never destroyed: the thread waits on it until the process ends.
    static auto* launcher = new LauncherThread;
    return *launcher;
  }

  void Run(const std::function<void()>& task) {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !task_; });
    task_ = &task;
    error_ = nullptr;
    done_ = false;
    wake_.notify_all();
    idle_.wait(lock, [this] { return done_; });
    std::exception_ptr error = error_;
    task_ = nullptr;
    idle_.notify_all();
    if (error) std::rethrow_exception(error);
  }

private:
  LauncherThread() {
    std::thread([this] { Loop(); }).detach();
  }

  void Loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return task_ && !done_; });
      try {
        (*task_)();
      } catch (...) {
        error_ = std::current_exception();
      }
      done_ = true;
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  const std::function<void()>* task_ = nullptr;
  std::exception_ptr error_;
  bool done_ = false;
};

}  // namespace

void OfficeProcess::Start(const std::string& program, const std::string& pipeName) {
  Kill();
  if (profileDir_.empty()) profileDir_ = MakeWorkDir();
  // The temporary folders of an office that ended before are of no use to the next.
  std::string tempDir = profileDir_ + "/tmp";
  std::error_code ignored;
  std::filesystem::remove_all(tempDir, ignored);
  std::filesystem::create_directory(tempDir, ignored);
  env_ = OfficeEnvironment(tempDir);
  args_ = {
      program,
      "--headless",
      "--invisible",
      "--norestore",
      "--nologo",
      "--nodefault",
      "--nolockcheck",
      "-env:UserInstallation=file://" + profileDir_ + "/profile",
      "--accept=pipe,name=" + pipeName + ";urp;StarOffice.ComponentContext",
  };
  commandLine_.clear();
  for (const std::string& a : args_) commandLine_ += (commandLine_.empty() ? "" : " ") + a;
  if (!std::filesystem::exists(profileDir_ + "/profile")) PrepareProfile(args_);
  Spawn();
}

void OfficeProcess::Spawn() {
  LauncherThread::Instance().Run([this] { SpawnHere(); });
}

void OfficeProcess::SpawnHere() {
  pid_t pid = SpawnProgram(args_);
  std::lock_guard<std::mutex> lock(handle_->mutex_);
  handle_->pid_ = pid;
}

pid_t OfficeProcess::SpawnProgram(const std::vector<std::string>& programArgs) {
  std::vector<std::string> args = programArgs;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = env_;
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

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
    execvpe(argv[0], argv.data(), envp.data());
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
  return pid;
}

void OfficeProcess::PrepareProfile(const std::vector<std::string>& officeArgs) {
  // The office that sets up a new profile restarts itself once when it has done so (status
  // 81), and may accept a connection before it does: that connection would end with it. A run
  // that only sets the profile up and ends leaves one that the office keeps.
  std::vector<std::string> args;
  for (const std::string& a : officeArgs)
    if (a.rfind("--accept=", 0) != 0) args.push_back(a);
  args.push_back("--terminate_after_init");
  const int kRestartRequested = 81;
  for (int run = 0; run < 3; ++run) {
    pid_t pid = 0;
    LauncherThread::Instance().Run([&] { pid = SpawnProgram(args); });
    using namespace std::chrono;
    auto deadline = steady_clock::now() + seconds(120);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (steady_clock::now() >= deadline) {
        kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return;
      }
      std::this_thread::sleep_for(milliseconds(20));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kRestartRequested) return;
  }
}

void ProcessHandle::Kill() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (pid_ <= 0) return;
  kill(-pid_, SIGKILL);
  kill(pid_, SIGKILL);
}

void ProcessHandle::Freeze() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (pid_ <= 0) return;
  kill(-pid_, SIGSTOP);
  kill(pid_, SIGSTOP);
}

bool OfficeProcess::Running() const {
  std::lock_guard<std::mutex> lock(handle_->mutex_);
  return handle_->pid_ > 0;
}

pid_t OfficeProcess::Pid() const {
  std::lock_guard<std::mutex> lock(handle_->mutex_);
  return handle_->pid_;
}

bool OfficeProcess::Exited(std::string* how) {
  std::unique_lock<std::mutex> lock(handle_->mutex_);
  pid_t& pid_ = handle_->pid_;
  if (pid_ <= 0) return true;
  int status = 0;
  pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == 0) return false;
  const int kRestartRequested = 81;
  if (r == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == kRestartRequested) {
    pid_ = 0;
    lock.unlock();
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
  while (Running() && !Exited(nullptr)) {
    if (steady_clock::now() >= deadline) {
      Kill();
      return;
    }
    std::this_thread::sleep_for(milliseconds(50));
  }
}

void OfficeProcess::Kill() {
  std::lock_guard<std::mutex> lock(handle_->mutex_);
  pid_t& pid_ = handle_->pid_;
  if (pid_ > 0) {
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
}

void OfficeProcess::RemoveWorkDir() {
  std::error_code ignored;
  if (!profileDir_.empty()) std::filesystem::remove_all(profileDir_, ignored);
}

void OfficeProcess::RemoveProfile() {
  if (profileDir_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(profileDir_, ignored);
  profileDir_.clear();
}

}  // namespace office::bridge_detail
