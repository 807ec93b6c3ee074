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
  const char* caption;  // as the message names the field
  workspace::Coefficient which;
  std::function<bool(double)> acceptable;
};

const CoefficientField kCoefficientFields[] = {
    {"Коэффициент сглаживания", workspace::Coefficient::Smoothing, [](double k) { return k <= 1; }},
    {"Коэффициент a", workspace::Coefficient::A, [](double) { return true; }},
    {"Коэффициент b", workspace::Coefficient::B, [](double) { return true; }},
    {"Коэффициент c", workspace::Coefficient::C, [](double) { return true; }},
    {"Коэффициент d", workspace::Coefficient::D, [](double) { return true; }},
};

QList<int> SelectedDevices(const workspace::Workspace& workspace) {
  QList<int> indexes;
  for (int i = 0; i < workspace.DeviceCount(); ++i)
    if (workspace.devices[std::size_t(i)].exportMark) indexes << i;
  return indexes;
}

}  // namespace

std::optional<QString> CoefficientFault(workspace::Coefficient which, int row, const QString& text,
                                        QChar decimalSeparator) {
  for (const CoefficientField& field : kCoefficientFields) {
    if (field.which != which) continue;
    const auto value = ParseNumberText(text, decimalSeparator);
    if (value && field.acceptable(*value)) return std::nullopt;
    return QStringLiteral("Поле \"%1\" устройства номер - %2 заполнено не верно!")
        .arg(QString::fromUtf8(field.caption))
        .arg(row);
  }
  return std::nullopt;
}

bool ExportChecksPass(const workspace::Workspace& workspace, workspace::Prompts& prompts, QChar decimalSeparator) {
  const QList<int> selected = SelectedDevices(workspace);
  bool faultFound = false;

  for (const CoefficientField& field : kCoefficientFields) {
    for (int index : selected) {
      const QString& text = workspace.devices[std::size_t(index)].Text(field.which);
      const auto fault = CoefficientFault(field.which, index + 1, text, decimalSeparator);
      if (!fault) continue;
      prompts.Message(*fault);
      faultFound = true;
    }
  }

  // Markers and graph settings the chart would refuse (from the settings
  // file, or set before a check existed), said before any work.
  QStringList chartFaults = workspace::MarkerFaults(workspace, selected);
  if (!selected.isEmpty()) chartFaults << workspace::GraphSettingsFaults(workspace.graph);
  for (const QString& fault : chartFaults) {
    prompts.Message(fault);
    faultFound = true;
  }

  for (int index : selected) {
    const QString& path = workspace.devices[std::size_t(index)].path;
    // A pipe or a device is refused by the reading, in words of its own.
    if (logfile::FileExistsAt(path) && !logfile::DirectoryExistsAt(path)) continue;
    prompts.Message(QStringLiteral("Файл - %1 - не существует.").arg(path));
    faultFound = true;
  }

  if (selected.isEmpty()) {
    prompts.Message(QStringLiteral("Не выбран ни один файл"));
    return false;
  }
  return !faultFound;
}

}  // namespace export_
