#pragma once

// Declares the getter X() and the setter SetX(v) of one row of a property table.
#define OFFICE_DECLARE_PROPERTY(Name, Type, Suite) \
  Type Name() const;                               \
  void Set##Name(const Type& Value);

// The same for a table whose rows name the office's property for two classes.
#define OFFICE_DECLARE_PROPERTY_OF_TWO(Name, Type, First, Second) OFFICE_DECLARE_PROPERTY(Name, Type, First)

// Declares the getter of one row of a read-only property table.
#define OFFICE_DECLARE_READONLY_PROPERTY(Name, Type, Suite) Type Name() const;

// Declares the setter of one row of a write-only property table.
#define OFFICE_DECLARE_WRITEONLY_PROPERTY(Name, Type, Suite) void Set##Name(const Type& Value);
