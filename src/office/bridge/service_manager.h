#pragma once

#include "office/bridge/variant.h"

namespace office {

// The office's service manager as an automation reference. Besides the service manager's own
// methods (CreateInstance ...) it offers the bridge's helpers:
//   Bridge_GetStruct(typeName)  a new, empty UNO struct of that type, its members written and
//                               read as properties;
//   Bridge_GetValueObject()     a value object whose Set(typeName, value) gives the value that
//                               UNO type (for typed sequences), to be passed as an argument.
// It connects to the office (starting it when the office options allow) if there is no live
// connection; raises AutomationError when that fails.
Variant CreateServiceManager();

}  // namespace office
