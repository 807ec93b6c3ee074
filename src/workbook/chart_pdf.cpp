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

}  // namespace

void WriteChartsPdf(const Worksheet& sheet, const QString& path) {
  const QString target = QFileInfo(path).absoluteFilePath();
  if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
    throw WorkbookError(QString("Cannot write the PDF file %1: the folder does not exist").arg(Native(target)));
  const QString temporary = target + ".~" + QUuid::createUuid().toString(QUuid::Id128).left(12);

  const PageSetup& page = sheet.PageSetup();
  const QPageLayout layout(PageSizeOf(page.PaperSize()),
                           page.Orientation() == xlLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(page.LeftMargin(), page.TopMargin(), page.RightMargin(), page.BottomMargin()),
                           QPageLayout::Point);
  {
    QPdfWriter writer(temporary);
    writer.setResolution(kResolution);
    writer.setCreator(QStringLiteral("Tervika"));
    writer.setTitle(sheet.Name());
    if (!writer.setPageLayout(layout))
      throw WorkbookError(QString("Cannot write the PDF file %1: the margins do not fit the paper").arg(Native(target)));
    QPainter painter;
    if (!painter.begin(&writer)) {
      QFile::remove(temporary);
      throw WorkbookError(QString("Cannot write the PDF file %1: the file cannot be created").arg(Native(target)));
    }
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
    if (!painter.end()) {
      QFile::remove(temporary);
      throw WorkbookError(QString("Cannot write the PDF file %1: writing failed").arg(Native(target)));
    }
  }
  if (QFileInfo(temporary).size() <= 0) {
    QFile::remove(temporary);
    throw WorkbookError(QString("Cannot write the PDF file %1: nothing was written").arg(Native(target)));
  }
  if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    QFile::remove(temporary);
    throw WorkbookError(QString("Cannot write the PDF file %1: %2").arg(Native(target), reason));
  }
}

}  // namespace workbook
