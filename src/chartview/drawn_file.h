// A file drawn by the renderer (the PDF copy, the PNG, the report): its
// bytes are drawn first, then written whole, so that a failure to draw and a
// failure to write are told apart and neither leaves a partial file.
#pragma once

#include "chartview/chart_page.h"
#include "errors/error.h"
#include "fileio/file_output.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace chartview {

// A file that could not be drawn: the message names the file and the reason.
class DrawError : public errors::Error {
public:
  using Error::Error;
};

// Draws the bytes, then writes them to `path` beside-and-rename. What
// cannot be drawn raises DrawError "<cannotDraw> <file>: <reason>"; what
// cannot be written fileio::FileOutputError with the system's reason.
void WriteDrawnFile(const QString& path, const QString& cannotDraw, const std::function<QByteArray()>& draw,
                    const fileio::WriteCall& write = {});

// The page as a PDF document (the pages: one document of a page each), and
// as a PNG image at `dotsPerInch`.
void WritePagePdf(const ChartPage& page, const QString& path, const fileio::WriteCall& write = {});
void WritePagesPdf(const std::vector<ChartPage>& pages, const QString& path, const fileio::WriteCall& write = {});
void WritePagePng(const ChartPage& page, const QString& path, int dotsPerInch = 150);

}  // namespace chartview
