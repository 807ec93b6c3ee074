#include "workbook/workbook_viewer.h"

#include "workbook/workbook_error.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace workbook {

void DesktopWorkbookViewer::Open(const QString& path) {
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
    throw WorkbookError(QString("Could not open %1 in the desktop's application for workbooks").arg(QDir::toNativeSeparators(path)));
}

}  // namespace workbook
