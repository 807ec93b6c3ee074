#pragma once

// Property reads and writes and method calls on an object of the office, by name without
// regard to case. Included by the bridge only.

#include "office/bridge/uno_values.h"

#include <string>
#include <vector>

namespace office::bridge_detail {

// Through the office's invocation adapter for the object, made on first use.
css::uno::Any GetProperty(Node& node, const std::string& name);
void SetProperty(Node& node, const std::string& name, const css::uno::Any& value);
// Straight on the object when the interface type that the office declared for it has the
// method, else through the invocation adapter.
css::uno::Any CallMethod(Node& node, const std::string& name, const std::vector<Variant>& args);

}  // namespace office::bridge_detail
