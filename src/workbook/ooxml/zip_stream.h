// A zip archive written front to back into an open file as its entries are
// deflated: each entry's local header, then its deflated bytes as they come,
// then the header's checksum and sizes written in place (the file must be
// seekable), and at the end the central directory. The archive is what
// every zip reader expects of an .xlsx: deflated entries without data
// descriptors or 64-bit extensions, so an entry and the whole archive are
// limited to 4 GiB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

namespace workbook::ooxml {

// A write the system refused (its errno), or an archive past the format's
// limits (code 0).
class ZipStreamError : public std::runtime_error {
public:
  ZipStreamError(const std::string& what, int code) : std::runtime_error(what), code_(code) {}
  int Code() const { return code_; }

private:
  int code_;
};

class ZipStream {
public:
  // Writes into `fd` from its start; the entries carry `modified` as their
  // time. The descriptor stays the caller's.
  ZipStream(int fd, std::time_t modified);

  // Starts an entry of deflated data.
  void BeginEntry(const std::string& name);
  // The entry's next deflated bytes.
  void Write(const unsigned char* bytes, std::size_t size);
  // Ends the entry: the CRC-32 and the size of its bytes before deflating.
  void EndEntry(std::uint32_t crc, std::uint64_t size);
  // Writes the central directory; the archive is then complete.
  void Finish();

private:
  struct Entry {
    std::string name;
    std::uint64_t offset = 0;  // of the local header
    std::uint64_t deflatedSize = 0, size = 0;
    std::uint32_t crc = 0;
  };
  void Put(const void* bytes, std::size_t size);
  void PutAt(const void* bytes, std::size_t size, std::uint64_t offset);

  int fd_;
  std::uint16_t dosTime_ = 0, dosDate_ = 0;
  std::uint64_t position_ = 0;
  std::vector<Entry> entries_;
  bool open_ = false;
};

}  // namespace workbook::ooxml
