/*
 * Turns a drawing callback into a file. The bytes are produced in memory first, and any exception
 * from drawing becomes a DrawError that names the absolute target. Only bytes that were fully
 * drawn reach fileio::WriteWholeFile. The PDF and PNG writers wrap their renderers in such a
 * callback.
 */
#include "chartview/drawn_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

namespace chartview {

void WriteDrawnFile(const QString& path, const QString& cannotDraw, const std::function<QByteArray()>& draw,
                    const fileio::WriteCall& write) {
  // The error message and the write both use this absolute, native-separator path, so a relative
  // argument still shows up as a full file name.
  const QString target = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  QByteArray bytes;
  try {
    bytes = draw();
  } catch (const std::exception& e) {
    throw DrawError(QStringLiteral("%1 %2: %3").arg(cannotDraw, target, QString::fromLocal8Bit(e.what())));
  }
  fileio::WriteWholeFile(target, bytes, write);
}

void WritePagePdf(const ChartPage& page, const QString& path, const fileio::WriteCall& write) {
  WritePagesPdf({page}, path, write);
}

void WritePagesPdf(const std::vector<ChartPage>& pages, const QString& path, const fileio::WriteCall& write) {
  WriteDrawnFile(
      path, QStringLiteral("Cannot draw the PDF file"), [&pages] { return PdfDocument(pages); }, write);
}

void WritePagePng(const ChartPage& page, const QString& path, int dotsPerInch) {
  WriteDrawnFile(path, QStringLiteral("Cannot draw the PNG file"), [&page, dotsPerInch] {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The image is encoded into an in-memory buffer. A failed encode throws, so it is reported as
    // a DrawError like any other drawing failure.
    if (!PageImage(page, dotsPerInch).save(&buffer, "PNG")) throw std::runtime_error("PNG encoding failed");
    return png;
  });
}

}  // namespace chartview
