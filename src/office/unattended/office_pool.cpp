#include "office/unattended/office_pool.h"

#include "office/unattended/pool_office.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace office {

namespace {

using Clock = std::chrono::steady_clock;

// A task waiting for an office or running on one. It is settled once: by its worker, or by the
// pool when it times out or is cancelled (`settled` is guarded by the pool's mutex).
struct QueuedTask {
  OfficePool::Task task;
  bool wantsResult = false;
  std::promise<void> plain;
  std::promise<TaskResult> full;
  Clock::time_point queued;
  bool settled = false;

  void Succeed(const TaskResult& result) {
    if (wantsResult)
      full.set_value(result);
    else
      plain.set_value();
  }
  void Fail(const std::exception_ptr& error) {
    if (wantsResult)
      full.set_exception(error);
    else
      plain.set_exception(error);
  }
};

// One thread that runs tasks on one office of the pool. A worker whose task outlived the task
// time-out is abandoned: another takes its place, and it ends when the task returns.
struct Worker {
  int slot = 0;
  std::shared_ptr<PoolOffice> office;
  std::shared_ptr<QueuedTask> current;
  bool timing = false;  // the task runs and its time counts
  Clock::time_point started;
  bool abandoned = false;
};

// The names of the pools that live in this process.
std::mutex& NamesMutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}
std::set<std::string>& NamesInUse() {
  static auto* names = new std::set<std::string>;
  return *names;
}

std::string TakeName(const std::string& asked) {
  std::lock_guard<std::mutex> lock(NamesMutex());
  std::string name = asked;
  if (name.empty()) {
    static int counter = 0;
    do name = "pool" + std::to_string(++counter);
    while (NamesInUse().count(name));
  } else if (NamesInUse().count(name)) {
    throw Exception("Another office pool of this process is named \"" + name +
                    "\"; give each pool a name of its own (OfficePoolOptions::Name).");
  }
  NamesInUse().insert(name);
  return name;
}

void ReleaseName(const std::string& name) {
  std::lock_guard<std::mutex> lock(NamesMutex());
  NamesInUse().erase(name);
}

bool OfficeEnded(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const OfficeEndedError&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

struct OfficePool::State : std::enable_shared_from_this<OfficePool::State> {
  OfficePoolOptions options;
  std::string name;
  std::vector<std::string> pipes;

  mutable std::mutex mutex;
  std::condition_variable wake;      // a task was queued, or the pool stops
  std::condition_variable finished;  // a worker or the watch ended
  std::deque<std::shared_ptr<QueuedTask>> queue;
  // The worker of each office.
  std::vector<std::shared_ptr<Worker>> workers;
  // Workers running a task now (the others are free, or starting).
  size_t running = 0;
  // Workers that have not ended, abandoned ones left out, and whether the watch runs.
  int liveWorkers = 0;
  bool watching = false;
  bool stopping = false;

  std::mutex eventMutex;
  bool silenced = false;

  void Emit(const OfficePoolEvent& event) {
    std::lock_guard<std::mutex> lock(eventMutex);
    if (!silenced && options.OnEvent) options.OnEvent(event);
  }

  // Makes the worker of an office and starts its thread; call with `mutex` held.
  void StartWorker(int slot, const std::string& startReason, int firstRestartAfter) {
    PoolOffice::Settings settings;
    settings.Index = slot + 1;
    settings.Office = options.Office;
    settings.Office.PipeName = pipes[slot];
    settings.TasksPerOffice = options.TasksPerOffice;
    settings.FirstRestartAfter = firstRestartAfter;
    settings.StartReason = startReason;
    auto worker = std::make_shared<Worker>();
    worker->slot = slot;
    worker->office = std::make_shared<PoolOffice>(settings, [this](const OfficePoolEvent& e) { Emit(e); });
    workers[slot] = worker;
    ++liveWorkers;
    std::thread([self = shared_from_this(), worker] { self->Work(*worker); }).detach();
  }

  void Work(Worker& worker) {
    PoolOffice& office = *worker.office;
    try {
      office.Prepare(0);
    } catch (const std::exception&) {
      // Raised again to the first task, which tries once more.
    }
    for (;;) {
      std::shared_ptr<QueuedTask> next;
      {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty()) break;
        next = std::move(queue.front());
        queue.pop_front();
        ++running;
        worker.current = next;
      }
      if (!RunTask(worker, *next)) {
        // Abandoned: the task outlived its time-out and another worker has the office's place.
        try {
          office.Connection().Shutdown();
        } catch (const std::exception&) {
        }
        return;
      }
      // An office that ended, or has run its tasks, is started again now rather than when the
      // next task comes.
      try {
        office.Prepare(0);
      } catch (const std::exception&) {
      }
    }
    try {
      office.Connection().Shutdown();
    } catch (const std::exception&) {
    }
    std::lock_guard<std::mutex> lock(mutex);
    --liveWorkers;
    finished.notify_all();
  }

  // Runs a task, again on a fresh office when its office ended under it and retries are
  // allowed, and settles it. False when the worker was abandoned meanwhile.
  bool RunTask(Worker& worker, QueuedTask& task) {
    PoolOffice& office = *worker.office;
    TaskResult result;
    result.Office = worker.slot + 1;
    std::exception_ptr failure;
    for (int attempt = 1;; ++attempt) {
      result.Attempts = attempt;
      failure = nullptr;
      try {
        office.Prepare(options.HealthCheckSeconds);
      } catch (...) {
        failure = std::current_exception();
      }
      if (!failure) {
        {
          std::lock_guard<std::mutex> lock(mutex);
          if (worker.abandoned) return false;
          worker.timing = true;
          worker.started = Clock::now();
        }
        try {
          UseOffice use(office.Connection());
          task.task(office.Connection());
        } catch (...) {
          failure = std::current_exception();
        }
        {
          std::lock_guard<std::mutex> lock(mutex);
          worker.timing = false;
          if (worker.abandoned) return false;
        }
        try {
          office.CloseTaskDocuments();
        } catch (const std::exception&) {
          // The office ended meanwhile: it is started afresh.
        }
        office.TaskEnded(failure);
      }
      if (!failure || attempt > options.RetriesWhenOfficeEnded || !OfficeEnded(failure)) break;
    }
    bool settle;
    {
      std::lock_guard<std::mutex> lock(mutex);
      --running;
      worker.current.reset();
      settle = !task.settled;
      task.settled = true;
    }
    if (settle) {
      if (failure)
        task.Fail(failure);
      else
        task.Succeed(result);
    }
    return true;
  }

  // Fails the tasks that waited longer than the queue time-out while every office was running
  // other tasks (an office that is starting will soon be free), and the tasks that ran longer
  // than the task time-out, whose offices it ends and replaces.
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex);
    while (!(stopping && liveWorkers == 0)) {
      wake.wait_for(lock, std::chrono::milliseconds(100));
      if (ProcessExiting()) {
        lock.unlock();
        for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
      }
      std::vector<std::shared_ptr<QueuedTask>> waitedTooLong;
      if (options.QueueTimeoutSeconds > 0 && running >= workers.size()) {
        auto limit = Clock::now() - std::chrono::seconds(options.QueueTimeoutSeconds);
        while (!queue.empty() && queue.front()->queued <= limit) {
          queue.front()->settled = true;
          waitedTooLong.push_back(std::move(queue.front()));
          queue.pop_front();
        }
      }
      std::vector<std::shared_ptr<Worker>> late;
      if (options.TaskTimeoutSeconds > 0) {
        auto limit = Clock::now() - std::chrono::seconds(options.TaskTimeoutSeconds);
        for (auto& worker : workers)
          if (worker->timing && worker->started <= limit) late.push_back(worker);
      }
      std::string reason = "the task ran longer than " + std::to_string(options.TaskTimeoutSeconds) + " s";
      std::vector<std::shared_ptr<QueuedTask>> timedOut;
      for (auto& worker : late) {
        worker->abandoned = true;
        worker->timing = false;
        --running;
        --liveWorkers;
        if (!worker->current->settled) timedOut.push_back(worker->current);
        worker->current->settled = true;
        // A pool being destroyed needs no fresh office.
        if (!stopping)
          StartWorker(worker->slot, "the office before it was ended because " + reason, options.TasksPerOffice);
      }
      if (waitedTooLong.empty() && late.empty()) continue;
      lock.unlock();
      for (auto& task : waitedTooLong)
        task->Fail(std::make_exception_ptr(QueueTimeoutError("No office of the pool became free within " +
                                                             std::to_string(options.QueueTimeoutSeconds) +
                                                             " s; the task was not run.")));
      for (auto& task : timedOut)
        task->Fail(std::make_exception_ptr(TaskTimeoutError("The task ran longer than " +
                                                            std::to_string(options.TaskTimeoutSeconds) +
                                                            " s; its office was ended and replaced.")));
      for (auto& worker : late) {
        OfficePoolEvent event;
        event.What = OfficePoolEvent::TaskTimedOut;
        event.Office = worker->slot + 1;
        event.ProcessId = worker->office->ProcessId();
        event.Reason = reason;
        worker->office->Connection().Retire(reason);
        Emit(event);
      }
      lock.lock();
    }
    watching = false;
    finished.notify_all();
  }

  std::shared_ptr<QueuedTask> Enqueue(Task task, bool wantsResult) {
    auto queued = std::make_shared<QueuedTask>();
    queued->task = std::move(task);
    queued->wantsResult = wantsResult;
    queued->queued = Clock::now();
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (stopping) throw Exception("The office pool is being destroyed; no task is taken.");
      if (options.QueueCapacity > 0 && queue.size() >= static_cast<size_t>(options.QueueCapacity))
        throw QueueFullError("The office pool's queue holds " + std::to_string(options.QueueCapacity) +
                             " tasks already; the task was not taken.");
      queue.push_back(queued);
    }
    wake.notify_all();
    return queued;
  }
};

OfficePool::OfficePool(const OfficePoolOptions& options) : state_(std::make_shared<State>()) {
  State& s = *state_;
  s.options = options;
  s.name = TakeName(options.Name);
  int count = options.Offices > 0 ? options.Offices : static_cast<int>(std::thread::hardware_concurrency());
  if (count <= 0) count = 1;
  std::string base = options.Office.PipeName.empty() ? DefaultOfficeOptions().PipeName : options.Office.PipeName;
  for (int i = 0; i < count; ++i) s.pipes.push_back(base + "_" + s.name + "_" + std::to_string(i + 1));
  s.workers.resize(count);
  std::lock_guard<std::mutex> lock(s.mutex);
  for (int i = 0; i < count; ++i) {
    int firstRestart = std::max(1, options.TasksPerOffice * (count - i) / count);
    s.StartWorker(i, "", firstRestart);
  }
  s.watching = true;
  std::thread([state = state_] { state->Watch(); }).detach();
}

OfficePool::~OfficePool() {
  State& s = *state_;
  if (ProcessExiting()) {
    // The offices end with the process; the pool's threads and what they hold are left as they
    // are, since releasing any of it would call into the runtime as that is torn down.
    new std::shared_ptr<State>(state_);
    return;
  }
  std::deque<std::shared_ptr<QueuedTask>> cancelled;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.stopping = true;
    cancelled.swap(s.queue);
    for (auto& task : cancelled) task->settled = true;
  }
  s.wake.notify_all();
  for (auto& task : cancelled)
    task->Fail(std::make_exception_ptr(TaskCancelledError("The office pool was destroyed before the task ran.")));
  {
    std::unique_lock<std::mutex> lock(s.mutex);
    s.finished.wait(lock, [&s] { return s.liveWorkers == 0 && !s.watching; });
  }
  {
    std::lock_guard<std::mutex> lock(s.eventMutex);
    s.silenced = true;
  }
  ReleaseName(s.name);
}

TaskResult OfficePool::Run(Task task) { return SubmitWithResult(std::move(task)).get(); }

std::future<void> OfficePool::Submit(Task task) { return state_->Enqueue(std::move(task), false)->plain.get_future(); }

std::future<TaskResult> OfficePool::SubmitWithResult(Task task) {
  return state_->Enqueue(std::move(task), true)->full.get_future();
}

int OfficePool::CancelQueued() {
  std::deque<std::shared_ptr<QueuedTask>> cancelled;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    cancelled.swap(state_->queue);
    for (auto& task : cancelled) task->settled = true;
  }
  for (auto& task : cancelled)
    task->Fail(std::make_exception_ptr(TaskCancelledError("The task was cancelled before it ran.")));
  return static_cast<int>(cancelled.size());
}

int OfficePool::Size() const { return static_cast<int>(state_->pipes.size()); }

std::vector<int> OfficePool::ProcessIds() const {
  std::vector<std::shared_ptr<Worker>> workers;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    workers = state_->workers;
  }
  std::vector<int> ids;
  for (const auto& worker : workers)
    if (int pid = worker->office->Connection().ProcessId()) ids.push_back(pid);
  return ids;
}

std::vector<std::string> OfficePool::PipeNames() const { return state_->pipes; }

}  // namespace office
