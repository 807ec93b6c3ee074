/*
 * Converts between UNO values and the Node trees behind Variant. NodeFromAny sorts an Any by its
 * type class, and a sequence stays packed in its Any until ElementsOf unpacks it into element
 * nodes. AnyOf goes the other way: it rebuilds unpacked sequences and first writes cached struct
 * members back into their struct. Struct members are found through core reflection by
 * case-insensitive name, using a shared cache.
 */
#include "office/bridge/uno_values.h"

#include "office/bridge/automation_error.h"
#include "office/bridge/office_link.h"

#include <com/sun/star/reflection/XIdlField2.hpp>
#include <com/sun/star/uno/Sequence.hxx>
#include <typelib/typedescription.h>
#include <uno/sequence2.h>

#include <mutex>
#include <unordered_map>

namespace office::bridge_detail {

using css::uno::Any;
using css::uno::Reference;
using css::uno::TypeClass;
using css::uno::UNO_QUERY;
using rtl::OUString;

namespace {

// Only members of these classes are kept in Node::members, so edits made through a handed-out node
// reach the struct.
bool IsCompound(TypeClass c) {
  return c == css::uno::TypeClass_STRUCT || c == css::uno::TypeClass_EXCEPTION || c == css::uno::TypeClass_SEQUENCE;
}

void UnpackSequence(Node& node) {
  const Any& value = node.value;
  typelib_TypeDescription* seqType = nullptr;
  TYPELIB_DANGER_GET(&seqType, value.getValueTypeRef());
  typelib_TypeDescriptionReference* elementType = reinterpret_cast<typelib_IndirectTypeDescription*>(seqType)->pType;
  typelib_TypeDescription* elementDescr = nullptr;
  TYPELIB_DANGER_GET(&elementDescr, elementType);
  const uno_Sequence* seq = *static_cast<uno_Sequence* const*>(value.getValue());
  node.elements.clear();
  node.elements.reserve(seq->nElements);
  for (sal_Int32 i = 0; i < seq->nElements; ++i) {
    // Elements lie back to back, each nSize bytes long: in a sequence of longs, element 2 starts 8
    // bytes in. The Any copies the element.
    Any element(seq->elements + static_cast<size_t>(i) * elementDescr->nSize, elementType);
    node.elements.push_back(NodeFromAny(element));
  }
  TYPELIB_DANGER_RELEASE(elementDescr);
  TYPELIB_DANGER_RELEASE(seqType);
  node.unpacked = true;
  // From here on the element nodes are the array's value, and SequenceFromArray rebuilds the
  // sequence from them.
  node.value.clear();
}

Any SequenceFromArray(const Node& node) {
  css::uno::Sequence<Any> anys(static_cast<sal_Int32>(node.elements.size()));
  Any* out = anys.getArray();
  for (size_t i = 0; i < node.elements.size(); ++i) out[i] = AnyOf(node.elements[i]);
  Any plain(anys);
  // An array made locally has the default void sequenceType and goes out as a sequence of anys. So
  // does an array whose type already is that.
  if (node.sequenceType.getTypeClass() != css::uno::TypeClass_SEQUENCE || node.sequenceType == plain.getValueType())
    return plain;
  // An array that came from the office goes back with its own element type.
  try {
    return Converter()->convertTo(plain, node.sequenceType);
  } catch (const css::uno::Exception&) {
    return plain;
  }
}

css::uno::Type TypeOfClass(const Reference<css::reflection::XIdlClass>& c) {
  return css::uno::Type(c->getTypeClass(), c->getName());
}

// Struct fields by struct type and lower-case member name.
Reference<css::reflection::XIdlField2> FindField(const css::uno::Type& structType, const std::string& name) {
  // Never destroyed: UNO references must not be released while the process ends.
  static auto& cache = *new std::unordered_map<std::string, Reference<css::reflection::XIdlField2>>;
  static auto& mutex = *new std::mutex;
  std::string typeName = ToUtf8(structType.getTypeName());
  // The key is the type name and the lower-case member name joined by a newline, so "X" and "x"
  // share one entry.
  std::string key = typeName + '\n' + LowerAscii(name);
  {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
  }
  // The lock is not held while reflecting. Two threads may both look up a field, and emplace keeps
  // whichever entry was stored first.
  Reference<css::reflection::XIdlClass> cls = Reflection()->forName(structType.getTypeName());
  Reference<css::reflection::XIdlField2> found;
  if (cls.is()) {
    for (const Reference<css::reflection::XIdlField>& f : cls->getFields()) {
      if (LowerAscii(ToUtf8(f->getName())) == LowerAscii(name)) {
        found.set(f, UNO_QUERY);
        break;
      }
    }
  }
  if (!found.is())
    throw AutomationError("member \"" + name + "\"", "",
                          "the struct " + typeName + " has no member named \"" + name + "\"");
  std::lock_guard<std::mutex> lock(mutex);
  cache.emplace(key, found);
  return found;
}

// Writes the members handed out as nodes back into the struct value.
void FlushMembers(Node& node) {
  // Each child is turned back into its Any first, so nested structs flush their own members and
  // unpacked arrays are rebuilt before the field is set.
  for (auto& [memberName, child] : node.members) {
    Reference<css::reflection::XIdlField2> f = FindField(node.value.getValueType(), ToUtf8(memberName));
    f->set(node.value, AnyOf(child));
  }
}

}  // namespace

std::shared_ptr<Node> NodeFromAny(const Any& value) {
  switch (value.getValueTypeClass()) {
    case css::uno::TypeClass_VOID:
      return nullptr;
    case css::uno::TypeClass_INTERFACE: {
      // An interface Any holding a null pointer gives no node, so a null reference reads as empty.
      if (!*static_cast<void* const*>(value.getValue())) return nullptr;
      auto node = std::make_shared<Node>();
      node->kind = Kind::Object;
      node->value = value;
      // Objects, structs and sequences record the link that is current while they are made; plain
      // values carry none.
      node->link = CurrentLink();
      return node;
    }
    case css::uno::TypeClass_STRUCT:
    case css::uno::TypeClass_EXCEPTION: {
      auto node = std::make_shared<Node>();
      node->kind = Kind::Struct;
      node->value = value;
      node->link = CurrentLink();
      return node;
    }
    case css::uno::TypeClass_SEQUENCE:
      return PackedArray(value);
    default: {
      auto node = std::make_shared<Node>();
      node->kind = Kind::Value;
      node->value = value;
      return node;
    }
  }
}

Variant VariantFromAny(const Any& value) { return Variant(NodeFromAny(value)); }

std::shared_ptr<Node> PackedArray(Any sequence) {
  auto node = std::make_shared<Node>();
  node->kind = Kind::Array;
  node->sequenceType = sequence.getValueType();
  node->value = std::move(sequence);
  node->link = CurrentLink();
  node->unpacked = false;
  return node;
}

std::vector<std::shared_ptr<Node>>& ElementsOf(Node& array) {
  if (!array.unpacked) {
    LinkScope scope(array.link);
    UnpackSequence(array);
  }
  return array.elements;
}

Any AnyOf(const std::shared_ptr<Node>& node) {
  if (!node) return Any();
  switch (node->kind) {
    case Kind::Array:
      // A packed array returns its sequence untouched, while an unpacked one is rebuilt from its
      // element nodes.
      return node->unpacked ? SequenceFromArray(*node) : node->value;
    case Kind::Struct:
      try {
        // Flushing writes into node->value itself, so the struct keeps its members' current
        // contents.
        FlushMembers(*node);
      } catch (...) {
        RaiseCaught("write back the members of " + ToUtf8(node->value.getValueTypeName()));
      }
      return node->value;
    default:
      return node->value;
  }
}

Variant GetMember(Node& node, const std::string& name) {
  std::string operation = "read member \"" + name + "\" of " + ToUtf8(node.value.getValueTypeName());
  try {
    Reference<css::reflection::XIdlField2> f = FindField(node.value.getValueType(), name);
    // The declared spelling keys the member list, so reads as "x" and "X" find the same child.
    OUString exact = f->getName();
    for (auto& [memberName, child] : node.members)
      if (memberName == exact) return Variant(child);
    Any member = f->get(node.value);
    LinkScope scope(node.link);
    std::shared_ptr<Node> child = NodeFromAny(member);
    // Plain members are not kept: each read makes a new node from the struct's current value.
    if (child && IsCompound(member.getValueTypeClass())) node.members.emplace_back(exact, child);
    return Variant(child);
  } catch (...) {
    RaiseCaught(operation);
  }
}

void SetMember(Node& node, const std::string& name, const Variant& value) {
  std::string operation = "write member \"" + name + "\" of " + ToUtf8(node.value.getValueTypeName());
  try {
    Reference<css::reflection::XIdlField2> f = FindField(node.value.getValueType(), name);
    OUString exact = f->getName();
    for (auto it = node.members.begin(); it != node.members.end(); ++it)
      if (it->first == exact) {
        // A cached node for this member would overwrite the new value at the next flush, so it is
        // dropped.
        node.members.erase(it);
        break;
      }
    Any v = AnyOf(value);
    css::uno::Type fieldType = TypeOfClass(f->getType());
    // For example, a 32-bit integer written to a short field is converted to a short, while a
    // field of type any takes the value as given.
    if (fieldType.getTypeClass() != css::uno::TypeClass_ANY && v.getValueType() != fieldType)
      v = Converter()->convertTo(v, fieldType);
    f->set(node.value, v);
  } catch (...) {
    RaiseCaught(operation);
  }
}

Variant NewStruct(const std::string& typeName) {
  Reference<css::reflection::XIdlClass> cls;
  try {
    cls = Reflection()->forName(FromUtf8(typeName));
  } catch (...) {
    RaiseCaught("Bridge_GetStruct \"" + typeName + "\"");
  }
  if (!cls.is() || cls->getTypeClass() != css::uno::TypeClass_STRUCT)
    throw AutomationError("Bridge_GetStruct \"" + typeName + "\"", "",
                          "the office knows no struct type named \"" + typeName + "\"");
  auto node = std::make_shared<Node>();
  node->kind = Kind::Struct;
  // createObject fills the Any with a default-constructed struct of that type. The node gets no
  // link.
  cls->createObject(node->value);
  return Variant(node);
}

Any ConvertToNamedType(const Any& value, const std::string& typeName) {
  std::string operation = "convert a value to " + typeName;
  try {
    Reference<css::reflection::XIdlClass> cls = Reflection()->forName(FromUtf8(typeName));
    if (!cls.is()) throw AutomationError(operation, "", "the office knows no type named \"" + typeName + "\"");
    css::uno::Type type = TypeOfClass(cls);
    // A target of type any keeps the value as it is, with its own type. A value already of the
    // target type is also returned unconverted.
    if (type.getTypeClass() == css::uno::TypeClass_ANY || value.getValueType() == type) return value;
    return Converter()->convertTo(value, type);
  } catch (...) {
    RaiseCaught(operation);
  }
}

}  // namespace office::bridge_detail
