/*
 * Checks the devices marked for export before the workbook is built. ExportChecksPass goes field
 * by field through kCoefficientFields and asks CoefficientFault about each selected row's text. It
 * then adds the chart's marker and graph-settings faults and one fault for each file that is not
 * there. Every fault becomes its own message through prompts, so the user sees them all at once
 * rather than only the first.
 */
#include "export/export_checks.h"

#include "workspace/chart_value_checks.h"
#include "workspace/prompts.h"
#include "workspace/workspace.h"
#include "export/number_text.h"

#include "logfile/file_name.h"

#include <functional>

namespace export_ {

namespace {

struct CoefficientField {
  const char* caption;            // as the message names the field
  QStringList Workspace::*texts;  // indexed by row - 1
  std::function<bool(double)> acceptable;
};

// Only the smoothing coefficient has a bound: at most 1, so "1.5" fails while "1" passes. The four
// linear coefficients take any number that parses.
const CoefficientField kCoefficientFields[] = {
    {"Коэффициент сглаживания", &Workspace::ListKoif1, [](double k) { return k <= 1; }},
    {"Коэффициент a", &Workspace::Koif11, [](double) { return true; }},
    {"Коэффициент b", &Workspace::Koif12, [](double) { return true; }},
    {"Коэффициент c", &Workspace::Koif21, [](double) { return true; }},
    {"Коэффициент d", &Workspace::Koif22, [](double) { return true; }},
};

QList<int> SelectedRows(const Workspace& workspace) {
  QList<int> rows;
  // SelectedForExport is indexed by the 1-based row itself, unlike the text lists, which take row
  // - 1.
  const int last = std::min(workspace.DeviceCount(), int(Workspace::MaxDevices));
  for (int row = 1; row <= last; ++row)
    if (workspace.SelectedForExport[row] == 1) rows << row;
  return rows;
}

}  // namespace

std::optional<QString> CoefficientFault(QStringList Workspace::*texts, int row, const QString& text,
                                        QChar decimalSeparator) {
  for (const CoefficientField& field : kCoefficientFields) {
    // A member pointer that is not in the table matches no field, so the loop ends and nothing is
    // returned.
    if (field.texts != texts) continue;
    const auto value = ParseNumberText(text, decimalSeparator);
    // Text that does not parse with the given separator, or parses to a value the field refuses,
    // is a fault.
    if (value && field.acceptable(*value)) return std::nullopt;
    return QStringLiteral("Поле \"%1\" устройства номер - %2 заполнено не верно!")
        .arg(QString::fromUtf8(field.caption))
        .arg(row);
  }
  return std::nullopt;
}

bool ExportChecksPass(const Workspace& workspace, Prompts& prompts, QChar decimalSeparator) {
  const QList<int> rows = SelectedRows(workspace);
  bool faultFound = false;

  // The outer loop is over fields, so every smoothing fault is shown before any fault in "a", and
  // so on.
  for (const CoefficientField& field : kCoefficientFields) {
    for (int row : rows) {
      // value(row - 1) gives an empty text for a row the list does not reach, instead of reading
      // past its end.
      const auto fault = CoefficientFault(field.texts, row, (workspace.*field.texts).value(row - 1), decimalSeparator);
      if (!fault) continue;
      prompts.Message(*fault);
      faultFound = true;
    }
  }

  // Markers and graph settings the chart would refuse (from the settings
  // file, or set before a check existed), said before any work.
  QStringList chartFaults = chart_values::MarkerFaults(workspace, rows);
  // Graph settings are checked only when at least one device is selected.
  if (!rows.isEmpty()) chartFaults << chart_values::GraphSettingsFaults(workspace.GraphSettings);
  for (const QString& fault : chartFaults) {
    prompts.Message(fault);
    faultFound = true;
  }

  for (int row : rows) {
    const QString path = workspace.FileNameList.value(row - 1);
    // A pipe or a device is refused by the reading, in words of its own.
    if (FileExistsAt(path) && !DirectoryExistsAt(path)) continue;
    prompts.Message(QStringLiteral("Файл - %1 - не существует.").arg(path));
    faultFound = true;
  }

  // With no row selected the result is false, whatever other messages came before.
  if (rows.isEmpty()) {
    prompts.Message(QStringLiteral("Не выбран ни один файл"));
    return false;
  }
  return !faultFound;
}

}  // namespace export_
