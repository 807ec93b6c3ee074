/*
 * Keeps an export's progress in one state under a mutex and, whenever a call changes it, queues a
 * copy of the new state to the receiver's thread for the display callback. EnterStage resets the
 * range and position, Show starts the position at the minimum, and Hide clears only the shown
 * flag.
 */
#include "export/export_progress_relay.h"

#include <QMetaObject>
#include <QObject>

namespace export_ {

namespace {

bool operator==(const ExportProgressState& a, const ExportProgressState& b) {
  return a.shown == b.shown && a.stage == b.stage && a.minimum == b.minimum && a.maximum == b.maximum &&
         a.position == b.position;
}

}  // namespace

ExportProgressRelay::ExportProgressRelay(QObject* receiver, Display display)
    : receiver_(receiver), display_(std::move(display)) {}

void ExportProgressRelay::EnterStage(ExportStage stage) {
  Change([stage](ExportProgressState& s) {
    s.stage = stage;
    s.minimum = s.maximum = s.position = 0;
  });
}

void ExportProgressRelay::Show(int minimum, int maximum) {
  Change([minimum, maximum](ExportProgressState& s) {
    s.shown = true;
    s.minimum = s.position = minimum;
    s.maximum = maximum;
  });
}

void ExportProgressRelay::SetPosition(int position) {
  Change([position](ExportProgressState& s) { s.position = position; });
}

void ExportProgressRelay::Hide() {
  Change([](ExportProgressState& s) { s.shown = false; });
}

void ExportProgressRelay::Change(const std::function<void(ExportProgressState&)>& change) {
  // Changes are handed over in the order they were made.
  std::lock_guard<std::mutex> lock(mutex_);
  ExportProgressState changed = state_;
  change(changed);
  // A call that leaves the state unchanged, such as a repeated position, queues nothing.
  if (changed == state_) return;
  state_ = changed;
  // The queued call captures copies of the display and the state, so it reads none of the relay's
  // fields.
  QMetaObject::invokeMethod(
      receiver_, [display = display_, changed] { display(changed); }, Qt::QueuedConnection);
}

}  // namespace export_
