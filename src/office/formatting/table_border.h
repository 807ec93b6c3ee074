#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"
#include "office/formatting/records.h"

namespace office {

// The lines of a table border:
// (property, type, member of com.sun.star.table.TableBorder, its validity member).
#define OFFICE_TABLE_BORDER_LINES(P)                                        \
  P(Left, TOpenBorderLine, "LeftLine", "IsLeftLineValid")                   \
  P(Right, TOpenBorderLine, "RightLine", "IsRightLineValid")                \
  P(Top, TOpenBorderLine, "TopLine", "IsTopLineValid")                      \
  P(Bottom, TOpenBorderLine, "BottomLine", "IsBottomLineValid")             \
  P(Horizontal, TOpenBorderLine, "HorizontalLine", "IsHorizontalLineValid") \
  P(Vertical, TOpenBorderLine, "VerticalLine", "IsVerticalLineValid")

// The border of a cell range or a text table ("TableBorder"). Writing one line leaves the
// other lines as they are.
class TOOTableBorder : public TObject {
public:
  virtual void ReleaseObjects();

  OFFICE_TABLE_BORDER_LINES(OFFICE_DECLARE_PROPERTY_OF_TWO)

  // Sets the outer lines (and, as Lines asks, the inner ones) to Value and clears the others.
  void SetAll(const TOpenBorderLine& Value, TOpenTB Lines);

private:
  friend class ValueObjectOwner;
  TOpenBorderLine ReadLine(const char* member) const;
  void WriteLine(const char* member, const TOpenBorderLine& value);

  Variant FTableBorderObj;
};

}  // namespace office
