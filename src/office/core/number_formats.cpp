/*
 * Looks up and adds number-format codes in a document's table and returns their keys. FDocument is
 * set by TOpenOffice::NumberFormats each time the table is fetched. Add and Find both query with a
 * freshly made locale struct, so a key found matches one that Add created.
 */
#include "office/core/number_formats.h"

#include "office/bridge/service_manager.h"

namespace office {

void TOONumberFormats::ReleaseObjects() { FDocument.Clear(); }

int TOONumberFormats::QueryKey(const Variant& formats, const Variant& locale, const std::string& format) {
  return formats.Call("QueryKey", {format, locale, false}).AsInt();
}

int TOONumberFormats::Add(const std::string& Format) {
  Variant serviceManager = CreateServiceManager();
  Variant formats = FDocument.Call("GetNumberFormats");
  Variant locale = serviceManager.Call("Bridge_GetStruct", {"com.sun.star.lang.Locale"});
  int key = QueryKey(formats, locale, Format);
  // A key of -1 means the code is absent; only then is it added, so adding the same code twice
  // gives the same key.
  if (key == -1) key = formats.Call("AddNew", {Format, locale}).AsInt();
  return key;
}

int TOONumberFormats::Find(const std::string& Format) {
  Variant serviceManager = CreateServiceManager();
  Variant formats = FDocument.Call("GetNumberFormats");
  Variant locale = serviceManager.Call("Bridge_GetStruct", {"com.sun.star.lang.Locale"});
  return QueryKey(formats, locale, Format);
}

}  // namespace office
