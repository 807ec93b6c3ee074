#pragma once

#include "office/core/types.h"

#include <cstdint>

namespace office {

// How a page style lays out left and right pages.
enum TOpenPL : uint8_t { oplAll, oplLeft, oplRight, oplMirrored };

// The twelve text parts of a spreadsheet page style's headers and footers. They come in four
// groups of three (left-page header, right-page header, left-page footer, right-page footer),
// each with its left, center and right part; ochNone stands in none of them.
enum TOpenCH : uint8_t {
  ochNone,
  ochLeftPageHeaderLeft,
  ochLeftPageHeaderCenter,
  ochLeftPageHeaderRight,
  ochRightPageHeaderLeft,
  ochRightPageHeaderCenter,
  ochRightPageHeaderRight,
  ochLeftPageFooterLeft,
  ochLeftPageFooterCenter,
  ochLeftPageFooterRight,
  ochRightPageFooterLeft,
  ochRightPageFooterCenter,
  ochRightPageFooterRight
};

// Paper formats of a printer.
enum TOpenPF : uint8_t { opfA3, opfA4, opfA5, opfB4, opfB5, opfLetter, opfLegal, opfTabloid, opfUser };

enum TOpenPO : uint8_t { opoPortrait, opoLandscape };

// Which of the printer's stored options a print passes to the office.
enum TOpenPTItem : uint8_t { optCopyCount, optFileName, optCollate, optPages };
using TOpenPT = EnumSet<TOpenPTItem>;

}  // namespace office
