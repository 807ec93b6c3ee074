/*
 * Gives each export stage its display name for the progress bar.
 */
#include "export/export_progress.h"

namespace export_ {

QString StageName(ExportStage stage) {
  switch (stage) {
    case ExportStage::Data:
      return QStringLiteral("Данные");
    case ExportStage::Statistics:
      return QStringLiteral("Статистика");
    case ExportStage::Chart:
      return QStringLiteral("Диаграмма");
    case ExportStage::Journal:
      return QStringLiteral("Журнал");
    case ExportStage::Compressing:
      return QStringLiteral("Сжатие книги");
    case ExportStage::Report:
      return QStringLiteral("Отчёт");
    case ExportStage::Saving:
      return QStringLiteral("Сохранение");
  }
  // Every enumerator returns inside the switch, so this empty name is reached only by a value
  // outside the enumeration.
  return {};
}

}  // namespace export_
