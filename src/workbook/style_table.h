// The distinct cell formats of a workbook; every cell keeps the index of its
// format. Format 0 is the default (general number format, no borders).
#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <vector>

namespace workbook {

enum class Alignment : std::uint8_t { General, Left, Center, Right };

struct CellFormat {
  QString numberFormat = "General";
  bool bold = false;
  bool framed = false;  // a thin line on every edge
  Alignment horizontalAlignment = Alignment::General;

  bool operator<(const CellFormat& o) const;
  bool operator==(const CellFormat& o) const;
};

class StyleTable {
public:
  StyleTable();
  std::uint16_t Add(const CellFormat& format);
  const CellFormat& Format(std::uint16_t index) const { return formats_[index]; }
  std::size_t Count() const { return formats_.size(); }
  const std::vector<CellFormat>& Formats() const { return formats_; }

private:
  std::vector<CellFormat> formats_;
  std::map<CellFormat, std::uint16_t> index_;
};

}  // namespace workbook
