#include "office/bridge/object_calls.h"

#include <com/sun/star/reflection/ParamMode.hpp>
#include <com/sun/star/reflection/XIdlMethod.hpp>
#include <com/sun/star/uno/Sequence.hxx>

#include <mutex>
#include <unordered_map>

namespace office::bridge_detail {

using css::uno::Any;
using rtl::OUString;

namespace {

// Exact names of properties and methods by lower-case name, shared by all objects. A name is
// asked of the office once; when an object spells it otherwise the office is asked again.
enum Access { PropertyName = 0, MethodName = 1 };

// The caches below are shared by every thread that uses the bridge.
std::mutex& CacheMutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}

std::unordered_map<std::string, OUString>& NameCache(Access access) {
  // Never destroyed: they may be used until the process ends.
  static auto* caches = new std::unordered_map<std::string, OUString>[2];
  return caches[access];
}

bool CachedName(Access access, const std::string& key, OUString* name) {
  std::lock_guard<std::mutex> lock(CacheMutex());
  auto it = NameCache(access).find(key);
  if (it == NameCache(access).end()) return false;
  *name = it->second;
  return true;
}

void CacheName(Access access, const std::string& key, const OUString& name) {
  std::lock_guard<std::mutex> lock(CacheMutex());
  NameCache(access)[key] = name;
}

css::script::XInvocation2& InvocationOf(Node& node) {
  if (!node.invocation.is()) node.invocation = CreateInvocation(node);
  return *node.invocation;
}

OUString AskExactName(Node& node, const std::string& name) {
  InvocationOf(node);
  if (!node.exactName.is()) node.exactName.set(node.invocation, css::uno::UNO_QUERY);
  OUString exact = node.exactName.is() ? node.exactName->getExactName(FromUtf8(name)) : OUString();
  return exact.isEmpty() ? FromUtf8(name) : exact;
}

template <class Call>
auto WithExactName(Node& node, Access access, const std::string& name, Call call) {
  std::string key = LowerAscii(name);
  OUString candidate;
  if (!CachedName(access, key, &candidate)) {
    OUString exact = AskExactName(node, name);
    CacheName(access, key, exact);
    return call(exact);
  }
  try {
    return call(candidate);
  } catch (const css::uno::Exception&) {
    OUString exact = AskExactName(node, name);
    if (exact == candidate) throw;
    CacheName(access, key, exact);
    return call(exact);
  }
}

// The method of an interface type by lower-case name; null when the type has none (or one whose
// parameters are not all "in", which the invocation adapter handles).
css::uno::Reference<css::reflection::XIdlMethod> DirectMethod(const css::uno::Type& type, const std::string& name) {
  // Never destroyed: UNO references must not be released while the process ends.
  static auto& cache = *new std::unordered_map<std::string, css::uno::Reference<css::reflection::XIdlMethod>>;
  std::string key = ToUtf8(type.getTypeName()) + '\n' + LowerAscii(name);
  {
    std::lock_guard<std::mutex> lock(CacheMutex());
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
  }
  css::uno::Reference<css::reflection::XIdlMethod> found;
  css::uno::Reference<css::reflection::XIdlClass> cls = Reflection()->forName(type.getTypeName());
  if (cls.is()) {
    for (const auto& method : cls->getMethods()) {
      if (LowerAscii(ToUtf8(method->getName())) != LowerAscii(name)) continue;
      bool allIn = true;
      for (const auto& info : method->getParameterInfos()) allIn = allIn && info.aMode == css::reflection::ParamMode_IN;
      if (allIn) found = method;
      break;
    }
  }
  std::lock_guard<std::mutex> lock(CacheMutex());
  cache.emplace(key, found);
  return found;
}

// Calls a method of the interface type that the office declared for the object straight on the
// object: one call to the office, where the invocation adapter needs more for a new object.
// False when that type has no such method.
bool CallDirect(Node& node, const std::string& name, const std::vector<Variant>& args, Any* result) {
  if (node.kind != Kind::Object && node.kind != Kind::ServiceManager) return false;
  css::uno::Reference<css::reflection::XIdlMethod> method = DirectMethod(node.value.getValueType(), name);
  if (!method.is()) return false;
  css::uno::Sequence<css::uno::Reference<css::reflection::XIdlClass>> types = method->getParameterTypes();
  if (static_cast<size_t>(types.getLength()) != args.size()) return false;
  css::uno::Sequence<Any> arguments(types.getLength());
  Any* out = arguments.getArray();
  for (sal_Int32 i = 0; i < types.getLength(); ++i) {
    Any value = AnyOf(args[i]);
    css::uno::TypeClass typeClass = types[i]->getTypeClass();
    // Interfaces are queried by the call itself; other values are converted here.
    if (typeClass != css::uno::TypeClass_ANY && typeClass != css::uno::TypeClass_INTERFACE) {
      css::uno::Type type(typeClass, types[i]->getName());
      if (value.getValueType() != type) value = Converter()->convertTo(value, type);
    }
    out[i] = value;
  }
  *result = method->invoke(node.value, arguments);
  return true;
}

}  // namespace

Any GetProperty(Node& node, const std::string& name) {
  return WithExactName(node, PropertyName, name,
                       [&](const OUString& exact) { return InvocationOf(node).getValue(exact); });
}

void SetProperty(Node& node, const std::string& name, const Any& value) {
  WithExactName(node, PropertyName, name, [&](const OUString& exact) {
    InvocationOf(node).setValue(exact, value);
    return 0;
  });
}

Any CallMethod(Node& node, const std::string& name, const std::vector<Variant>& args) {
  Any direct;
  if (CallDirect(node, name, args, &direct)) return direct;
  css::uno::Sequence<Any> arguments(static_cast<sal_Int32>(args.size()));
  Any* out = arguments.getArray();
  for (size_t i = 0; i < args.size(); ++i) out[i] = AnyOf(args[i]);
  return WithExactName(node, MethodName, name, [&](const OUString& exact) {
    css::uno::Sequence<sal_Int16> outIndex;
    css::uno::Sequence<Any> outParams;
    return InvocationOf(node).invoke(exact, arguments, outIndex, outParams);
  });
}

}  // namespace office::bridge_detail
