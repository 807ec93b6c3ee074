#include "office/writer/graphic_frame.h"

#include "office/bridge/service_manager.h"
#include "office/core/utilities.h"
#include "office/formatting/define_property.h"

#include <filesystem>

namespace office {

template <>
struct RecordStruct<TOpenGraphicCrop> {
  static constexpr const char* Name = "com.sun.star.text.GraphicCrop";
  static constexpr auto Fields = std::make_tuple(
      Member("Top", &TOpenGraphicCrop::Top), Member("Bottom", &TOpenGraphicCrop::Bottom),
      Member("Left", &TOpenGraphicCrop::Left), Member("Right", &TOpenGraphicCrop::Right));
};

void TOOGraphicFrame::LoadFromFile(const std::string& FileName) {
  if (!std::filesystem::is_regular_file(FileName)) throw Exception("File not found.");
  Variant serviceManager = CreateServiceManager();
  Variant provider =
      serviceManager.Call("CreateInstance", {"com.sun.star.graphic.GraphicProvider"});
  Variant properties(
      std::vector<Variant>{MakePropertyValue(serviceManager, "URL", FileNameToURL(FileName))});
  Variant descriptor = provider.Call("QueryGraphicDescriptor", {properties});
  int graphicType = descriptor.Call("GetPropertyValue", {"GraphicType"}).AsInt();
  if (graphicType == 0) throw Exception("File format not support.");
  if (!FFrameObj.Get("Graphic").IsEmpty()) FFrameObj.Set("Graphic", Variant());
  FFrameObj.Set("Graphic", provider.Call("QueryGraphic", {properties}));
}

#define OFFICE_CLASS TOOGraphicFrame
#define OFFICE_OBJECT FFrameObj
OFFICE_GRAPHIC_FRAME_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

}  // namespace office
