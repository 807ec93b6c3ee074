/*
 * Gives the owning wrappers write access to private fields of the formatting value objects.
 * PointAt stores the office object that a value object reads and writes. SetOnChange stores the
 * handler the object calls after a change. Each overload assigns exactly one field and does
 * nothing else.
 */
#include "office/formatting/value_object_owner.h"

#include "office/formatting/borders.h"
#include "office/formatting/char_properties.h"
#include "office/formatting/margins.h"
#include "office/formatting/para_properties.h"
#include "office/formatting/table_border.h"

namespace office {

// Each call replaces the stored object, so a value object follows only the object it was pointed
// at most recently.
void ValueObjectOwner::PointAt(TOOCharProperties& target, const Variant& object) { target.FCharPropertiesObj = object; }
void ValueObjectOwner::PointAt(TOOParaProperties& target, const Variant& object) { target.FParaPropertiesObj = object; }
void ValueObjectOwner::PointAt(TOOMargin& target, const Variant& object) { target.FMarginObj = object; }
void ValueObjectOwner::PointAt(TOOParaMargin& target, const Variant& object) { target.FMarginObj = object; }
void ValueObjectOwner::PointAt(TOOBorder& target, const Variant& object) { target.FBorderObj = object; }
void ValueObjectOwner::PointAt(TOOTableBorder& target, const Variant& object) { target.FTableBorderObj = object; }

// The handler is moved into the field, so an earlier handler is replaced rather than chained.
void ValueObjectOwner::SetOnChange(TOOCharProperties& target, TNotifyEvent handler) {
  target.FOnChange = std::move(handler);
}
void ValueObjectOwner::SetOnChange(TOOParaProperties& target, TNotifyEvent handler) {
  target.FOnChange = std::move(handler);
}
void ValueObjectOwner::SetOnChange(TOOMargin& target, TNotifyEvent handler) { target.FOnChange = std::move(handler); }
void ValueObjectOwner::SetOnChange(TOOParaMargin& target, TNotifyEvent handler) {
  target.FOnChange = std::move(handler);
}
void ValueObjectOwner::SetOnChange(TOOBorder& target, TNotifyEvent handler) { target.FOnChange = std::move(handler); }

}  // namespace office
