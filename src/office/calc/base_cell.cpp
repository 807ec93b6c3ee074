/*
 * Holds the formatting shared by every kind of cell. Three value objects are made once per wrapper
 * and handed the current FCellObj whenever they are asked for, while the number format is read and
 * written directly on FCellObj.
 */
#include "office/calc/base_cell.h"

#include "office/formatting/record_codec.h"

namespace office {

TOOBaseCell::TOOBaseCell()
    : FFont(std::make_unique<TOOCharProperties>()),
      FPara(std::make_unique<TOOParaProperties>()),
      FBorder(std::make_unique<TOOBorder>()) {}

TOOBaseCell::~TOOBaseCell() {
  FBorder.reset();
  FPara.reset();
  FFont.reset();
}

void TOOBaseCell::ReleaseObjects() {
  FCellObj.Clear();
  FFont->ReleaseObjects();
  FPara->ReleaseObjects();
  FBorder->ReleaseObjects();
}

// Pointing at FCellObj on each call lets one value object serve whichever cell the wrapper holds
// at that moment.
TOOCharProperties& TOOBaseCell::Font() {
  PointAt(*FFont, FCellObj);
  return *FFont;
}

TOOParaProperties& TOOBaseCell::Para() {
  PointAt(*FPara, FCellObj);
  return *FPara;
}

TOOBorder& TOOBaseCell::Border() {
  PointAt(*FBorder, FCellObj);
  return *FBorder;
}

int32_t TOOBaseCell::Format() const { return ReadProperty<int32_t>(FCellObj, "NumberFormat"); }

void TOOBaseCell::SetFormat(int32_t Value) { WriteProperty<int32_t>(FCellObj, "NumberFormat", Value); }

}  // namespace office
