/*
 * Declares the paragraph property wrapper. Each writable row expands into a getter and a setter on
 * the office object; each read-only row expands into a getter only. The ShadowFormat row holds two
 * names separated by "|". The name "ShadowFormat" is tried first, and "ParaShadowFormat" is tried
 * only when the office raises UnknownPropertyException, so one row serves both cells and text.
 * Margin() and Border() return owned child objects that act on the same office object. Their
 * writes fire this object's handler, just as its own setters do.
 */
#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/borders.h"
#include "office/formatting/declare_property.h"
#include "office/formatting/margins.h"
#include "office/formatting/records.h"
#include "office/formatting/value_object_owner.h"

#include <memory>
#include <string>

namespace office {

// The paragraph properties: (property, type, the office's property name). The shadow is
// "ShadowFormat" on a cell and "ParaShadowFormat" on text paragraphs.
#define OFFICE_PARA_PROPERTIES(P)                                            \
  P(HoriAlignment, TOpenPHA, "ParaAdjust")                                   \
  P(VertAlignment, TOpenPVA, "ParaVertAlignment")                            \
  P(LastLineAlignment, TOpenPHA, "ParaLastLineAdjust")                       \
  P(LineSpacing, TOpenLineSpacing, "ParaLineSpacing")                        \
  P(BackColor, TColor, "ParaBackColor")                                      \
  P(BackColorTransparent, bool, "ParaBackTransparent")                       \
  P(FirstLineIndent, int32_t, "ParaFirstLineIndent")                         \
  P(IsAutoFirstLineIndent, bool, "ParaIsAutoFirstLineIndent")                \
  P(ExpandSingleWord, bool, "ParaExpandSingleWord")                          \
  P(LineNumberCount, bool, "ParaLineNumberCount")                            \
  P(LineNumberStartValue, int32_t, "ParaLineNumberStartValue")               \
  P(PageDescName, std::string, "PageDescName")                               \
  P(PageNumberOffset, int32_t, "PageNumberOffset")                           \
  P(RegisterModeActive, bool, "ParaRegisterModeActive")                      \
  P(StyleName, std::string, "ParaStyleName")                                 \
  P(DropCapFormat, TOpenDropCapFormat, "DropCapFormat")                      \
  P(DropCapWholeWord, bool, "DropCapWholeWord")                              \
  P(DropCapCharStyleName, std::string, "DropCapCharStyleName")               \
  P(KeepTogether, bool, "ParaKeepTogether")                                  \
  P(Split, bool, "ParaSplit")                                                \
  P(NumberingLevel, int32_t, "NumberingLevel")                               \
  P(NumberingStartValue, int32_t, "NumberingStartValue")                     \
  P(IsNumberingRestart, bool, "ParaIsNumberingRestart")                      \
  P(NumberingStyleName, std::string, "NumberingStyleName")                   \
  P(Orphans, int32_t, "ParaOrphans")                                         \
  P(Widows, int32_t, "ParaWidows")                                           \
  P(ShadowFormat, TOpenShadowFormat, "ShadowFormat|ParaShadowFormat")        \
  P(BorderDistance, int32_t, "BorderDistance")                               \
  P(BreakType, TOpenBT, "BreakType")                                         \
  P(IsHyphenation, bool, "ParaIsHyphenation")                                \
  P(HyphenationMaxHyphens, int32_t, "ParaHyphenationMaxHyphens")             \
  P(HyphenationMaxLeadingChars, int32_t, "ParaHyphenationMaxLeadingChars")   \
  P(HyphenationMaxTrailingChars, int32_t, "ParaHyphenationMaxTrailingChars") \
  P(IsConnectBorder, bool, "ParaIsConnectBorder")

// PageStyleName has a getter only, so this class cannot write it.
#define OFFICE_PARA_READONLY_PROPERTIES(P) P(PageStyleName, std::string, "PageStyleName")

// The paragraph properties of a cell, a text cursor or any other object that carries them. A
// change of its margin or its border is reported as a change of the paragraph properties.
class TOOParaProperties : public TObject, private ValueObjectOwner {
public:
  // Creates both children and subscribes to their changes, so the children exist for the object's
  // whole life.
  TOOParaProperties();
  // Destroys the children explicitly, before this object's other members.
  ~TOOParaProperties() override;

  // Clears the office reference here and in both children.
  virtual void ReleaseObjects();

  // Each row yields Name() and SetName(). A setter writes the office property and then calls
  // Changed, which fires FOnChange when it is set.
  OFFICE_PARA_PROPERTIES(OFFICE_DECLARE_PROPERTY)
  OFFICE_PARA_READONLY_PROPERTIES(OFFICE_DECLARE_READONLY_PROPERTY)

  // The margins of the same paragraphs.
  TOOParaMargin& Margin();
  // The border of the same paragraphs.
  TOOBorderDistance& Border();

private:
  // Gives ValueObjectOwner access to the private reference and to the change handler.
  friend class ValueObjectOwner;
  // Fires FOnChange with this. It is called by the generated setters and by ChildChanged.
  void Changed();
  // Target of both child subscriptions; the sender is discarded.
  void ChildChanged(TObject* Sender);

  // Owned paragraph margin, using the "Para...Margin" names. It is non-null from construction
  // until destruction.
  std::unique_ptr<TOOParaMargin> FParaMargin;
  // The office object that this object and both children act on.
  Variant FParaPropertiesObj;
  // Owned border, using the "...BorderDistance" column of the distance table.
  std::unique_ptr<TOOBorderDistance> FBorder;
  // Optional handler; it is tested before every call.
  TNotifyEvent FOnChange;
};

}  // namespace office
