/*
 * Builds the exception's what() text by joining the operation, UNO type and suite message, and
 * keeps the three parts separately for the accessors.
 */
#include "office/bridge/automation_error.h"

namespace office {

namespace {

// Empty parts are skipped with their separator: ("open", "", "gone") gives "open: gone".
std::string Compose(const std::string& operation, const std::string& unoType, const std::string& message) {
  std::string text = operation;
  if (!unoType.empty()) text += ": " + unoType;
  if (!message.empty()) text += ": " + message;
  return text;
}

}  // namespace

// Compose reads the arguments before they are moved, because base classes are initialized before
// members.
AutomationError::AutomationError(std::string operation, std::string unoType, std::string suiteMessage)
    : std::runtime_error(Compose(operation, unoType, suiteMessage)),
      operation_(std::move(operation)),
      unoType_(std::move(unoType)),
      suiteMessage_(std::move(suiteMessage)) {}

}  // namespace office
