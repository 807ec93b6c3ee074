#include "workbook/workbook.h"

#include "workbook/application.h"
#include "workbook/chart.h"
#include "workbook/constants.h"
#include "workbook/package_writer.h"
#include "workbook/workbook_error.h"
#include "workbook/worksheet.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace workbook {

Workbook::Workbook(Application& app, int sheetCount) : app_(app) {
  for (int i = 1; i <= sheetCount; ++i)
    sheets_.push_back(std::make_unique<Worksheet>(*this, app_.Locale().DefaultSheetName(i)));
  activeSheet_ = sheets_.front().get();
}

Workbook::~Workbook() = default;

Worksheet& Workbook::Sheets(int index) {
  if (index < 1 || index > SheetsCount())
    throw WorkbookError(QString("Sheets(%1): the workbook has %2 sheet(s)").arg(index).arg(SheetsCount()));
  return *sheets_[index - 1];
}

Worksheet* Workbook::SheetByName(const QString& name) const {
  for (const auto& s : sheets_)
    if (s->Name().compare(name, Qt::CaseInsensitive) == 0) return s.get();
  return nullptr;
}

int Workbook::IndexOf(const Worksheet& sheet) const {
  for (std::size_t i = 0; i < sheets_.size(); ++i)
    if (sheets_[i].get() == &sheet) return int(i) + 1;
  return 0;
}

void Workbook::SetActiveSheet(Worksheet& sheet) {
  if (!IndexOf(sheet)) throw WorkbookError(QString("Activate: sheet \"%1\" is not in this workbook").arg(sheet.Name()));
  activeSheet_ = &sheet;
}

Chart& Workbook::ChartsAdd(Worksheet* before, Worksheet* after, int count) {
  if (count != 1)
    throw WorkbookError(QString("Charts.Add: count %1 is not supported; charts are added one at a time").arg(count));
  if (before && after) throw WorkbookError("Charts.Add: give either Before or After, not both");
  if ((before && !IndexOf(*before)) || (after && !IndexOf(*after)))
    throw WorkbookError("Charts.Add: the sheet to place the chart beside is not in this workbook");
  auto chart = std::make_unique<Chart>(*this);
  const bool russian = app_.Locale().Russian();
  const QString stem = russian ? QStringLiteral("Диаграмма") : QStringLiteral("Chart");
  QString name;
  do name = stem + QString::number(++chartsMade_);
  while (SheetByName(name));
  chart->SetName(name);
  chartSheets_.push_back(std::move(chart));
  return *chartSheets_.back();
}

std::unique_ptr<Chart> Workbook::TakeChartSheet(Chart& chart) {
  auto it = std::find_if(chartSheets_.begin(), chartSheets_.end(), [&](const auto& c) { return c.get() == &chart; });
  if (it == chartSheets_.end()) throw WorkbookError("Chart.Location: the chart is not in this workbook");
  auto taken = std::move(*it);
  chartSheets_.erase(it);
  return taken;
}

void Workbook::SaveAs(const QString& fileName, int accessMode) {
  if (accessMode != xlNoChange)
    throw WorkbookError(QString("SaveAs: access mode %1 is not supported, only xlNoChange (1)").arg(accessMode));
  if (fileName.trimmed().isEmpty()) throw WorkbookError("SaveAs: the file name is empty");
  QString path = QFileInfo(fileName).absoluteFilePath();
  if (QFileInfo(path).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0) path += QLatin1String(".xlsx");
  if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOENT));
    throw FileWriteError(
        QString("SaveAs: the folder %1 does not exist").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())),
        QDir::toNativeSeparators(path), reason);
  }
  WritePackage(*this, path);
  fullName_ = path;
}

void Workbook::Close() { app_.CloseWorkbook(*this); }

void Workbook::Save() {
  if (fullName_.isEmpty()) throw WorkbookError("Save: the workbook has no file yet; save it with SaveAs first");
  WritePackage(*this, fullName_);
}

}  // namespace workbook
