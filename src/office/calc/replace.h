#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"

#include <string>

namespace office {

// A replace descriptor made by `searchable` (a sheet, a cell or a range), set to replace
// SearchString by ReplaceString with the options of Param.
Variant MakeReplaceDescriptor(const Variant& searchable, const std::string& SearchString,
                              const std::string& ReplaceString, TOpenRP Param);

}  // namespace office
