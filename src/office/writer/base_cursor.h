#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/char_properties.h"
#include "office/formatting/para_properties.h"
#include "office/formatting/value_object_owner.h"
#include "office/writer/writer_types.h"

#include <memory>

namespace office {

// A cursor of the office: it moves through a text and carries the character and paragraph
// properties of what it spans. A change made through Font or Para is reported to the cursor's
// owner once per change.
class TOOBaseCursor : public TObject, private ValueObjectOwner {
public:
  TOOBaseCursor();
  ~TOOBaseCursor() override;

  virtual void ReleaseObjects();
  virtual void GotoEnd(bool Expand);

  bool GoLeft(int Count, bool Expand);
  bool GoRight(int Count, bool Expand);
  bool GoUp(int Count, bool Expand);
  bool GoDown(int Count, bool Expand);
  void GotoStart(bool Expand);

  TOOCharProperties& Font();
  TOOParaProperties& Para();
  TOpenCT CursorType() const { return FCursorType; }

protected:
  friend class CursorOwner;
  void Fire(const TNotifyEvent& event) {
    if (event) event(this);
  }

  Variant FDocument;
  TOpenCT FCursorType = octOther;
  std::unique_ptr<TOOCharProperties> FFont;
  std::unique_ptr<TOOParaProperties> FPara;
  Variant FCursorObj;
  TNotifyEvent FOnFontChange;
  TNotifyEvent FOnParaChange;
};

}  // namespace office
