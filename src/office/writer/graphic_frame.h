#pragma once

#include "office/writer/base_frame.h"

#include <string>

namespace office {

// The properties of a picture: (property, type, the office's property name).
#define OFFICE_GRAPHIC_FRAME_PROPERTIES(P)                    \
  P(SurroundContour, bool, "SurroundContour")                 \
  P(ContourOutside, bool, "ContourOutside")                   \
  P(Crop, TOpenGraphicCrop, "GraphicCrop")                    \
  P(HoriMirroredOnEvenPages, bool, "HoriMirroredOnEvenPages") \
  P(HoriMirroredOnOddPages, bool, "HoriMirroredOnOddPages")   \
  P(VertMirrored, bool, "VertMirrored")                       \
  P(ActualSize, TOpenSize, "ActualSize")                      \
  P(AdjustLuminance, int32_t, "AdjustLuminance")              \
  P(AdjustContrast, int32_t, "AdjustContrast")                \
  P(AdjustRed, int32_t, "AdjustRed")                          \
  P(AdjustGreen, int32_t, "AdjustGreen")                      \
  P(AdjustBlue, int32_t, "AdjustBlue")                        \
  P(Gamma, double, "Gamma")                                   \
  P(IsInverted, bool, "GraphicIsInverted")                    \
  P(Transparency, int32_t, "Transparency")                    \
  P(ColorMode, TOpenCR, "GraphicColorMode")

// A picture in a text document.
class TOOGraphicFrame : public TOOBaseFrame {
public:
  // Shows the picture of a file. Raises "File not found." for a missing file and "File format
  // not support." for a file the office takes for no picture (the frame keeps its picture).
  void LoadFromFile(const std::string& FileName);

  OFFICE_GRAPHIC_FRAME_PROPERTIES(OFFICE_DECLARE_PROPERTY)
};

}  // namespace office
