#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"

#include <memory>

namespace office {

// The properties of a text-table row: (property, type, the office's property name).
#define OFFICE_TABLE_ROW_PROPERTIES(P)             \
  P(BackColor, TColor, "BackColor")                \
  P(BackColorTransparent, bool, "BackTransparent") \
  P(Height, int32_t, "Height")                     \
  P(AutoHeight, bool, "IsAutoHeight")

// One row of a text table.
class TOOWriterTableRow : public TObject {
public:
  virtual void ReleaseObjects();

  OFFICE_TABLE_ROW_PROPERTIES(OFFICE_DECLARE_PROPERTY)
  // The position of the row's column separator Num (zero-based).
  int Separator(int Num) const;
  void SetSeparator(int Num, int Value);

private:
  friend class TOOWriterTableRows;
  Variant FRowObj;
};

// The rows of a text table.
class TOOWriterTableRows : public TObject {
public:
  TOOWriterTableRows();
  ~TOOWriterTableRows() override;

  virtual void ReleaseObjects();

  int Count() const;
  TOOWriterTableRow& Items(int Index);
  // Adds Count rows after the last.
  void Append(int Count);
  void Insert(int Index, int Count);
  void Delete(int Index, int Count);

private:
  friend class TOOTable;
  Variant Rows() const;

  Variant FParentTableObj;
  std::unique_ptr<TOOWriterTableRow> FRow;
};

// The columns of a text table.
class TOOWriterTableColumns : public TObject {
public:
  virtual void ReleaseObjects();

  int Count() const;
  // Adds Count columns after the last.
  void Append(int Count);
  void Insert(int Index, int Count);
  void Delete(int Index, int Count);

private:
  friend class TOOTable;
  Variant Columns() const;

  Variant FParentTableObj;
};

}  // namespace office
