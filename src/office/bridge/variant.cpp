/*
 * Implements Variant on a shared Node, so all copies of a Variant see one value. The constructors
 * make plain value nodes and local array nodes, and the As readers take plain UNO values apart
 * into C++ numbers and text. Get, Set and Call dispatch on the node's kind. Struct members are
 * read and written locally, and the service manager's Bridge_ helpers and value objects are
 * answered here. Calls on office objects run inside a CallGuard, whose RaiseFailure handles
 * whatever the call threw.
 */
#include "office/bridge/variant.h"

#include "office/bridge/automation_error.h"
#include "office/bridge/call_watch.h"
#include "office/bridge/object_calls.h"
#include "office/bridge/office_connection.h"
#include "office/bridge/office_link.h"
#include "office/bridge/uno_values.h"

#include <cmath>

namespace office {

using bridge_detail::AnyOf;
using bridge_detail::FromUtf8;
using bridge_detail::Kind;
using bridge_detail::Node;
using bridge_detail::RaiseCaught;
using bridge_detail::ToUtf8;
using bridge_detail::VariantFromAny;
namespace css = com::sun::star;
using css::uno::Any;
using rtl::OUString;

namespace {

// The default kind is Value and there is no link, so the node is a local plain value.
std::shared_ptr<Node> ValueNode(Any value) {
  auto node = std::make_shared<Node>();
  node->value = std::move(value);
  return node;
}

// Case is ignored only for ASCII letters.
bool SameName(const std::string& a, const char* b) {
  return bridge_detail::LowerAscii(a) == bridge_detail::LowerAscii(b);
}

// A number held by a plain value; false when the value is not a number.
bool NumberOf(const Any& a, double* real, int64_t* whole, bool* isWhole) {
  *isWhole = true;
  // Void reads as 0, a Boolean as 1 or 0, an enumeration as its ordinal and a char as its code
  // unit. Only float and double clear isWhole. Text, structs and every other type class are not
  // numbers.
  switch (a.getValueTypeClass()) {
    case css::uno::TypeClass_VOID:
      *whole = 0;
      return true;
    case css::uno::TypeClass_BOOLEAN:
      *whole = *static_cast<const sal_Bool*>(a.getValue()) ? 1 : 0;
      return true;
    case css::uno::TypeClass_BYTE:
      *whole = *static_cast<const sal_Int8*>(a.getValue());
      return true;
    case css::uno::TypeClass_SHORT:
      *whole = *static_cast<const sal_Int16*>(a.getValue());
      return true;
    case css::uno::TypeClass_UNSIGNED_SHORT:
      *whole = *static_cast<const sal_uInt16*>(a.getValue());
      return true;
    case css::uno::TypeClass_LONG:
      *whole = *static_cast<const sal_Int32*>(a.getValue());
      return true;
    case css::uno::TypeClass_UNSIGNED_LONG:
      *whole = *static_cast<const sal_uInt32*>(a.getValue());
      return true;
    case css::uno::TypeClass_HYPER:
      *whole = *static_cast<const sal_Int64*>(a.getValue());
      return true;
    case css::uno::TypeClass_UNSIGNED_HYPER:
      *whole = static_cast<int64_t>(*static_cast<const sal_uInt64*>(a.getValue()));
      return true;
    case css::uno::TypeClass_ENUM:
      *whole = *static_cast<const sal_Int32*>(a.getValue());
      return true;
    case css::uno::TypeClass_CHAR:
      *whole = *static_cast<const sal_Unicode*>(a.getValue());
      return true;
    case css::uno::TypeClass_FLOAT:
      *isWhole = false;
      *real = *static_cast<const float*>(a.getValue());
      return true;
    case css::uno::TypeClass_DOUBLE:
      *isWhole = false;
      *real = *static_cast<const double*>(a.getValue());
      return true;
    default:
      return false;
  }
}

[[noreturn]] void NotA(const Variant& v, const char* what) {
  throw AutomationError(std::string("read the value as ") + what, "", "the value is of type " + v.TypeName());
}

Node& ObjectNode(const std::shared_ptr<Node>& node, const std::string& operation) {
  // An empty Variant has no node, and every operation that needs one raises here.
  if (!node) throw AutomationError(operation, "", "the reference is empty (it holds no object)");
  return *node;
}

}  // namespace

Variant::Variant() = default;
Variant::Variant(bool value) : node_(ValueNode(Any(value))) {}
Variant::Variant(int16_t value) : node_(ValueNode(Any(static_cast<sal_Int16>(value)))) {}
Variant::Variant(int32_t value) : node_(ValueNode(Any(static_cast<sal_Int32>(value)))) {}
Variant::Variant(int64_t value) : node_(ValueNode(Any(static_cast<sal_Int64>(value)))) {}
Variant::Variant(double value) : node_(ValueNode(Any(value))) {}
Variant::Variant(const char* text) : node_(ValueNode(Any(FromUtf8(text)))) {}
Variant::Variant(const std::string& text) : node_(ValueNode(Any(FromUtf8(text)))) {}
Variant::Variant(std::vector<Variant> elements) : node_(std::make_shared<Node>()) {
  node_->kind = Kind::Array;
  node_->elements.reserve(elements.size());
  // The array shares the given Variants' nodes. Its sequenceType stays the void default, so it
  // goes to the office as a sequence of anys.
  for (const Variant& e : elements) node_->elements.push_back(e.node_);
}
Variant::Variant(std::shared_ptr<bridge_detail::Node> node) : node_(std::move(node)) {}

// A null interface and a void value already give no node. A Value node holding void also counts as
// empty, as after ReplaceShared with an empty Variant.
bool Variant::IsEmpty() const { return !node_ || (node_->kind == Kind::Value && !node_->value.hasValue()); }
bool Variant::IsObject() const { return node_ && (node_->kind == Kind::Object || node_->kind == Kind::ServiceManager); }
bool Variant::SameObject(const Variant& other) const {
  if (!IsObject() || !other.IsObject()) return false;
  // Querying XInterface on each side and comparing gives UNO object identity, so two different
  // interface references to one object count as the same.
  css::uno::Reference<css::uno::XInterface> a(node_->value, css::uno::UNO_QUERY);
  css::uno::Reference<css::uno::XInterface> b(other.node_->value, css::uno::UNO_QUERY);
  return a.is() && a == b;
}
bool Variant::OfficeEnded() const { return IsObject() && node_->link && !node_->link->Live(); }
bool Variant::IsStruct() const { return node_ && node_->kind == Kind::Struct; }
bool Variant::IsArray() const { return node_ && node_->kind == Kind::Array; }

std::string Variant::TypeName() const {
  if (!node_) return "void";
  // A local array has no sequence type and is named "[]any".
  if (node_->kind == Kind::Array)
    return node_->sequenceType.getTypeClass() == css::uno::TypeClass_SEQUENCE
               ? ToUtf8(node_->sequenceType.getTypeName())
               : std::string("[]any");
  return ToUtf8(node_->value.getValueTypeName());
}

bool Variant::AsBool() const {
  if (!node_) return false;
  double real = 0;
  int64_t whole = 0;
  bool isWhole = true;
  if (node_->kind != Kind::Value || !NumberOf(node_->value, &real, &whole, &isWhole)) NotA(*this, "a Boolean");
  // An empty value or void reads as false, and any nonzero number reads as true.
  return isWhole ? whole != 0 : real != 0.0;
}

int64_t Variant::AsInt64() const {
  if (!node_) return 0;
  double real = 0;
  int64_t whole = 0;
  bool isWhole = true;
  if (node_->kind != Kind::Value || !NumberOf(node_->value, &real, &whole, &isWhole)) NotA(*this, "an integer");
  // std::nearbyint rounds in the current rounding mode, which by default is nearest with ties to
  // even: 2.5 gives 2 and 3.5 gives 4.
  return isWhole ? whole : static_cast<int64_t>(std::nearbyint(real));
}

int32_t Variant::AsInt() const { return static_cast<int32_t>(AsInt64()); }

double Variant::AsDouble() const {
  if (!node_) return 0;
  double real = 0;
  int64_t whole = 0;
  bool isWhole = true;
  if (node_->kind != Kind::Value || !NumberOf(node_->value, &real, &whole, &isWhole)) NotA(*this, "a number");
  return isWhole ? static_cast<double>(whole) : real;
}

std::string Variant::AsString() const {
  if (!node_) return std::string();
  if (node_->kind != Kind::Value) NotA(*this, "a text");
  OUString text;
  if (node_->value >>= text) return ToUtf8(text);
  // A void value reads as empty text. Other plain values are formatted by the UNO type converter,
  // and a failure there becomes an AutomationError.
  if (!node_->value.hasValue()) return std::string();
  try {
    Any converted = bridge_detail::Converter()->convertToSimpleType(node_->value, css::uno::TypeClass_STRING);
    converted >>= text;
    return ToUtf8(text);
  } catch (...) {
    RaiseCaught("read a " + TypeName() + " value as a text");
  }
}

std::vector<Variant> Variant::AsArray() const {
  if (!node_) return {};
  if (node_->kind != Kind::Array) NotA(*this, "an array");
  std::vector<Variant> out;
  // Reading the elements unpacks an office sequence once. The returned Variants share the element
  // nodes, so edits to a struct element are seen through the array.
  const auto& elements = bridge_detail::ElementsOf(*node_);
  out.reserve(elements.size());
  for (const auto& e : elements) out.emplace_back(e);
  return out;
}

size_t Variant::Length() const {
  if (!node_) return 0;
  if (node_->kind != Kind::Array) NotA(*this, "an array");
  return bridge_detail::ElementsOf(*node_).size();
}

Variant Variant::Element(size_t index) const {
  // Length also rejects a value that is not an array. An empty Variant has length 0, so every
  // index raises here.
  if (index >= Length())
    throw AutomationError("array element " + std::to_string(index), "",
                          "the array has " + std::to_string(Length()) + " elements");
  return Variant(bridge_detail::ElementsOf(*node_)[index]);
}

void Variant::SetElement(size_t index, const Variant& value) const {
  if (index >= Length())
    throw AutomationError("array element " + std::to_string(index), "",
                          "the array has " + std::to_string(Length()) + " elements");
  // The slot now points at the given value's node, and Variants still holding the old element keep
  // it. The array is unpacked, so AnyOf rebuilds it with the new element.
  bridge_detail::ElementsOf(*node_)[index] = value.node_;
}

Variant Variant::Get(const std::string& name) const {
  std::string operation = "read property \"" + name + "\"";
  Node& node = ObjectNode(node_, operation);
  // Struct members are read locally, without the call guard.
  if (node.kind == Kind::Struct) return bridge_detail::GetMember(node, name);
  if (node.kind != Kind::Object && node.kind != Kind::ServiceManager)
    throw AutomationError(operation, "", "the value is not an object but a " + TypeName());
  // Every property read on an object runs inside the guard, and any failure is handed to
  // guard.RaiseFailure.
  bridge_detail::CallGuard guard(node, operation);
  try {
    return VariantFromAny(bridge_detail::GetProperty(node, name));
  } catch (...) {
    guard.RaiseFailure();
  }
}

void Variant::Set(const std::string& name, const Variant& value) const {
  std::string operation = "write property \"" + name + "\"";
  Node& node = ObjectNode(node_, operation);
  if (node.kind == Kind::Struct) return bridge_detail::SetMember(node, name, value);
  if (node.kind != Kind::Object && node.kind != Kind::ServiceManager)
    throw AutomationError(operation, "", "the value is not an object but a " + TypeName());
  bridge_detail::CallGuard guard(node, operation);
  try {
    // AnyOf flushes a struct's member nodes and rebuilds an unpacked array before the value is
    // sent.
    bridge_detail::SetProperty(node, name, AnyOf(value));
  } catch (...) {
    guard.RaiseFailure();
  }
}

Variant Variant::Call(const std::string& name, std::initializer_list<Variant> args) const {
  return Call(name, std::vector<Variant>(args));
}

Variant Variant::Call(const std::string& name, const std::vector<Variant>& args) const {
  std::string operation = "call \"" + name + "\"";
  Node& node = ObjectNode(node_, operation);
  // The bridge's helpers are matched by name before anything reaches the office, so these calls
  // never go to the office.
  if (node.kind == Kind::ServiceManager && SameName(name, "Bridge_GetStruct")) {
    if (args.size() != 1) throw AutomationError(operation, "", "expects the struct type name");
    return bridge_detail::NewStruct(args[0].AsString());
  }
  if (node.kind == Kind::ServiceManager && SameName(name, "Bridge_GetValueObject")) {
    auto valueObject = std::make_shared<Node>();
    // A value object starts empty and has no link, so Get on it gives an empty Variant until Set
    // is called.
    valueObject->kind = Kind::ValueObject;
    return Variant(valueObject);
  }
  if (node.kind == Kind::ValueObject) {
    if (SameName(name, "Set") && args.size() == 2) {
      // Set("[]long", array) stores the array converted to a sequence of longs. Passing the value
      // object as an argument then sends that typed value, because AnyOf returns its value as it
      // is.
      node.value = bridge_detail::ConvertToNamedType(AnyOf(args[1]), args[0].AsString());
      return Variant();
    }
    if (SameName(name, "Get") && args.empty()) return VariantFromAny(node.value);
    throw AutomationError(operation, "", "a value object offers only Set(type, value) and Get()");
  }
  if (node.kind != Kind::Object && node.kind != Kind::ServiceManager)
    throw AutomationError(operation, "", "the value is not an object but a " + TypeName());
  bridge_detail::CallGuard guard(node, operation);
  try {
    return VariantFromAny(bridge_detail::CallMethod(node, name, args));
  } catch (...) {
    guard.RaiseFailure();
  }
}

void Variant::ReplaceShared(const Variant& other) const {
  Node& node = ObjectNode(node_, "replace a shared value");
  // The node's contents are overwritten in place, so every Variant sharing this node sees the new
  // value. An empty `other` leaves a void Value node, which IsEmpty reports as empty.
  node = other.node_ ? *other.node_ : Node();
}

void Variant::Clear() { node_.reset(); }

Variant::~Variant() {
  // While the process exits, the node is moved into a shared_ptr that is never freed, so its count
  // never falls to zero and no UNO reference is released.
  if (node_ && ProcessExiting()) new std::shared_ptr<Node>(std::move(node_));
}

}  // namespace office
