/*
 * Reads and writes a document's printer description and a text document's page-print settings, and
 * builds the option list for a print. Both kinds of settings are arrays of named property values,
 * looked up by name in any letter case. Each setter fetches the whole array, changes one entry and
 * hands the array back to the document. The print options (copies, target file, collation, pages)
 * live in the wrapper and are sent only with Print or PrintPages.
 */
#include "office/pagestyles/printer.h"

#include "office/bridge/service_manager.h"
#include "office/core/utilities.h"
#include "office/formatting/record_codec.h"

#include <cctype>
#include <stdexcept>

namespace office {

namespace {

// The cast to unsigned char keeps characters above 127 from reaching tolower as negative values.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

template <class T>
T ReadSetting(const Variant& settings, const char* name) {
  // A missing setting reads as a value-initialized T, such as 0, false or an empty string, not as
  // an error.
  Variant setting = FindPrinterSetting(settings, name);
  return setting.IsEmpty() ? T{} : Decode<T>(setting.Get("Value"));
}

// Writes the value into the setting of that name, if the sequence has one; the value takes the
// type of the one it replaces (an enumeration given as its ordinal becomes that enumeration).
template <class T>
void WriteSetting(const Variant& settings, const char* name, const T& value) {
  Variant setting = FindPrinterSetting(settings, name);
  if (setting.IsEmpty()) return;
  Variant encoded = Encode(value);
  Variant old = setting.Get("Value");
  // When the stored value has another type, for example an enumeration given as its ordinal, the
  // new value is wrapped in a typed value object of the old type. An empty old value is replaced
  // as encoded.
  if (!old.IsEmpty() && old.TypeName() != encoded.TypeName()) {
    Variant typed = CreateServiceManager().Call("Bridge_GetValueObject");
    typed.Call("Set", {old.TypeName(), encoded});
    encoded = typed;
  }
  setting.Set("Value", encoded);
}

}  // namespace

Variant FindPrinterSetting(const Variant& settings, const std::string& name) {
  // The wanted name is lowercased once, each setting name per comparison; the first match wins.
  std::string wanted = Lower(name);
  for (const Variant& setting : settings.AsArray())
    if (Lower(setting.Get("Name").AsString()) == wanted) return setting;
  return Variant();
}

void TOOPrinter::ReleaseObjects() { FDocument.Clear(); }

// The getter reads a fresh GetPrinter result. The setter changes its own fetched array and passes
// it back whole with SetPrinter.
#define OFFICE_DEFINE_PRINTER_SETTING(Name, Type, Suite)                                           \
  Type TOOPrinter::Name() const { return ReadSetting<Type>(FDocument.Call("GetPrinter"), Suite); } \
  void TOOPrinter::Set##Name(const Type& Value) {                                                  \
    Variant settings = FDocument.Call("GetPrinter");                                               \
    WriteSetting<Type>(settings, Suite, Value);                                                    \
    FDocument.Call("SetPrinter", {settings});                                                      \
  }
OFFICE_PRINTER_SETTINGS(OFFICE_DEFINE_PRINTER_SETTING)
#undef OFFICE_DEFINE_PRINTER_SETTING

#define OFFICE_DEFINE_PAGE_PRINT_SETTING(Name, Type, Suite)                                                        \
  Type TOOWriterPrinter::Name() const { return ReadSetting<Type>(FDocument.Call("GetPagePrintSettings"), Suite); } \
  void TOOWriterPrinter::Set##Name(const Type& Value) {                                                            \
    Variant settings = FDocument.Call("GetPagePrintSettings");                                                     \
    WriteSetting<Type>(settings, Suite, Value);                                                                    \
    FDocument.Call("SetPagePrintSettings", {settings});                                                            \
  }
OFFICE_PAGE_PRINT_SETTINGS(OFFICE_DEFINE_PAGE_PRINT_SETTING)
#undef OFFICE_DEFINE_PAGE_PRINT_SETTING

TOpenSize TOOPrinter::PaperSize() const {
  Variant setting = FindPrinterSetting(FDocument.Call("GetPrinter"), "PaperSize");
  return setting.IsEmpty() ? TOpenSize{} : FromStruct<TOpenSize>(setting.Get("Value"));
}

// Only the paper size goes back to the office: given the whole description, it lets the paper
// format there win and the new size is lost.
void TOOPrinter::SetPaperSize(const TOpenSize& Value) {
  // Unlike FindPrinterSetting, the name must match exactly. Only this one setting, with Width and
  // Height changed, is sent back. Without a PaperSize setting nothing is sent.
  for (const Variant& setting : FDocument.Call("GetPrinter").AsArray()) {
    if (setting.Get("Name").AsString() != "PaperSize") continue;
    Variant size = setting.Get("Value");
    size.Set("Width", Value.Width);
    size.Set("Height", Value.Height);
    FDocument.Call("SetPrinter", {Variant(std::vector<Variant>{setting})});
    return;
  }
}

bool TOOPrinter::IsBusy() const { return ReadSetting<bool>(FDocument.Call("GetPrinter"), "IsBusy"); }

void TOOPrinter::SetCopyCount(int Value) {
  // The check comes before the assignment, so a rejected count leaves FCopyCount unchanged.
  if (Value <= 0) throw std::range_error("CopyCount property must be greater then 0.");
  FCopyCount = Value;
}

// The path is stored already converted to a file URL, which is what FileName returns and what the
// print options pass on.
void TOOPrinter::SetFileName(const std::string& Value) { FFileName = FileNameToURL(Value); }

// Example: Options {optCopyCount, optPages} with 2 copies and "1-3" gives two entries, CopyCount=2
// then Pages="1-3"; with no flags the array is empty.
Variant TOOPrinter::PrintOptions(TOpenPT Options) const {
  Variant serviceManager = CreateServiceManager();
  std::vector<Variant> options;
  if (Options.Contains(optCopyCount)) options.push_back(MakePropertyValue(serviceManager, "CopyCount", FCopyCount));
  if (Options.Contains(optFileName)) options.push_back(MakePropertyValue(serviceManager, "FileName", FFileName));
  if (Options.Contains(optCollate)) options.push_back(MakePropertyValue(serviceManager, "Collate", FCollate));
  if (Options.Contains(optPages)) options.push_back(MakePropertyValue(serviceManager, "Pages", FPages));
  return Variant(std::move(options));
}

void TOOPrinter::Print(TOpenPT Options) { FDocument.Call("Print", {PrintOptions(Options)}); }

// Uses the same option list as Print, sent to the page-print call instead.
void TOOWriterPrinter::PrintPages(TOpenPT Options) { FDocument.Call("PrintPages", {PrintOptions(Options)}); }

}  // namespace office
