#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/borders.h"
#include "office/formatting/declare_property.h"
#include "office/formatting/margins.h"
#include "office/formatting/records.h"
#include "office/formatting/value_object_owner.h"
#include "office/pagestyles/page_style_types.h"

#include <memory>
#include <string>

namespace office {

// Plain properties of a page style: (property, type, the office's property name). Sizes and
// distances in 1/100 mm. The office calls the distance between border and content of a page
// (and of its header and footer) its "border distance".
#define OFFICE_PAGE_STYLE_PROPERTIES(P)            \
  P(Size, TOpenSize, "Size")                       \
  P(Width, int32_t, "Width")                       \
  P(Height, int32_t, "Height")                     \
  P(BackColor, TColor, "BackColor")                \
  P(BackColorTransparent, bool, "BackTransparent") \
  P(PageStyleLayout, TOpenPL, "PageStyleLayout")   \
  P(Distance, int32_t, "BorderDistance")           \
  P(ShadowFormat, TOpenShadowFormat, "ShadowFormat")

// The header and footer settings, each a pair: (property without its Header / Footer prefix,
// type, the header's property, the footer's property).
#define OFFICE_HEADER_FOOTER_PROPERTIES(P)                                               \
  P(BackColor, TColor, "HeaderBackColor", "FooterBackColor")                             \
  P(BackColorTransparent, bool, "HeaderBackTransparent", "FooterBackTransparent")        \
  P(LeftMargin, int32_t, "HeaderLeftMargin", "FooterLeftMargin")                         \
  P(RightMargin, int32_t, "HeaderRightMargin", "FooterRightMargin")                      \
  P(LeftBorder, TOpenBorderLine, "HeaderLeftBorder", "FooterLeftBorder")                 \
  P(RightBorder, TOpenBorderLine, "HeaderRightBorder", "FooterRightBorder")              \
  P(TopBorder, TOpenBorderLine, "HeaderTopBorder", "FooterTopBorder")                    \
  P(BottomBorder, TOpenBorderLine, "HeaderBottomBorder", "FooterBottomBorder")           \
  P(LeftDistance, int32_t, "HeaderLeftBorderDistance", "FooterLeftBorderDistance")       \
  P(RightDistance, int32_t, "HeaderRightBorderDistance", "FooterRightBorderDistance")    \
  P(TopDistance, int32_t, "HeaderTopBorderDistance", "FooterTopBorderDistance")          \
  P(BottomDistance, int32_t, "HeaderBottomBorderDistance", "FooterBottomBorderDistance") \
  P(Distance, int32_t, "HeaderBorderDistance", "FooterBorderDistance")                   \
  P(BodyDistance, int32_t, "HeaderBodyDistance", "FooterBodyDistance")                   \
  P(ShadowFormat, TOpenShadowFormat, "HeaderShadowFormat", "FooterShadowFormat")         \
  P(Height, int32_t, "HeaderHeight", "FooterHeight")                                     \
  P(IsDynamicHeight, bool, "HeaderIsDynamicHeight", "FooterIsDynamicHeight")             \
  P(IsShared, bool, "HeaderIsShared", "FooterIsShared")                                  \
  P(IsOn, bool, "HeaderIsOn", "FooterIsOn")

#define OFFICE_DECLARE_HEADER_FOOTER_PROPERTY(Name, Type, HeaderSuite, FooterSuite) \
  OFFICE_DECLARE_PROPERTY(Header##Name, Type, HeaderSuite)                          \
  OFFICE_DECLARE_PROPERTY(Footer##Name, Type, FooterSuite)

// A page style of either document kind: page size and orientation, margins, border,
// background, shadow and the header and footer settings.
class TOOPageStyle : public TObject, private ValueObjectOwner {
public:
  TOOPageStyle();
  ~TOOPageStyle() override;

  virtual void ReleaseObjects();

  std::string Name() const;
  // Renames the style; a style the office defines itself cannot be renamed.
  void SetName(const std::string& Value);
  bool IsUserDefined() const;
  bool IsInUse() const;
  TOOMargin& Margin();
  TOOHeaderBorderDistance& Border();

  // True when the page is wider than high. Writing turns the page: width and height are
  // exchanged, unless the orientation is already the one written.
  bool Landscape() const;
  void SetLandscape(bool Value);

  OFFICE_PAGE_STYLE_PROPERTIES(OFFICE_DECLARE_PROPERTY)
  OFFICE_HEADER_FOOTER_PROPERTIES(OFFICE_DECLARE_HEADER_FOOTER_PROPERTY)

protected:
  // Which style of which document a header or footer cursor was set up in. The one style
  // wrapper of a collection is re-pointed by every Items call, so a cursor must not be taken
  // for one of the style the wrapper stands for now without asking.
  struct StyleIdentity {
    Variant Document;
    std::string Name;
  };
  StyleIdentity Identity() const { return {FDocument, Name()}; }
  bool IsStyle(const StyleIdentity& style) const {
    return !style.Document.IsEmpty() && style.Document.SharesWith(FDocument) && style.Name == Name();
  }

  Variant FDocument;
  Variant FStyleObj;

private:
  friend class TOOPageStyles;
  void PointAt(const Variant& document, const Variant& style);

  std::unique_ptr<TOOHeaderBorderDistance> FBorder;
  std::unique_ptr<TOOMargin> FMargin;
};

}  // namespace office
