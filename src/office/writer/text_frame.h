#pragma once

#include "office/writer/base_frame.h"
#include "office/writer/cursor_owner.h"
#include "office/writer/model_cursor.h"

#include <memory>
#include <string>

namespace office {

// A text frame: a box of text anchored in the document.
class TOOTextFrame : public TOOBaseFrame, private CursorOwner {
public:
  TOOTextFrame();
  ~TOOTextFrame() override;

  void ReleaseObjects() override;
  // Renaming the frame gives it a new cursor on the next ModelCursor.
  void SetName(const std::string& Value) override;

  bool AutoHeight() const;
  void SetAutoHeight(const bool& Value);
  // The cursor in the frame's text. The frame keeps one cursor per frame name: read again for
  // the same frame it is the same cursor, where it was left.
  TOOModelCursor& ModelCursor();

private:
  std::unique_ptr<TOOModelCursor> FModelCursor;
  std::string FOldName;
};

}  // namespace office
