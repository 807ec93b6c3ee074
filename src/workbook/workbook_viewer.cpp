/*
 * Opens a saved workbook with the desktop's program for its file type, raising WorkbookError when
 * there is no GUI application or no such program.
 */
#include "workbook/workbook_viewer.h"

#include "workbook/workbook_error.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QFileInfo>
#include <QUrl>

namespace workbook {

void DesktopWorkbookViewer::Open(const QString& path) {
  // An application that is only a QCoreApplication has no desktop to open files on.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    throw WorkbookError(QStringLiteral("программа работает без рабочего стола"));
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
    throw WorkbookError(
        QStringLiteral("на рабочем столе нет программы, которая открывает файлы .%1").arg(QFileInfo(path).suffix()));
}

}  // namespace workbook
