#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"
#include "office/formatting/records.h"
#include "office/pagestyles/page_style_types.h"

#include <string>

namespace office {

// Settings of the document's printer description: (property, type, the office's name).
#define OFFICE_PRINTER_SETTINGS(P)       \
  P(Name, std::string, "Name")           \
  P(PaperFormat, TOpenPF, "PaperFormat") \
  P(PaperOrientation, TOpenPO, "PaperOrientation")

// Page-print settings of a text document (several pages on one sheet), in 1/100 mm.
#define OFFICE_PAGE_PRINT_SETTINGS(P)      \
  P(LeftMargin, int32_t, "LeftMargin")     \
  P(RightMargin, int32_t, "RightMargin")   \
  P(TopMargin, int32_t, "TopMargin")       \
  P(BottomMargin, int32_t, "BottomMargin") \
  P(PageRows, int32_t, "PageRows")         \
  P(PageColumns, int32_t, "PageColumns")   \
  P(HoriMargin, int32_t, "HoriMargin")     \
  P(VertMargin, int32_t, "VertMargin")     \
  P(Landscape, bool, "IsLandscape")

// The first property value of a printer description (or of page-print settings) whose name
// equals `name` in any letter case; empty when there is none.
Variant FindPrinterSetting(const Variant& settings, const std::string& name);

// The printer of a document: the document's printer description, and the options of the next
// print (copies, a file to print to, collation, pages), which the wrapper keeps itself.
// Settings are found by name in any letter case; a setting the printer does not describe
// reads as empty (0, False, "") and is not written.
class TOOPrinter : public TObject {
public:
  virtual void ReleaseObjects();

  OFFICE_PRINTER_SETTINGS(OFFICE_DECLARE_PROPERTY)
  // The paper size in 1/100 mm.
  TOpenSize PaperSize() const;
  void SetPaperSize(const TOpenSize& Value);
  bool IsBusy() const;

  int CopyCount() const { return FCopyCount; }
  // Raises std::range_error for a count below 1 and keeps the old one.
  void SetCopyCount(int Value);
  // The file to print to, kept as a file URL.
  std::string FileName() const { return FFileName; }
  void SetFileName(const std::string& Value);
  bool Collate() const { return FCollate; }
  void SetCollate(bool Value) { FCollate = Value; }
  // The pages to print, in the office's notation such as "1-3;5".
  std::string Pages() const { return FPages; }
  void SetPages(const std::string& Value) { FPages = Value; }

  // Prints the document, passing exactly the stored options named in Options.
  void Print(TOpenPT Options);

protected:
  // The office's print options for the options named, in a fixed order: CopyCount, FileName,
  // Collate, Pages.
  Variant PrintOptions(TOpenPT Options) const;

  Variant FDocument;

private:
  friend class PageSetupOwner;

  int FCopyCount = 1;
  std::string FFileName;
  bool FCollate = false;
  std::string FPages;
};

// The printer of a spreadsheet.
class TOOCalcPrinter : public TOOPrinter {};

// The printer of a text document, with its page-print settings.
class TOOWriterPrinter : public TOOPrinter {
public:
  OFFICE_PAGE_PRINT_SETTINGS(OFFICE_DECLARE_PROPERTY)

  // Prints several pages on one sheet as the page-print settings say, passing exactly the
  // stored options named in Options. The office sends such a print to the printer even when a
  // FileName is passed.
  void PrintPages(TOpenPT Options);
};

}  // namespace office
