// "Просмотр графика": the chart the export would make of the current
// selection and range, drawn by the chart renderer, with zoom and pan along
// the time axis and a read-out under the chart. While it is open it follows
// the main window's settings: whenever what the export would be asked
// changes, the chart is built again.
#pragma once

#include "export/export_request.h"

#include <QByteArray>
#include <QWidget>
#include <functional>
#include <memory>

class ChartCanvas;
class ChartPreview;
class QLabel;
class QTimer;
class Workspace;

class ChartPreviewWindow : public QWidget {
  Q_OBJECT
public:
  // `request` gives what the "Excel" button would ask for now.
  ChartPreviewWindow(const Workspace& workspace, std::function<ExportRequest()> request, QWidget* parent = nullptr);
  ~ChartPreviewWindow() override;

  // Builds the chart again when the settings changed since the last build.
  void Follow();
  // What the window's timer does: Follow() once the settings have changed
  // and then stood still for one look, so that a number being typed does
  // not rebuild a large chart at every keystroke.
  void Poll();
  ChartCanvas* Canvas() const { return canvas_; }

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  QByteArray Fingerprint(const ExportRequest& request) const;

  const Workspace& workspace_;
  std::function<ExportRequest()> request_;
  std::shared_ptr<ChartPreview> preview_;
  QByteArray built_;
  QByteArray seen_;  // the settings at the last look of Poll()
  ChartCanvas* canvas_;
  QLabel* readOut_;
  QTimer* follow_;
};
