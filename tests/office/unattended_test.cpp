// Unattended use: an office that dies or hangs under a document, the fresh office that the next
// document starts, and the pool of offices. These tests start offices of their own beside the
// test run's office.

#include "office/office_fixture.h"
#include "office/unattended/office_pool.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

using namespace office;
using Clock = std::chrono::steady_clock;

using office_test::EndsWithin;
using office_test::ExpectMessage;
using office_test::Running;

OfficeOptions OwnOffice(const std::string& name) {
  OfficeOptions options = DefaultOfficeOptions();
  options.PipeName += "_" + name;
  return options;
}

// The text of cell A1 of a spreadsheet open in the calc wrapper.
std::string FirstCell(TOOCalc& calc) { return calc.Sheets().Items(0).Cell(0, 0).AsText(); }

// Runs `call` and returns the OfficeEndedError it must raise.
template <class Call>
OfficeEndedError EndedBy(Call call) {
  try {
    call();
  } catch (const OfficeEndedError& e) {
    return e;
  } catch (const std::exception& e) {
    ADD_FAILURE() << "raised another error: " << e.what();
    return OfficeEndedError(e.what(), false);
  }
  ADD_FAILURE() << "raised nothing";
  return OfficeEndedError("", false);
}

TEST(Unattended, AKilledOrStoppedOfficeFailsTheCallAndTheNextDocumentGetsAFreshOne) {
  OfficeConnection office(OwnOffice("unattended"));
  UseOffice use(office);
  TOOCalc calc;
  calc.SetConnect(true);
  ASSERT_TRUE(calc.Connect());
  calc.OpenDocument("", {oomHidden});
  calc.Sheets().Items(0).Cell(0, 0).SetAsText("before");
  int first = office.ProcessId();
  ASSERT_GT(first, 0);

  // A crash: the wrappers say so and every call tells that the document is lost.
  kill(first, SIGKILL);
  ASSERT_TRUE(EndsWithin(first, 10));
  OfficeEndedError crashed = EndedBy([&] { FirstCell(calc); });
  EXPECT_FALSE(crashed.TimedOut());
  EXPECT_NE(std::string(crashed.what()).find("The office has ended; its documents are lost"), std::string::npos)
      << crashed.what();
  EXPECT_FALSE(calc.Connect());
  EXPECT_FALSE(office.Connected());

  // The next document starts a fresh office by itself.
  calc.OpenDocument("", {oomHidden});
  EXPECT_TRUE(calc.Connect());
  int second = office.ProcessId();
  EXPECT_GT(second, 0);
  EXPECT_NE(second, first);
  calc.Sheets().Items(0).Cell(0, 0).SetAsText("after");
  EXPECT_EQ(FirstCell(calc), "after");

  // An office that stops answering is ended when a call outlasts its time-out.
  kill(second, SIGSTOP);
  auto before = Clock::now();
  OfficeEndedError hung = [&] {
    CallTimeout limit(2);
    return EndedBy([&] { FirstCell(calc); });
  }();
  double waited = std::chrono::duration<double>(Clock::now() - before).count();
  EXPECT_TRUE(hung.TimedOut());
  EXPECT_NE(std::string(hung.what()).find("did not answer"), std::string::npos) << hung.what();
  EXPECT_NE(std::string(hung.what()).find("within 2 s"), std::string::npos) << hung.what();
  EXPECT_GE(waited, 1.9);
  EXPECT_LT(waited, 30);
  EXPECT_TRUE(EndsWithin(second, 10));
  EXPECT_FALSE(calc.Connect());
  EXPECT_TRUE(EndedBy([&] { calc.Sheets().Count(); }).TimedOut());

  calc.OpenDocument("", {oomHidden});
  int third = office.ProcessId();
  EXPECT_NE(third, second);
  EXPECT_EQ(calc.Sheets().Count(), 1);
  calc.CloseDocument();
  office.Shutdown();
  EXPECT_TRUE(EndsWithin(third, 10));
}

// A latch for two tasks that must run at the same time.
class Meeting {
public:
  // True when the other party arrived within the time.
  bool Arrive() {
    std::unique_lock<std::mutex> lock(mutex_);
    ++arrived_;
    changed_.notify_all();
    return changed_.wait_for(lock, std::chrono::seconds(60), [this] { return arrived_ >= 2; });
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int arrived_ = 0;
};

TEST(OfficePool, TasksRunAtOnceOnTwoOfficesAndACrashedOfficeIsReplaced) {
  std::vector<int> offices;
  {
    OfficePoolOptions options;
    options.Offices = 2;
    options.Office = OwnOffice("pool");
    OfficePool pool(options);
    EXPECT_EQ(pool.Size(), 2);

    // Two tasks from two threads, each on its own office, both running at once.
    Meeting meeting;
    std::atomic<int> pids[2] = {{0}, {0}};
    auto task = [&](int i) {
      return [&, i](OfficeConnection& office) {
        TOOCalc calc;
        calc.SetConnect(true);
        calc.OpenDocument("", {oomHidden});
        calc.Sheets().Items(0).Cell(0, 0).SetAsText("task " + std::to_string(i));
        pids[i] = office.ProcessId();
        ASSERT_TRUE(meeting.Arrive()) << "the other task did not run meanwhile";
        EXPECT_EQ(FirstCell(calc), "task " + std::to_string(i));
        calc.CloseDocument();
      };
    };
    std::thread first([&] { pool.Run(task(0)); });
    std::thread second([&] { pool.Run(task(1)); });
    first.join();
    second.join();
    ASSERT_GT(pids[0], 0);
    ASSERT_GT(pids[1], 0);
    EXPECT_NE(pids[0], pids[1]);
    // Closing a task's last document left both offices running.
    EXPECT_TRUE(Running(pids[0]));
    EXPECT_TRUE(Running(pids[1]));

    // A task whose office is killed fails clearly; the next task gets a working office.
    int killed = 0;
    std::future<void> lost = pool.Submit([&](OfficeConnection& office) {
      TOOCalc calc;
      calc.SetConnect(true);
      calc.OpenDocument("", {oomHidden});
      killed = office.ProcessId();
      kill(killed, SIGKILL);
      EndsWithin(killed, 10);
      calc.Sheets().Items(0).Cell(0, 0).SetAsText("lost");
    });
    EXPECT_THROW(lost.get(), OfficeEndedError);
    for (int i = 0; i < 2; ++i)
      pool.Run([&](OfficeConnection& office) {
        TOOCalc calc;
        calc.SetConnect(true);
        calc.OpenDocument("", {oomHidden});
        calc.Sheets().Items(0).Cell(0, 0).SetAsText("fine");
        EXPECT_EQ(FirstCell(calc), "fine");
        EXPECT_NE(office.ProcessId(), killed);
        calc.CloseDocument();
      });
    offices = pool.ProcessIds();
    EXPECT_EQ(offices.size(), 2u);
  }
  // The pool ended every office it started.
  for (int pid : offices) EXPECT_TRUE(EndsWithin(pid, 15)) << "office " << pid << " still runs";
}

// Options for a pool of one office, with short time-outs.
OfficePoolOptions OneOffice(const std::string& name) {
  OfficePoolOptions options;
  options.Offices = 1;
  options.Office = OwnOffice(name);
  options.Office.CallTimeoutSeconds = 15;
  options.Office.ShutdownTimeoutSeconds = 2;
  options.HealthCheckSeconds = 2;
  options.TaskTimeoutSeconds = 20;
  return options;
}

// What a pool's event hook saw, for tests to read while the pool works.
class EventLog {
public:
  void Attach(OfficePoolOptions& options) {
    options.OnEvent = [this](const OfficePoolEvent& event) {
      std::lock_guard<std::mutex> lock(mutex_);
      events_.push_back(event);
    };
  }
  std::vector<OfficePoolEvent> Of(OfficePoolEvent::Kind kind) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<OfficePoolEvent> found;
    for (const auto& event : events_)
      if (event.What == kind) found.push_back(event);
    return found;
  }
  std::string Text() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    for (const auto& event : events_) text += event.Text() + "\n";
    return text;
  }

private:
  mutable std::mutex mutex_;
  std::vector<OfficePoolEvent> events_;
};

// Opens a hidden spreadsheet in the task's office and writes into it.
void WriteSpreadsheet(const std::string& text) {
  TOOCalc calc;
  calc.SetConnect(true);
  calc.OpenDocument("", {oomHidden});
  calc.Sheets().Items(0).Cell(0, 0).SetAsText(text);
}

// How many documents the office of the calling thread has open.
int OpenDocuments() {
  Variant desktop = CreateServiceManager().Call("CreateInstance", {"com.sun.star.frame.Desktop"});
  Variant components = desktop.Call("GetComponents").Call("CreateEnumeration");
  int count = 0;
  for (; components.Call("HasMoreElements").AsBool(); ++count) components.Call("NextElement");
  return count;
}

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

TEST(OfficePool, AnOfficeIsRestartedAfterItsTasksAndALongWaitFails) {
  OfficePoolOptions options = OneOffice("restarts");
  options.TasksPerOffice = 2;
  options.QueueTimeoutSeconds = 1;
  std::vector<int> seen;
  {
    OfficePool pool(options);
    for (int i = 0; i < 3; ++i) pool.Run([&](OfficeConnection& office) { seen.push_back(office.ProcessId()); });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_TRUE(EndsWithin(seen[0], 15));

    // The one office is busy for longer than a second task may wait.
    std::future<void> busy =
        pool.Submit([](OfficeConnection&) { std::this_thread::sleep_for(std::chrono::seconds(3)); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    try {
      pool.Run([](OfficeConnection&) { ADD_FAILURE() << "ran after the queue time-out"; });
      ADD_FAILURE() << "no error after the queue time-out";
    } catch (const QueueTimeoutError& e) {
      EXPECT_EQ(std::string(e.what()), "No office of the pool became free within 1 s; the task was not run.");
    }
    busy.get();
  }
  EXPECT_TRUE(EndsWithin(seen[2], 15));
}

TEST(OfficePool, DestroyingItEndsAnOfficeThatHangsWhileIdleWithinTheShutdownTime) {
  OfficePoolOptions options = OneOffice("idle_hang");
  auto pool = std::make_unique<OfficePool>(options);
  int office = 0;
  pool->Run([&](OfficeConnection& connection) { office = connection.ProcessId(); });
  ASSERT_GT(office, 0);
  kill(office, SIGSTOP);
  // Lets a pool that waits for the office for good go on, so that the test ends either way.
  std::atomic<bool> destroyed{false};
  std::thread rescue([&] {
    for (int i = 0; i < 200 && !destroyed; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(office, SIGCONT);
  });
  auto start = Clock::now();
  pool.reset();
  double took = SecondsSince(start);
  destroyed = true;
  rescue.join();
  EXPECT_LT(took, 8) << "the shutdown time-out is 2 s";
  EXPECT_TRUE(EndsWithin(office, 5));
}

TEST(OfficePool, ATaskThatOutlivesTheTaskTimeOutFailsAndItsOfficeIsReplaced) {
  OfficePoolOptions options = OneOffice("task_timeout");
  options.TaskTimeoutSeconds = 2;
  EventLog log;
  log.Attach(options);
  OfficePool pool(options);
  std::atomic<int> stuckOffice{0};
  std::promise<std::string> laterCall;
  std::future<std::string> laterCallResult = laterCall.get_future();
  // Stuck in host code for longer than the time-out, then calling its office.
  std::promise<Clock::time_point> began;
  std::future<void> stuck = pool.Submit([&](OfficeConnection& office) {
    began.set_value(Clock::now());
    stuckOffice = office.ProcessId();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    try {
      WriteSpreadsheet("too late");
      laterCall.set_value("no error");
    } catch (const OfficeEndedError& e) {
      laterCall.set_value(e.what());
    } catch (const std::exception& e) {
      laterCall.set_value(std::string("another error: ") + e.what());
    }
  });
  try {
    stuck.get();
    ADD_FAILURE() << "the task did not time out";
  } catch (const TaskTimeoutError& e) {
    EXPECT_EQ(std::string(e.what()), "The task ran longer than 2 s; its office was ended and replaced.");
  }
  EXPECT_LT(SecondsSince(began.get_future().get()), 4.5);
  EXPECT_TRUE(EndsWithin(stuckOffice, 5));

  // The next task runs on a fresh office while the stuck one still sleeps.
  int next = 0;
  pool.Run([&](OfficeConnection& office) {
    WriteSpreadsheet("next");
    next = office.ProcessId();
  });
  EXPECT_NE(next, stuckOffice);
  std::string later = laterCallResult.get();
  EXPECT_EQ(later.rfind("The office was ended: the task ran longer than 2 s", 0), 0u) << later;
  ASSERT_EQ(log.Of(OfficePoolEvent::TaskTimedOut).size(), 1u) << log.Text();
  EXPECT_EQ(log.Of(OfficePoolEvent::TaskTimedOut)[0].Text(),
            "office 1 (process " + std::to_string(stuckOffice) + ") task timed out: the task ran longer than 2 s");
  ASSERT_EQ(log.Of(OfficePoolEvent::Restarted).size(), 1u) << log.Text();
  EXPECT_EQ(log.Of(OfficePoolEvent::Restarted)[0].ProcessId, next);
}

TEST(OfficePool, AnIdleOfficeThatStoppedAnsweringIsReplacedBeforeTheNextTask) {
  OfficePoolOptions options = OneOffice("idle_check");
  EventLog log;
  log.Attach(options);
  OfficePool pool(options);
  int first = 0;
  pool.Run([&](OfficeConnection& office) { first = office.ProcessId(); });
  kill(first, SIGSTOP);

  int second = 0;
  pool.Run([&](OfficeConnection& office) {
    TOOCalc calc;
    calc.SetConnect(true);
    calc.OpenDocument("", {oomHidden});
    calc.Sheets().Items(0).Cell(0, 0).SetAsText("fresh");
    EXPECT_EQ(FirstCell(calc), "fresh");
    second = office.ProcessId();
    calc.CloseDocument();
  });
  EXPECT_NE(second, first);
  EXPECT_TRUE(EndsWithin(first, 5));
  ASSERT_EQ(log.Of(OfficePoolEvent::Unresponsive).size(), 1u) << log.Text();
  EXPECT_EQ(log.Of(OfficePoolEvent::Unresponsive)[0].ProcessId, first);

  // The fresh office has its own keeper document: closing a task's last document left it
  // running for the next task.
  int third = 0;
  pool.Run([&](OfficeConnection& office) { third = office.ProcessId(); });
  EXPECT_EQ(third, second);
}

TEST(OfficePool, EveryDocumentATaskOpenedIsClosedWhenItEnds) {
  OfficePool pool(OneOffice("documents"));
  std::vector<std::future<void>> failing;
  for (int i = 0; i < 4; ++i)
    failing.push_back(pool.Submit([i](OfficeConnection&) {
      WriteSpreadsheet("failing " + std::to_string(i));
      throw std::runtime_error("task " + std::to_string(i) + " failed");
    }));
  for (int i = 0; i < 4; ++i) EXPECT_THROW(failing[i].get(), std::runtime_error);
  pool.Run([](OfficeConnection&) { WriteSpreadsheet("left open"); });
  int open = -1;
  pool.Run([&](OfficeConnection&) { open = OpenDocuments(); });
  EXPECT_EQ(open, 1) << "only the office's own hidden document";
}

// A gate that tasks wait at until the test opens it.
class Gate {
public:
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    opened_.wait_for(lock, std::chrono::seconds(30), [this] { return open_; });
  }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    opened_.notify_all();
  }

private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

TEST(OfficePool, ItsQueueIsBoundedAndCancelledAndATaskWhoseOfficeCrashedIsRunAgain) {
  OfficePoolOptions options = OneOffice("queue");
  options.Name = "reports";
  options.QueueCapacity = 1;
  options.RetriesWhenOfficeEnded = 1;
  EventLog log;
  log.Attach(options);
  auto pool = std::make_unique<OfficePool>(options);
  EXPECT_EQ(pool->PipeNames(), std::vector<std::string>{options.Office.PipeName + "_reports_1"});
  ExpectMessage([&] { OfficePool twin(options); },
                "Another office pool of this process is named \"reports\"; give each pool a name of its own "
                "(OfficePoolOptions::Name).");

  // One task runs, one waits, a third finds the queue full; cancelling fails the waiting one.
  Gate gate;
  std::promise<void> running;
  std::future<void> first = pool->Submit([&](OfficeConnection&) {
    running.set_value();
    gate.Wait();
  });
  running.get_future().get();
  std::future<void> waiting = pool->Submit([](OfficeConnection&) { ADD_FAILURE() << "a cancelled task ran"; });
  EXPECT_THROW(pool->Submit([](OfficeConnection&) {}), QueueFullError);
  EXPECT_EQ(pool->CancelQueued(), 1);
  EXPECT_THROW(waiting.get(), TaskCancelledError);
  gate.Open();
  first.get();

  // The office is killed under the first attempt; the second runs on a fresh office.
  int attempts = 0;
  int killed = 0;
  TaskResult result = pool->Run([&](OfficeConnection& office) {
    TOOCalc calc;
    calc.SetConnect(true);
    calc.OpenDocument("", {oomHidden});
    if (++attempts == 1) {
      killed = office.ProcessId();
      kill(killed, SIGKILL);
      EndsWithin(killed, 10);
    }
    calc.Sheets().Items(0).Cell(0, 0).SetAsText("attempt " + std::to_string(attempts));
  });
  EXPECT_EQ(result.Attempts, 2);
  EXPECT_EQ(result.Office, 1);
  ASSERT_EQ(log.Of(OfficePoolEvent::Crashed).size(), 1u) << log.Text();
  EXPECT_EQ(log.Of(OfficePoolEvent::Crashed)[0].ProcessId, killed);

  // Destroying the pool waits for the running task and cancels the queued one.
  Gate second;
  std::promise<void> secondRunning;
  std::future<void> last = pool->Submit([&](OfficeConnection&) {
    secondRunning.set_value();
    second.Wait();
  });
  secondRunning.get_future().get();
  std::future<void> queued = pool->Submit([](OfficeConnection&) { ADD_FAILURE() << "a cancelled task ran"; });
  std::thread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    second.Open();
  });
  pool.reset();
  opener.join();
  EXPECT_NO_THROW(last.get());
  EXPECT_THROW(queued.get(), TaskCancelledError);
}

}  // namespace
