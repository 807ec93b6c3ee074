#include "workbook/workbook_viewer.h"

#include "workbook/workbook_error.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QDir>
#include <QUrl>

namespace workbook {

void DesktopWorkbookViewer::Open(const QString& path) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    throw WorkbookError(QString("Cannot show %1: opening it in the desktop's application needs a running GUI application")
                            .arg(QDir::toNativeSeparators(path)));
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
    throw WorkbookError(QString("Could not open %1 in the desktop's application for workbooks").arg(QDir::toNativeSeparators(path)));
}

}  // namespace workbook
