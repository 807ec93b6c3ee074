#pragma once

// Defines the getter and the setter of one property-table row for class OFFICE_CLASS on its
// automation reference OFFICE_OBJECT; every setter fires Changed(). Included by the value
// objects' source files only.

#include "office/formatting/record_codec.h"

#define OFFICE_DEFINE_PROPERTY(Name, Type, Suite)                                      \
  Type OFFICE_CLASS::Name() const { return ReadProperty<Type>(OFFICE_OBJECT, Suite); } \
  void OFFICE_CLASS::Set##Name(const Type& Value) {                                    \
    WriteProperty<Type>(OFFICE_OBJECT, Suite, Value);                                  \
    Changed();                                                                         \
  }

// Defines the getter of one row of a read-only property table.
#define OFFICE_DEFINE_READONLY_PROPERTY(Name, Type, Suite) \
  Type OFFICE_CLASS::Name() const { return ReadProperty<Type>(OFFICE_OBJECT, Suite); }

// Defines the getter and the setter of one property-table row of a wrapper that has no change
// handler (frames, tables, rows, cells): the setter only writes.
#define OFFICE_DEFINE_WRAPPER_PROPERTY(Name, Type, Suite)                              \
  Type OFFICE_CLASS::Name() const { return ReadProperty<Type>(OFFICE_OBJECT, Suite); } \
  void OFFICE_CLASS::Set##Name(const Type& Value) { WriteProperty<Type>(OFFICE_OBJECT, Suite, Value); }

// Defines the setter of one row of a write-only property table.
#define OFFICE_DEFINE_WRITEONLY_PROPERTY(Name, Type, Suite) \
  void OFFICE_CLASS::Set##Name(const Type& Value) { WriteProperty<Type>(OFFICE_OBJECT, Suite, Value); }
