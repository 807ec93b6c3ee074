#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"

#include <string>

namespace office {

class TOpenOffice;

// The number-format table of a document.
class TOONumberFormats : public TObject {
public:
  virtual void ReleaseObjects();

  // The key of a number-format code; the format is added to the document when it is not there.
  int Add(const std::string& Format);
  // The key of a number-format code, or -1 when the document has no such format.
  int Find(const std::string& Format);

private:
  friend class TOpenOffice;
  int QueryKey(const Variant& formats, const Variant& locale, const std::string& format);

  Variant FDocument;
};

}  // namespace office
