/*
 * Tests the Variant bridge to the office: calls and property access by name, conversion of
 * arguments and results, structs made by type name, typed sequences, and the errors raised on
 * failure. The fixture makes a service manager and a hidden spreadsheet before each test and
 * closes the document after it. As a result, every fixture test starts on a fresh first sheet.
 * Copies of a Variant share one value, and sequences from the office come back as nested array
 * Variants. The failures checked here surface as AutomationError, carrying the operation and the
 * office's exception type.
 */
#include "office/office_fixture.h"

namespace {

using office::AutomationError;
using office::Variant;

class BridgeTest : public ::testing::Test {
protected:
  void SetUp() override {
    sm = office::CreateServiceManager();
    calc.SetConnect(true);
    calc.OpenDocument("", {office::oomHidden});
    sheet = calc.Document().Call("GetSheets").Call("GetByIndex", {0});
  }
  void TearDown() override { calc.CloseDocument(); }

  Variant sm;
  office_test::TestCalc calc;
  Variant sheet;
};

TEST_F(BridgeTest, CallsAndPropertiesIgnoreCaseAndConvertArguments) {
  // Member names match whatever their case: GETCELLBYPOSITION, setvalue and absolutename all reach
  // the office members.
  Variant cell = sheet.Call("GETCELLBYPOSITION", {1, 2});
  cell.Call("setvalue", {42.5});
  EXPECT_EQ(cell.Call("GetValue").AsDouble(), 42.5);
  // Column 1, row 2, counted from zero, is B3.
  EXPECT_EQ(cell.Get("absolutename").AsString(), "$Sheet1.$B$3");
  // An enumeration goes in as its ordinal and comes back as one.
  cell.Set("HoriJustify", 2);
  EXPECT_EQ(cell.Get("HoriJustify").AsInt(), 2);
  // A floating-point property is read as an integer, rounded.
  cell.Set("CharHeight", 12.6);
  // 12.6 must round to 13, not be cut to 12.
  EXPECT_EQ(cell.Get("CharHeight").AsInt(), 13);
}

TEST_F(BridgeTest, StructsAreMadeEmptyAndFilledMemberByMember) {
  // Bridge_GetStruct makes a new struct of the named type; its width starts at 0 and can be set
  // member by member.
  Variant line = sm.Call("Bridge_GetStruct", {"com.sun.star.table.BorderLine"});
  EXPECT_TRUE(line.IsStruct());
  EXPECT_EQ(line.Get("OuterLineWidth").AsInt(), 0);
  line.Set("color", 0x0000FF);
  line.Set("OuterLineWidth", 35);
  Variant cell = sheet.Call("GetCellByPosition", {0, 0});
  cell.Set("TopBorder", line);
  Variant back = cell.Get("TopBorder");
  EXPECT_EQ(back.Get("Color").AsInt(), 0x0000FF);
  EXPECT_GT(back.Get("OuterLineWidth").AsInt(), 0);

  // An enumeration member is written as its ordinal.
  Variant shadow = sm.Call("Bridge_GetStruct", {"com.sun.star.table.ShadowFormat"});
  shadow.Set("Location", 4);
  EXPECT_EQ(shadow.Get("Location").AsInt(), 4);
}

TEST_F(BridgeTest, CopiesShareTheValue) {
  Variant size = sm.Call("Bridge_GetStruct", {"com.sun.star.awt.Size"});
  // The copy refers to the same struct, so writing Width through it changes size as well.
  Variant copy = size;
  copy.Set("Width", 7);
  EXPECT_EQ(size.Get("Width").AsInt(), 7);

  // A struct inside a struct, and a struct inside an array, are the container's own.
  Variant pv = office::MakePropertyValue(sm, "PaperSize", size);
  // Get on a struct member gives access into the container, so this Set changes the Value held by
  // the PropertyValue itself.
  pv.Get("Value").Set("Height", 9);
  EXPECT_EQ(pv.Get("Value").Get("Height").AsInt(), 9);
  Variant array(std::vector<Variant>{pv});
  array.Element(0).Get("Value").Set("Width", 11);
  EXPECT_EQ(array.Element(0).Get("Value").Get("Width").AsInt(), 11);
}

TEST_F(BridgeTest, SequencesComeBackAsArraysAndGoBackTyped) {
  Variant data = sheet.Call("GetCellRangeByName", {"A1:B2"});
  // A two-by-two block of mixed numbers and text goes to the office as a sequence of sequences.
  Variant rows(std::vector<Variant>{Variant(std::vector<Variant>{1.0, "x"}), Variant(std::vector<Variant>{2.0, 3.0})});
  data.Call("SetDataArray", {rows});
  Variant back = data.Call("GetDataArray");
  ASSERT_TRUE(back.IsArray());
  ASSERT_EQ(back.Length(), 2u);
  EXPECT_EQ(back.Element(0).Element(1).AsString(), "x");
  EXPECT_EQ(back.Element(1).Element(1).AsDouble(), 3.0);
  // The array read from the office goes back as it was, after a change of one element.
  back.Element(1).SetElement(0, 5.0);
  data.Call("SetDataArray", {back});
  // Column 0, row 1 is A2, the element changed in the array before it was written back.
  EXPECT_EQ(sheet.Call("GetCellByPosition", {0, 1}).Call("GetValue").AsDouble(), 5.0);
}

TEST_F(BridgeTest, ValueObjectGivesATypedSequence) {
  Variant field = sm.Call("Bridge_GetStruct", {"com.sun.star.table.TableSortField"});
  field.Set("Field", 1);
  // Bridge_GetValueObject wraps a value with an explicit office type name; the leading [] names a
  // sequence of that struct.
  Variant value = sm.Call("Bridge_GetValueObject");
  value.Call("Set", {"[]com.sun.star.table.TableSortField", Variant(std::vector<Variant>{field})});
  Variant typed = value.Call("Get");
  EXPECT_EQ(typed.TypeName(), "[]com.sun.star.table.TableSortField");
  EXPECT_EQ(typed.Element(0).Get("Field").AsInt(), 1);

  // An enumeration given as its ordinal, typed for a value of type any.
  Variant paper = sm.Call("Bridge_GetValueObject");
  // The ordinal 1 becomes a PaperFormat value rather than a plain integer, and it keeps that type
  // inside a PropertyValue.
  paper.Call("Set", {"com.sun.star.view.PaperFormat", 1});
  EXPECT_EQ(paper.Call("Get").TypeName(), "com.sun.star.view.PaperFormat");
  EXPECT_EQ(paper.Call("Get").AsInt(), 1);
  Variant pv = office::MakePropertyValue(sm, "PaperFormat", paper);
  EXPECT_EQ(pv.Get("Value").TypeName(), "com.sun.star.view.PaperFormat");
  // An unknown type name is refused when set, not later when the value is used.
  EXPECT_THROW(paper.Call("Set", {"com.sun.star.view.NoSuchType", 1}), AutomationError);
}

TEST_F(BridgeTest, ErrorsNameTheCallAndCarryTheOfficeMessage) {
  try {
    sheet.Get("NoSuchProperty");
    FAIL() << "no error";
  } catch (const AutomationError& e) {
    // The message names the property asked for, and UnoType gives the office's exception type.
    EXPECT_NE(std::string(e.what()).find("NoSuchProperty"), std::string::npos) << e.what();
    EXPECT_EQ(e.UnoType(), "com.sun.star.beans.UnknownPropertyException");
  }
  try {
    sheet.Call("GetCellByPosition", {-1, 0});
    FAIL() << "no error";
  } catch (const AutomationError& e) {
    // Operation names the kind of access and the quoted member; the office's exception type is
    // only checked to be present.
    EXPECT_EQ(e.Operation(), "call \"GetCellByPosition\"");
    EXPECT_FALSE(e.UnoType().empty());
  }
  EXPECT_THROW(sm.Call("Bridge_GetStruct", {"com.sun.star.table.NoSuchStruct"}), AutomationError);
  Variant line = sm.Call("Bridge_GetStruct", {"com.sun.star.table.BorderLine"});
  try {
    // A misspelt struct member is refused and named in the message, just like a missing property
    // of an object.
    line.Set("Colour", 1);
    FAIL() << "no error";
  } catch (const AutomationError& e) {
    EXPECT_NE(std::string(e.what()).find("Colour"), std::string::npos) << e.what();
  }
}

TEST(Bridge, EmptyReferenceRaisesAnError) {
  Variant nothing;
  // A default Variant is empty: reading it gives 0 or the empty string, but a call or Set on it
  // raises an error whose message says so.
  EXPECT_TRUE(nothing.IsEmpty());
  EXPECT_EQ(nothing.AsInt(), 0);
  EXPECT_EQ(nothing.AsString(), "");
  try {
    nothing.Call("GetSheets");
    FAIL() << "no error";
  } catch (const AutomationError& e) {
    EXPECT_NE(std::string(e.what()).find("empty"), std::string::npos) << e.what();
  }
  EXPECT_THROW(nothing.Set("Name", "x"), AutomationError);
  // A plain number has no properties, so Get on it fails too.
  EXPECT_THROW(Variant(3).Get("Name"), AutomationError);
}

}  // namespace
