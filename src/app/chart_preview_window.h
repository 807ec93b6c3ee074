// "Просмотр графика": the chart the export would make of the current
// selection and range, drawn by the chart renderer, with zoom and pan along
// the time axis, a read-out and a line of hints under the chart. While it
// is open it follows the main window's settings: whenever what the export
// would be asked changes, the chart is built again on a thread of its own,
// and the window keeps answering meanwhile. Settings the export would
// refuse leave the last chart in view, with the reasons shown over it. A
// chart continued on "График 2" ... has a tab per chart sheet above the
// canvas; the view along the time axis stays when the tab changes.
#pragma once

#include "app/chart_canvas.h"
#include "export/export_request.h"

#include <QByteArray>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace export_ {
class ChartPreview;
class ChartPreviewBuilder;
}  // namespace export_
class QLabel;
class QTabBar;
class QTimer;
namespace workspace {
class Workspace;
}

namespace app {

class ChartPreviewWindow : public QWidget {
  Q_OBJECT
public:
  // `request` gives what the "Excel" button would ask for now.
  ChartPreviewWindow(const workspace::Workspace& workspace, std::function<export_::ExportRequest()> request,
                     QWidget* parent = nullptr);
  ~ChartPreviewWindow() override;

  // Starts building the chart again when the settings changed since the
  // last request.
  void Follow();
  // What the window's timer does: Follow() once the settings have changed
  // and then stood still for one look, so that a number being typed does
  // not start a build at every keystroke.
  void Poll();
  // Whether a build the window asked for has not come back yet.
  bool Rebuilding() const;
  ChartCanvas* Canvas() const { return canvas_; }
  // A tab per chart ("График", "График 2" ...), shown when there are several.
  QTabBar* ChartTabs() const { return tabs_; }
  // The reasons the settings give no chart, shown over the last chart;
  // hidden while the settings give one.
  QLabel* Faults() const { return faults_; }
  // The line of hints under the chart.
  QLabel* Hint() const { return hint_; }
  // The marked devices the table leaves out; hidden while there are none.
  QLabel* DroppedDevices() const { return dropped_; }

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  QByteArray Fingerprint(const export_::ExportRequest& request) const;
  using CanvasCharts = std::vector<std::shared_ptr<const CanvasChart>>;
  // Runs on the builder's thread: the new charts made ready, and the one of
  // the chosen tab drawn for the canvas as it was when the build was asked
  // for, then handed over.
  void Prepare(const std::shared_ptr<const export_::ChartPreview>& preview, std::uint64_t number);
  // Takes a finished build (on the window's thread).
  void Take(std::shared_ptr<const export_::ChartPreview> preview, CanvasCharts charts, CanvasPicture drawn,
            std::uint64_t number);
  // Puts the chart of tab `index` on the canvas.
  void ShowChart(int index);
  // The devices whose export mark the table took away, on the status line.
  void ShowDroppedDevices();
  void ShowFaults(const QStringList& faults);
  void PlaceOverParent();

  const workspace::Workspace& workspace_;
  std::function<export_::ExportRequest()> request_;
  std::shared_ptr<const export_::ChartPreview> shown_;  // the chart on the canvas
  CanvasCharts charts_;                                 // of `shown_`, a tab each
  std::mutex canvasMutex_;                              // guards the three below, read by the builder's thread
  CanvasFrame canvasFrame_;                             // the canvas' frame, view and tab at the newest request
  TimeView canvasView_;
  int canvasTab_ = 0;
  QByteArray requested_;                  // the settings of the newest request
  QByteArray seen_;                       // the settings at the last look of Poll()
  std::uint64_t newest_ = 0, taken_ = 0;  // the numbers of the newest request and of the last build taken
  QTabBar* tabs_;
  ChartCanvas* canvas_;
  QLabel* faults_;
  QLabel* readOut_;
  QLabel* hint_;
  QLabel* status_;
  QLabel* dropped_;
  QTimer* follow_;
  std::unique_ptr<export_::ChartPreviewBuilder> builder_;  // last: its thread stops before the rest goes
};

}  // namespace app
