/*
 * Defines the page-style margins and the paragraph margins from the same table. The names Left,
 * Right, Top and Bottom are shared, but TOOMargin uses the third column ("LeftMargin") and
 * TOOParaMargin the fourth ("ParaLeftMargin").
 */
#include "office/formatting/margins.h"

#include "office/formatting/define_property.h"

namespace office {

void TOOMargin::ReleaseObjects() { FMarginObj.Clear(); }

void TOOMargin::Changed() {
  // The handler is optional and is tested before the call.
  if (FOnChange) FOnChange(this);
}

void TOOParaMargin::ReleaseObjects() { FMarginObj.Clear(); }

void TOOParaMargin::Changed() {
  // The same optional handler call, with the paragraph margin as sender.
  if (FOnChange) FOnChange(this);
}

#define OFFICE_OBJECT FMarginObj

#define OFFICE_CLASS TOOMargin
// Picks the Margin column, so Left() reads "LeftMargin".
#define OFFICE_DEFINE_MARGIN(Name, Type, Margin, ParaMargin) OFFICE_DEFINE_PROPERTY(Name, Type, Margin)
OFFICE_MARGIN_PROPERTIES(OFFICE_DEFINE_MARGIN)
#undef OFFICE_DEFINE_MARGIN
#undef OFFICE_CLASS

#define OFFICE_CLASS TOOParaMargin
#define OFFICE_DEFINE_PARA_MARGIN(Name, Type, Margin, ParaMargin) OFFICE_DEFINE_PROPERTY(Name, Type, ParaMargin)
OFFICE_MARGIN_PROPERTIES(OFFICE_DEFINE_PARA_MARGIN)
#undef OFFICE_DEFINE_PARA_MARGIN
#undef OFFICE_CLASS

#undef OFFICE_OBJECT

}  // namespace office
