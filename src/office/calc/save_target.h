#pragma once

#include <string>

namespace office {

// The file name and the office's filter that a spreadsheet is stored under.
struct CalcSaveTarget {
  std::string FileName;
  std::string Filter;
};

// The file type is "Excel97" (filter "MS Excel 97", .xls), "Excel2007" ("Calc MS Excel 2007
// XML", .xlsx) or "Calc" ("calc8", .ods), tested in this order so that the later wins; a file
// extension .xls, .xlsx or .ods (any case) chooses the same. Anything else is stored as "calc8".
// The chosen extension is appended unless the name already ends in it (in any case).
CalcSaveTarget CalcSaveTargetFor(const std::string& FileName, const std::string& FileType);

}  // namespace office
