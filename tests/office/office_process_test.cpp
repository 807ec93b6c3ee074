// How the library starts its office and binds it to the host, tried with separate host
// processes (office_probe).

#include "office/office_fixture.h"

#include <chrono>
#include <fcntl.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One run of office_probe with its standard input and output on pipes.
class Probe {
public:
  explicit Probe(const char* mode) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[0]);
      close(in[1]);
      close(out[0]);
      close(out[1]);
      execl(OFFICE_PROBE, OFFICE_PROBE, mode, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }
  ~Probe() {
    CloseInput();
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(output_);
  }

  pid_t Pid() const { return pid_; }

  // The next line of output; empty when none comes within the time.
  std::string ReadLine(int seconds = 120) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
      size_t end = buffer_.find('\n');
      if (end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      int left = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
      pollfd p{output_, POLLIN, 0};
      if (left <= 0 || poll(&p, 1, left) <= 0) return {};
      char chunk[512];
      ssize_t got = read(output_, chunk, sizeof chunk);
      if (got <= 0) return {};
      buffer_.append(chunk, static_cast<size_t>(got));
    }
  }

  void Send(const std::string& line) {
    std::string text = line + "\n";
    ASSERT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  void CloseInput() {
    if (input_ >= 0) close(input_);
    input_ = -1;
  }
  // The exit status, or -signal when it was killed; 1000 when it still runs after `seconds`
  // (it is then killed).
  int WaitAtMost(int seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() >= deadline) return 1000;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  // The exit status, or -signal when it was killed.
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

private:
  pid_t pid_ = 0;
  int input_ = -1;
  int output_ = -1;
  std::string buffer_;
};

struct Started {
  int Office = 0;
  std::string Pipe;
};

Started ParseReport(const std::string& line) {
  Started s;
  std::istringstream in(line);
  std::string office, pipe;
  in >> office >> s.Office >> pipe >> s.Pipe;
  EXPECT_EQ(office, "office") << line;
  return s;
}

using office_test::EndsWithin;
using office_test::Running;

// The working directories of offices started by the host process.
std::vector<fs::path> WorkDirsOf(pid_t host) {
  std::vector<fs::path> dirs;
  std::string prefix = "tervika-office-" + std::to_string(host) + "-";
  for (const auto& entry : fs::directory_iterator(fs::temp_directory_path()))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) dirs.push_back(entry.path());
  return dirs;
}

TEST(OfficeProcess, EachProgramHasItsOwnOfficeThatEndsWithIt) {
  Probe first("hold");
  Probe second("hold");
  Started a = ParseReport(first.ReadLine());
  Started b = ParseReport(second.ReadLine());
  ASSERT_GT(a.Office, 0);
  ASSERT_GT(b.Office, 0);
  EXPECT_NE(a.Office, b.Office);
  EXPECT_NE(a.Pipe, b.Pipe);
  EXPECT_EQ(WorkDirsOf(first.Pid()).size(), 1u);

  pid_t firstPid = first.Pid();
  first.CloseInput();
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_TRUE(EndsWithin(a.Office, 10));
  EXPECT_TRUE(WorkDirsOf(firstPid).empty());

  second.Send("call");
  EXPECT_EQ(second.ReadLine(), "ok");
  EXPECT_TRUE(Running(b.Office));
  second.CloseInput();
  EXPECT_EQ(second.Wait(), 0);
  EXPECT_TRUE(EndsWithin(b.Office, 10));
}

TEST(OfficeProcess, AnOfficeStartedOnAWorkerThreadOutlivesTheThread) {
  Probe probe("worker");
  Started started = ParseReport(probe.ReadLine());
  EXPECT_EQ(probe.ReadLine(), "ok");
  EXPECT_EQ(probe.Wait(), 0);
  EXPECT_TRUE(EndsWithin(started.Office, 10));
}

TEST(OfficeProcess, WhatAKilledRunLeftIsRemovedAtTheNextStart) {
  Probe killed("hold");
  Started started = ParseReport(killed.ReadLine());
  ASSERT_GT(started.Office, 0);
  std::vector<fs::path> left = WorkDirsOf(killed.Pid());
  ASSERT_EQ(left.size(), 1u);
  // The office keeps its profile and its temporary folders there.
  EXPECT_TRUE(fs::exists(left[0] / "profile"));
  EXPECT_FALSE(fs::is_empty(left[0] / "tmp"));

  kill(killed.Pid(), SIGKILL);
  EXPECT_EQ(killed.Wait(), -SIGKILL);
  EXPECT_TRUE(EndsWithin(started.Office, 20));  // the office dies with its host
  EXPECT_TRUE(fs::exists(left[0]));

  Probe next("hold");
  ASSERT_GT(ParseReport(next.ReadLine()).Office, 0);
  EXPECT_FALSE(fs::exists(left[0]));
  next.CloseInput();
  EXPECT_EQ(next.Wait(), 0);
}

TEST(OfficeProcess, AnOfficeKilledWhileTheHostWritesEndsTheCallNotTheHost) {
  for (int run = 0; run < 2; ++run) {
    Probe probe("killed");
    std::string line = probe.ReadLine(180);
    EXPECT_EQ(line.rfind("ended The office has ended; its documents are lost", 0), 0u) << line;
    EXPECT_EQ(probe.Wait(), 0) << "run " << run;  // -13 would be SIGPIPE
  }
}

// However the host leaves with a pool whose tasks still run, it leaves cleanly (no signal, no
// hang) and its offices end with it.
TEST(OfficeProcess, AHostWithAPoolLeavesCleanlyHoweverItExits) {
  for (const char* mode : {"exit-global", "exit-static", "exit-leaked", "exit-busy"}) {
    SCOPED_TRACE(mode);
    Probe probe(mode);
    std::istringstream line(probe.ReadLine(120));
    std::string word;
    line >> word;
    ASSERT_EQ(word, "offices");
    std::vector<int> offices;
    for (int pid; line >> pid;) offices.push_back(pid);
    ASSERT_EQ(offices.size(), 2u);
    pid_t host = probe.Pid();
    EXPECT_EQ(probe.WaitAtMost(30), 0) << "-N: killed by signal N; 1000: still running after 30 s";
    for (int pid : offices) EXPECT_TRUE(EndsWithin(pid, 20)) << "office " << pid << " still runs";
    EXPECT_TRUE(WorkDirsOf(host).empty());
  }
}

}  // namespace
