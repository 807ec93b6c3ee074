#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"

#include <memory>

namespace office {

class TOOCalcColumns;
class TOOCalcRows;

// Properties of rows and columns alike: (property, type, the office's property name).
#define OFFICE_ROW_COL_PROPERTIES(P) \
  P(IsVisible, bool, "IsVisible")    \
  P(IsStartOfNewPage, bool, "IsStartOfNewPage")

#define OFFICE_COLUMN_PROPERTIES(P) \
  P(Width, int32_t, "Width")        \
  P(OptimalWidth, bool, "OptimalWidth")

#define OFFICE_ROW_PROPERTIES(P) \
  P(Height, int32_t, "Height")   \
  P(OptimalHeight, bool, "OptimalHeight")

// One row or column of a sheet (FRowColObj); sizes in 1/100 mm.
class TOOCalcRowCol : public TObject {
public:
  virtual void ReleaseObjects();

  OFFICE_ROW_COL_PROPERTIES(OFFICE_DECLARE_PROPERTY)

protected:
  Variant FRowColObj;

private:
  friend class TOOCalcColumns;
  friend class TOOCalcRows;
};

class TOOCalcColumn : public TOOCalcRowCol {
public:
  OFFICE_COLUMN_PROPERTIES(OFFICE_DECLARE_PROPERTY)
};

class TOOCalcRow : public TOOCalcRowCol {
public:
  OFFICE_ROW_PROPERTIES(OFFICE_DECLARE_PROPERTY)
};

// The columns of a sheet (FParentSheetObj).
class TOOCalcColumns : public TObject {
public:
  TOOCalcColumns();
  ~TOOCalcColumns() override;

  virtual void ReleaseObjects();
  // The column at the zero-based index.
  TOOCalcColumn& Items(int32_t Index);
  // Inserts Count empty columns before the column at Index.
  void Insert(int32_t Index, int32_t Count);
  // Deletes Count columns from the column at Index on.
  void Delete(int32_t Index, int32_t Count);

private:
  friend class TOOCalcSheet;
  std::unique_ptr<TOOCalcColumn> FColumn;
  Variant FParentSheetObj;
};

// The rows of a sheet (FParentSheetObj).
class TOOCalcRows : public TObject {
public:
  TOOCalcRows();
  ~TOOCalcRows() override;

  virtual void ReleaseObjects();
  TOOCalcRow& Items(int32_t Index);
  void Insert(int32_t Index, int32_t Count);
  void Delete(int32_t Index, int32_t Count);

private:
  friend class TOOCalcSheet;
  std::unique_ptr<TOOCalcRow> FRow;
  Variant FParentSheetObj;
};

}  // namespace office
