// A workspace of logger files written into a temporary directory, loaded
// the way "Ввести файлы" leaves them, and an export environment of its own
// with a fixed locale whose viewer only records the workbook shown.
#pragma once

#include "workspace/workspace.h"
#include "export/export_command.h"
#include "support/scripted_prompts.h"
#include "workbook/range.h"
#include "workbook/workbook.h"
#include "workbook/workbook_error.h"
#include "workbook/worksheet.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

class RecordingViewer : public export_::WorkbookViewer {
public:
  QStringList opened;
  void Open(const QString& path) override { opened << path; }
};

class RecordingProgress : public export_::ExportProgress {
public:
  QStringList events;
  std::function<void(const QString& event)> onEvent;  // runs after each event is recorded
  void Show(int minimum, int maximum) override { Record(QString("show %1..%2").arg(minimum).arg(maximum)); }
  void SetPosition(int position) override { Record(QString::number(position)); }
  void Hide() override { Record("hide"); }

private:
  void Record(const QString& event) {
    events << event;
    if (onEvent) onEvent(event);
  }
};

// Logger file contents.
QStringList TwoChannelHumidityFile(const QStringList& dataLines);
QStringList OneChannelFile(const QStringList& dataLines);  // "Устройство - 21", minute resolution
QStringList EventChannelFile(const QStringList& dataLines);
QStringList NoTemperatureChannelFile(const QStringList& dataLines);

class ExportFixture {
public:
  explicit ExportFixture(const QLocale& locale = QLocale(QLocale::Russian, QLocale::Russia));

  // Writes the file and adds it as the next device row, selected.
  int AddDevice(const QString& fileName, const QStringList& lines);
  // The "Excel" button: checks and build.
  export_::ExportOutcome Export();
  // The build alone, its workbook kept in `book` to be looked at.
  export_::ExportOutcome Build();

  workbook::Workbook& Book() { return *book; }
  workbook::Worksheet& DataSheet() { return *Book().SheetByName("Данные"); }
  const chart::ChartDescription& TheChart() { return *Book().Sheets(1).Charts().front(); }
  QVariant Cell(int row, int column) { return DataSheet().Cells(row, column).Value2(); }
  double Serial(const char* sampleTime) const;  // "dd/mm/yyyy hh:mm:ss"

  QTemporaryDir dir;
  workspace::Workspace workspace;
  ScriptedPrompts prompts;
  RecordingProgress progress;
  std::shared_ptr<RecordingViewer> viewer = std::make_shared<RecordingViewer>();
  export_::ExportEnvironment environment;
  export_::ExportRequest request;
  std::unique_ptr<workbook::Workbook> book;
};
