/*
 * Gives each distinct cell text one index in order of first appearance, so repeated texts share an
 * index.
 */
#include "workbook/shared_strings.h"

namespace workbook {

std::uint32_t SharedStrings::Add(const QString& text) {
  const auto found = index_.constFind(text);
  if (found != index_.constEnd()) return *found;
  const auto index = std::uint32_t(texts_.size());
  texts_.push_back(text);
  index_.insert(text, index);
  return index;
}

}  // namespace workbook
