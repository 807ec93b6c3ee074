#include "office/unattended/office_pool.h"

#include "office/bridge/exceptions.h"
#include "office/bridge/service_manager.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace office {

namespace {

using Clock = std::chrono::steady_clock;

struct QueuedTask {
  OfficePool::Task task;
  std::promise<void> done;
  Clock::time_point queued;
};

// Pipe names of pool offices are unique in the process.
std::string PoolPipeName(const std::string& base) {
  static std::atomic<int> counter{0};
  return base + "_pool" + std::to_string(++counter);
}

// A hidden document that stays open, so that a task closing its own last document does not
// make the office terminate.
void OpenKeeperDocument(OfficeConnection& office) {
  Variant serviceManager = office.ServiceManager();
  Variant desktop = serviceManager.Call("CreateInstance", {"com.sun.star.frame.Desktop"});
  Variant hidden = serviceManager.Call("Bridge_GetStruct", {"com.sun.star.beans.PropertyValue"});
  hidden.Set("Name", "Hidden");
  hidden.Set("Value", true);
  desktop.Call("LoadComponentFromURL",
               {"private:factory/swriter", "_blank", int32_t{0}, Variant(std::vector<Variant>{hidden})});
}

}  // namespace

struct OfficePool::State {
  OfficePoolOptions options;
  mutable std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::unique_ptr<QueuedTask>> queue;
  bool stopping = false;
  // Offices running a task now (the others are free, or starting).
  size_t running = 0;
  std::vector<std::unique_ptr<OfficeConnection>> offices;
  std::vector<std::thread> workers;
  std::thread queueWatch;

  // Makes the office ready for a task: started afresh when it ended or has run its tasks.
  void Prepare(OfficeConnection& office, int& tasksRun) {
    bool spent = options.TasksPerOffice > 0 && tasksRun >= options.TasksPerOffice;
    if (office.Connected() && !spent) return;
    if (office.Connected()) {
      try {
        office.ServiceManager().Call("CreateInstance", {"com.sun.star.frame.Desktop"}).Call("Terminate");
      } catch (const std::exception&) {
        // It may close the connection before it answers; it is stopped below all the same.
      }
      office.Terminated();
    }
    tasksRun = 0;
    office.Connect();
    OpenKeeperDocument(office);
  }

  void Work(OfficeConnection& office) {
    int tasksRun = 0;
    try {
      Prepare(office, tasksRun);
    } catch (const std::exception&) {
      // Raised again to the first task, which tries once more.
    }
    for (;;) {
      std::unique_ptr<QueuedTask> next;
      {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty()) return;
        next = std::move(queue.front());
        queue.pop_front();
        ++running;
      }
      try {
        Prepare(office, tasksRun);
        UseOffice use(office);
        next->task(office);
        next->done.set_value();
      } catch (...) {
        next->done.set_exception(std::current_exception());
      }
      {
        std::lock_guard<std::mutex> lock(mutex);
        --running;
      }
      ++tasksRun;
      // An office that ended is started again now rather than when the next task comes.
      try {
        Prepare(office, tasksRun);
      } catch (const std::exception&) {
      }
    }
  }

  // Fails the tasks that waited longer than the queue time-out while every office was running
  // other tasks (an office that is starting will soon be free).
  void WatchQueue() {
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping) {
      wake.wait_for(lock, std::chrono::milliseconds(100));
      if (options.QueueTimeoutSeconds <= 0 || running < offices.size()) continue;
      auto limit = Clock::now() - std::chrono::seconds(options.QueueTimeoutSeconds);
      while (!queue.empty() && queue.front()->queued <= limit) {
        queue.front()->done.set_exception(std::make_exception_ptr(
            Exception("No office of the pool became free within " + std::to_string(options.QueueTimeoutSeconds) +
                      " s; the task was not run.")));
        queue.pop_front();
      }
    }
  }
};

OfficePool::OfficePool(const OfficePoolOptions& options) : state_(std::make_shared<State>()) {
  State& s = *state_;
  s.options = options;
  int count = options.Offices > 0 ? options.Offices : static_cast<int>(std::thread::hardware_concurrency());
  if (count <= 0) count = 1;
  for (int i = 0; i < count; ++i) {
    OfficeOptions o = options.Office;
    o.PipeName = PoolPipeName(o.PipeName.empty() ? DefaultOfficeOptions().PipeName : o.PipeName);
    s.offices.push_back(std::make_unique<OfficeConnection>(o));
  }
  for (auto& office : s.offices) {
    OfficeConnection* o = office.get();
    s.workers.emplace_back([&s, o] { s.Work(*o); });
  }
  s.queueWatch = std::thread([&s] { s.WatchQueue(); });
}

OfficePool::~OfficePool() {
  State& s = *state_;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.stopping = true;
  }
  s.wake.notify_all();
  for (std::thread& worker : s.workers) worker.join();
  s.queueWatch.join();
  // Each office ends with its connection: asked to terminate, killed if it does not.
  for (auto& office : s.offices) office->Shutdown();
}

std::future<void> OfficePool::Submit(Task task) {
  auto queued = std::make_unique<QueuedTask>();
  queued->task = std::move(task);
  queued->queued = Clock::now();
  std::future<void> done = queued->done.get_future();
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->stopping) throw Exception("The office pool is being destroyed; no task is taken.");
    state_->queue.push_back(std::move(queued));
  }
  state_->wake.notify_all();
  return done;
}

void OfficePool::Run(Task task) { Submit(std::move(task)).get(); }

int OfficePool::Size() const { return static_cast<int>(state_->offices.size()); }

std::vector<int> OfficePool::ProcessIds() const {
  std::vector<int> ids;
  for (const auto& office : state_->offices)
    if (int pid = office->ProcessId()) ids.push_back(pid);
  return ids;
}

}  // namespace office
