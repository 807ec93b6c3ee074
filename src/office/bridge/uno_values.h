#pragma once

// How a Variant holds its UNO value. Included by the bridge only.

#include "office/bridge/variant.h"
#include "office/bridge/uno_runtime.h"

#include <com/sun/star/beans/XExactName.hpp>
#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/Type.hxx>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace office::bridge_detail {

enum class Kind {
  Value,           // Boolean, number, text, enumeration, type
  Object,          // an interface of the office
  Struct,          // a struct, members read and written locally
  Array,           // a sequence, one node per element
  ValueObject,     // a typed value made by Bridge_GetValueObject
  ServiceManager,  // the office's service manager with the bridge's own helpers
};

struct OfficeLink;

struct Node {
  Kind kind = Kind::Value;
  css::uno::Any value;
  // Objects, structs and arrays that came from an office: the connection they came over.
  std::shared_ptr<OfficeLink> link;

  // Object: the invocation adapter, made on first use.
  css::uno::Reference<css::script::XInvocation2> invocation;
  css::uno::Reference<css::beans::XExactName> exactName;

  // Struct: members that are themselves structs or sequences, handed out as shared nodes and
  // written back into `value` whenever the struct is used as a whole.
  std::vector<std::pair<rtl::OUString, std::shared_ptr<Node>>> members;

  // Array: the elements; the sequence type when the array came from the office. An array that
  // came from the office keeps its sequence in `value` and makes its element nodes only when
  // they are asked for (`elements` is valid only while `unpacked`).
  std::vector<std::shared_ptr<Node>> elements;
  css::uno::Type sequenceType;
  bool unpacked = true;
};

// The element nodes of an array, made from its sequence on first use.
std::vector<std::shared_ptr<Node>>& ElementsOf(Node& array);
// An array node that holds a sequence as it is, its elements made on first use.
std::shared_ptr<Node> PackedArray(css::uno::Any sequence);

// A node for a UNO value; null for void and for a null interface.
std::shared_ptr<Node> NodeFromAny(const css::uno::Any& value);
Variant VariantFromAny(const css::uno::Any& value);
// The UNO value of a node, struct members and array elements included.
css::uno::Any AnyOf(const std::shared_ptr<Node>& node);
inline css::uno::Any AnyOf(const Variant& v) { return AnyOf(v.Holder()); }

// Struct members, matched without regard to case.
Variant GetMember(Node& node, const std::string& name);
void SetMember(Node& node, const std::string& name, const Variant& value);
// A new, empty struct of the named type.
Variant NewStruct(const std::string& typeName);
// `value` converted to the named UNO type (sequence names start with "[]").
css::uno::Any ConvertToNamedType(const css::uno::Any& value, const std::string& typeName);

}  // namespace office::bridge_detail
