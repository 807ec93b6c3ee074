#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/tables/table.h"
#include "office/writer/base_cursor.h"

#include <memory>
#include <string>

namespace office {

// The tables of a text document.
class TOOTables : public TObject {
public:
  TOOTables();
  ~TOOTables() override;

  virtual void ReleaseObjects();

  int Count() const;
  TOOTable& Items(int Index);
  TOOTable& ItemsByName(const std::string& TableName);
  bool IsExist(const std::string& TableName) const;
  // A new table of Cols columns and Rows rows at Cursor, which must stand in a text of the
  // document; an empty name lets the office name it. A name in use is refused before anything
  // is inserted.
  void Insert(int Cols, int Rows, const std::string& TableName, TOOBaseCursor& Cursor);
  void DeleteByIndex(int Index);
  void DeleteByName(const std::string& TableName);

private:
  friend class TOOWriter;
  Variant Tables() const;
  TOOTable& Point(const Variant& table);
  void Remove(const Variant& table);

  Variant FDocument;
  std::unique_ptr<TOOTable> FTable;
};

}  // namespace office
