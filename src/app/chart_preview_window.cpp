#include "app/chart_preview_window.h"

#include "app/chart_canvas.h"
#include "workspace/workspace.h"
#include "export/chart_preview.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kFollowMilliseconds = 500;

template <typename Array>
void Add(QDataStream& out, const Array& values) {
  for (const auto& v : values) out << v;
}

}  // namespace

ChartPreviewWindow::ChartPreviewWindow(const Workspace& workspace, std::function<ExportRequest()> request,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window), workspace_(workspace), request_(std::move(request)) {
  setObjectName(QStringLiteral("ChartPreviewWindow"));
  setWindowTitle(QStringLiteral("Просмотр графика"));
  resize(1000, 760);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  canvas_ = new ChartCanvas(this);
  canvas_->setObjectName(QStringLiteral("ChartCanvas"));
  readOut_ = new QLabel(this);
  readOut_->setObjectName(QStringLiteral("ReadOut"));
  readOut_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  readOut_->setTextFormat(Qt::PlainText);  // device names and messages that quote files
  layout->addWidget(canvas_, 1);
  layout->addWidget(readOut_);
  connect(canvas_, &ChartCanvas::ReadOutChanged, readOut_, &QLabel::setText);
  follow_ = new QTimer(this);
  follow_->setInterval(kFollowMilliseconds);
  connect(follow_, &QTimer::timeout, this, &ChartPreviewWindow::Poll);
}

ChartPreviewWindow::~ChartPreviewWindow() = default;

QByteArray ChartPreviewWindow::Fingerprint(const ExportRequest& r) const {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  const Workspace& w = workspace_;
  out << r.title << r.channel2AxisName << r.relativeValues << r.range.fromDate << r.range.fromHour << r.range.fromMinute
      << r.range.fromSecond << r.range.toDate << r.range.toHour << r.range.toMinute << r.range.toSecond;
  out << w.FileNameList << w.ListName1 << w.ListName2 << w.ListKoif1 << w.Koif11 << w.Koif12 << w.Koif21 << w.Koif22
      << w.Check1 << w.Check2;
  Add(out, w.SelectedForExport);
  for (const auto* a : {&w.MarkerStyle1, &w.MarkerColor1, &w.MarkerBack1, &w.MarkerSize1, &w.MarkerStyle2,
                        &w.MarkerColor2, &w.MarkerBack2, &w.MarkerSize2})
    Add(out, *a);
  Add(out, w.LineColor1);
  Add(out, w.LineColor2);
  const GraphSettingsRecord& g = w.GraphSettings;
  out << g.Channel1Step << g.Channel2Step << g.TimeStep << g.Channel1Max << g.Channel2Max << g.Channel1Min
      << g.Channel2Min << g.VerticalGrid << g.TimeAuto << g.Channel1Auto << g.Channel2Auto;
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

void ChartPreviewWindow::Follow() {
  const ExportRequest request = request_();
  const QByteArray fingerprint = Fingerprint(request);
  if (preview_ && fingerprint == built_) return;
  built_ = fingerprint;
  canvas_->SetChart(nullptr, nullptr, QLatin1Char('.'));
  preview_ = std::make_shared<ChartPreview>(workspace_, request);
  if (preview_->HasChart()) {
    canvas_->SetChart(&preview_->Model(), preview_, preview_->DecimalPoint());
    readOut_->clear();
  } else {
    readOut_->setText(preview_->Faults().isEmpty() ? QStringLiteral("Нет данных для графика.")
                                                   : preview_->Faults().join(QLatin1Char('\n')));
  }
}

void ChartPreviewWindow::Poll() {
  const QByteArray fingerprint = Fingerprint(request_());
  const bool settled = fingerprint == seen_;
  seen_ = fingerprint;
  if (settled && fingerprint != built_) Follow();
}

void ChartPreviewWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Follow();
  follow_->start();
}

void ChartPreviewWindow::hideEvent(QHideEvent* event) {
  follow_->stop();
  QWidget::hideEvent(event);
}
