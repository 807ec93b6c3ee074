#include "workbook/page_setup.h"

#include "workbook/constants.h"
#include "workbook/workbook_error.h"

#include <algorithm>

namespace workbook {

namespace {

struct Paper {
  int code;
  double width, height;  // portrait, points
};
constexpr Paper kPapers[] = {
    {xlPaperLetter, 612, 792},
    {xlPaperA3, 841.89, 1190.55},
    {xlPaperA4, 595.28, 841.89},
    {xlPaperA5, 419.53, 595.28},
};

const Paper& PaperOf(int code) {
  for (const Paper& p : kPapers)
    if (p.code == code) return p;
  return kPapers[2];
}

}  // namespace

void PageSetup::SetOrientation(int orientation) {
  if (orientation != xlPortrait && orientation != xlLandscape)
    throw WorkbookError(
        QString("PageSetup.Orientation: %1 is neither xlPortrait (1) nor xlLandscape (2)").arg(orientation));
  orientation_ = orientation;
}

void PageSetup::SetPaperSize(int paperSize) {
  const bool known =
      std::any_of(std::begin(kPapers), std::end(kPapers), [&](const Paper& p) { return p.code == paperSize; });
  if (!known)
    throw WorkbookError(
        QString("PageSetup.PaperSize: paper size %1 is not supported (letter 1, A3 8, A4 9, A5 11)").arg(paperSize));
  paperSize_ = paperSize;
}

double PageSetup::PaperWidth() const {
  const Paper& p = PaperOf(paperSize_);
  return orientation_ == xlLandscape ? p.height : p.width;
}

double PageSetup::PaperHeight() const {
  const Paper& p = PaperOf(paperSize_);
  return orientation_ == xlLandscape ? p.width : p.height;
}

void PageSetup::CheckMargin(const char* name, double points) {
  // Half of the smallest side of the smallest supported paper.
  if (!(points >= 0 && points < 209))
    throw WorkbookError(QString("PageSetup.%1: margin of %2 points is outside 0 to 209 points").arg(name).arg(points));
}

void PageSetup::SetLeftMargin(double points) {
  CheckMargin("LeftMargin", points);
  left_ = points;
}
void PageSetup::SetRightMargin(double points) {
  CheckMargin("RightMargin", points);
  right_ = points;
}
void PageSetup::SetTopMargin(double points) {
  CheckMargin("TopMargin", points);
  top_ = points;
}
void PageSetup::SetBottomMargin(double points) {
  CheckMargin("BottomMargin", points);
  bottom_ = points;
}
void PageSetup::SetHeaderMargin(double points) {
  CheckMargin("HeaderMargin", points);
  header_ = points;
}
void PageSetup::SetFooterMargin(double points) {
  CheckMargin("FooterMargin", points);
  footer_ = points;
}

void PageSetup::SetZoom(int percent) {
  if (percent != kZoomFitToPages && (percent < 10 || percent > 400))
    throw WorkbookError(QString("PageSetup.Zoom: %1 is outside 10 to 400 per cent").arg(percent));
  zoom_ = percent;
}

void PageSetup::SetFitToPagesWide(int pages) {
  if (pages < 1) throw WorkbookError(QString("PageSetup.FitToPagesWide: %1 is not a number of pages").arg(pages));
  fitWide_ = pages;
}

void PageSetup::SetFitToPagesTall(int pages) {
  if (pages < 0) throw WorkbookError(QString("PageSetup.FitToPagesTall: %1 is not a number of pages").arg(pages));
  fitTall_ = pages;
}

}  // namespace workbook
