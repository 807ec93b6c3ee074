/*
 * Backs CellSpillFile with POSIX calls. Each kept column is appended to an unnamed file at a
 * page-aligned offset and mapped read-only, so the kernel can page it out and read it back in.
 * Keep writes and maps a column. Read uses pread for a few numbers without touching the mappings.
 * Holds tells whether a pointer lies in a mapping, and Forget drops whole pages with madvise. The
 * destructor unmaps every mapping before closing the descriptor.
 */
#include "workbook/cell_spill.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace workbook {

namespace {

std::size_t PageBytes() {
  // Read once and cached. Both the offsets in the file and the bounds Forget drops are whole pages
  // of this size.
  static const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
  return page;
}

// A file in `directory` that no other process can open: O_TMPFILE where the
// file system has it, otherwise a fresh name removed at once.
int NamelessFile(const QString& directory) {
  const QByteArray dir = directory.toLocal8Bit();
#ifdef O_TMPFILE
  // O_TMPFILE is given the directory itself and creates a file that has no directory entry.
  const int fd = ::open(dir.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
#endif
  QByteArray pattern = dir + "/.tervika-cells-XXXXXX";
  const int made = ::mkostemp(pattern.data(), O_CLOEXEC);
  // Unlinking right after creation leaves the open descriptor as the file's only reference, so the
  // file goes when the process ends. If mkostemp fails, -1 is returned and Keep keeps nothing.
  if (made >= 0) ::unlink(pattern.constData());
  return made;
}

bool WriteAll(int fd, const char* bytes, std::size_t size, off_t at) {
  while (size > 0) {
    const ssize_t written = ::pwrite(fd, bytes, size, at);
    // An interrupted write is retried. A write of zero bytes counts as a failure, so the loop
    // cannot spin.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= std::size_t(written);
    at += written;
  }
  return true;
}

}  // namespace

CellSpillFile::CellSpillFile(const QString& directory) : fd_(NamelessFile(directory)) {}

CellSpillFile::~CellSpillFile() {
  for (const Mapping& m : mappings_) ::munmap(m.address, m.bytes);
  if (fd_ >= 0) ::close(fd_);
}

CellSpillFile::Kept CellSpillFile::Keep(const double* numbers, std::size_t count) {
  // A file that could not be opened, or was closed after a failed truncate, turns every Keep into
  // a no-op.
  if (fd_ < 0 || count == 0) return {};
  const std::size_t bytes = count * sizeof(double);
  if (!WriteAll(fd_, reinterpret_cast<const char*>(numbers), bytes, off_t(end_))) {
    // Whatever part was written is left as a hole to be overwritten.
    if (::ftruncate(fd_, off_t(end_)) != 0) {
      ::close(fd_);
      // When even the truncate fails, the file's end is unknown, so the file is closed and later
      // calls to Keep return nothing.
      fd_ = -1;
    }
    return {};
  }
  // end_ is always a multiple of the page size, which mmap requires of its offset.
  void* address = ::mmap(nullptr, bytes, PROT_READ, MAP_SHARED, fd_, off_t(end_));
  // A failed mapping leaves the written bytes in the file but does not move end_, so the next Keep
  // writes over them.
  if (address == MAP_FAILED) return {};
  const Kept kept{static_cast<const double*>(address), end_};
  mappings_.push_back({address, bytes});
  const std::size_t page = PageBytes();
  // Rounds up to whole pages: with 4096-byte pages, 1000 doubles are 8000 bytes, which take two
  // pages and move end_ by 8192.
  end_ += (bytes + page - 1) / page * page;
  return kept;
}

bool CellSpillFile::Read(std::size_t offset, double* numbers, std::size_t count) const {
  char* into = reinterpret_cast<char*>(numbers);
  std::size_t left = count * sizeof(double);
  while (left > 0) {
    const ssize_t got = ::pread(fd_, into, left, off_t(offset));
    if (got < 0 && errno == EINTR) continue;
    // An error, or the end of the file (got == 0), returns false. The callers in CellStore then
    // read from the mapping instead.
    if (got <= 0) return false;
    into += got;
    left -= std::size_t(got);
    offset += std::size_t(got);
  }
  return true;
}

bool CellSpillFile::Holds(const double* first, std::size_t count) const {
  const auto begin = reinterpret_cast<std::uintptr_t>(first);
  const auto end = begin + count * sizeof(double);
  for (const Mapping& m : mappings_) {
    const auto start = reinterpret_cast<std::uintptr_t>(m.address);
    // The range must lie inside a single mapping: a range that spans two mappings is not held.
    if (begin >= start && end <= start + m.bytes) return true;
  }
  return false;
}

void CellSpillFile::Forget(const double* first, std::size_t count) {
  const std::size_t page = PageBytes();
  const auto begin = reinterpret_cast<std::uintptr_t>(first);
  const auto end = begin + count * sizeof(double);
  // Both ends round down. The page holding `first` is dropped with the rest, while the page
  // holding the range's end stays for the rows after it. With 4096-byte pages, bytes 100..9000 of
  // a mapping drop the pages at 0 and 4096.
  const std::uintptr_t from = begin / page * page;
  const std::uintptr_t to = end / page * page;
  // The mapping is shared, read-only and backed by the file, so MADV_DONTNEED discards the pages
  // and a later touch reloads them from the file.
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

}  // namespace workbook
