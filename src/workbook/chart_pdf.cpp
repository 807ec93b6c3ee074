#include "workbook/chart_pdf.h"

#include "workbook/chart.h"
#include "workbook/chart_renderer.h"
#include "workbook/constants.h"
#include "workbook/workbook_error.h"
#include "workbook/worksheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QUuid>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace workbook {

namespace {

constexpr int kResolution = 1200;  // dots per inch of the PDF painter

QPageSize PageSizeOf(int paperSize) {
  switch (paperSize) {
    case xlPaperLetter: return QPageSize(QPageSize::Letter);
    case xlPaperA3: return QPageSize(QPageSize::A3);
    case xlPaperA5: return QPageSize(QPageSize::A5);
    default: return QPageSize(QPageSize::A4);
  }
}

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// Raised for every reason the PDF file cannot be written.
[[noreturn]] void Fail(const QString& target, const QString& reason) {
  throw FileWriteError(QString("Cannot write the PDF file %1: %2").arg(Native(target), reason), Native(target), reason);
}

QString SystemReason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

}  // namespace

void WriteChartsPdf(const Worksheet& sheet, const QString& path) {
  const QString target = QFileInfo(path).absoluteFilePath();
  if (!QFileInfo(QFileInfo(target).absolutePath()).isDir()) Fail(target, SystemReason(ENOENT));
  const QString temporary = target + ".~" + QUuid::createUuid().toString(QUuid::Id128).left(12);

  const PageSetup& page = sheet.PageSetup();
  const QPageLayout layout(PageSizeOf(page.PaperSize()),
                           page.Orientation() == xlLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(page.LeftMargin(), page.TopMargin(), page.RightMargin(), page.BottomMargin()),
                           QPageLayout::Point);
  // The file is opened here, not by the PDF writer, so that a refusal
  // comes with the system's reason.
  QFile file(temporary);
  if (!file.open(QIODevice::WriteOnly)) Fail(target, file.errorString());
  auto discard = [&](const QString& reason) {
    file.close();
    file.remove();
    Fail(target, reason);
  };
  {
    QPdfWriter writer(&file);
    writer.setResolution(kResolution);
    writer.setCreator(QStringLiteral("Tervika"));
    writer.setTitle(sheet.Name());
    if (!writer.setPageLayout(layout)) discard(QStringLiteral("the margins do not fit the paper"));
    QPainter painter;
    if (!painter.begin(&writer)) discard(QStringLiteral("the PDF painter cannot start"));
    // The printable area in points, and the charts' extent on the sheet.
    const QRectF area = layout.paintRect(QPageLayout::Point);
    QRectF used;
    for (int i = 1; i <= sheet.ChartObjects().Count(); ++i) {
      const ChartObject& o = sheet.ChartObjects().Item(i);
      used |= QRectF(o.Left(), o.Top(), o.Width(), o.Height());
    }
    const double right = used.right(), bottom = used.bottom();
    const double fit = std::min({1.0, area.width() / right, area.height() / bottom});
    const double dotsPerPoint = kResolution / 72.0;
    for (int i = 1; i <= sheet.ChartObjects().Count(); ++i) {
      const ChartObject& o = sheet.ChartObjects().Item(i);
      std::unique_ptr<QChart> chart = RenderChart(o.Chart(), QSizeF(o.Width(), o.Height()));
      QChart* raw = chart.release();
      QChartView view(raw);  // the view's scene owns the chart from here
      const QRectF source(QPointF(0, 0), raw->size());
      view.scene()->setSceneRect(source);
      view.resize(raw->size().toSize());
      // The chart lays its axes, legend and title out in posted events.
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
      const QRectF targetRect(o.Left() * fit * dotsPerPoint, o.Top() * fit * dotsPerPoint,
                              o.Width() * fit * dotsPerPoint, o.Height() * fit * dotsPerPoint);
      view.scene()->render(&painter, targetRect, source, Qt::KeepAspectRatio);
    }
    painter.end();
  }
  // A full disk shows as a failed write or flush of the file.
  if (file.error() != QFileDevice::NoError || !file.flush() || file.size() <= 0) discard(file.errorString());
  file.close();
  if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
    const QString reason = SystemReason(errno);
    QFile::remove(temporary);
    Fail(target, reason);
  }
}

}  // namespace workbook
