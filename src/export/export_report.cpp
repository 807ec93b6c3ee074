/*
 * Builds the end-of-export message from the saved paths, shown with native separators. The PDF and
 * report lines appear only for non-empty paths, and the reason is appended when the workbook was
 * not shown.
 */
#include "export/export_report.h"

#include <QDir>

namespace export_ {

QString ExportEndMessage(const BuiltWorkbook& files) {
  QString text = QStringLiteral("Книга сохранена в файле\n%1").arg(QDir::toNativeSeparators(files.workbookPath));
  if (!files.pdfPath.isEmpty())
    text += QStringLiteral("\nКопия графика в формате PDF сохранена в файле\n%1")
                .arg(QDir::toNativeSeparators(files.pdfPath));
  if (!files.reportPath.isEmpty())
    text += QStringLiteral("\nОтчёт сохранён в файле\n%1").arg(QDir::toNativeSeparators(files.reportPath));
  if (!files.shown) text += QStringLiteral("\n\nОткрыть книгу не удалось: %1.").arg(files.notShownReason);
  return text;
}

QString OpenFolderQuestion() { return QStringLiteral("Открыть папку с книгой?"); }

QString ExportEndTitle() { return QStringLiteral("Экспорт завершён"); }

}  // namespace export_
