/*
 * Tests the character and paragraph property wrappers on two targets: a cell of a hidden
 * spreadsheet and a cursor over the whole text of a hidden text document, with both documents
 * shared by the suite. Each wrapper is bound to a target with Owner::PointAt. It is then written
 * through its setters and read back through its getters. Some tests also read the target directly
 * to check colour conversion and struct types. Others check that OnChange fires once per write,
 * including writes made through the margin and border children, and that ReleaseObjects leaves
 * those children unusable.
 */
#include "office/office_fixture.h"

#include <functional>

namespace {

using namespace office;
using office_test::Owner;

// A cell of a hidden spreadsheet and a text cursor of a hidden text document.
class FormattingTest : public ::testing::Test {
protected:
  // Both documents live for the whole suite, so a property written to the cell in one test is
  // still there in later tests.
  static void SetUpTestSuite() {
    calc = new office_test::TestCalc;
    calc->SetConnect(true);
    calc->OpenDocument("", {oomHidden});
    writer = new office_test::TestWriter;
    writer->SetConnect(true);
    writer->OpenDocument("", {oomHidden});
  }
  static void TearDownTestSuite() {
    calc->CloseDocument();
    writer->CloseDocument();
    delete calc;
    delete writer;
  }
  // Each test gets fresh handles. One is cell (1, 1) of the first sheet. The other is a cursor
  // over text reset to "Paragraph one", selected from start to end so that properties apply to the
  // whole paragraph.
  void SetUp() override {
    cell = calc->Document().Call("GetSheets").Call("GetByIndex", {0}).Call("GetCellByPosition", {1, 1});
    Variant text = writer->Document().Call("GetText");
    text.Call("SetString", {"Paragraph one"});
    cursor = text.Call("CreateTextCursor");
    cursor.Call("GotoStart", {false});
    cursor.Call("GotoEnd", {true});
  }

  static office_test::TestCalc* calc;
  static office_test::TestWriter* writer;
  Variant cell;
  Variant cursor;
};

office_test::TestCalc* FormattingTest::calc = nullptr;
office_test::TestWriter* FormattingTest::writer = nullptr;

// Writes a property through its setter and expects the getter to read the same value back.
template <class Object, class T>
std::function<void(Object&)> RoundTrip(const char* name, void (Object::*set)(const T&), T (Object::*get)() const,
                                       T value) {
  // The lambda holds copies of the name, the member pointers and the value, so the check can run
  // later. Comparing with == inside EXPECT_TRUE needs only equality on T, not printing.
  return [=](Object& object) {
    (object.*set)(value);
    EXPECT_TRUE((object.*get)() == value) << name;
  };
}

// Name yields the getter, SetName the setter and #Name the failure label. T is deduced from the
// setter, the getter and the value together, so the value must have the exact type, hence
// std::string and TColor wrappers.
#define CHAR_CASE(Name, value) \
  RoundTrip<TOOCharProperties>(#Name, &TOOCharProperties::Set##Name, &TOOCharProperties::Name, value)
#define PARA_CASE(Name, value) \
  RoundTrip<TOOParaProperties>(#Name, &TOOParaProperties::Set##Name, &TOOParaProperties::Name, value)

TEST_F(FormattingTest, CharacterPropertiesOfATextCursor) {
  TOOCharProperties font;
  Owner::PointAt(font, cursor);
  std::function<void(TOOCharProperties&)> cases[] = {
      CHAR_CASE(FontName, std::string("Liberation Serif")),
      CHAR_CASE(Height, 14),
      CHAR_CASE(Weight, 150),
      CHAR_CASE(Color, TColor{0x00123456}),
      CHAR_CASE(BackColor, TColor{0x0000FF00}),
      CHAR_CASE(BackColorTransparent, false),
      CHAR_CASE(Underline, ofuDouble),
      CHAR_CASE(UnderlineColor, TColor{0x000000FF}),
      CHAR_CASE(UnderlineHasColor, true),
      CHAR_CASE(Posture, ofpItalic),
      CHAR_CASE(Strikeout, ofsDouble),
      CHAR_CASE(CaseMap, ocmUpper),
      CHAR_CASE(Emphasis, ofeDotAbove),
      CHAR_CASE(Relief, ofrEmbossed),
      CHAR_CASE(Escapement, 33),
      CHAR_CASE(EscapementHeight, 58),
      CHAR_CASE(Kerning, 35),
      CHAR_CASE(AutoKerning, false),
      CHAR_CASE(Rotation, 900),
      CHAR_CASE(ScaleWidth, 80),
      CHAR_CASE(WordMode, true),
      CHAR_CASE(Shadowed, true),
      CHAR_CASE(Contoured, true),
      CHAR_CASE(NoHyphenation, true),
      CHAR_CASE(Hidden, true),
      CHAR_CASE(CombineIsOn, true),
      CHAR_CASE(CombinePrefix, std::string("(")),
      CHAR_CASE(StyleName, std::string("Emphasis")),
  };
  for (auto& check : cases) check(font);
}

TEST_F(FormattingTest, CharacterPropertiesOfACell) {
  TOOCharProperties font;
  Owner::PointAt(font, cell);
  std::function<void(TOOCharProperties&)> cases[] = {
      CHAR_CASE(FontName, std::string("Liberation Mono")),
      CHAR_CASE(Height, 11),
      CHAR_CASE(Weight, 150),
      CHAR_CASE(Color, TColor{0x00ABCDEF}),
      CHAR_CASE(Underline, ofuWave),
      CHAR_CASE(Posture, ofpOblique),
      CHAR_CASE(CrossedOut, true),
      CHAR_CASE(Shadowed, true),
  };
  for (auto& check : cases) check(font);
  cell.Call("SetString", {"formatted"});
}

TEST_F(FormattingTest, ColoursAreConvertedBothWays) {
  TOOCharProperties font;
  Owner::PointAt(font, cell);
  font.SetColor(0x000000FF);  // red of the host
  // Host 0x000000FF is stored as 0x00FF0000: the low and high colour bytes swap, while green in
  // the middle byte stays put.
  EXPECT_EQ(cell.Get("CharColor").AsInt(), 0x00FF0000);
  font.SetColor(0x0000FF00);  // green keeps its place
  EXPECT_EQ(cell.Get("CharColor").AsInt(), 0x0000FF00);
  cell.Set("CharColor", 0x000000FF);  // blue of the office
  EXPECT_EQ(font.Color(), 0x00FF0000u);
  cell.Set("CharColor", -1);  // the high byte is dropped
  // -1 reads as 0xFFFFFFFF. The byte swap leaves all-ones unchanged and dropping the top byte
  // gives 0x00FFFFFF.
  EXPECT_EQ(font.Color(), 0x00FFFFFFu);
}

TEST_F(FormattingTest, ChangeHandlerFiresOnceAfterEveryWrite) {
  TOOCharProperties font;
  Owner::PointAt(font, cursor);
  std::vector<TObject*> senders;
  Owner::SetOnChange(font, [&](TObject* sender) { senders.push_back(sender); });
  font.SetHeight(12);
  font.SetFontName("Liberation Sans");
  // A read fires nothing, so the two writes give exactly two calls, and the sender is the property
  // object itself.
  font.Height();
  ASSERT_EQ(senders.size(), 2u);
  EXPECT_EQ(senders[0], &font);
  // A write that the office refuses raises its error and reports no change.
  TOOCharProperties unpointed;
  int fired = 0;
  Owner::SetOnChange(unpointed, [&](TObject*) { ++fired; });
  EXPECT_THROW(unpointed.SetHeight(12), AutomationError);
  EXPECT_EQ(fired, 0);
}

TEST_F(FormattingTest, ParagraphProperties) {
  TOOParaProperties para;
  Owner::PointAt(para, cursor);
  std::function<void(TOOParaProperties&)> cases[] = {
      PARA_CASE(HoriAlignment, ophCenter),
      PARA_CASE(LastLineAlignment, ophBlock),
      PARA_CASE(VertAlignment, opvTop),
      PARA_CASE(LineSpacing, (TOpenLineSpacing{olsFix, 600})),
      PARA_CASE(BackColor, TColor{0x00336699}),
      PARA_CASE(BackColorTransparent, false),
      PARA_CASE(FirstLineIndent, 254),
      PARA_CASE(IsAutoFirstLineIndent, false),
      PARA_CASE(ExpandSingleWord, true),
      PARA_CASE(KeepTogether, true),
      PARA_CASE(Split, false),
      PARA_CASE(Orphans, 3),
      PARA_CASE(Widows, 4),
      PARA_CASE(BreakType, obtPageBefore),
      PARA_CASE(ShadowFormat, (TOpenShadowFormat{osfBottomRight, 254, false, 0x000000FF})),
      PARA_CASE(DropCapFormat, (TOpenDropCapFormat{2, 1, 254})),
      PARA_CASE(DropCapWholeWord, true),
      PARA_CASE(IsHyphenation, true),
      PARA_CASE(HyphenationMaxHyphens, 2),
      PARA_CASE(HyphenationMaxLeadingChars, 3),
      PARA_CASE(HyphenationMaxTrailingChars, 4),
      PARA_CASE(LineNumberCount, false),
      PARA_CASE(LineNumberStartValue, 5),
      PARA_CASE(RegisterModeActive, true),
      PARA_CASE(IsConnectBorder, false),
      PARA_CASE(BorderDistance, 254),
      PARA_CASE(StyleName, std::string("Heading 1")),
  };
  for (auto& check : cases) check(para);
  EXPECT_EQ(para.PageStyleName(), "Standard");
}

TEST_F(FormattingTest, ParagraphPropertiesOfACell) {
  TOOParaProperties para;
  Owner::PointAt(para, cell);
  std::function<void(TOOParaProperties&)> cases[] = {
      PARA_CASE(HoriAlignment, ophRight),
      PARA_CASE(ShadowFormat, (TOpenShadowFormat{osfTopLeft, 176, false, 0x00FF0000})),
  };
  for (auto& check : cases) check(para);
  // Margin() returns a child object that writes to the same cell as its paragraph.
  para.Margin().SetLeft(254);
  EXPECT_EQ(para.Margin().Left(), 254);
  // The shadow colour 0x00FF0000 set through the wrapper is stored by the office byte-swapped, as
  // 0x000000FF.
  EXPECT_EQ(cell.Get("ShadowFormat").Get("Color").AsInt(), 0x000000FF);
}

TEST_F(FormattingTest, LineSpacingIsWrittenAsAStruct) {
  TOOParaProperties para;
  Owner::PointAt(para, cursor);
  // The call stores a LineSpacing struct, not two loose values, with Mode 0 and Height 150.
  para.SetLineSpacing({olsProp, 150});
  Variant spacing = cursor.Get("ParaLineSpacing");
  EXPECT_EQ(spacing.TypeName(), "com.sun.star.style.LineSpacing");
  EXPECT_EQ(spacing.Get("Mode").AsInt(), 0);
  EXPECT_EQ(spacing.Get("Height").AsInt(), 150);
}

TEST_F(FormattingTest, MarginAndBorderChangesReachTheParagraphHandler) {
  TOOParaProperties para;
  Owner::PointAt(para, cursor);
  std::vector<TObject*> senders;
  Owner::SetOnChange(para, [&](TObject* sender) { senders.push_back(sender); });

  // A write through the margin child reports to the paragraph's handler, with the paragraph as
  // sender.
  para.Margin().SetLeft(508);
  ASSERT_EQ(senders.size(), 1u);
  EXPECT_EQ(senders[0], &para);
  EXPECT_EQ(para.Margin().Left(), 508);
  EXPECT_EQ(cursor.Get("ParaLeftMargin").AsInt(), 508);
  para.Margin().SetRight(254);
  para.Margin().SetTop(762);
  para.Margin().SetBottom(1016);
  EXPECT_EQ(para.Margin().Bottom(), 1016);

  senders.clear();
  TOpenBorderLine line{0x000000FF, 0, 35, 0};
  para.Border().SetTop(line);
  para.Border().SetTopDistance(254);
  // SetTop and SetTopDistance fire once each, and the paragraph is again the sender.
  ASSERT_EQ(senders.size(), 2u);
  EXPECT_EQ(senders[1], &para);
  EXPECT_EQ(para.Border().Top(), line);
  // The border colour converts like character colours: host 0x000000FF reads from the cursor as
  // 0x00FF0000.
  EXPECT_EQ(cursor.Get("TopBorder").Get("Color").AsInt(), 0x00FF0000);
  EXPECT_EQ(para.Border().TopDistance(), 254);
  EXPECT_EQ(cursor.Get("TopBorderDistance").AsInt(), 254);

  senders.clear();
  para.SetKeepTogether(false);
  EXPECT_EQ(senders.size(), 1u);
}

TEST_F(FormattingTest, ReleaseObjectsEmptiesTheParagraphAndItsChildren) {
  TOOParaProperties para;
  Owner::PointAt(para, cursor);
  TOOParaMargin& margin = para.Margin();
  TOOBorderDistance& border = para.Border();
  // After ReleaseObjects, reads through the paragraph and through margin and border references
  // taken beforehand all raise AutomationError.
  para.ReleaseObjects();
  EXPECT_THROW(para.Orphans(), AutomationError);
  EXPECT_THROW(margin.Left(), AutomationError);
  EXPECT_THROW(border.LeftDistance(), AutomationError);
}

}  // namespace
