/*
 * Claims a free base name by creating the file for each ending exclusively, trying baseName first,
 * then "-2", "-3" and so on up to kLastCandidate. A candidate whose file already exists is given
 * up: the files made for it so far are removed and the next number is tried. Any other failure, or
 * an existing file at the last candidate, ends the search with NameClaimError.
 */
#include "fileio/claimed_names.h"

#include "fileio/replacing_file.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace fileio {

namespace {

constexpr int kLastCandidate = 10000;

// Creates the file empty unless it exists: 0 when made, else errno.
int CreateNew(const QString& path) {
  int fd;
  do {
    // O_EXCL makes the existence check and the creation one step, so a file made meanwhile by
    // another process gives EEXIST instead of being taken over. EINTR retries the call.
    fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

}  // namespace

NameClaimError::NameClaimError(const QString& file, int code, int ending)
    : FileOutputError(file, SystemText(code)), code_(code), ending_(ending) {}

QString ClaimBaseName(const QString& baseName, const QStringList& endings) {
  for (int n = 1;; ++n) {
    const QString candidate = n == 1 ? baseName : baseName + QLatin1Char('-') + QString::number(n);
    QStringList claimed;
    for (int ending = 0; ending < endings.size(); ++ending) {
      const QString path = candidate + endings[ending];
      const int code = CreateNew(path);
      if (code == 0) {
        claimed << path;
        continue;
      }
      // Rolls back the partial claim, so a rejected candidate leaves none of its files behind.
      for (const QString& made : std::as_const(claimed)) QFile::remove(made);
      claimed.clear();
      // The error carries the index of the ending whose file failed.
      if (code != EEXIST || n == kLastCandidate) throw NameClaimError(path, code, ending);
      break;
    }
    // `claimed` is left non-empty only when the inner loop went through every ending without a
    // break.
    if (!claimed.isEmpty()) return candidate;
  }
}

bool RemoveClaim(const QString& path) {
  if (QFile::remove(path)) return true;
  const QFileInfo now(path);
  // A real directory now at the path counts as not ours and stays. A symbolic link to a directory
  // does not count as one.
  return !now.exists() || (now.isDir() && !now.isSymLink());
}

}  // namespace fileio
