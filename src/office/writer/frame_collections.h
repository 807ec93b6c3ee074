#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/writer/base_cursor.h"
#include "office/writer/graphic_frame.h"
#include "office/writer/text_frame.h"

#include <memory>
#include <string>

namespace office {

// The text frames of a text document. Text frames and pictures share one name space.
class TOOTextFrames : public TObject {
public:
  TOOTextFrames();
  ~TOOTextFrames() override;

  virtual void ReleaseObjects();

  int Count() const;
  TOOTextFrame& Items(int Index);
  TOOTextFrame& ItemsByName(const std::string& FrameName);
  bool IsExist(const std::string& FrameName) const;
  // A new text frame anchored at Cursor, which must stand in a text of the document; an empty
  // name lets the office name it.
  void Append(const std::string& FrameName, TOOBaseCursor& Cursor);

private:
  friend class TOOWriter;
  TOOTextFrame& Point(const Variant& frame);

  Variant FDocument;
  std::unique_ptr<TOOTextFrame> FTextFrame;
};

// The pictures of a text document.
class TOOGraphicFrames : public TObject {
public:
  TOOGraphicFrames();
  ~TOOGraphicFrames() override;

  virtual void ReleaseObjects();

  int Count() const;
  TOOGraphicFrame& Items(int Index);
  TOOGraphicFrame& ItemsByName(const std::string& FrameName);
  bool IsExist(const std::string& FrameName) const;
  // A new, empty picture anchored at Cursor, which must stand in a text of the document; an
  // empty name lets the office name it. LoadFromFile gives it its picture.
  void Append(const std::string& FrameName, TOOBaseCursor& Cursor);

private:
  friend class TOOWriter;
  TOOGraphicFrame& Point(const Variant& frame);

  Variant FDocument;
  std::unique_ptr<TOOGraphicFrame> FGraphicFrame;
};

}  // namespace office
