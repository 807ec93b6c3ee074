#include "workspace/settings_file.h"

#include "logfile/encoding.h"
#include "logfile/file_name.h"
#include "logfile/logfile.h"
#include "logfile/raw_lines.h"
#include "logfile/system_reason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cstring>

namespace workspace {

namespace {

const QString kFileName = "Tervika.ini";
const QString kHeaderRule = QString(33, '#');
const QString kHeaderTitle = QString::fromUtf8("#Файл настроек программы Tervika#");
const QString kSaveDirectoryName = QString::fromUtf8("Директория сохранения");
const QString kLoadDirectoryName = QString::fromUtf8("Директория запуска");
const QString kSourceFileName = QString::fromUtf8("Исходный файл");
const QString kSupportMailName = QString::fromUtf8("Почта поддержки");
const QString kLimitsAndStatisticsName = QString::fromUtf8("Пределы и статистика");
const QString kReportName = QString::fromUtf8("Отчёт PDF");

QString WithSeparator(QString directory) {
  if (!directory.endsWith('/')) directory += '/';
  return directory;
}

enum class Setting { SaveDirectory, LoadDirectory, SourceFile, SupportMail, LimitsAndStatistics, Report };

struct SettingLine {
  const QString& name;
  Setting setting;
  bool fileName;  // the value is a path: kept byte for byte
};

const SettingLine kSettingLines[] = {
    {kSaveDirectoryName, Setting::SaveDirectory, true},
    {kSourceFileName, Setting::SourceFile, true},
    {kLoadDirectoryName, Setting::LoadDirectory, true},
    {kSupportMailName, Setting::SupportMail, false},
    {kLimitsAndStatisticsName, Setting::LimitsAndStatistics, false},
    {kReportName, Setting::Report, false},
};

// The setting a line holds and its value: the text from the character after
// the one that follows the name ("=") to the end of the line. A line whose
// name is in UTF-8 has a UTF-8 value, a path of any bytes; a line written in
// Windows-1251 (by the program's Windows days) is Windows-1251 throughout.
std::optional<std::pair<Setting, QString>> ParseSettingLine(const char* line, std::size_t size) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(line);
  std::optional<QString> decoded;
  for (const SettingLine& s : kSettingLines) {
    const QByteArray utf8 = s.name.toUtf8();
    if (size >= std::size_t(utf8.size()) && std::memcmp(line, utf8.constData(), std::size_t(utf8.size())) == 0) {
      std::size_t at = std::size_t(utf8.size());
      if (at < size) at += std::size_t(std::max(1, logfile::Utf8CharacterLength(bytes + at, bytes + size)));
      const QByteArray value(line + at, qsizetype(size - at));
      return std::pair{s.setting, s.fileName ? logfile::FileNameFromBytes(value) : QString::fromUtf8(value)};
    }
    if (!decoded) decoded = logfile::ToQString(logfile::DecodeLine(line, size, logfile::TextEncoding::Windows1251));
    if (decoded->startsWith(s.name)) return std::pair{s.setting, decoded->mid(s.name.size() + 1)};
  }
  return std::nullopt;
}

void ReadSettingLines(logfile::RawLineReader& reader, const QString& startDirectory, SettingsFileContent& content) {
  const char* line;
  std::size_t size;
  while (reader.Next(line, size)) {
    const auto entry = ParseSettingLine(line, size);
    if (!entry) continue;
    const QString& value = entry->second;
    switch (entry->first) {
      case Setting::SaveDirectory:
        content.saveDirectory = logfile::DirectoryExistsAt(value) ? value : WithSeparator(startDirectory);
        break;
      case Setting::SourceFile:
        if (logfile::RegularFileExistsAt(value))
          content.sourceFiles << value;
        else if (!value.isEmpty())  // an empty value names no file to miss
          content.missingFiles << value;
        break;
      case Setting::LoadDirectory:
        content.loadDirectory = value;
        break;
      case Setting::SupportMail:
        content.supportMail = value;
        break;
      case Setting::LimitsAndStatistics:
        content.limitsAndStatistics = value == QLatin1String("1");
        break;
      case Setting::Report:
        content.report = value == QLatin1String("1");
        break;
    }
  }
}

QByteArray Entry(const QString& name, const QString& value) { return (name + "=").toUtf8() + value.toUtf8(); }
QByteArray PathEntry(const QString& name, const QString& path) {
  return (name + "=").toUtf8() + logfile::FileNameBytes(path);
}

constexpr std::size_t kSettingsBlockSize = 16 * 1024;

}  // namespace

ProgramPaths ProgramPaths::FromApplication() {
  return {QCoreApplication::applicationDirPath(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)};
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

// A settings file that cannot be read, or a line longer than any setting,
// ends the read; what was read before stays.
SettingsFileContent ReadSettingsFile(const QString& path, const QString& startDirectory) {
  SettingsFileContent content;
  try {
    logfile::RawLineReader reader(path, kSettingsBlockSize);
    ReadSettingLines(reader, startDirectory, content);
  } catch (const logfile::LogFileError&) {
  }
  return content;
}

SettingsFileContent ReadSettingsBytes(const char* data, std::size_t size, const QString& startDirectory) {
  SettingsFileContent content;
  try {
    logfile::RawLineReader reader(data, size, QStringLiteral("Tervika.ini"));
    ReadSettingLines(reader, startDirectory, content);
  } catch (const logfile::LogFileError&) {
  }
  return content;
}

std::optional<QString> WriteSettingsFile(const QString& path, const SettingsFileContent& content) {
  QByteArrayList lines = {kHeaderRule.toUtf8(),
                          kHeaderTitle.toUtf8(),
                          kHeaderRule.toUtf8(),
                          " ",
                          PathEntry(kSaveDirectoryName, content.saveDirectory.value_or(QString())),
                          PathEntry(kLoadDirectoryName, content.loadDirectory.value_or(QString()))};
  for (const QString& file : content.sourceFiles) lines << PathEntry(kSourceFileName, file);
  if (content.supportMail && !content.supportMail->isEmpty()) lines << Entry(kSupportMailName, *content.supportMail);
  if (content.limitsAndStatistics) lines << Entry(kLimitsAndStatisticsName, QStringLiteral("1"));
  if (content.report) lines << Entry(kReportName, QStringLiteral("1"));

  const auto failure = [&](const QString& reason) {
    return QString::fromUtf8(
               "Не удалось записать файл настроек %1: %2. "
               "Список файлов и директории этого сеанса не сохранены.")
        .arg(QDir::toNativeSeparators(path), reason);
  };
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failure(logfile::SystemReasonInRussian(file.errorString()));
  file.write(lines.join("\r\n") + "\r\n");
  if (!file.commit()) return failure(logfile::SystemReasonInRussian(file.errorString()));
  return std::nullopt;
}

}  // namespace workspace
