/*
 * Opens a finished workbook through the desktop and turns each way this can fail into an
 * ExportError worded for the user.
 */
#include "export/workbook_viewer.h"

#include "export/export_error.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace export_ {

void DesktopWorkbookViewer::Open(const QString& path) {
  // Desktop services need a GUI application, so a process run as a plain QCoreApplication is
  // refused first.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    throw ExportError(QStringLiteral("программа работает без рабочего стола"));
  // A false result is reported as no application for the file's suffix, for example ".xlsx".
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
    throw ExportError(
        QStringLiteral("на рабочем столе нет программы, которая открывает файлы .%1").arg(QFileInfo(path).suffix()));
}

}  // namespace export_
