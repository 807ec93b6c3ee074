#include "office/bridge/office_connection.h"

#include "office/bridge/automation_error.h"
#include "office/bridge/office_link.h"
#include "office/bridge/exceptions.h"
#include "office/bridge/office_process_posix.h"
#include "office/bridge/process_exit.h"
#include "office/bridge/uno_values.h"

#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/lang/XEventListener.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/uno/Sequence.hxx>

#include <cppuhelper/implbase1.hxx>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <pthread.h>
#include <set>
#include <thread>
#include <unistd.h>

namespace office {

using bridge_detail::FromUtf8;
using bridge_detail::OfficeLink;
using bridge_detail::OfficeProcess;
using bridge_detail::RaiseCaught;
namespace css = com::sun::star;
using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace {

// Marks the connection ended when the bridge goes (the office terminated or crashed).
class EndedFlag : public cppu::WeakImplHelper1<css::lang::XEventListener> {
public:
  explicit EndedFlag(std::weak_ptr<OfficeLink> link) : link_(std::move(link)) {}
  void SAL_CALL disposing(const css::lang::EventObject&) override {
    if (auto link = link_.lock()) link->ended = true;
  }

private:
  std::weak_ptr<OfficeLink> link_;
};

// The bridge's reader and writer threads are made by the thread that makes the bridge and take
// its signal mask: with SIGPIPE blocked there, a write to an office that has gone fails with
// EPIPE and the bridge ends, instead of the signal killing the host.
class SigpipeBlocked {
public:
  SigpipeBlocked() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &previous_);
  }
  ~SigpipeBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

private:
  sigset_t previous_;
};

std::mutex& RegistryMutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}
std::set<OfficeConnection::Impl*>& Registry() {
  static auto* registry = new std::set<OfficeConnection::Impl*>;
  return *registry;
}

thread_local OfficeConnection* threadOffice = nullptr;

}  // namespace

struct OfficeConnection::Impl {
  explicit Impl(const OfficeOptions& o) : options(o) {
    static std::once_flag atExit;
    std::call_once(atExit, [] { bridge_detail::AtProcessExit(AtExit); });
    bridge_detail::RunFirstAtExit();
    std::lock_guard<std::mutex> lock(RegistryMutex());
    Registry().insert(this);
  }
  ~Impl() {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    Registry().erase(this);
  }

  // The live connection, made now when there was none (then `fresh` is set).
  std::shared_ptr<OfficeLink> Connected(bool* fresh) {
    std::lock_guard<std::mutex> lock(mutex);
    if (link && link->Live()) return link;
    DropConnection();
    RefuseWhenRetired();
    ConnectOrStart();
    // The runtime has just made what it tears down at exit: the library's exit handler goes
    // before it again.
    bridge_detail::RunFirstAtExit();
    Publish(link);
    if (Retired()) {
      link->Abort(RetiredReason());
      RefuseWhenRetired();
    }
    *fresh = true;
    return link;
  }

  bool Live() {
    std::lock_guard<std::mutex> lock(mutex);
    return link && link->Live();
  }

  // Asks an office the library started to terminate, waits for it to end and kills it when it
  // has not ended within the shutdown time-out; then drops the connection.
  void End(bool keepProfile) {
    if (ProcessExiting()) return;
    std::lock_guard<std::mutex> lock(mutex);
    using namespace std::chrono;
    int budget = std::max(1, options.ShutdownTimeoutSeconds);
    auto deadline = steady_clock::now() + seconds(budget);
    if (process.Running() && link && link->Live()) {
      auto node = std::make_shared<bridge_detail::Node>();
      node->kind = bridge_detail::Kind::ServiceManager;
      node->value <<= link->serviceManager;
      node->link = link;
      CallTimeout limit(budget);
      try {
        Variant(node).Call("CreateInstance", {"com.sun.star.frame.Desktop"}).Call("Terminate");
      } catch (const std::exception&) {
        // It may close the connection before it answers, or not answer at all: it is killed
        // below when it has not ended.
      }
    }
    auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
    process.Stop(static_cast<int>(std::max<long long>(left, 0)));
    DropConnection();
    Publish(nullptr);
    if (!keepProfile) process.RemoveProfile();
  }

  void AfterTerminate() {
    std::lock_guard<std::mutex> lock(mutex);
    DropConnection();
    Publish(nullptr);
    process.Stop(std::max(1, options.ShutdownTimeoutSeconds) * 1000);
  }

  void Kill() {
    std::lock_guard<std::mutex> lock(mutex);
    if (link) link->ended = true;
    process.Kill();
    DropConnection();
    Publish(nullptr);
  }

  void Retire(const std::string& reason) {
    std::shared_ptr<OfficeLink> current;
    {
      std::lock_guard<std::mutex> lock(publishMutex);
      if (retired) return;
      retired = true;
      retiredReason = reason;
      current = published;
    }
    if (current) current->Abort(reason);
    // An office being started has no connection yet.
    process.Handle()->Kill();
  }

  bool Retired() {
    std::lock_guard<std::mutex> lock(publishMutex);
    return retired;
  }
  std::string RetiredReason() {
    std::lock_guard<std::mutex> lock(publishMutex);
    return retiredReason;
  }
  void RefuseWhenRetired() {
    if (!Retired()) return;
    if (process.Running()) process.Kill();
    throw OfficeEndedError("The office was ended: " + RetiredReason() + ".", false);
  }

  void Publish(const std::shared_ptr<OfficeLink>& made) {
    std::lock_guard<std::mutex> lock(publishMutex);
    published = made;
  }

  // At exit the offices are stopped where they are and left to the signal that ends them with
  // the process: the runtime's libraries are being torn down, and a bridge that heard from its
  // office now would run their code. Only the working directories are removed.
  static void AtExit() {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    for (Impl* impl : Registry()) {
      impl->process.Handle()->Freeze();
      impl->process.RemoveWorkDir();
    }
  }

  void DropConnection() {
    std::shared_ptr<OfficeLink> old = std::move(link);
    link.reset();
    if (old) {
      old->ended = true;
      try {
        if (old->bridge.is()) old->bridge->dispose();
      } catch (const css::uno::Exception&) {
      }
    }
    std::string how;
    if (process.Running()) process.Exited(&how);  // reaps an office that has ended
  }

  // One attempt to connect; false when nothing listens on the pipe.
  bool TryConnect() {
    const std::string& pipe = options.PipeName;
    Reference<css::connection::XConnection> connection;
    try {
      connection =
          css::connection::Connector::create(bridge_detail::LocalContext())->connect(FromUtf8("pipe,name=" + pipe));
    } catch (const css::connection::NoConnectException&) {
      return false;
    } catch (...) {
      RaiseCaught("connect to the office on pipe " + pipe);
    }
    try {
      auto made = std::make_shared<OfficeLink>();
      Reference<css::bridge::XBridge> bridge;
      {
        SigpipeBlocked blocked;
        bridge = css::bridge::BridgeFactory::create(bridge_detail::LocalContext())
                     ->createBridge("", "urp", connection, nullptr);
      }
      made->bridge.set(bridge, UNO_QUERY_THROW);
      made->bridge->addEventListener(new EndedFlag(made));
      made->context.set(bridge->getInstance("StarOffice.ComponentContext"), UNO_QUERY_THROW);
      Reference<css::lang::XMultiComponentFactory> factory = made->context->getServiceManager();
      made->serviceManager.set(factory, UNO_QUERY_THROW);
      made->invocationFactory.set(factory->createInstanceWithContext("com.sun.star.script.Invocation", made->context),
                                  UNO_QUERY_THROW);
      if (process.Running()) made->process = process.Handle();
      made->callTimeoutSeconds = options.CallTimeoutSeconds;
      link = made;
      return true;
    } catch (const css::lang::DisposedException&) {
      // An office that is starting may accept the pipe and then close it: on its first start
      // with a new profile it restarts itself once. Not ready yet, like an unanswered pipe.
      return false;
    } catch (...) {
      RaiseCaught("open the bridge to the office on pipe " + pipe);
    }
  }

  void ConnectOrStart() {
    if (TryConnect()) return;
    const std::string& pipe = options.PipeName;
    if (!options.StartIfNotRunning)
      throw AutomationError("connect to the office", "", "no office accepts connections on pipe " + pipe);
    int attempts = options.StartAttempts > 0 ? options.StartAttempts : 1;
    for (int attempt = 1;; ++attempt) {
      RefuseWhenRetired();
      std::string ended = StartAndConnect();
      if (ended.empty()) return;
      if (attempt >= attempts)
        throw AutomationError("start the office", "",
                              "'" + process.CommandLine() + "' " + ended + " before it accepted connections on pipe " +
                                  pipe +
                                  (attempts > 1 ? " (" + std::to_string(attempts) + " attempts)" : std::string()));
      std::this_thread::sleep_for(std::chrono::milliseconds(200 * attempt));
    }
  }

  // Starts the office and connects to it; how it ended when it ended before it accepted
  // connections, empty when connected.
  std::string StartAndConnect() {
    const std::string& pipe = options.PipeName;
    process.Start(options.Program, pipe);
    using namespace std::chrono;
    auto deadline = steady_clock::now() + seconds(options.StartTimeoutSeconds);
    while (!TryConnect()) {
      RefuseWhenRetired();
      std::string how;
      if (process.Exited(&how)) return how;
      if (steady_clock::now() >= deadline) {
        std::string command = process.CommandLine();
        process.Kill();
        throw AutomationError("start the office", "",
                              "'" + command + "' did not accept connections on pipe " + pipe + " within " +
                                  std::to_string(options.StartTimeoutSeconds) + " s");
      }
      std::this_thread::sleep_for(milliseconds(100));
    }
    return {};
  }

  std::mutex mutex;
  OfficeOptions options;
  std::shared_ptr<OfficeLink> link;
  OfficeProcess process;

  // The connection as other threads may see it without waiting for a start (`mutex` is held
  // while an office starts), and what Retire said.
  std::mutex publishMutex;
  std::shared_ptr<OfficeLink> published;
  bool retired = false;
  std::string retiredReason;

  std::mutex hookMutex;
  std::function<void(OfficeConnection&)> connectedHook;
};

namespace {

// The live connection of `office`, made now when there was none; a fresh connection runs the
// connected hook first.
std::shared_ptr<OfficeLink> LinkOf(OfficeConnection& office, OfficeConnection::Impl& impl) {
  bool fresh = false;
  std::shared_ptr<OfficeLink> link = impl.Connected(&fresh);
  if (fresh) {
    std::function<void(OfficeConnection&)> hook;
    {
      std::lock_guard<std::mutex> lock(impl.hookMutex);
      hook = impl.connectedHook;
    }
    if (hook) hook(office);
  }
  return link;
}

}  // namespace

OfficeConnection::OfficeConnection(const OfficeOptions& options) : impl_(std::make_unique<Impl>(options)) {}

OfficeConnection::~OfficeConnection() {
  if (ProcessExiting()) {
    // Its office ends with the process; nothing of the runtime is touched now.
    impl_.release();
    return;
  }
  Shutdown();
}

void OfficeConnection::SetOptions(const OfficeOptions& options) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->options = options;
  if (impl_->link) impl_->link->callTimeoutSeconds = options.CallTimeoutSeconds;
}

OfficeOptions OfficeConnection::Options() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->options;
}

void OfficeConnection::Connect() { LinkOf(*this, *impl_); }

bool OfficeConnection::Connected() const { return impl_->Live(); }

bool OfficeConnection::StartedByLibrary() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->process.Running() && impl_->link && impl_->link->Live();
}

int OfficeConnection::ProcessId() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->process.Running() ? static_cast<int>(impl_->process.Pid()) : 0;
}

Variant OfficeConnection::ServiceManager() {
  std::shared_ptr<OfficeLink> link = LinkOf(*this, *impl_);
  auto node = std::make_shared<bridge_detail::Node>();
  node->kind = bridge_detail::Kind::ServiceManager;
  node->value <<= link->serviceManager;
  node->link = link;
  return Variant(node);
}

void OfficeConnection::Terminated() { impl_->AfterTerminate(); }

void OfficeConnection::Shutdown() { impl_->End(false); }

void OfficeConnection::Stop() { impl_->End(true); }

void OfficeConnection::Retire(const std::string& reason) { impl_->Retire(reason); }

void OfficeConnection::SetConnectedHook(std::function<void(OfficeConnection& office)> hook) {
  std::lock_guard<std::mutex> lock(impl_->hookMutex);
  impl_->connectedHook = std::move(hook);
}

void OfficeConnection::Kill() { impl_->Kill(); }

OfficeConnection& DefaultOffice() {
  // Never destroyed: UNO references must not be released while the process tears down its
  // static objects.
  static auto* office = new OfficeConnection(DefaultOfficeOptions());
  return *office;
}

OfficeConnection& CurrentOffice() { return threadOffice ? *threadOffice : DefaultOffice(); }

UseOffice::UseOffice(OfficeConnection& office) : previous_(threadOffice) { threadOffice = &office; }

UseOffice::~UseOffice() { threadOffice = previous_; }

OfficeOptions DefaultOfficeOptions() {
  OfficeOptions o;
  // Each host process has an office of its own: an office started by one program ends with it,
  // so no other program may come to depend on it.
  o.PipeName = "tervika_office_" + std::to_string(getuid()) + "_" + std::to_string(getpid());
  o.Program = OFFICE_PROGRAM_DIR "/soffice.bin";
  return o;
}

void SetOfficeOptions(const OfficeOptions& options) { DefaultOffice().SetOptions(options); }

OfficeOptions CurrentOfficeOptions() { return DefaultOffice().Options(); }

void ConnectOffice() { CurrentOffice().Connect(); }

bool OfficeStartedByLibrary() { return CurrentOffice().StartedByLibrary(); }

int StartedOfficeProcessId() { return CurrentOffice().ProcessId(); }

void OfficeTerminated() { CurrentOffice().Terminated(); }

void ShutdownOffice() { CurrentOffice().Shutdown(); }

}  // namespace office
