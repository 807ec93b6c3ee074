/*
 * Loads a picture file into a picture frame and defines every listed property against the frame's
 * office object. The GraphicCrop record lets Crop convert field by field to and from the office's
 * struct.
 */
#include "office/writer/graphic_frame.h"

#include "office/core/utilities.h"
#include "office/formatting/define_property.h"

namespace office {

template <>
struct RecordStruct<TOpenGraphicCrop> {
  static constexpr const char* Name = "com.sun.star.text.GraphicCrop";
  static constexpr auto Fields =
      std::make_tuple(Member("Top", &TOpenGraphicCrop::Top), Member("Bottom", &TOpenGraphicCrop::Bottom),
                      Member("Left", &TOpenGraphicCrop::Left), Member("Right", &TOpenGraphicCrop::Right));
};

void TOOGraphicFrame::LoadFromFile(const std::string& FileName) {
  Variant graphic = LoadGraphic(FileName);
  // A picture already present is cleared to an empty value before the new one is set.
  if (!FFrameObj.Get("Graphic").IsEmpty()) FFrameObj.Set("Graphic", Variant());
  FFrameObj.Set("Graphic", graphic);
}

#define OFFICE_CLASS TOOGraphicFrame
#define OFFICE_OBJECT FFrameObj
OFFICE_GRAPHIC_FRAME_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

}  // namespace office
