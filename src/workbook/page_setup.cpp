/*
 * Validates and stores a worksheet's print settings. Each checked setter throws WorkbookError
 * before assigning, so a refused value leaves the previous one in place.
 */
#include "workbook/page_setup.h"

#include "workbook/workbook_error.h"

namespace workbook {

// Written as a negated range test so that NaN, for which both comparisons are false, is refused
// too.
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
  // 0 (kZoomFitToPages) passes alongside 10..400, so 0 is accepted while 5 and 401 are refused.
  if (percent != kZoomFitToPages && (percent < 10 || percent > 400))
    throw WorkbookError(QString("PageSetup.Zoom: %1 is outside 10 to 400 per cent").arg(percent));
  zoom_ = percent;
}

void PageSetup::SetFitToPagesWide(int pages) {
  if (pages < 1) throw WorkbookError(QString("PageSetup.FitToPagesWide: %1 is not a number of pages").arg(pages));
  fitWide_ = pages;
}

void PageSetup::SetFitToPagesTall(int pages) {
  // Unlike the width, the height accepts 0, which is kAnyNumberOfPages.
  if (pages < 0) throw WorkbookError(QString("PageSetup.FitToPagesTall: %1 is not a number of pages").arg(pages));
  fitTall_ = pages;
}

}  // namespace workbook
