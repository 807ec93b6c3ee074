/*
 * Starts the local UNO runtime once, from the installed office's libraries and type registries,
 * and hands out its component context, core reflection and type converter, which the bridge uses
 * to look up types and convert values. It also holds the UTF-8 text helpers and makes invocation
 * adapters for office objects through the factory of the connection each object came from.
 */
#include "office/bridge/uno_runtime.h"

#include "office/bridge/automation_error.h"
#include "office/bridge/office_link.h"
#include "office/bridge/uno_values.h"

#include <com/sun/star/reflection/theCoreReflection.hpp>
#include <com/sun/star/script/Converter.hpp>

#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <com/sun/star/uno/Sequence.hxx>

#include <mutex>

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

// Changes only the ASCII letters A to Z, so the bytes of multi-byte UTF-8 characters stay as they
// are.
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
Reference<css::script::XInvocation2> NewInvocation(const Reference<css::lang::XSingleServiceFactory>& factory,
                                                   const Any& object) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  // The object is the factory's single argument, and UNO_QUERY_THROW raises a UNO exception when
  // the result lacks XInvocation2.
  return Reference<css::script::XInvocation2>(factory->createInstanceWithArguments(css::uno::Sequence<Any>(&object, 1)),
                                              UNO_QUERY_THROW);
#pragma GCC diagnostic pop
}

class Runtime {
public:
  const Reference<css::uno::XComponentContext>& Local() {
    // If BootstrapLocal throws, call_once leaves the flag unset, so the next call tries to
    // bootstrap again.
    std::call_once(localOnce_, [this] { BootstrapLocal(); });
    return local_;
  }
  const Reference<css::reflection::XIdlReflection>& Reflection() {
    // Called only for its side effect: the reflection and converter are set by the bootstrap
    // alone.
    Local();
    return reflection_;
  }
  const Reference<css::script::XTypeConverter>& Converter() {
    Local();
    return converter_;
  }

private:
  void BootstrapLocal() {
    // The type libraries and the runtime's own services come from the installed office.
    rtl::Bootstrap::set("URE_INTERNAL_LIB_DIR", "file://" OFFICE_PROGRAM_DIR);
    // The bootstrap variables must be set before defaultBootstrap_InitialComponentContext reads
    // them. UNO_TYPES is a space-separated list of registry URLs.
    rtl::Bootstrap::set("UNO_TYPES", "file://" OFFICE_TYPES_RDB " file://" OFFICE_OFFAPI_RDB);
    rtl::Bootstrap::set("UNO_SERVICES", "file://" OFFICE_PROGRAM_DIR "/services.rdb");
    try {
      local_ = cppu::defaultBootstrap_InitialComponentContext();
      // Both services are taken from the new context, so they can only be created after it.
      reflection_ = css::reflection::theCoreReflection::get(local_);
      converter_ = css::script::Converter::create(local_);
    } catch (...) {
      RaiseCaught("start the local UNO runtime from " OFFICE_PROGRAM_DIR);
    }
  }

  std::once_flag localOnce_;
  Reference<css::uno::XComponentContext> local_;
  Reference<css::reflection::XIdlReflection> reflection_;
  Reference<css::script::XTypeConverter> converter_;
};

// The local runtime lives until the process ends and is never destroyed: UNO references must
// not be released while the process tears down its static objects.
Runtime& TheRuntime() {
  static auto* runtime = new Runtime;
  return *runtime;
}

}  // namespace

const Reference<css::uno::XComponentContext>& LocalContext() { return TheRuntime().Local(); }
const Reference<css::reflection::XIdlReflection>& Reflection() { return TheRuntime().Reflection(); }
const Reference<css::script::XTypeConverter>& Converter() { return TheRuntime().Converter(); }

Reference<css::script::XInvocation2> CreateInvocation(const Node& node) {
  // An object gets no adapter if it has no link or its link is no longer live. An ended link
  // reports through RaiseEnded, and a missing one raises AutomationError.
  if (!node.link || !node.link->Live()) {
    if (node.link) node.link->RaiseEnded("reach an object of the office");
    throw AutomationError("reach an object of the office", "", "the object came from no connection to an office");
  }
  return NewInvocation(node.link->invocationFactory, node.value);
}

}  // namespace office::bridge_detail
