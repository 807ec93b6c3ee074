#include "office/bridge/service_manager.h"

#include "office/bridge/uno_values.h"

namespace office {

Variant CreateServiceManager() {
  auto node = std::make_shared<bridge_detail::Node>();
  node->kind = bridge_detail::Kind::ServiceManager;
  node->value <<= bridge_detail::RemoteServiceManager();
  return Variant(node);
}

}  // namespace office
