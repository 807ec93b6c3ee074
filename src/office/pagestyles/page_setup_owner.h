#pragma once

#include "office/bridge/variant.h"

namespace office {

class TOOPageStyles;
class TOOPrinter;

// The document wrappers point their page-style collection and their printer at their document
// through this class.
class PageSetupOwner {
protected:
  static void PointAtDocument(TOOPageStyles& styles, const Variant& document);
  static void PointAtDocument(TOOPrinter& printer, const Variant& document);
};

}  // namespace office
