// Export: the steps of one export and the sheets it fills.
// An export built on a thread of its own, so that the window keeps
// answering while a large workbook is made. It works on a copy of the
// workspace and the request taken when it starts: what the user changes
// meanwhile is neither lost nor taken into the running export. Its
// progress reaches the window through an ExportProgressRelay; its messages
// are kept and handed over, in order, when it has ended, and only then is
// the finished workbook shown.
#pragma once

#include "export/export_command.h"
#include "export/export_progress_relay.h"
#include "workspace/workspace.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <thread>

class QObject;

namespace export_ {

// A message the export gave while it ran.
struct KeptMessage {
  QString text;
  bool information = false;  // a note that all went well, not a warning
};

class BackgroundExport {
public:
  using Ended = std::function<void(const ExportOutcome& outcome, const QList<KeptMessage>& messages)>;

  // Starts building the files of `request` (whose checks have passed) over
  // `workspace`. `display` hears the progress and `ended` the outcome, with
  // the workbook already handed to the environment's viewer, both on
  // `receiver`'s thread; `ended` is not called once this object is gone.
  // Raises std::system_error when the system starts no thread.
  BackgroundExport(workspace::Workspace workspace, ExportRequest request, ExportEnvironment environment,
                   QObject* receiver, ExportProgressRelay::Display display, Ended ended);
  // Asks the export to stop and waits for it.
  ~BackgroundExport();
  BackgroundExport(const BackgroundExport&) = delete;
  BackgroundExport& operator=(const BackgroundExport&) = delete;

  // "Отмена": the export stops at its next checkpoint and leaves none of its files.
  void AskToStop() { progress_.AskToStop(); }

private:
  void Run(const workspace::Workspace& workspace, const ExportRequest& request, const ExportEnvironment& environment);

  QObject* receiver_;
  Ended ended_;
  ExportProgressRelay progress_;
  // Held while this object lives; the ended call, queued to the receiver,
  // is dropped once it is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::thread thread_;
};

}  // namespace export_
