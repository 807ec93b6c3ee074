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

TEST(OfficePool, AnOfficeIsRestartedAfterItsTasksAndALongWaitFails) {
  OfficePoolOptions options;
  options.Offices = 1;
  options.TasksPerOffice = 2;
  options.QueueTimeoutSeconds = 1;
  options.Office = OwnOffice("restarts");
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
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), "No office of the pool became free within 1 s; the task was not run.");
    }
    busy.get();
  }
  EXPECT_TRUE(EndsWithin(seen[2], 15));
}

}  // namespace
