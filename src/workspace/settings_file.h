// The settings file "Tervika.ini": save directory, the directory files were
// last loaded from, the loaded files and the support mail address, then the
// window's choices, the graph settings and each file's device settings. Read
// once at start-up, written when the main window closes.
#pragma once

#include "workspace/device_settings.h"
#include "workspace/time_range.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <vector>

namespace workspace {

// Where the program lives and where the user's files go. Run from where it
// was built or unpacked, in a directory it can write, the program keeps the
// user's files beside itself; installed, it keeps them in the user's folders,
// even when run by someone who could write the program's directory.
struct ProgramPaths {
  QString programDirectory;  // directory of the executable, no trailing "/"
  QString configDirectory;   // the user's configuration directory for this program
  QString homeDirectory = QDir::homePath();
  bool installed = false;  // runs from the bin folder of an install prefix

  static ProgramPaths FromApplication();
  bool UserFilesBesideProgram() const;
  // Where the save and load directories start, with a trailing "/": the
  // program's directory, or the user's home for an installed program.
  QString StartDirectory() const;
};

// "Tervika.ini" in the program's directory, or in the configuration
// directory when the program is installed or its directory cannot be written.
QString SettingsFilePath(const ProgramPaths& paths);

struct SettingsFileContent {
  std::optional<QString> saveDirectory;  // "Директория сохранения", with a trailing "/"
  std::optional<QString> loadDirectory;  // "Директория запуска"
  QStringList sourceFiles;               // "Исходный файл", in order, duplicates kept
  QStringList missingFiles;              // "Исходный файл" lines whose file no longer exists
  std::optional<QString> supportMail;    // "Почта поддержки"
  bool limitsAndStatistics = false;      // "Пределы и статистика=1"; no line when off
  bool report = false;                   // "Отчёт PDF=1"; no line when off
  // The lines below follow those above, so that a reader that knows only
  // those reads them all first. A file without them gives the defaults.
  std::optional<QString> chartTitle;        // "Заголовок"
  std::optional<QString> channel2AxisName;  // "Название оси"
  bool pdfCopy = false;                     // "Копия PDF=1"; no line when off
  GraphSettings graph;                      // "График: ...", a line a value
  // "Диапазон с" and "Диапазон по": the texts of the range selectors, both or none.
  std::optional<RangeTexts> range;
  // "Файл=" with the device's file, then the lines of that device's settings.
  std::vector<DeviceSettings> devices;
};

// Reads the file at `path`: UTF-8, with paths of any bytes, or lines in
// Windows-1251. A save directory that no longer exists becomes
// `startDirectory` (with a trailing "/"); source files that no longer exist
// are dropped from sourceFiles and named in missingFiles. A missing or unreadable file gives an empty content; a line
// longer than any setting (logfile/raw_lines.h) ends the read, and the lines
// before it count.
SettingsFileContent ReadSettingsFile(const QString& path, const QString& startDirectory);
// The same over the file's bytes in memory.
SettingsFileContent ReadSettingsBytes(const char* data, std::size_t size, const QString& startDirectory);

// Writes the file at `path` in UTF-8 (paths as their bytes) with CR LF line
// ends, creating its directory if needed. Texts the user typed keep a line
// each: a backslash, CR and LF in them are written as "\\", "\r" and "\n". A
// line too long for the reader is left out, and so are the settings of a
// file whose path holds a line end. The old file stays intact if writing fails. On
// failure returns a message that names the file and the reason.
std::optional<QString> WriteSettingsFile(const QString& path, const SettingsFileContent& content);

}  // namespace workspace
