/*
 * Picks the office filter and the final file name for saving a spreadsheet, from a file type or
 * from the name's extension, comparing extensions upper-cased.
 */
#include "office/calc/save_target.h"

#include <cctype>

namespace office {

namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string UpperExtension(const std::string& fileName) {
  size_t nameStart = fileName.find_last_of("/\\");
  size_t dot = fileName.find_last_of('.');
  // A dot that lies in a directory part, as in "a.b/c", is no extension: the last separator comes
  // after the dot, so the result is empty.
  if (dot == std::string::npos || (nameStart != std::string::npos && dot < nameStart)) return {};
  return Upper(fileName.substr(dot));
}

struct Format {
  const char* FileType;
  const char* Filter;
  const char* Extension;
};

// Later rows win when several match.
const Format kFormats[] = {
    {"Excel97", "MS Excel 97", ".xls"},
    {"Excel2007", "Calc MS Excel 2007 XML", ".xlsx"},
    {"Calc", "calc8", ".ods"},
};

}  // namespace

CalcSaveTarget CalcSaveTargetFor(const std::string& FileName, const std::string& FileType) {
  std::string extension = UpperExtension(FileName);
  const Format* chosen = &kFormats[2];
  for (const Format& f : kFormats)
    if (FileType == f.FileType || extension == Upper(f.Extension)) chosen = &f;
  CalcSaveTarget target{FileName, chosen->Filter};
  // For example "Book.XLS" with any type stays as it is, while "a.txt" with type "Calc" becomes
  // "a.txt.ods".
  if (extension != Upper(chosen->Extension)) target.FileName += chosen->Extension;
  return target;
}

}  // namespace office
