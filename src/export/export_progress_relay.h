// Export: the steps of one export and the sheets it fills.
// The progress of an export running on a thread of its own, carried to a
// display on the window's thread: each change the export makes is handed
// over as a queued call to the receiving object, in order, so that the
// display sees every stage; a stop asked on the window's thread is seen at
// the export's next checkpoint.
#pragma once

#include "export/export_progress.h"

#include <atomic>
#include <functional>
#include <mutex>

class QObject;

namespace export_ {

// What the progress display shows at one moment.
struct ExportProgressState {
  bool shown = false;
  ExportStage stage = ExportStage::Data;
  int minimum = 0, maximum = 0;  // maximum 0: the stage cannot say how far it is
  int position = 0;
};

class ExportProgressRelay : public ExportProgress {
public:
  using Display = std::function<void(const ExportProgressState& state)>;

  // `display` runs on `receiver`'s thread; `receiver` outlives the export's
  // calls (a call still queued when it goes is dropped).
  ExportProgressRelay(QObject* receiver, Display display);

  void EnterStage(ExportStage stage) override;
  void Show(int minimum, int maximum) override;
  void SetPosition(int position) override;
  void Hide() override;
  bool StopAsked() const override { return stopAsked_; }

  // Any thread: the export stops at its next checkpoint.
  void AskToStop() { stopAsked_ = true; }

private:
  // Changes the state and hands it over, unless it stayed the same.
  void Change(const std::function<void(ExportProgressState&)>& change);

  QObject* receiver_;
  Display display_;
  std::mutex mutex_;
  ExportProgressState state_;
  std::atomic<bool> stopAsked_{false};
};

}  // namespace export_
