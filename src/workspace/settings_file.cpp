#include "workspace/settings_file.h"

#include "logfile/system_reason.h"
#include "workspace/text_decoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString kFileName = "Tervika.ini";
const QString kHeaderRule = QString(33, '#');
const QString kHeaderTitle = QString::fromUtf8("#Файл настроек программы Tervika#");
const QString kSaveDirectoryName = QString::fromUtf8("Директория сохранения");
const QString kLoadDirectoryName = QString::fromUtf8("Директория запуска");
const QString kSourceFileName = QString::fromUtf8("Исходный файл");
const QString kSupportMailName = QString::fromUtf8("Почта поддержки");
const QString kLimitsAndStatisticsName = QString::fromUtf8("Пределы и статистика");

QString WithSeparator(QString directory) {
  if (!directory.endsWith('/')) directory += '/';
  return directory;
}

// The text after "name=" when `line` begins with `name`.
std::optional<QString> ValueOf(const QString& line, const QString& name) {
  if (!line.startsWith(name)) return std::nullopt;
  return line.mid(name.size() + 1);
}

QString Entry(const QString& name, const QString& value) { return name + "=" + value; }

}  // namespace

ProgramPaths ProgramPaths::FromApplication() {
  return {QCoreApplication::applicationDirPath(),
          QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)};
}

bool ProgramPaths::UserFilesBesideProgram() const {
  const QFileInfo program(programDirectory);
  return !installed && program.isDir() && program.isWritable();
}

QString ProgramPaths::StartDirectory() const {
  return WithSeparator(UserFilesBesideProgram() ? programDirectory : homeDirectory);
}

QString SettingsFilePath(const ProgramPaths& paths) {
  return WithSeparator(paths.UserFilesBesideProgram() ? paths.programDirectory : paths.configDirectory) + kFileName;
}

SettingsFileContent ReadSettingsFile(const QString& path, const QString& startDirectory) {
  SettingsFileContent content;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return content;
  const QStringList lines = DecodeUtf8OrWindows1251(file.readAll()).split('\n');
  for (QString line : lines) {
    if (line.endsWith('\r')) line.chop(1);
    if (auto value = ValueOf(line, kSaveDirectoryName)) {
      content.saveDirectory = QFileInfo(*value).isDir() ? *value : WithSeparator(startDirectory);
    } else if (auto value = ValueOf(line, kSourceFileName)) {
      if (QFileInfo(*value).isFile()) content.sourceFiles << *value;
    } else if (auto value = ValueOf(line, kLoadDirectoryName)) {
      content.loadDirectory = *value;
    } else if (auto value = ValueOf(line, kSupportMailName)) {
      content.supportMail = *value;
    } else if (auto value = ValueOf(line, kLimitsAndStatisticsName)) {
      content.limitsAndStatistics = *value == QLatin1String("1");
    }
  }
  return content;
}

std::optional<QString> WriteSettingsFile(const QString& path, const SettingsFileContent& content) {
  QStringList lines = {kHeaderRule, kHeaderTitle, kHeaderRule, " ",
                       Entry(kSaveDirectoryName, content.saveDirectory.value_or(QString())),
                       Entry(kLoadDirectoryName, content.loadDirectory.value_or(QString()))};
  for (const QString& file : content.sourceFiles) lines << Entry(kSourceFileName, file);
  if (content.supportMail && !content.supportMail->isEmpty()) lines << Entry(kSupportMailName, *content.supportMail);
  if (content.limitsAndStatistics) lines << Entry(kLimitsAndStatisticsName, QStringLiteral("1"));

  const auto failure = [&](const QString& reason) {
    return QString::fromUtf8("Не удалось записать файл настроек %1: %2. "
                             "Список файлов и директории этого сеанса не сохранены.")
        .arg(QDir::toNativeSeparators(path), reason);
  };
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failure(SystemReasonInRussian(file.errorString()));
  file.write((lines.join("\r\n") + "\r\n").toUtf8());
  if (!file.commit()) return failure(SystemReasonInRussian(file.errorString()));
  return std::nullopt;
}
