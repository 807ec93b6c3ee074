#pragma once

#include "office/formatting/declare_property.h"
#include "office/pagestyles/page_style.h"
#include "office/writer/cursor_owner.h"
#include "office/writer/model_cursor.h"

#include <memory>

namespace office {

// Print scaling and print options of a spreadsheet page style: (property, type, the office's
// property name).
#define OFFICE_CALC_PAGE_STYLE_PROPERTIES(P)        \
  P(PageScale, int32_t, "PageScale")                \
  P(ScaleToPages, int32_t, "ScaleToPages")          \
  P(ScaleToPagesX, int32_t, "ScaleToPagesX")        \
  P(ScaleToPagesY, int32_t, "ScaleToPagesY")        \
  P(FirstPageNumber, int32_t, "FirstPageNumber")    \
  P(CenterHorizontally, bool, "CenterHorizontally") \
  P(CenterVertically, bool, "CenterVertically")     \
  P(PrintAnnotations, bool, "PrintAnnotations")     \
  P(PrintGrid, bool, "PrintGrid")                   \
  P(PrintHeaders, bool, "PrintHeaders")             \
  P(PrintCharts, bool, "PrintCharts")               \
  P(PrintObjects, bool, "PrintObjects")             \
  P(PrintDrawing, bool, "PrintDrawing")             \
  P(PrintFormulas, bool, "PrintFormulas")           \
  P(PrintZeroValues, bool, "PrintZeroValues")       \
  P(PrintDownFirst, bool, "PrintDownFirst")

// A page style of a spreadsheet, with a cursor in the text parts of its headers and footers.
//
// The office hands out a header or footer as a copy of its content; the style keeps the copy
// that its cursor edits and writes it back into the style after every change made through the
// cursor (its text, a field, a character or paragraph property), so nothing written is left
// behind when the cursor is moved or released.
class TOOCalcPageStyle : public TOOPageStyle, private CursorOwner {
public:
  TOOCalcPageStyle();
  ~TOOCalcPageStyle() override;

  void ReleaseObjects() override;

  // A cursor in one of the twelve header and footer text parts.
  TOOModelCursor& ModelCursor(TOpenCH CursorType);

  OFFICE_CALC_PAGE_STYLE_PROPERTIES(OFFICE_DECLARE_PROPERTY)

private:
  void WriteBack(TObject* Sender);

  std::unique_ptr<TOOModelCursor> FModelCursor;
  TOpenCH FOldCursorType = ochNone;
  Variant FOldContent;
  // The style the content came from, which is the one it goes back to.
  Variant FContentStyleObj;
  StyleIdentity FContentStyle;
};

}  // namespace office
