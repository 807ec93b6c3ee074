/*
 * Fills a replace descriptor that the searchable object itself creates, mapping Param's
 * whole-words and case-sensitive flags onto the office's SearchWords and SearchCaseSensitive.
 */
#include "office/calc/replace.h"

namespace office {

Variant MakeReplaceDescriptor(const Variant& searchable, const std::string& SearchString,
                              const std::string& ReplaceString, TOpenRP Param) {
  Variant descriptor = searchable.Call("CreateReplaceDescriptor");
  descriptor.Set("SearchString", SearchString);
  descriptor.Set("ReplaceString", ReplaceString);
  descriptor.Set("SearchWords", Param.Contains(orpWholeWords));
  descriptor.Set("SearchCaseSensitive", Param.Contains(orpCaseSensitive));
  return descriptor;
}

}  // namespace office
