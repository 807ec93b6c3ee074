/*
 * Declares the character property table and the wrapper that turns it into methods. Each row
 * expands into a getter that reads the named office property from FCharPropertiesObj and a setter
 * that writes it and then reports the change. A TColor value is converted on the way in and on the
 * way out, and an enumeration is passed as its ordinal.
 */
#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"
#include "office/formatting/records.h"

#include <string>

namespace office {

// The character properties: (property, type, the office's property name).
#define OFFICE_CHAR_PROPERTIES(P)                         \
  P(FontName, std::string, "CharFontName")                \
  P(FontStyleName, std::string, "CharFontStyleName")      \
  P(Color, TColor, "CharColor")                           \
  P(Escapement, int32_t, "CharEscapement")                \
  P(Height, int32_t, "CharHeight")                        \
  P(Underline, TOpenFU, "CharUnderline")                  \
  P(Weight, int32_t, "CharWeight")                        \
  P(Posture, TOpenFP, "CharPosture")                      \
  P(AutoKerning, bool, "CharAutoKerning")                 \
  P(BackColor, TColor, "CharBackColor")                   \
  P(BackColorTransparent, bool, "CharBackTransparent")    \
  P(CaseMap, TOpenCM, "CharCaseMap")                      \
  P(CrossedOut, bool, "CharCrossedOut")                   \
  P(Flash, bool, "CharFlash")                             \
  P(Strikeout, TOpenFS, "CharStrikeout")                  \
  P(WordMode, bool, "CharWordMode")                       \
  P(Kerning, int32_t, "CharKerning")                      \
  P(KeepTogether, bool, "CharKeepTogether")               \
  P(NoLineBreak, bool, "CharNoLineBreak")                 \
  P(Shadowed, bool, "CharShadowed")                       \
  P(StyleName, std::string, "CharStyleName")              \
  P(Contoured, bool, "CharContoured")                     \
  P(CombineIsOn, bool, "CharCombineIsOn")                 \
  P(CombinePrefix, std::string, "CharCombinePrefix")      \
  P(CombineSuffix, std::string, "CharCombineSuffix")      \
  P(Emphasis, TOpenFE, "CharEmphasis")                    \
  P(Relief, TOpenFR, "CharRelief")                        \
  P(Rotation, int32_t, "CharRotation")                    \
  P(RotationIsFitToLine, bool, "CharRotationIsFitToLine") \
  P(ScaleWidth, int32_t, "CharScaleWidth")                \
  P(EscapementHeight, int32_t, "CharEscapementHeight")    \
  P(NoHyphenation, bool, "CharNoHyphenation")             \
  P(UnderlineColor, TColor, "CharUnderlineColor")         \
  P(UnderlineHasColor, bool, "CharUnderlineHasColor")     \
  P(Hidden, bool, "CharHidden")

// The character properties of a cell, a text cursor or any other object that carries them.
class TOOCharProperties : public TObject {
public:
  // Clears only the office reference held by this object.
  virtual void ReleaseObjects();

  // A row such as P(Weight, int32_t, "CharWeight") gives int32_t Weight() const and void
  // SetWeight(const int32_t&). The setter writes "CharWeight" on the office object and then fires
  // Changed.
  OFFICE_CHAR_PROPERTIES(OFFICE_DECLARE_PROPERTY)

private:
  // Gives ValueObjectOwner access to the private reference and to the change handler.
  friend class ValueObjectOwner;
  // Calls FOnChange with this when a handler is set; it is used by every generated setter.
  void Changed();

  // The office object whose character properties are read and written.
  Variant FCharPropertiesObj;
  // Optional handler that is told of each write; it is empty until something assigns it.
  TNotifyEvent FOnChange;
};

}  // namespace office
