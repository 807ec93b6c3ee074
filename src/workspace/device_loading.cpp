/*
 * Turns logger files into device rows, either in bulk at start-up from the settings file's list or
 * one at a time from the open dialog. Both paths run the format test, scan the file and add it to
 * the workspace. The restore gathers a reason for every file left out and builds one message from
 * them; a single load returns a verdict instead. Both also set listedAtStartup, which decides
 * whether the settings file keeps the start-up list.
 */
#include "workspace/device_loading.h"

#include "logfile/first_line.h"

namespace workspace {

namespace {

QString WrongFormatMessage(const QString& path) { return QString::fromUtf8("Неверный формат файла - ") + path; }

}  // namespace

RestoreOutcome RestoreDevices(Workspace& workspace, const QStringList& listed, const QStringList& missing) {
  RestoreOutcome outcome;
  outcome.missing = missing;
  for (const QString& path : listed) {
    // Once the workspace is full the loop does not stop: every remaining listed file gets its own
    // message, so each one is named.
    if (workspace.IsFull()) {
      outcome.unrestored << QString::fromUtf8("Файл %1 не восстановлен: в таблице уже %2 устройств.")
                                .arg(path)
                                .arg(Workspace::MaxDevices);
      continue;
    }
    // The try wraps each file separately, so one unreadable file does not stop the rest. A file
    // whose scan throws is not added.
    try {
      if (!logfile::IsLoggerFile(path)) {
        outcome.unrestored << WrongFormatMessage(path);
        continue;
      }
      const logfile::DeviceSummary summary = logfile::LoggerFileScan(path);
      const int index = workspace.AddDevice(path, summary);
      workspace.SwitchOffAbsentChannels(index, summary);
    } catch (const logfile::LogFileError& error) {
      outcome.unrestored << error.Message();
    }
  }
  // The list is kept only when a file was left out for a reason other than being missing. Missing
  // files alone clear it.
  workspace.listedAtStartup = outcome.unrestored.isEmpty() ? QStringList() : listed;
  return outcome;
}

QString RestoreOutcome::Message() const {
  if (unrestored.isEmpty() && missing.isEmpty()) return QString();
  // One entry a line, marked, so that an entry the box wraps still reads as one.
  const auto list = [](const QStringList& entries) {
    QStringList lines;
    for (const QString& entry : entries) lines << QString::fromUtf8("• ") + entry;
    return lines.join('\n');
  };
  QStringList parts{QString::fromUtf8("Не все файлы прошлого сеанса восстановлены.")};
  if (!unrestored.isEmpty())
    parts << QString::fromUtf8(
                 "Эти файлы не восстановлены; они останутся в списке файлов программы "
                 "до следующей загрузки файлов или «Сброс»:\n") +
                 list(unrestored);
  if (!missing.isEmpty())
    parts << QString::fromUtf8("Этих файлов больше нет; они убраны из списка файлов программы:\n") + list(missing);
  // The parts are separated by a blank line: first the heading, then the unrestored section, then
  // the missing section, each only when it has entries.
  return parts.join("\n\n");
}

LoadResult LoadDevice(Workspace& workspace, const QString& path) {
  // The duplicate check comes first, so picking a file that is already loaded stays silent even
  // when the workspace is full.
  if (workspace.FilePaths().contains(path)) return {LoadResult::AlreadyLoaded, 0, QString()};
  if (workspace.IsFull()) return {LoadResult::WorkspaceFull, 0, Workspace::DeviceLimitMessage(path)};
  if (!logfile::IsLoggerFile(path)) return {LoadResult::WrongFormat, 0, WrongFormatMessage(path)};
  // A scan error propagates from here before AddDevice runs, which is why the workspace stays
  // unchanged on failure.
  const logfile::DeviceSummary summary = logfile::LoggerFileScan(path);
  const int index = workspace.AddDevice(path, summary);
  // The files the start-up could not restore leave the list with the user's first new file.
  workspace.listedAtStartup.clear();
  workspace.settingsAtStartup.clear();
  return {LoadResult::Added, index, QString()};
}

}  // namespace workspace
