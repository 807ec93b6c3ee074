#pragma once

#include "office/pagestyles/page_style.h"

namespace office {

// A page style of a text document.
class TOOWriterPageStyle : public TOOPageStyle {};

}  // namespace office
