/*
 * Builds logger file texts that share one header layout, and sets up ExportFixture. The fixture
 * writes those texts into its temporary directory as workspace devices and runs the export either
 * through the full command or through the build alone. The constructor fixes the locale, the
 * recording viewer, the output folder, a year-long visualised range and the start time, so every
 * test sees the same output names.
 */
#include "export_fixture.h"

#include "logfile/sample_time.h"

#include <QFile>
#include <QFileInfo>

using namespace export_;

namespace {

// The header order is: device line, label heading and label, save stamp, channel lines, then a
// blank line and the heading that precedes the sample lines.
QStringList Header(const QString& deviceLine, const QStringList& channelLines, const QString& dataHeader) {
  return QStringList{deviceLine, "Ярлык:", "Склад 4, стеллаж 2", "Данные сохранены 03.02.2018 12:00"} + channelLines +
         QStringList{"", dataHeader};
}

}  // namespace

QStringList TwoChannelHumidityFile(const QStringList& dataLines) {
  return Header("Устройство - 23 (DS1923)", {"Канал температуры (°C)", "Канал данных ()"},
                "Значения измеренных величин:") +
         dataLines;
}

QStringList OneChannelFile(const QStringList& dataLines) {
  return Header("Устройство - 21 (DS1921)", {"Канал температуры (°C)"}, "Значения температуры") + dataLines;
}

// Produces the same lines as TwoChannelHumidityFile.
QStringList EventChannelFile(const QStringList& dataLines) {
  return Header("Устройство - 23 (DS1923)", {"Канал температуры (°C)", "Канал данных ()"},
                "Значения измеренных величин:") +
         dataLines;
}

QStringList NoTemperatureChannelFile(const QStringList& dataLines) {
  return Header("Устройство - 23 (DS1923)", {"Канал температуры отсутствует", "Канал данных ()"},
                "Значения измеренных величин:") +
         dataLines;
}

ExportFixture::ExportFixture(const QLocale& locale) {
  environment.locale = workbook::SheetLocale(locale);
  environment.viewer = viewer;
  // The folder is given with its trailing slash.
  request.saveDirectory = dir.path() + "/";
  // The range runs from 01.01.2018 0:00:00 to 31.12.2018 23:59:59, so every 2018 sample used in
  // the tests falls inside it.
  request.range = {"01.01.2018", "0", "00", "00", "31.12.2018", "23", "59", "59"};
  // Gives the stamp 030218_040506 that the tests expect in output names such as
  // Tervika-030218_040506.xlsx.
  request.started = QDateTime(QDate(2018, 2, 3), QTime(4, 5, 6));
}

int ExportFixture::AddDevice(const QString& fileName, const QStringList& lines) {
  const QString path = dir.filePath(fileName);
  QFile file(path);
  // Lines are joined with CRLF, the last one included, and written as UTF-8.
  if (file.open(QIODevice::WriteOnly)) file.write((lines.join("\r\n") + "\r\n").toUtf8());
  workspace::Device device;
  device.path = path;
  for (int channel : {1, 2}) {
    device.Channel(channel).curveName = QString::number(channel) + "/" + fileName;
    // The colour is chosen from the device count before this device is appended.
    device.Channel(channel).lineColour = workspace::Workspace::DefaultLineColour(workspace.DeviceCount(), channel);
  }
  workspace.devices.push_back(device);
  return workspace.DeviceCount();
}

ExportOutcome ExportFixture::Export() { return ExportCommand(workspace, request, prompts, progress, environment); }

// Skips the checks entirely: checksPassed and completed are set to true here, not derived from
// anything. The built workbook is kept in `book`, and its files are passed to the recording
// viewer.
ExportOutcome ExportFixture::Build() {
  ExportOutcome outcome;
  outcome.checksPassed = true;
  book = BuildWorkbook(workspace, request, environment, prompts, progress, outcome.files);
  outcome.completed = true;
  ShowBuiltWorkbook(*environment.viewer, outcome.files);
  return outcome;
}

// Reads "dd/mm/yyyy hh:mm:ss" with the logger-file parser, giving the number that date cells are
// compared against; the text must be a valid sample time.
double ExportFixture::Serial(const char* sampleTime) const {
  return *logfile::TryParseSampleTime(QString::fromUtf8(sampleTime));
}
