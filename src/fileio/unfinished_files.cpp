/*
 * Keeps a fixed table of 32 path slots that UnfinishedFile objects fill and clear. A handler for
 * SIGINT, SIGTERM and SIGHUP unlinks each ready slot's path, restores the default action and
 * raises the signal again. While EndingSignalsHeld objects live, the handler only records the
 * signal, and the last holder to go does the removal and ending.
 */
#include "fileio/unfinished_files.h"

#include <QFile>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace fileio {

namespace {

// Fixed slots: the signal handler may neither allocate nor lock.
struct Slot {
  std::atomic<bool> taken{false};  // owned by an UnfinishedFile
  std::atomic<bool> ready{false};  // `path` holds a name to remove
  // Holds the encoded name with its terminating zero.
  char path[PATH_MAX];
};
constexpr int kSlots = 32;
Slot marked[kSlots];

std::atomic<int> held{0};           // EndingSignalsHeld objects alive
std::atomic<int> pendingSignal{0};  // a signal that came while held

void RemoveAndEnd(int signal) {
  RemoveUnfinishedFiles();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void OnEndingSignal(int signal) {
  pendingSignal.store(signal);
  // With no holder alive it acts at once; otherwise the destructor of the last EndingSignalsHeld
  // acts on the recorded signal.
  if (held.load() == 0) RemoveAndEnd(signal);
}

}  // namespace

UnfinishedFile::UnfinishedFile(const QString& path) : slot_(-1) {
  const QByteArray name = QFile::encodeName(path);
  // Empty names and names too long for a slot stay unmarked.
  if (name.isEmpty() || name.size() >= PATH_MAX) return;
  for (int i = 0; i < kSlots; ++i) {
    bool expected = false;
    // The compare-exchange takes a free slot atomically, so two threads never get the same slot.
    if (!marked[i].taken.compare_exchange_strong(expected, true)) continue;
    std::memcpy(marked[i].path, name.constData(), std::size_t(name.size()) + 1);
    // `ready` is set only after the copy, so the handler never reads a half-written path.
    marked[i].ready.store(true);
    slot_ = i;
    return;
  }
}

UnfinishedFile::~UnfinishedFile() {
  if (slot_ < 0) return;
  // `ready` is cleared before `taken`, so the handler stops reading the slot before it can be
  // reused and rewritten.
  marked[slot_].ready.store(false);
  marked[slot_].taken.store(false);
}

EndingSignalsHeld::EndingSignalsHeld() { held.fetch_add(1); }

EndingSignalsHeld::~EndingSignalsHeld() {
  // fetch_sub returns the previous count, so 1 means this was the last holder.
  if (held.fetch_sub(1) == 1 && pendingSignal.load() != 0) RemoveAndEnd(pendingSignal.load());
}

void RemoveUnfinishedFiles() {
  // Only slots marked ready are read, and unlink may be called from a signal handler.
  for (Slot& slot : marked)
    if (slot.ready.load()) ::unlink(slot.path);
}

void RemoveUnfinishedFilesOnSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    // The zeroed flags leave out SA_RESTART, so a call interrupted by these signals returns EINTR,
    // which the write and open loops retry.
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
}

}  // namespace fileio
