/*
 * Runs one export on a thread of its own and reports back on the receiver's thread. The
 * constructor moves its copies of the workspace, request and environment into Run. Run builds the
 * files while KeptPrompts collects every message instead of showing it. It then queues a call on
 * the receiver that shows the workbook when completed and passes the outcome and kept messages to
 * ended. The destructor drops the alive flag, asks the relay to stop and joins, so a call still
 * queued does nothing.
 */
#include "export/background_export.h"

#include "export/export_error.h"

#include <QMetaObject>
#include <QObject>

namespace export_ {

namespace {

// The export's messages, kept for the window to show once it has ended.
class KeptPrompts : public workspace::Prompts {
public:
  void Message(const QString& text) override { kept << KeptMessage{text, false}; }
  void Information(const QString& text) override { kept << KeptMessage{text, true}; }
  // No one can answer from the export's thread: each question is kept as a message and answered
  // no.
  bool Question(const QString&, const QString& text) override {
    kept << KeptMessage{text, false};
    return false;
  }
  // No dialog can be shown here, so colour, file and folder choices all come back empty.
  std::optional<workspace::RgbColour> Colour(workspace::RgbColour) override { return std::nullopt; }
  QStringList OpenFiles(const QString&, const QString&, const QString&) override { return {}; }
  std::optional<QString> Folder(const QString&, const QString&) override { return std::nullopt; }

  QList<KeptMessage> kept;
};

}  // namespace

BackgroundExport::BackgroundExport(workspace::Workspace workspace, ExportRequest request, ExportEnvironment environment,
                                   QObject* receiver, ExportProgressRelay::Display display, Ended ended)
    : receiver_(receiver), ended_(std::move(ended)), progress_(receiver, std::move(display)) {
  // Started last, once receiver_, ended_, progress_ and alive_ are set, since Run reads them at
  // once.
  thread_ = std::thread(&BackgroundExport::Run, this, std::move(workspace), std::move(request), std::move(environment));
}

BackgroundExport::~BackgroundExport() {
  // Reset before the join: any call Run has already queued then finds its weak pointer expired.
  alive_.reset();
  progress_.AskToStop();
  thread_.join();
}

void BackgroundExport::Run(const workspace::Workspace& workspace, const ExportRequest& request,
                           const ExportEnvironment& environment) {
  KeptPrompts prompts;
  ExportOutcome outcome;
  try {
    outcome = BuildExportFiles(workspace, request, prompts, progress_, environment);
  } catch (const std::exception& e) {
    // Only what the clean-up itself raised gets here (memory ran out).
    prompts.Message(FaultMessage(e));
  }
  // The lambda captures copies of the outcome and messages, since this thread's locals are gone by
  // the time it runs.
  QMetaObject::invokeMethod(
      receiver_,
      [alive = std::weak_ptr<bool>(alive_), ended = ended_, viewer = environment.viewer, outcome,
       messages = prompts.kept]() mutable {
        if (alive.expired()) return;
        if (outcome.completed) ShowBuiltWorkbook(*viewer, outcome.files);
        ended(outcome, messages);
      },
      Qt::QueuedConnection);
}

}  // namespace export_
