#pragma once

#include <cstdint>
#include <vector>

namespace office {

// A block of cells: sheet index, first and last column and row, all zero-based.
struct TOpenRangeAddress {
  int32_t Sheet = 0;
  int32_t StartColumn = 0;
  int32_t StartRow = 0;
  int32_t EndColumn = 0;
  int32_t EndRow = 0;
  bool operator==(const TOpenRangeAddress& o) const {
    return Sheet == o.Sheet && StartColumn == o.StartColumn && StartRow == o.StartRow && EndColumn == o.EndColumn &&
           EndRow == o.EndRow;
  }
  bool operator!=(const TOpenRangeAddress& o) const { return !(*this == o); }
};
using TOpenRangeAddresses = std::vector<TOpenRangeAddress>;

// How a sort field compares its values.
enum TOpenSR : uint8_t { osrAuto, osrNumeric, osrAlphaNumeric };

// One key of a sort: the zero-based column (or row) within the sorted range.
struct TOpenSortField {
  int32_t FieldNum = 0;
  bool IsAscending = true;
  bool IsCaseSensitive = false;
  TOpenSR FieldType = osrAuto;
};
using TOpenSortFields = std::vector<TOpenSortField>;

// What a cell holds.
enum TOpenDT : uint8_t { odtEmpty, odtNumber, odtText, odtFormula };
// Horizontal and vertical justification of cells.
enum TOpenHA : uint8_t { ohaDefault, ohaLeft, ohaCenter, ohaRight };
enum TOpenVA : uint8_t { ovaDefault, ovaTop, ovaCenter, ovaBottom };
// How cells are inserted and removed.
enum TOpenIM : uint8_t { oimNone, oimDown, oimRight, oimRows, oimColumns };
enum TOpenDM : uint8_t { odmNone, odmUp, odmLeft, odmRows, odmColumns };
// Series fill: direction, kind of series and the step of a date series.
enum TOpenFD : uint8_t { ofdToBottom, ofdToRight, ofdToTop, ofdToLeft };
enum TOpenFM : uint8_t { ofmSimple, ofmLinear, ofmGrowth, ofmDate, ofmAuto };
enum TOpenFDM : uint8_t { ofdmDay, ofdmWeekday, ofdmMonth, ofdmYear };

}  // namespace office
