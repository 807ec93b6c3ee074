#include "logfile/line_text.h"

#include <algorithm>

namespace logfile {

std::u32string Copy(const std::u32string& s, long i, long n) {
  if (i < 1) i = 1;
  long size = long(s.size());
  if (n < 1 || i > size) return {};
  return s.substr(std::size_t(i - 1), std::size_t(std::min(n, size - i + 1)));
}

long Pos(const std::u32string& what, const std::u32string& s) {
  auto at = s.find(what);
  return at == std::u32string::npos ? 0 : long(at) + 1;
}

std::u32string TrimLeadingBlanks(const std::u32string& s) {
  auto first = s.find_first_not_of(U' ');
  return first == std::u32string::npos ? std::u32string() : s.substr(first);
}

std::u32string RemoveBlanks(const std::u32string& s) {
  std::u32string out;
  out.reserve(s.size());
  for (char32_t c : s)
    if (c != U' ') out.push_back(c);
  return out;
}

}  // namespace logfile
