/*
 * Hands out the service manager of the current office connection as a Variant.
 */
#include "office/bridge/service_manager.h"

#include "office/bridge/office_connection.h"

namespace office {

Variant CreateServiceManager() { return CurrentOffice().ServiceManager(); }

}  // namespace office
