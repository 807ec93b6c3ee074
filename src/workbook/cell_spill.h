// A file that holds finished columns of cells outside the process's memory.
// A large sheet keeps each column here once it is complete and reads it
// back through a read-only mapping, so that the memory an export holds no
// longer grows with the number of devices. The file has no name: it goes
// with the process, however the process ends.
#pragma once

#include <QString>
#include <cstddef>
#include <vector>

namespace workbook {

class CellSpillFile {
public:
  // Opens the nameless file in `directory`; where none can be made, Keep
  // keeps nothing.
  explicit CellSpillFile(const QString& directory);
  ~CellSpillFile();
  CellSpillFile(const CellSpillFile&) = delete;
  CellSpillFile& operator=(const CellSpillFile&) = delete;

  // Numbers written to the file: where they are mapped and where they start.
  struct Kept {
    const double* numbers = nullptr;
    std::size_t offset = 0;
  };
  // Writes `count` numbers to the file and maps them back; nothing when the
  // file cannot take them (a full disk), and the caller keeps its copy.
  Kept Keep(const double* numbers, std::size_t count);

  // Reads `count` numbers from `offset` of the file without mapping them;
  // false on a read error.
  bool Read(std::size_t offset, double* numbers, std::size_t count) const;

  // Whether [first, first + count) lies within one column kept here.
  bool Holds(const double* first, std::size_t count) const;

  // The pages that [first, first + count) ends beyond (`first` within a
  // mapping from Keep) may leave the process's memory; they are read from
  // the file again when touched, so this changes no number.
  static void Forget(const double* first, std::size_t count);

private:
  struct Mapping {
    void* address;
    std::size_t bytes;
  };
  int fd_ = -1;
  std::size_t end_ = 0;  // where the next column starts, on a page boundary
  std::vector<Mapping> mappings_;
};

}  // namespace workbook
