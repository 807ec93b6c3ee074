#pragma once

// The LibreOffice automation library.

#include "office/bridge/automation_error.h"
#include "office/bridge/office_process.h"
#include "office/bridge/service_manager.h"
#include "office/bridge/variant.h"
#include "office/core/color.h"
#include "office/core/number_formats.h"
#include "office/core/open_office.h"
#include "office/core/types.h"
#include "office/core/utilities.h"
#include "office/formatting/borders.h"
#include "office/formatting/char_properties.h"
#include "office/formatting/margins.h"
#include "office/formatting/para_properties.h"
#include "office/formatting/records.h"
#include "office/formatting/record_codec.h"
#include "office/formatting/table_border.h"
#include "office/formatting/value_object_owner.h"
#include "office/shapes/shape_collections.h"
