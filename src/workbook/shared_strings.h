// The workbook's table of distinct cell texts; cells keep an index into it.
#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

namespace workbook {

class SharedStrings {
public:
  std::uint32_t Add(const QString& text);
  const QString& Text(std::uint32_t index) const { return texts_[index]; }
  std::size_t Count() const { return texts_.size(); }
  const std::vector<QString>& Texts() const { return texts_; }

private:
  std::vector<QString> texts_;
  QHash<QString, std::uint32_t> index_;
};

}  // namespace workbook
