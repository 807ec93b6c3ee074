/*
 * Tests text frames and picture frames anchored at the model cursor, which SetUp places at the end
 * of "Body text" in a hidden document; SetUp also writes a small PNG into a temporary directory.
 * The tests set frame properties and read them back through a new lookup. They check that a
 * frame's cursor is kept per name and renewed after renaming, that both kinds of frame share one
 * set of names, and that pictures load, refuse bad files and survive saving and reopening a copy.
 */
#include "office/office_fixture.h"

#include <fstream>

namespace {

using namespace office;
using office_test::ExpectMessage;
using office_test::TempDir;

// A red PNG picture of 4 x 2 pixels.
const char RedPng[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00"
    "\x00\x02\x08\x02\x00\x00\x00\xf0\xca\xea\x34\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63"
    "\xf8\xcf\xc0\x00\x47\x0c\xc8\x1c\x00\x6f\xaa\x07\xf9\x80\xdc\x00\x28\x00\x00\x00\x00\x49"
    "\x45\x4e\x44\xae\x42\x60\x82";

void WriteFile(const std::string& path, const std::string& content) {
  // The temporary stream is flushed and closed at the end of the statement, so the file is
  // complete before anything reads it.
  std::ofstream(path, std::ios::binary) << content;
}

struct Owner : CursorOwner {
  using CursorOwner::CursorObject;
};

class WriterFramesTest : public ::testing::Test {
protected:
  void SetUp() override {
    writer.SetConnect(true);
    writer.OpenDocument("", {oomHidden});
    writer.ModelCursor().SetText("Body text");
    writer.ModelCursor().GotoEnd(false);
    picture = dir.Path("red.png");
    // sizeof counts the array's terminating zero, which is dropped so that the file holds only the
    // picture bytes.
    WriteFile(picture, std::string(RedPng, sizeof RedPng - 1));
  }
  void TearDown() override { writer.CloseDocument(); }

  TOOWriter writer;
  TempDir dir;
  std::string picture;
};

TEST_F(WriterFramesTest, TextFrameWithItsTextAndProperties) {
  // Lengths are multiples of 1/1440 inch, which the office stores them in.
  TOOTextFrames& frames = writer.TextFrames();
  frames.Append("Notes", writer.ModelCursor());
  EXPECT_EQ(frames.Count(), 1);
  EXPECT_TRUE(frames.IsExist("Notes"));
  TOOTextFrame& frame = frames.ItemsByName("Notes");
  frame.ModelCursor().SetText("Inside the frame");
  frame.SetWidth(5080);
  frame.SetAutoHeight(false);
  frame.SetHeight(2540);
  frame.SetBackColor(0x0000FF00);
  frame.SetSurround(owmParallel);
  frame.SetHoriOrient(ofhoCenter);
  frame.SetDistance(254);
  frame.SetShadowFormat({osfBottomRight, 254, false, 0x00808080});
  frame.Margin().SetLeft(2540);
  frame.Border().SetTop({0x000000FF, 0, 35, 0});

  // Every value set above is read back through a lookup by index, not through the reference used
  // to set it.
  TOOTextFrame& again = writer.TextFrames().Items(0);
  EXPECT_EQ(again.Name(), "Notes");
  EXPECT_EQ(again.Width(), 5080);
  EXPECT_EQ(again.Height(), 2540);
  EXPECT_FALSE(again.AutoHeight());
  EXPECT_EQ(again.BackColor(), 0x0000FF00u);
  EXPECT_EQ(again.Surround(), owmParallel);
  EXPECT_EQ(again.HoriOrient(), ofhoCenter);
  EXPECT_EQ(again.Distance(), 254);
  EXPECT_EQ(again.ShadowFormat(), (TOpenShadowFormat{osfBottomRight, 254, false, 0x00808080}));
  EXPECT_EQ(again.Margin().Left(), 2540);
  EXPECT_EQ(again.Border().Top().Color, 0x000000FFu);
  EXPECT_EQ(again.ModelCursor().Text(), "Inside the frame");
  EXPECT_EQ(again.ModelCursor().CursorType(), octWriter);
}

TEST_F(WriterFramesTest, FrameCursorIsKeptPerNameAndRenewedAfterRename) {
  writer.TextFrames().Append("Box", writer.ModelCursor());
  TOOTextFrame& frame = writer.TextFrames().ItemsByName("Box");
  // A second lookup by the same name gives a cursor over the same office object, so the position
  // left by GotoEnd carries over and " two" is appended after "one".
  Variant first = Owner::CursorObject(frame.ModelCursor());
  frame.ModelCursor().SetText("one");
  frame.ModelCursor().GotoEnd(false);
  EXPECT_TRUE(Owner::CursorObject(writer.TextFrames().ItemsByName("Box").ModelCursor()).SharesWith(first));
  frame.ModelCursor().SetText(" two");  // goes on where the cursor was left
  // Renaming drops the kept cursor: the next ModelCursor call gives a new one at the start of the
  // frame text, which still reads "one two".
  frame.SetName("Renamed");
  Variant renewed = Owner::CursorObject(frame.ModelCursor());
  EXPECT_FALSE(renewed.SharesWith(first));
  EXPECT_EQ(frame.ModelCursor().Text(), "");  // a new cursor at the start
  frame.ModelCursor().GotoEnd(true);
  EXPECT_EQ(frame.ModelCursor().Text(), "one two");
}

TEST_F(WriterFramesTest, FramesAndPicturesShareOneNameSpace) {
  TOOModelCursor& cursor = writer.ModelCursor();
  writer.GraphicFrames().Append("Image", cursor);
  writer.TextFrames().Append("Text", cursor);
  // The names form one space for both kinds: neither collection accepts a name already used by
  // either kind, and each refuses with its own message.
  ExpectMessage([&] { writer.TextFrames().Append("Image", cursor); },
                "Text frame with specified name is already exists.");
  ExpectMessage([&] { writer.TextFrames().Append("Text", cursor); },
                "Text frame with specified name is already exists.");
  ExpectMessage([&] { writer.GraphicFrames().Append("Text", cursor); }, "Frame with specified name is already exists.");
  ExpectMessage([&] { writer.GraphicFrames().Append("Image", cursor); },
                "Frame with specified name is already exists.");
  TOOShapeCursor shapeCursor;
  ExpectMessage([&] { writer.TextFrames().Append("Other", shapeCursor); }, "Cursor must be a Writer property.");
  ExpectMessage([&] { writer.GraphicFrames().Append("Other", shapeCursor); }, "Cursor must be a Writer property.");
  // After all the refusals, including the two shape cursors, each collection still holds its
  // single frame.
  EXPECT_EQ(writer.TextFrames().Count(), 1);
  EXPECT_EQ(writer.GraphicFrames().Count(), 1);
  EXPECT_EQ(writer.GraphicFrames().Items(0).Name(), "Image");
}

TEST_F(WriterFramesTest, PictureLoadedFromFile) {
  writer.GraphicFrames().Append("Picture", writer.ModelCursor());
  TOOGraphicFrame& frame = writer.GraphicFrames().ItemsByName("Picture");
  ExpectMessage([&] { frame.LoadFromFile(dir.Path("missing.png")); }, "File not found.");
  frame.LoadFromFile(picture);
  TOpenSize size = frame.ActualSize();
  EXPECT_GT(size.Width, 0);
  EXPECT_EQ(size.Width, 2 * size.Height);  // 4 x 2 pixels

  // A file that is no picture leaves the picture as it was.
  WriteFile(dir.Path("notes.png"), "no picture in here");
  ExpectMessage([&] { frame.LoadFromFile(dir.Path("notes.png")); }, "File format not support.");
  EXPECT_EQ(frame.ActualSize(), size);

  frame.SetCrop({254, 508, 762, 1016});
  EXPECT_EQ(frame.Crop(), (TOpenGraphicCrop{254, 508, 762, 1016}));
  frame.SetColorMode(ocrGreys);
  EXPECT_EQ(frame.ColorMode(), ocrGreys);
  frame.SetGamma(1.5);
  EXPECT_DOUBLE_EQ(frame.Gamma(), 1.5);
  frame.SetWidth(4000);
  frame.SetHeight(2000);

  // Loading again replaces the picture.
  frame.LoadFromFile(picture);
  // ActualSize follows the loaded picture, not the 4000 by 2000 frame set just before, so
  // reloading gives the same size.
  EXPECT_EQ(frame.ActualSize(), size);

  writer.TextFrames().Append("Caption", writer.ModelCursor());
  writer.TextFrames().ItemsByName("Caption").ModelCursor().SetText("A red picture");
  writer.SaveDocument(dir.Path("frames.odt"), "");
  // The copy makes the file load anew instead of attaching to the document still open in this
  // wrapper.
  std::filesystem::copy_file(dir.Path("frames.odt"), dir.Path("copy.odt"));
  TOOWriter reopened;
  reopened.SetConnect(true);
  reopened.OpenDocument(dir.Path("copy.odt"), {oomHidden});
  EXPECT_EQ(reopened.GraphicFrames().Count(), 1);
  EXPECT_EQ(reopened.GraphicFrames().Items(0).ActualSize(), size);
  EXPECT_EQ(reopened.GraphicFrames().Items(0).ColorMode(), ocrGreys);
  // A reopened frame's cursor stands at the start of its text and spans nothing until it is
  // expanded to the end.
  EXPECT_EQ(reopened.TextFrames().ItemsByName("Caption").ModelCursor().Text(), "");
  reopened.TextFrames().ItemsByName("Caption").ModelCursor().GotoEnd(true);
  EXPECT_EQ(reopened.TextFrames().ItemsByName("Caption").ModelCursor().Text(), "A red picture");
  reopened.CloseDocument();
}

}  // namespace
