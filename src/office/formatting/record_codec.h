#pragma once

// How the library's values travel to and from the office: colours converted, enumerations as
// ordinals, records as UNO structs filled member by member in the record's field order.

#include "office/bridge/automation_error.h"
#include "office/bridge/service_manager.h"
#include "office/bridge/variant.h"
#include "office/core/color.h"
#include "office/formatting/records.h"

#include <string>
#include <tuple>
#include <type_traits>

namespace office {

template <class Record, class T>
struct RecordField {
  const char* Member;
  T Record::*Field;
};

template <class Record, class T>
constexpr RecordField<Record, T> Member(const char* name, T Record::*field) {
  return {name, field};
}

// The UNO struct of each record and its members in field order.
template <class Record>
struct RecordStruct;

template <>
struct RecordStruct<TOpenBorderLine> {
  static constexpr const char* Name = "com.sun.star.table.BorderLine";
  static constexpr auto Fields = std::make_tuple(Member("Color", &TOpenBorderLine::Color),
                                                 Member("InnerLineWidth", &TOpenBorderLine::InnerLineWidth),
                                                 Member("OuterLineWidth", &TOpenBorderLine::OuterLineWidth),
                                                 Member("LineDistance", &TOpenBorderLine::LineDistance));
};

template <>
struct RecordStruct<TOpenShadowFormat> {
  static constexpr const char* Name = "com.sun.star.table.ShadowFormat";
  static constexpr auto Fields = std::make_tuple(
      Member("Location", &TOpenShadowFormat::Location), Member("ShadowWidth", &TOpenShadowFormat::ShadowWidth),
      Member("IsTransparent", &TOpenShadowFormat::IsTransparent), Member("Color", &TOpenShadowFormat::Color));
};

template <>
struct RecordStruct<TOpenLineSpacing> {
  static constexpr const char* Name = "com.sun.star.style.LineSpacing";
  static constexpr auto Fields =
      std::make_tuple(Member("Mode", &TOpenLineSpacing::Mode), Member("Height", &TOpenLineSpacing::Height));
};

template <>
struct RecordStruct<TOpenDropCapFormat> {
  static constexpr const char* Name = "com.sun.star.style.DropCapFormat";
  static constexpr auto Fields =
      std::make_tuple(Member("Lines", &TOpenDropCapFormat::Lines), Member("Count", &TOpenDropCapFormat::Count),
                      Member("Distance", &TOpenDropCapFormat::Distance));
};

template <>
struct RecordStruct<TOpenSize> {
  static constexpr const char* Name = "com.sun.star.awt.Size";
  static constexpr auto Fields =
      std::make_tuple(Member("Width", &TOpenSize::Width), Member("Height", &TOpenSize::Height));
};

template <>
struct RecordStruct<TOpenPoint> {
  static constexpr const char* Name = "com.sun.star.awt.Point";
  static constexpr auto Fields = std::make_tuple(Member("X", &TOpenPoint::X), Member("Y", &TOpenPoint::Y));
};

template <>
struct RecordStruct<TOpenRect> {
  static constexpr const char* Name = "com.sun.star.awt.Rectangle";
  static constexpr auto Fields =
      std::make_tuple(Member("X", &TOpenRect::X), Member("Y", &TOpenRect::Y), Member("Width", &TOpenRect::Width),
                      Member("Height", &TOpenRect::Height));
};

template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(RecordStruct<T>::Name)>> : std::true_type {};

// A plain value as the office takes it.
inline Variant Encode(const std::string& v) { return Variant(v); }
inline Variant Encode(bool v) { return Variant(v); }
inline Variant Encode(int32_t v) { return Variant(v); }
inline Variant Encode(double v) { return Variant(v); }
inline Variant Encode(TColor v) { return Variant(SuiteColor(v)); }
template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
Variant Encode(E v) {
  return Variant(static_cast<int32_t>(v));
}

// A plain value as the office gives it.
template <class T>
T Decode(const Variant& v) {
  if constexpr (std::is_same_v<T, std::string>)
    return v.AsString();
  else if constexpr (std::is_same_v<T, bool>)
    return v.AsBool();
  else if constexpr (std::is_same_v<T, TColor>)
    return HostColor(v.AsInt());
  else if constexpr (std::is_same_v<T, double>)
    return v.AsDouble();
  else if constexpr (std::is_enum_v<T>)
    return static_cast<T>(v.AsInt());
  else
    return static_cast<T>(v.AsInt());
}

// A new struct filled from the record.
template <class Record>
Variant ToStruct(const Variant& serviceManager, const Record& record) {
  Variant s = serviceManager.Call("Bridge_GetStruct", {RecordStruct<Record>::Name});
  std::apply([&](const auto&... f) { (s.Set(f.Member, Encode(record.*(f.Field))), ...); },
             RecordStruct<Record>::Fields);
  return s;
}

// The record read from a struct.
template <class Record>
Record FromStruct(const Variant& s) {
  Record record;
  std::apply(
      [&](const auto&... f) {
        ((record.*(f.Field) = Decode<std::remove_reference_t<decltype(record.*(f.Field))>>(s.Get(f.Member))), ...);
      },
      RecordStruct<Record>::Fields);
  return record;
}

// Runs `access` with the office's name of a property. `names` is one name, or alternatives
// separated by "|" for a property that the office names differently on different objects
// (tried in order while the object does not know the name).
template <class Access>
auto WithPropertyName(const char* names, Access access) {
  std::string all(names);
  size_t start = 0;
  for (;;) {
    size_t bar = all.find('|', start);
    std::string name = all.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    if (bar == std::string::npos) return access(name);
    try {
      return access(name);
    } catch (const AutomationError& e) {
      if (e.UnoType() != "com.sun.star.beans.UnknownPropertyException") throw;
    }
    start = bar + 1;
  }
}

// Reads a property of an office object: a plain value or a struct.
template <class T>
T ReadProperty(const Variant& object, const char* property) {
  return WithPropertyName(property, [&](const std::string& name) {
    if constexpr (IsRecord<T>::value)
      return FromStruct<T>(object.Get(name));
    else
      return Decode<T>(object.Get(name));
  });
}

// Writes a property of an office object: a plain value or a new struct made from the record.
template <class T>
void WriteProperty(const Variant& object, const char* property, const T& value) {
  Variant encoded;
  if constexpr (IsRecord<T>::value)
    encoded = ToStruct(CreateServiceManager(), value);
  else
    encoded = Encode(value);
  WithPropertyName(property, [&](const std::string& name) {
    object.Set(name, encoded);
    return 0;
  });
}

}  // namespace office
