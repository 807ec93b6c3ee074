/*
 * Lets document wrappers set the private document field of their page-style collection and of
 * their printer; each overload only assigns that field.
 */
#include "office/pagestyles/page_setup_owner.h"

#include "office/pagestyles/page_styles.h"
#include "office/pagestyles/printer.h"

namespace office {

void PageSetupOwner::PointAtDocument(TOOPageStyles& styles, const Variant& document) { styles.FDocument = document; }

void PageSetupOwner::PointAtDocument(TOOPrinter& printer, const Variant& document) { printer.FDocument = document; }

}  // namespace office
