#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace office {

namespace bridge_detail {
struct Node;
}

// An automation reference: one value of the office suite, held as a UNO value.
//
// It is empty (no object), a plain value (Boolean, number, text, enumeration), an object of the
// suite on which properties are read and written and methods are called by name, a struct whose
// members are read and written as properties, or an array (a UNO sequence). Copying a Variant
// shares the value: a struct member written through one copy is seen through every copy, and an
// element taken from an array is that array's element. Names of properties, members and methods
// are matched without regard to case. Arguments are converted by the suite to the types that
// the called method or the written property declares, so an enumeration can be given as its
// ordinal and a colour as an integer. Every failure raises AutomationError, except a call on an
// object of an office that has ended (or ends during the call, or is ended because the call did
// not return in time, see CallTimeout), which raises OfficeEndedError.
class Variant {
public:
  Variant();
  Variant(bool value);
  Variant(int16_t value);
  Variant(int32_t value);
  Variant(int64_t value);
  Variant(double value);
  Variant(const char* text);
  Variant(const std::string& text);
  // A one-dimensional array of values (a sequence of anys for the suite).
  Variant(std::vector<Variant> elements);
  // A Variant destroyed while the host process exits keeps its value: releasing it would call
  // into the UNO runtime as that is torn down.
  ~Variant();
  Variant(const Variant&) = default;
  Variant(Variant&&) = default;
  Variant& operator=(const Variant&) = default;
  Variant& operator=(Variant&&) = default;

  // True for the empty value and for a null object reference.
  bool IsEmpty() const;
  bool IsObject() const;
  // True for an object of an office that has ended (crashed, killed, or ended after a call did
  // not return in time): every call on it raises OfficeEndedError.
  bool OfficeEnded() const;
  bool IsStruct() const;
  bool IsArray() const;
  // The UNO type name of the value ("void" when empty), for messages.
  std::string TypeName() const;

  bool AsBool() const;
  // Integers; a floating-point value is rounded to the nearest integer (halves to even).
  int32_t AsInt() const;
  int64_t AsInt64() const;
  double AsDouble() const;
  std::string AsString() const;
  // The elements of an array; they share their values with the array.
  std::vector<Variant> AsArray() const;
  size_t Length() const;
  Variant Element(size_t index) const;
  void SetElement(size_t index, const Variant& value) const;

  // Reads a property of an object, or a member of a struct.
  Variant Get(const std::string& name) const;
  // Writes a property of an object, or a member of a struct.
  void Set(const std::string& name, const Variant& value) const;
  // Calls a method of an object.
  Variant Call(const std::string& name, std::initializer_list<Variant> args = {}) const;
  Variant Call(const std::string& name, const std::vector<Variant>& args) const;

  // Makes this value, as seen through every copy of it, the value of `other`: for an object
  // of the office that has to be fetched anew while others hold it.
  void ReplaceShared(const Variant& other) const;

  // Releases the value; the Variant is empty afterwards.
  void Clear();
  // True when both hold the same value object (the same shared value, not equal contents).
  bool SharesWith(const Variant& other) const { return node_ == other.node_; }
  // True when both are the same object of the office, however each was obtained.
  bool SameObject(const Variant& other) const;

  // For the bridge's own code.
  explicit Variant(std::shared_ptr<bridge_detail::Node> node);
  const std::shared_ptr<bridge_detail::Node>& Holder() const { return node_; }

private:
  std::shared_ptr<bridge_detail::Node> node_;
};

}  // namespace office
