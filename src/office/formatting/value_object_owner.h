#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"

namespace office {

class TOOCharProperties;
class TOOParaProperties;
class TOOMargin;
class TOOParaMargin;
class TOOBorder;
class TOOTableBorder;

// Value objects are pointed at an office object, and given a change handler, only by the
// wrapper that owns them. Such an owner derives from this class.
class ValueObjectOwner {
protected:
  static void PointAt(TOOCharProperties& target, const Variant& object);
  static void PointAt(TOOParaProperties& target, const Variant& object);
  static void PointAt(TOOMargin& target, const Variant& object);
  static void PointAt(TOOParaMargin& target, const Variant& object);
  static void PointAt(TOOBorder& target, const Variant& object);
  static void PointAt(TOOTableBorder& target, const Variant& object);

  static void SetOnChange(TOOCharProperties& target, TNotifyEvent handler);
  static void SetOnChange(TOOParaProperties& target, TNotifyEvent handler);
  static void SetOnChange(TOOMargin& target, TNotifyEvent handler);
  static void SetOnChange(TOOParaMargin& target, TNotifyEvent handler);
  static void SetOnChange(TOOBorder& target, TNotifyEvent handler);
};

}  // namespace office
