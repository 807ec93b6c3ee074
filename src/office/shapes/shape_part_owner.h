#pragma once

#include "office/bridge/variant.h"

namespace office {

class TOOBaseShLine;
class TOOShText;
class TOOShShadow;
class TOOShFill;

// The line, text, shadow and fill parts are pointed at an office object only by the wrapper
// that owns them (a shape, a chart title or legend, a data point). Such an owner derives from
// this class.
class ShapePartOwner {
protected:
  static void PointAt(TOOBaseShLine& target, const Variant& object);
  static void PointAt(TOOShText& target, const Variant& object);
  static void PointAt(TOOShShadow& target, const Variant& object);
  static void PointAt(TOOShFill& target, const Variant& object);
};

}  // namespace office
