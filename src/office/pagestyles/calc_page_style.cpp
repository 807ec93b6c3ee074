#include "office/pagestyles/calc_page_style.h"

#include "office/formatting/record_codec.h"

namespace office {

#define OFFICE_DEFINE_CALC_STYLE_PROPERTY(Name, Type, Suite)                      \
  Type TOOCalcPageStyle::Name() const { return ReadProperty<Type>(FStyleObj, Suite); } \
  void TOOCalcPageStyle::Set##Name(const Type& Value) {                           \
    WriteProperty<Type>(FStyleObj, Suite, Value);                                 \
  }
OFFICE_CALC_PAGE_STYLE_PROPERTIES(OFFICE_DEFINE_CALC_STYLE_PROPERTY)
#undef OFFICE_DEFINE_CALC_STYLE_PROPERTY

}  // namespace office
