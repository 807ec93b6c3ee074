#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/pagestyles/calc_page_style.h"
#include "office/pagestyles/writer_page_style.h"

#include <memory>
#include <string>

namespace office {

// The page styles of a document.
class TOOPageStyles : public TObject {
public:
  virtual void ReleaseObjects();

  int Count() const;
  // Adds a new page style under a name that must not be empty.
  void Append(const std::string& StyleName);
  // Removes a page style that the user defined; the office's own styles stay.
  void DeleteByName(const std::string& StyleName);
  void DeleteByIndex(int Index);

protected:
  Variant Family() const;
  // Points the collection's style wrapper at a style of the document.
  void PointAt(TOOPageStyle& style, const Variant& styleObject) const;

  Variant FDocument;

private:
  friend class PageSetupOwner;
};

// The page styles of a spreadsheet.
class TOOCalcPageStyles : public TOOPageStyles {
public:
  TOOCalcPageStyles();
  ~TOOCalcPageStyles() override;

  void ReleaseObjects() override;
  TOOCalcPageStyle& Items(int Index);
  TOOCalcPageStyle& ItemsByName(const std::string& StyleName);

private:
  std::unique_ptr<TOOCalcPageStyle> FStyle;
};

// The page styles of a text document.
class TOOWriterPageStyles : public TOOPageStyles {
public:
  TOOWriterPageStyles();
  ~TOOWriterPageStyles() override;

  void ReleaseObjects() override;
  TOOWriterPageStyle& Items(int Index);
  TOOWriterPageStyle& ItemsByName(const std::string& StyleName);

private:
  std::unique_ptr<TOOWriterPageStyle> FStyle;
};

}  // namespace office
