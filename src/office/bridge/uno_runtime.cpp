#include "office/bridge/uno_runtime.h"

#include "office/bridge/automation_error.h"
#include "office/bridge/office_process.h"
#include "office/bridge/office_process_posix.h"

#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XEventListener.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/reflection/theCoreReflection.hpp>
#include <com/sun/star/script/Converter.hpp>

#include <cppuhelper/bootstrap.hxx>
#include <cppuhelper/implbase1.hxx>
#include <rtl/bootstrap.hxx>

#include <com/sun/star/uno/Sequence.hxx>

#include <atomic>
#include <memory>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace office::bridge_detail {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;

std::string ToUtf8(const OUString& text) {
  rtl::OString s = rtl::OUStringToOString(text, RTL_TEXTENCODING_UTF8);
  return std::string(s.getStr(), s.getLength());
}

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

OUString FromUtf8(const std::string& text) {
  return OUString(text.data(), static_cast<sal_Int32>(text.size()), RTL_TEXTENCODING_UTF8);
}

namespace {

// The invocation factory's interface is marked deprecated in the SDK, yet it is the service's
// only way to make an adapter for a given object.
Reference<css::script::XInvocation2> NewInvocation(
    const Reference<css::lang::XSingleServiceFactory>& factory, const Any& object) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  return Reference<css::script::XInvocation2>(
      factory->createInstanceWithArguments(css::uno::Sequence<Any>(&object, 1)), UNO_QUERY_THROW);
#pragma GCC diagnostic pop
}

// Marks the connection dead when the office closes it (it terminated or crashed).
class DisposeFlag : public cppu::WeakImplHelper1<css::lang::XEventListener> {
public:
  explicit DisposeFlag(std::shared_ptr<std::atomic<bool>> flag) : flag_(std::move(flag)) {}
  void SAL_CALL disposing(const css::lang::EventObject&) override { *flag_ = true; }

private:
  std::shared_ptr<std::atomic<bool>> flag_;
};

struct Connection {
  Reference<css::lang::XComponent> bridge;
  Reference<css::uno::XComponentContext> context;
  Reference<css::lang::XMultiServiceFactory> serviceManager;
  Reference<css::lang::XSingleServiceFactory> invocationFactory;
  std::shared_ptr<std::atomic<bool>> dead = std::make_shared<std::atomic<bool>>(false);
  bool Live() const { return serviceManager.is() && !*dead; }
};

class Runtime {
public:
  Runtime() : options_(DefaultOfficeOptions()) {}

  const Reference<css::uno::XComponentContext>& Local() {
    std::call_once(localOnce_, [this] { BootstrapLocal(); });
    return local_;
  }
  const Reference<css::reflection::XIdlReflection>& Reflection() {
    Local();
    return reflection_;
  }
  const Reference<css::script::XTypeConverter>& Converter() {
    Local();
    return converter_;
  }

  Connection& Connected() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (connection_.Live()) return connection_;
    DropConnection();
    ConnectOrStart();
    return connection_;
  }

  // The live connection, without connecting: an object of the office is only reached over the
  // connection it came from.
  Reference<css::lang::XSingleServiceFactory> LiveInvocationFactory() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!connection_.Live())
      throw AutomationError("reach an object of the office", "",
                            "the connection to the office has ended");
    return connection_.invocationFactory;
  }

  void Shutdown() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (process_.Running() && connection_.Live()) {
      try {
        Reference<css::uno::XInterface> desktop = connection_.serviceManager->createInstance(
            "com.sun.star.frame.Desktop");
        Reference<css::script::XInvocation2> inv =
            NewInvocation(connection_.invocationFactory, Any(desktop));
        css::uno::Sequence<sal_Int16> outIndex;
        css::uno::Sequence<Any> out;
        inv->invoke("terminate", {}, outIndex, out);
      } catch (const css::uno::Exception&) {
        // It went away while we asked; it is stopped below all the same.
      }
    }
    DropConnection();
    process_.Stop(10000);
    process_.RemoveProfile();
  }

  void AfterTerminate() {
    std::lock_guard<std::mutex> lock(mutex_);
    DropConnection();
    process_.Stop(15000);
  }

  void SetOptions(const OfficeOptions& options) {
    std::lock_guard<std::mutex> lock(mutex_);
    options_ = options;
  }
  OfficeOptions Options() {
    std::lock_guard<std::mutex> lock(mutex_);
    return options_;
  }
  bool StartedByLibrary() {
    std::lock_guard<std::mutex> lock(mutex_);
    return process_.Running() && connection_.Live();
  }
  int StartedPid() {
    std::lock_guard<std::mutex> lock(mutex_);
    return process_.Running() ? static_cast<int>(process_.Pid()) : 0;
  }
  // At exit the office is left to the signal that ends it with the process: the runtime's
  // libraries are already being torn down, and a bridge that saw its office go away now would
  // run their code. Only the working directory is removed.
  void AtExit() {
    std::lock_guard<std::mutex> lock(mutex_);
    process_.RemoveWorkDir();
  }

private:
  void BootstrapLocal() {
    // The type libraries and the runtime's own services come from the installed office.
    rtl::Bootstrap::set("URE_INTERNAL_LIB_DIR", "file://" OFFICE_PROGRAM_DIR);
    rtl::Bootstrap::set("UNO_TYPES",
                        "file://" OFFICE_TYPES_RDB " file://" OFFICE_OFFAPI_RDB);
    rtl::Bootstrap::set("UNO_SERVICES", "file://" OFFICE_PROGRAM_DIR "/services.rdb");
    try {
      local_ = cppu::defaultBootstrap_InitialComponentContext();
      reflection_ = css::reflection::theCoreReflection::get(local_);
      converter_ = css::script::Converter::create(local_);
    } catch (...) {
      RaiseCaught("start the local UNO runtime from " OFFICE_PROGRAM_DIR);
    }
  }

  void DropConnection() {
    Reference<css::lang::XComponent> bridge = connection_.bridge;
    connection_ = Connection();
    if (bridge.is()) {
      try {
        bridge->dispose();
      } catch (const css::uno::Exception&) {
      }
    }
    std::string how;
    if (process_.Running()) process_.Exited(&how);  // reaps an office that has terminated
  }

  // One attempt to connect; false when nothing listens on the pipe.
  bool TryConnect() {
    const std::string& pipe = options_.PipeName;
    Reference<css::connection::XConnection> link;
    try {
      link = css::connection::Connector::create(Local())->connect(
          FromUtf8("pipe,name=" + pipe));
    } catch (const css::connection::NoConnectException&) {
      return false;
    } catch (...) {
      RaiseCaught("connect to the office on pipe " + pipe);
    }
    try {
      Connection c;
      Reference<css::bridge::XBridge> bridge =
          css::bridge::BridgeFactory::create(Local())->createBridge("", "urp", link, nullptr);
      c.bridge.set(bridge, UNO_QUERY_THROW);
      c.bridge->addEventListener(new DisposeFlag(c.dead));
      c.context.set(bridge->getInstance("StarOffice.ComponentContext"), UNO_QUERY_THROW);
      Reference<css::lang::XMultiComponentFactory> factory = c.context->getServiceManager();
      c.serviceManager.set(factory, UNO_QUERY_THROW);
      c.invocationFactory.set(
          factory->createInstanceWithContext("com.sun.star.script.Invocation", c.context),
          UNO_QUERY_THROW);
      connection_ = c;
      return true;
    } catch (...) {
      RaiseCaught("open the bridge to the office on pipe " + pipe);
    }
  }

  void ConnectOrStart() {
    if (TryConnect()) return;
    const std::string& pipe = options_.PipeName;
    if (!options_.StartIfNotRunning)
      throw AutomationError("connect to the office", "",
                            "no office accepts connections on pipe " + pipe);
    process_.Start(options_.Program, pipe);
    using namespace std::chrono;
    auto deadline = steady_clock::now() + seconds(options_.StartTimeoutSeconds);
    while (!TryConnect()) {
      std::string how;
      if (process_.Exited(&how))
        throw AutomationError("start the office", "",
                              "'" + process_.CommandLine() + "' " + how +
                                  " before it accepted connections on pipe " + pipe);
      if (steady_clock::now() >= deadline) {
        std::string command = process_.CommandLine();
        process_.Kill();
        throw AutomationError("start the office", "",
                              "'" + command + "' did not accept connections on pipe " + pipe +
                                  " within " + std::to_string(options_.StartTimeoutSeconds) +
                                  " s");
      }
      std::this_thread::sleep_for(milliseconds(100));
    }
  }

  std::once_flag localOnce_;
  Reference<css::uno::XComponentContext> local_;
  Reference<css::reflection::XIdlReflection> reflection_;
  Reference<css::script::XTypeConverter> converter_;

  std::mutex mutex_;
  OfficeOptions options_;
  Connection connection_;
  OfficeProcess process_;
};

// The runtime lives until the process ends and is never destroyed: UNO references must not be
// released while the process tears down its static objects. An office that the library
// started is stopped at exit.
Runtime& TheRuntime() {
  static Runtime* runtime = [] {
    auto* r = new Runtime;
    std::atexit([] { TheRuntime().AtExit(); });
    return r;
  }();
  return *runtime;
}

}  // namespace

const Reference<css::uno::XComponentContext>& LocalContext() { return TheRuntime().Local(); }
const Reference<css::reflection::XIdlReflection>& Reflection() {
  return TheRuntime().Reflection();
}
const Reference<css::script::XTypeConverter>& Converter() { return TheRuntime().Converter(); }

Reference<css::lang::XMultiServiceFactory> RemoteServiceManager() {
  return TheRuntime().Connected().serviceManager;
}

Reference<css::script::XInvocation2> CreateInvocation(const Any& object) {
  return NewInvocation(TheRuntime().LiveInvocationFactory(), object);
}

}  // namespace office::bridge_detail

namespace office {

OfficeOptions DefaultOfficeOptions() {
  OfficeOptions o;
  // Each host process has an office of its own: an office started by one program ends with it,
  // so no other program may come to depend on it.
  o.PipeName = "tervika_office_" + std::to_string(getuid()) + "_" + std::to_string(getpid());
  o.Program = OFFICE_PROGRAM_DIR "/soffice.bin";
  return o;
}

void SetOfficeOptions(const OfficeOptions& options) {
  bridge_detail::TheRuntime().SetOptions(options);
}

OfficeOptions CurrentOfficeOptions() { return bridge_detail::TheRuntime().Options(); }

void ConnectOffice() { bridge_detail::TheRuntime().Connected(); }

bool OfficeStartedByLibrary() { return bridge_detail::TheRuntime().StartedByLibrary(); }

int StartedOfficeProcessId() { return bridge_detail::TheRuntime().StartedPid(); }

void OfficeTerminated() { bridge_detail::TheRuntime().AfterTerminate(); }

void ShutdownOffice() { bridge_detail::TheRuntime().Shutdown(); }

}  // namespace office
