#pragma once

#include "office/pagestyles/page_style.h"
#include "office/writer/cursor_owner.h"
#include "office/writer/model_cursor.h"
#include "office/writer/writer_types.h"

#include <memory>

namespace office {

// A page style of a text document, with cursors in its header and footer texts. The texts are
// edited in place: what a cursor writes is in the document at once.
class TOOWriterPageStyle : public TOOPageStyle, private CursorOwner {
public:
  TOOWriterPageStyle();
  ~TOOWriterPageStyle() override;

  void ReleaseObjects() override;

  // A cursor in one header or footer text of the style (its header or footer must be on).
  TOOModelCursor& ModelCursor(TOpenWH CursorType);

private:
  std::unique_ptr<TOOModelCursor> FModelCursor;
  TOpenWH FOldCursorType = owhNone;
  StyleIdentity FCursorStyle;
};

}  // namespace office
