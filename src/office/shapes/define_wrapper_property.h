#pragma once

// Defines the getter and the setter of one property-table row for class OFFICE_CLASS on the
// office object OFFICE_OBJECT (an automation reference, or an expression that yields one).
// Unlike the value objects, wrappers report no change. Included by source files only.

#include "office/formatting/record_codec.h"

#define OFFICE_DEFINE_WRAPPER_PROPERTY(Name, Type, Suite)                              \
  Type OFFICE_CLASS::Name() const { return ReadProperty<Type>(OFFICE_OBJECT, Suite); } \
  void OFFICE_CLASS::Set##Name(const Type& Value) { WriteProperty<Type>(OFFICE_OBJECT, Suite, Value); }
