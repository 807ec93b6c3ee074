#include "export_fixture.h"

#include "logfile/sampletime.h"

#include <QFile>
#include <QFileInfo>

using namespace export_;

namespace {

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
  app.SetLocale(locale);
  app.SetViewer(viewer);
  workspace.Check1 = workspace.Check2 = QStringList(Workspace::ChannelSwitches, "true");
  request.saveDirectory = dir.path() + "/";
  request.range = {"01.01.2018", "0", "00", "00", "31.12.2018", "23", "59", "59"};
  request.started = QDateTime(QDate(2018, 2, 3), QTime(4, 5, 6));
}

int ExportFixture::AddDevice(const QString& fileName, const QStringList& lines) {
  const QString path = dir.filePath(fileName);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write((lines.join("\r\n") + "\r\n").toUtf8());
  workspace.FileNameList << path;
  workspace.ListName1 << "1/" + fileName;
  workspace.ListName2 << "2/" + fileName;
  workspace.ListKoif1 << "1";
  workspace.Koif11 << "1";
  workspace.Koif12 << "0";
  workspace.Koif21 << "1";
  workspace.Koif22 << "0";
  const int row = workspace.DeviceCount();
  workspace.SelectedForExport[row] = 1;
  return row;
}

ExportOutcome ExportFixture::Export() { return ExportCommand(workspace, request, prompts, progress, app); }

ExportOutcome ExportFixture::Build() {
  ExportOutcome outcome;
  outcome.checksPassed = true;
  BuildWorkbook(workspace, request, app, prompts, progress, outcome.files);
  outcome.completed = true;
  return outcome;
}

double ExportFixture::Serial(const char* sampleTime) const {
  return *TryParseSampleTime(QString::fromUtf8(sampleTime));
}
