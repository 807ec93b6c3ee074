/*
 * Writes a zip archive in one forward pass through a file descriptor, with a single in-place patch
 * per entry. BeginEntry records the entry's offset and writes its local header with zeroed
 * checksum and sizes. Write appends deflated bytes and adds them to the entry's count. EndEntry
 * patches the three zeroed fields with pwrite. Finish writes the central directory from the
 * recorded entries. Calls must follow this order, because Write and EndEntry act on the last entry
 * begun and Finish throws while an entry is open.
 */
#include "workbook/ooxml/zip_stream.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace workbook::ooxml {

namespace {

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
// 4 signature + 2 version + 2 flags + 2 method + 2 time + 2 date = 14 bytes, so the zeroed CRC-32
// field written third from last in BeginEntry starts at kChecksumAndSizes.
constexpr std::uint32_t kEndOfCentralDirectory = 0x06054b50;
constexpr std::uint16_t kVersion = 20;                  // 2.0: deflate
constexpr std::uint16_t kMadeOnUnix = 3 << 8;           // external attributes are a Unix mode
constexpr std::uint32_t kRegularFile = 0100644u << 16;  // rw-r--r--
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kUtf8Name = 1 << 11;
// 0xFFFFFFFF and 0xFFFF mean "see the 64-bit extension", which is not written.
constexpr std::uint64_t kMost32 = 0xFFFFFFFEu;
constexpr std::size_t kMostEntries = 0xFFFEu;
// Where the CRC-32 and the two sizes sit in a local header.
constexpr std::size_t kChecksumAndSizes = 14;

// Little-endian fields.
class Fields {
public:
  void U16(std::uint16_t v) { bytes_ += char(v & 0xFF), bytes_ += char(v >> 8); }
  void U32(std::uint32_t v) { U16(std::uint16_t(v & 0xFFFF)), U16(std::uint16_t(v >> 16)); }
  void Text(const std::string& s) { bytes_ += s; }
  const std::string& Bytes() const { return bytes_; }

private:
  std::string bytes_;
};

// Only a name with a byte of 0x80 or above gets the UTF-8 flag, so a plain ASCII name such as
// "xl/workbook.xml" gets 0.
std::uint16_t NameFlags(const std::string& name) {
  for (unsigned char c : name)
    if (c >= 0x80) return kUtf8Name;
  return 0;
}

[[noreturn]] void Refuse(const std::string& what) { throw ZipStreamError(what, 0); }

[[noreturn]] void SystemFailed(int code) { throw ZipStreamError(std::strerror(code), code); }

}  // namespace

ZipStream::ZipStream(int fd, std::time_t modified) : fd_(fd) {
  std::tm local{};
  localtime_r(&modified, &local);
  // The reset also zeroes hour, minute and second, so such a stamp is midnight of the first day.
  if (local.tm_year < 80) local = std::tm{}, local.tm_year = 80, local.tm_mday = 1;  // 1980, the format's first year
  // Two-second resolution: 13:45:30 gives 13<<11 | 45<<5 | 15 = 28079, and a seconds value of 59
  // is stored as 29.
  dosTime_ = std::uint16_t(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2);
  dosDate_ = std::uint16_t((local.tm_year - 80) << 9 | (local.tm_mon + 1) << 5 | local.tm_mday);
}

// Loops because write may take fewer bytes than asked, and retries a call interrupted by a signal.
// position_ counts only these bytes, so it is where the next Put lands when the descriptor started
// at offset 0.
void ZipStream::Put(const void* bytes, std::size_t size) {
  auto p = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t done = ::write(fd_, p, size);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) SystemFailed(errno);
    if (done == 0) SystemFailed(ENOSPC);  // no progress: the device takes nothing more
    p += done;
    size -= std::size_t(done);
    position_ += std::uint64_t(done);
  }
}

// pwrite leaves the descriptor's offset and position_ alone, so the following Put still appends at
// the end.
void ZipStream::PutAt(const void* bytes, std::size_t size, std::uint64_t offset) {
  auto p = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t done = ::pwrite(fd_, p, size, off_t(offset));
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) SystemFailed(errno);
    if (done == 0) SystemFailed(ENOSPC);
    p += done;
    size -= std::size_t(done);
    offset += std::uint64_t(done);
  }
}

void ZipStream::BeginEntry(const std::string& name) {
  // Both counts are written as 16-bit fields, and both limits stop one short of the all-ones
  // values.
  if (entries_.size() >= kMostEntries) Refuse("more than 65534 parts");
  if (position_ > kMost32) Refuse("larger than 4 GiB");
  // The offset is recorded before the header is written, so it points at the header's signature.
  entries_.push_back(Entry{name, position_});
  open_ = true;
  Fields h;
  h.U32(kLocalHeader);
  h.U16(kVersion);
  h.U16(NameFlags(name));
  h.U16(kDeflated);
  h.U16(dosTime_);
  h.U16(dosDate_);
  h.U32(0);  // CRC-32 and sizes: written by EndEntry
  h.U32(0);
  h.U32(0);
  h.U16(std::uint16_t(name.size()));
  h.U16(0);  // no extra field
  h.Text(name);
  Put(h.Bytes().data(), h.Bytes().size());
}

// Needs a preceding BeginEntry, since the bytes are counted on the last entry.
void ZipStream::Write(const unsigned char* bytes, std::size_t size) {
  Put(bytes, size);
  entries_.back().deflatedSize += size;
}

void ZipStream::EndEntry(std::uint32_t crc, std::uint64_t size) {
  Entry& e = entries_.back();
  // The check runs before anything is patched, so a refused entry leaves its header zeroed.
  if (size > kMost32 || e.deflatedSize > kMost32) Refuse("the part " + e.name + " is larger than 4 GiB");
  e.crc = crc;
  e.size = size;
  open_ = false;
  Fields f;
  f.U32(e.crc);
  // The order is CRC-32, deflated size, then original size, matching the three zero fields of the
  // local header.
  f.U32(std::uint32_t(e.deflatedSize));
  f.U32(std::uint32_t(e.size));
  PutAt(f.Bytes().data(), f.Bytes().size(), e.offset + kChecksumAndSizes);
}

void ZipStream::Finish() {
  if (open_) throw std::logic_error("an entry of the zip is not ended");
  // The directory starts where the data ends. It is built whole in memory and written with one
  // Put.
  const std::uint64_t start = position_;
  Fields d;
  for (const Entry& e : entries_) {
    d.U32(kCentralHeader);
    // The high byte names Unix, so the external attributes below are read as a file mode.
    d.U16(kMadeOnUnix | kVersion);
    d.U16(kVersion);
    d.U16(NameFlags(e.name));
    d.U16(kDeflated);
    d.U16(dosTime_);
    d.U16(dosDate_);
    d.U32(e.crc);
    d.U32(std::uint32_t(e.deflatedSize));
    d.U32(std::uint32_t(e.size));
    d.U16(std::uint16_t(e.name.size()));
    d.U16(0);  // extra field
    d.U16(0);  // comment
    d.U16(0);  // disk
    d.U16(0);  // internal attributes
    d.U32(kRegularFile);
    d.U32(std::uint32_t(e.offset));
    d.Text(e.name);
  }
  const std::uint64_t size = d.Bytes().size();
  if (start > kMost32 || size > kMost32) Refuse("larger than 4 GiB");
  d.U32(kEndOfCentralDirectory);
  d.U16(0);  // this disk
  d.U16(0);  // the directory's disk
  // The entry count goes in twice: once for this disk and once for the whole archive.
  d.U16(std::uint16_t(entries_.size()));
  d.U16(std::uint16_t(entries_.size()));
  d.U32(std::uint32_t(size));
  d.U32(std::uint32_t(start));
  d.U16(0);  // comment
  Put(d.Bytes().data(), d.Bytes().size());
}

}  // namespace workbook::ooxml
