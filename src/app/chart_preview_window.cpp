/*
 * Shows a live preview of the export chart and keeps it in step with the main window's settings.
 * The settings are reduced to a SHA-1 fingerprint. Poll() compares it at each timer tick and calls
 * Follow() once it has held still for one tick. Follow() saves the canvas' frame, view and tab
 * under canvasMutex_ and then asks the builder for a numbered build. The builder's thread runs
 * Prepare(), which lays out and paints the chosen chart and posts Take() to the window's thread,
 * where only the build numbered newest_ is taken; a build without a chart only shows its faults
 * over the chart already on the canvas.
 */
#include "app/chart_preview_window.h"

#include "app/chart_canvas.h"
#include "export/chart_preview.h"
#include "export/chart_preview_builder.h"
#include "export/export_command.h"
#include "workspace/device_table.h"
#include "workspace/workspace.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <system_error>

using namespace export_;

namespace app {

namespace {

// This is Poll's period: a build needs two equal looks in a row, so it starts between 500 and 1000
// ms after the last change of the settings.
constexpr int kFollowMilliseconds = 500;
constexpr int kFaultsMargin = 24;  // between the faults' box and the canvas' edges

const QString kHint = QStringLiteral(
    "Колесо мыши, + и −: масштаб  ·  Перетаскивание, ← и →: сдвиг  ·  Двойной щелчок, 0 или Home: весь график  ·  "
    "Esc: закрыть");

// Labels made here show their text as given, never as rich text.
QLabel* PlainLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

// faults_ is a child of the canvas rather than of the layout, so it floats over the chart. The
// builder's callback captures this, so the builder has to stop before the window's members go.
ChartPreviewWindow::ChartPreviewWindow(const workspace::Workspace& workspace, std::function<ExportRequest()> request,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window), workspace_(workspace), request_(std::move(request)) {
  setWindowTitle(QStringLiteral("Просмотр графика"));
  resize(1000, 760);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("ChartTabs"));
  tabs_->setFocusPolicy(Qt::NoFocus);  // the keys stay with the canvas
  tabs_->setToolTip(QStringLiteral("Page Up, Page Down: другой график"));
  // The tab bar stays hidden until Take() finds more than one chart.
  tabs_->hide();
  canvas_ = new ChartCanvas(this);
  faults_ = PlainLabel(canvas_);
  faults_->setWordWrap(true);
  faults_->setStyleSheet(
      QStringLiteral("QLabel { background: rgba(255, 243, 243, 235); color: #8b0000; "
                     "border: 2px solid #c62828; border-radius: 4px; padding: 10px; "
                     "font-weight: bold; }"));
  faults_->hide();
  readOut_ = PlainLabel(this);
  readOut_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  hint_ = PlainLabel(this);
  hint_->setText(kHint);
  hint_->setForegroundRole(QPalette::PlaceholderText);
  hint_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // cut rather than widen the window
  status_ = PlainLabel(this);
  dropped_ = PlainLabel(this);
  dropped_->setWordWrap(true);
  dropped_->setStyleSheet(QStringLiteral("QLabel { color: #8a4b00; }"));
  dropped_->hide();
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(hint_, 1);
  bottom->addWidget(status_);
  layout->addWidget(tabs_);
  layout->addWidget(canvas_, 1);
  layout->addWidget(readOut_);
  layout->addWidget(dropped_);
  layout->addLayout(bottom);
  connect(canvas_, &ChartCanvas::ReadOutChanged, readOut_, &QLabel::setText);
  connect(tabs_, &QTabBar::currentChanged, this, &ChartPreviewWindow::ShowChart);
  follow_ = new QTimer(this);
  follow_->setInterval(kFollowMilliseconds);
  connect(follow_, &QTimer::timeout, this, &ChartPreviewWindow::Poll);
  // Prepare() is called on the builder's thread with each finished build and the number its
  // request got.
  builder_ = std::make_unique<ChartPreviewBuilder>(
      [this](const std::shared_ptr<const ChartPreview>& preview, std::uint64_t number) { Prepare(preview, number); });
}

// Resetting here, at the start of destruction, stops the builder before canvasMutex_ and the saved
// canvas state that Prepare() reads are destroyed.
ChartPreviewWindow::~ChartPreviewWindow() { builder_.reset(); }

// Serializes every request field and every workspace setting that shapes the chart (device paths
// and marks, channel curves and markers, graph limits) and hashes them with SHA-1, so equal
// settings give equal fingerprints; a setting left out here starts no rebuild when it changes.
QByteArray ChartPreviewWindow::Fingerprint(const ExportRequest& r) const {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  const workspace::Workspace& w = workspace_;
  out << r.title << r.channel2AxisName << r.relativeValues << r.statistics << r.limitLines << r.range.fromDate
      << r.range.fromHour << r.range.fromMinute << r.range.fromSecond << r.range.toDate << r.range.toHour
      << r.range.toMinute << r.range.toSecond;
  for (const workspace::Device& d : w.devices) {
    out << d.path << d.smoothing << d.exportMark << d.markTaken;
    for (const workspace::DeviceChannel& c : d.channels)
      out << c.on << c.curveName << c.factor << c.offset << c.lineColour << c.marker.shape << c.marker.colour
          << c.marker.background << c.marker.size;
  }
  const workspace::GraphSettings& g = w.graph;
  out << g.channel1Step << g.channel2Step << g.timeStep << g.channel1Max << g.channel2Max << g.channel1Min
      << g.channel2Min << g.verticalGrid << g.timeAuto << g.channel1Auto << g.channel2Auto;
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

void ChartPreviewWindow::Follow() {
  ShowDroppedDevices();
  const ExportRequest request = request_();
  const QByteArray fingerprint = Fingerprint(request);
  // newest_ starts at 0, so the first call always goes on; after that, unchanged settings do
  // nothing.
  if (newest_ != 0 && fingerprint == requested_) return;
  {
    // The canvas state is stored before the request, so Prepare() reads the frame, view and tab
    // that belong to this very request.
    std::lock_guard<std::mutex> lock(canvasMutex_);
    canvasFrame_ = canvas_->Frame();
    canvasView_ = canvas_->VisibleTime();
    canvasTab_ = std::max(0, tabs_->currentIndex());
  }
  try {
    newest_ = builder_->Request(workspace_, request, ProcessExportEnvironment().locale.Locale());
  } catch (const std::system_error&) {
    // Asked again at the next change of the settings.
    status_->setText(
        QStringLiteral("График не построен: система не даёт программе запустить ещё один поток. "
                       "Закройте другие программы и измените настройки, чтобы попробовать снова."));
    return;
  }
  // The fingerprint is recorded only after Request() returned a number.
  requested_ = fingerprint;
  status_->setText(QStringLiteral("Строится график…"));
}

void ChartPreviewWindow::ShowDroppedDevices() {
  const QStringList lines = workspace::DroppedDeviceLines(workspace_);
  dropped_->setVisible(!lines.isEmpty());
  dropped_->setText(lines.isEmpty() ? QString()
                                    : QStringLiteral("Не вошли в график: ") + lines.join(QStringLiteral("; ")));
}

// The saved tab is clamped to the last chart: a saved tab 2 with two charts draws chart 1.
void ChartPreviewWindow::Prepare(const std::shared_ptr<const ChartPreview>& preview, std::uint64_t number) {
  CanvasCharts charts;
  CanvasPicture drawn;
  if (preview->HasChart()) {
    CanvasFrame frame;
    TimeView view;
    int tab;
    {
      std::lock_guard<std::mutex> lock(canvasMutex_);
      frame = canvasFrame_;
      view = canvasView_;
      tab = canvasTab_;
    }
    for (const chart::ChartDescription& model : preview->Models())
      charts.push_back(CanvasChart::Of(model, preview, preview->DecimalPoint()));
    drawn = CanvasPicture::LayOut(charts[std::size_t(std::min(tab, int(charts.size()) - 1))], frame, view);
    drawn.Paint();
  }
  // Everything is captured by value, and the preview by shared pointer, so the queued call owns
  // its data when it later runs on the window's thread.
  QMetaObject::invokeMethod(
      this, [this, preview, charts, drawn, number] { Take(preview, charts, drawn, number); }, Qt::QueuedConnection);
}

// This stays true from Follow() until Take() accepts the build numbered newest_.
bool ChartPreviewWindow::Rebuilding() const { return taken_ != newest_; }

void ChartPreviewWindow::Take(std::shared_ptr<const ChartPreview> preview, CanvasCharts charts, CanvasPicture drawn,
                              std::uint64_t number) {
  if (number != newest_) return;  // a newer request is on its way
  taken_ = number;
  status_->clear();
  // Without a chart, shown_ and charts_ keep the last chart. taken_ has still advanced, so
  // Rebuilding() turns false.
  if (!preview->HasChart()) {
    ShowFaults(preview->Faults().isEmpty() ? QStringList{QStringLiteral("Нет данных для графика.")}
                                           : preview->Faults());
    return;
  }
  shown_ = std::move(preview);
  charts_ = std::move(charts);
  faults_->hide();
  {
    // Signals are blocked so the tab edits below do not call ShowChart(), which would put a chart
    // on the canvas without the picture drawn in Prepare().
    const QSignalBlocker quiet(tabs_);
    // The current tab is read before trimming and then clamped: tab 3 with two new charts becomes
    // tab 1, and with no tabs yet, currentIndex() gives -1, which becomes 0.
    const int tab = std::min(std::max(0, tabs_->currentIndex()), int(charts_.size()) - 1);
    while (tabs_->count() > int(charts_.size())) tabs_->removeTab(tabs_->count() - 1);
    for (std::size_t i = 0; i < charts_.size(); ++i) {
      if (int(i) < tabs_->count())
        tabs_->setTabText(int(i), charts_[i]->model->page.name);
      else
        tabs_->addTab(charts_[i]->model->page.name);
    }
    tabs_->setCurrentIndex(tab);
    tabs_->setVisible(charts_.size() > 1);
  }
  canvas_->SetChart(charts_[std::size_t(tabs_->currentIndex())], std::move(drawn));
  readOut_->clear();
}

void ChartPreviewWindow::ShowChart(int index) {
  // Ignores -1, which QTabBar reports when it has no tabs, and any index beyond the charts.
  if (index < 0 || std::size_t(index) >= charts_.size()) return;
  canvas_->SetChart(charts_[std::size_t(index)]);
  readOut_->clear();
}

void ChartPreviewWindow::ShowFaults(const QStringList& faults) {
  // The heading tells whether a previous chart stays visible under the faults.
  const QString heading = shown_
                              ? QStringLiteral("С этими настройками графика нет; показан последний построенный график.")
                              : QStringLiteral("С этими настройками графика нет.");
  faults_->setText(heading + QStringLiteral("\n\n") + faults.join(QLatin1Char('\n')));
  faults_->show();
  // raise() keeps the box above the canvas' other children.
  faults_->raise();
  // Passing nullptr sizes and places the box without handing an event on to QWidget.
  resizeEvent(nullptr);
}

void ChartPreviewWindow::Poll() {
  ShowDroppedDevices();
  const QByteArray fingerprint = Fingerprint(request_());
  // Two equal looks in a row mean the settings stood still for one tick. The result is then
  // compared with the last request, not with seen_.
  const bool settled = fingerprint == seen_;
  seen_ = fingerprint;
  if (settled && fingerprint != requested_) Follow();
}

void ChartPreviewWindow::PlaceOverParent() {
  QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
  QScreen* screen = main ? main->screen() : this->screen();
  const QRect area = screen ? screen->availableGeometry() : QRect();
  // decoration is the frame's size beyond the client area. The window shrinks to fit the screen's
  // free area together with its frame, but never below minimumSizeHint().
  const QSize decoration = frameGeometry().size() - size();
  if (area.isValid()) resize(size().boundedTo(area.size() - decoration).expandedTo(minimumSizeHint()));
  QRect placed(QPoint(), size() + decoration);
  placed.moveCenter(main ? main->frameGeometry().center() : area.center());
  if (area.isValid()) {
    // Clamping keeps the frame inside the area: with an area spanning x 0 to 1919 and a frame 1010
    // wide, left stays within 0 to 910. std::max keeps the upper bound at area.left() when the
    // frame is wider than the area.
    placed.moveLeft(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() - placed.width() + 1)));
    placed.moveTop(std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() - placed.height() + 1)));
  }
  move(placed.topLeft());  // where the frame goes
}

void ChartPreviewWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only shows the program itself asked for are placed, so a window the system shows again keeps
  // its place.
  if (!event->spontaneous()) PlaceOverParent();
  canvas_->setFocus();
  // Builds at once rather than waiting for the timer's first two ticks.
  Follow();
  follow_->start();
}

void ChartPreviewWindow::hideEvent(QHideEvent* event) {
  // The timer stops while the window is hidden, so no builds start then.
  follow_->stop();
  QWidget::hideEvent(event);
}

void ChartPreviewWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  // Page Up and Page Down go through the charts.
  if ((event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) && tabs_->count() > 1) {
    // Page Up steps by count - 1, which is one step back modulo count: with three tabs, tab 0 goes
    // to tab 2.
    const int step = event->key() == Qt::Key_PageDown ? 1 : tabs_->count() - 1;
    tabs_->setCurrentIndex((tabs_->currentIndex() + step) % tabs_->count());
    return;
  }
  QWidget::keyPressEvent(event);
}

void ChartPreviewWindow::resizeEvent(QResizeEvent* event) {
  if (event) QWidget::resizeEvent(event);
  if (faults_->isHidden()) return;
  // The box spans the canvas less the margin on each side, and is at least 100 pixels wide: a
  // canvas 600 wide gives 552.
  const int width = std::max(100, canvas_->width() - 2 * kFaultsMargin);
  faults_->setFixedWidth(width);
  faults_->adjustSize();
  faults_->move(kFaultsMargin, kFaultsMargin);
}

}  // namespace app
