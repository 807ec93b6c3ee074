#include "workspace/device_loading.h"

#include "logfile/first_line.h"

#include <algorithm>
#include <vector>

namespace workspace {

namespace {

QString WrongFormatMessage(const QString& path) { return QString::fromUtf8("Неверный формат файла - ") + path; }

}  // namespace

RestoreOutcome RestoreDevices(Workspace& workspace, const QStringList& listed, const QStringList& missing,
                              const QStringList& pastLimit) {
  RestoreOutcome outcome;
  outcome.missing = missing;
  outcome.pastLimit = pastLimit;
  for (const QString& path : listed) {
    if (workspace.IsFull()) {
      outcome.unrestored << QString::fromUtf8("Файл %1 не восстановлен: в таблице уже %2 устройств.")
                                .arg(path)
                                .arg(Workspace::MaxDevices);
      continue;
    }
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
  workspace.listedAtStartup = outcome.unrestored.isEmpty() ? QStringList() : listed;
  return outcome;
}

namespace {

constexpr int kEntriesShown = 5;            // of each kind, in the message
constexpr int kEntryCharactersShown = 160;  // a longer entry is cut in the middle

struct LeftOutKind {
  QString heading;
  const QStringList& entries;
};

std::vector<LeftOutKind> LeftOutKinds(const RestoreOutcome& outcome) {
  return {
      {QString::fromUtf8("Эти файлы не восстановлены; они останутся в списке файлов программы "
                         "до следующей загрузки файлов или «Сброс»:"),
       outcome.unrestored},
      {QString::fromUtf8("Этих файлов больше нет; они убраны из списка файлов программы:"), outcome.missing},
      {QString::fromUtf8("Эти файлы не восстановлены: в таблице может быть не больше %1 устройств; "
                         "они убраны из списка файлов программы:")
           .arg(Workspace::MaxDevices),
       outcome.pastLimit},
  };
}

QString Shortened(const QString& entry) {
  if (entry.size() <= kEntryCharactersShown) return entry;
  const int half = kEntryCharactersShown / 2;
  return entry.left(half) + QString::fromUtf8("…") + entry.right(half);
}

// One entry a line, marked, so that an entry the box wraps still reads as one.
QString Listed(const QStringList& entries, bool all) {
  QStringList lines;
  const int shown = all ? int(entries.size()) : std::min(int(entries.size()), kEntriesShown);
  for (int i = 0; i < shown; ++i) lines << QString::fromUtf8("• ") + (all ? entries[i] : Shortened(entries[i]));
  if (shown < entries.size())
    lines << QString::fromUtf8("… и ещё %1; полный список — в подробностях").arg(entries.size() - shown);
  return lines.join('\n');
}

}  // namespace

QString RestoreOutcome::Message() const {
  QStringList parts;
  for (const LeftOutKind& kind : LeftOutKinds(*this))
    if (!kind.entries.isEmpty()) parts << kind.heading + '\n' + Listed(kind.entries, false);
  if (parts.isEmpty()) return QString();
  parts.prepend(QString::fromUtf8("Не все файлы прошлого сеанса восстановлены."));
  return parts.join("\n\n");
}

QString RestoreOutcome::Details() const {
  const std::vector<LeftOutKind> kinds = LeftOutKinds(*this);
  const bool cut = std::any_of(kinds.begin(), kinds.end(), [](const LeftOutKind& kind) {
    return kind.entries.size() > kEntriesShown ||
           std::any_of(kind.entries.begin(), kind.entries.end(),
                       [](const QString& entry) { return entry.size() > kEntryCharactersShown; });
  });
  if (!cut) return QString();
  QStringList parts;
  for (const LeftOutKind& kind : kinds)
    if (!kind.entries.isEmpty()) parts << kind.heading + '\n' + Listed(kind.entries, true);
  return parts.join("\n\n");
}

LoadResult LoadDevice(Workspace& workspace, const QString& path) {
  if (workspace.FilePaths().contains(path)) return {LoadResult::AlreadyLoaded, 0, QString()};
  if (workspace.IsFull()) return {LoadResult::WorkspaceFull, 0, Workspace::DeviceLimitMessage(path)};
  if (!logfile::IsLoggerFile(path)) return {LoadResult::WrongFormat, 0, WrongFormatMessage(path)};
  const logfile::DeviceSummary summary = logfile::LoggerFileScan(path);
  const int index = workspace.AddDevice(path, summary);
  // The files the start-up could not restore leave the list with the user's first new file.
  workspace.listedAtStartup.clear();
  workspace.settingsAtStartup.clear();
  return {LoadResult::Added, index, QString()};
}

}  // namespace workspace
