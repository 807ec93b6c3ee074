#pragma once

#include "office/calc/calc_base_cell.h"
#include "office/calc/calc_types.h"

#include <string>

namespace office {

// One cell of a sheet.
class TOOCalcCell : public TOOCalcBaseCell {
public:
  TOpenDT DataType() const;
  std::string AsText() const;
  void SetAsText(const std::string& Value);
  double AsNumber() const;
  void SetAsNumber(double Value);
  // A date and time as days since 30 December 1899, the time of day as the fraction.
  double AsDate() const;
  void SetAsDate(double Value);
  std::string AsFormula() const;
  void SetAsFormula(const std::string& Value);

  // Place and size of the cell on its sheet in 1/100 mm.
  int32_t Left() const;
  int32_t Top() const;
  int32_t Width() const;
  int32_t Height() const;
};

}  // namespace office
