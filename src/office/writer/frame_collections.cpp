/*
 * Gives the document's text frames and pictures as collections that each hand out one reused
 * wrapper. Items and ItemsByName look the office object up through the document's collection, and
 * Point re-aims the single owned wrapper at it, so a reference kept from an earlier lookup then
 * stands for the latest frame. FDocument is copied in by TOOWriter before each use, and
 * ReleaseObjects drops it along with the wrapper's objects. Append checks both collections for the
 * name, creates the office object, anchors it at the cursor and then names it.
 */
#include "office/writer/frame_collections.h"

#include "office/writer/cursor_owner.h"
#include "office/writer/sync_cursor.h"

namespace office {

TOOTextFrames::TOOTextFrames() : FTextFrame(std::make_unique<TOOTextFrame>()) {}

TOOTextFrames::~TOOTextFrames() = default;

// The document is cleared here and stays empty until TOOWriter::TextFrames copies it in again.
void TOOTextFrames::ReleaseObjects() {
  FDocument.Clear();
  FTextFrame->ReleaseObjects();
}

// The count is asked of the office on each call, so it includes frames added or removed since the
// last call.
int TOOTextFrames::Count() const { return FDocument.Call("GetTextFrames").Get("Count").AsInt(); }

// Every lookup returns this same wrapper. The document is copied along with the frame, so the
// frame's own calls use the document current at lookup time.
TOOTextFrame& TOOTextFrames::Point(const Variant& frame) {
  FTextFrame->FDocument = FDocument;
  FTextFrame->FFrameObj = frame;
  return *FTextFrame;
}

// Index is passed to the office's GetByIndex without a check here.
TOOTextFrame& TOOTextFrames::Items(int Index) {
  return Point(FDocument.Call("GetTextFrames").Call("GetByIndex", {Index}));
}

TOOTextFrame& TOOTextFrames::ItemsByName(const std::string& FrameName) {
  return Point(FDocument.Call("GetTextFrames").Call("GetByName", {FrameName}));
}

bool TOOTextFrames::IsExist(const std::string& FrameName) const {
  return FDocument.Call("GetTextFrames").Call("HasByName", {FrameName}).AsBool();
}

void TOOTextFrames::Append(const std::string& FrameName, TOOBaseCursor& Cursor) {
  RequireWriterCursor(Cursor);
  // Both collections are asked because text frames and pictures share one name space: if a picture
  // is named "Logo", Append("Logo", ...) raises here.
  if (IsExist(FrameName) || FDocument.Call("GetGraphicObjects").Call("HasByName", {FrameName}).AsBool())
    throw Exception("Text frame with specified name is already exists.");
  Variant frame = FDocument.Call("CreateInstance", {"com.sun.star.text.TextFrame"});
  // The frame goes into the body text, anchored at the cursor's office range. The true argument
  // makes it absorb what the cursor spans.
  FDocument.Get("Text").Call("InsertTextContent", {CursorOwner::CursorObject(Cursor), frame, true});
  // The name is set only after insertion. An empty name keeps the name the office gave the frame.
  if (!FrameName.empty()) frame.Call("SetName", {FrameName});
}

TOOGraphicFrames::TOOGraphicFrames() : FGraphicFrame(std::make_unique<TOOGraphicFrame>()) {}

TOOGraphicFrames::~TOOGraphicFrames() = default;

void TOOGraphicFrames::ReleaseObjects() {
  FDocument.Clear();
  FGraphicFrame->ReleaseObjects();
}

int TOOGraphicFrames::Count() const { return FDocument.Call("GetGraphicObjects").Get("Count").AsInt(); }

// This does the same re-aiming as TOOTextFrames::Point, on the one picture wrapper.
TOOGraphicFrame& TOOGraphicFrames::Point(const Variant& frame) {
  FGraphicFrame->FDocument = FDocument;
  FGraphicFrame->FFrameObj = frame;
  return *FGraphicFrame;
}

TOOGraphicFrame& TOOGraphicFrames::Items(int Index) {
  return Point(FDocument.Call("GetGraphicObjects").Call("GetByIndex", {Index}));
}

TOOGraphicFrame& TOOGraphicFrames::ItemsByName(const std::string& FrameName) {
  return Point(FDocument.Call("GetGraphicObjects").Call("GetByName", {FrameName}));
}

bool TOOGraphicFrames::IsExist(const std::string& FrameName) const {
  return FDocument.Call("GetGraphicObjects").Call("HasByName", {FrameName}).AsBool();
}

void TOOGraphicFrames::Append(const std::string& FrameName, TOOBaseCursor& Cursor) {
  RequireWriterCursor(Cursor);
  // The text frames are asked as well, since the two kinds share names.
  if (IsExist(FrameName) || FDocument.Call("GetTextFrames").Call("HasByName", {FrameName}).AsBool())
    throw Exception("Frame with specified name is already exists.");
  Variant frame = FDocument.Call("CreateInstance", {"com.sun.star.text.TextGraphicObject"});
  const Variant& cursor = CursorOwner::CursorObject(Cursor);
  // Unlike a text frame, the picture is inserted through the text the cursor stands in, so a
  // cursor in a frame's or header's text anchors it there.
  cursor.Call("GetText").Call("InsertTextContent", {cursor, frame, true});
  if (!FrameName.empty()) frame.Call("SetName", {FrameName});
}

}  // namespace office
