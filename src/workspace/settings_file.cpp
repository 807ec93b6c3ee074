/*
 * Reads and writes the settings file, a text of "name=value" lines. Reading passes each raw line
 * to ParseSettingLine, which finds the setting in kSettingLines by name prefix, decodes the value
 * by its ValueKind, and calls the setting's apply function on one ReadState shared across all
 * lines. Device lines attach to the record opened by the last "Файл" line, and the range is set
 * once both of its ends have been read. Writing goes through SettingsWriter in the same table
 * order and replaces the file through QSaveFile. ProgramPaths decides whether the file lives
 * beside the program or in the per-user config location.
 */
#include "workspace/settings_file.h"

#include "logfile/encoding.h"
#include "logfile/file_name.h"
#include "logfile/logfile.h"
#include "logfile/raw_lines.h"
#include "logfile/system_reason.h"
#include "workspace/chart_value_checks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace workspace {

namespace {

const QString kFileName = "Tervika.ini";
// 33 '#' characters, the same width as the title line framed between two of them.
const QString kHeaderRule = QString(33, '#');
const QString kHeaderTitle = QString::fromUtf8("#Файл настроек программы Tervika#");

// The directory is taken by value. '/' is appended only when missing, so "dir" and "dir/" both
// become "dir/".
QString WithSeparator(QString directory) {
  if (!directory.endsWith('/')) directory += '/';
  return directory;
}

// How a line's value is kept.
enum class ValueKind {
  Path,     // a path, byte for byte
  Plain,    // text as it is
  Escaped,  // text the user typed: "\\", "\r" and "\n" stand for a backslash, CR and LF
};

// Where the lines read so far go.
struct ReadState {
  // Lines write straight into the caller's content, so whatever was applied before a read error
  // stays in it.
  SettingsFileContent& content;
  const QString& startDirectory;
  // Holds every distinct source path seen, missing and past-limit ones included. Its size is what
  // ReadSourceFile compares with MaxDevices.
  QSet<QString> listed;  // the source files so far
  // The two range ends are held here until both have been read.
  std::optional<QString> rangeFrom, rangeTo;
  // Null before the first "Файл" line. Channel then returns null, so channel and device lines
  // before any "Файл" line are dropped.
  DeviceSettings* device = nullptr;  // the device of the last "Файл=" line
  ChannelSettings* Channel(int number) { return device ? &device->channels[std::size_t(number - 1)] : nullptr; }
};

using ApplyValue = void (*)(ReadState&, const QString&);

struct SettingLine {
  const char* name;
  ValueKind kind;
  ApplyValue apply;
};

// Text that does not parse, and parsed values that are infinite or NaN, give nullopt. The graph
// readers then leave the previous value.
std::optional<double> ParseNumber(const QString& text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<bool> ParseSwitch(const QString& text) {
  // Only exactly "1" or "0" is accepted: "true" or " 1" gives nullopt.
  if (text == QLatin1String("1")) return true;
  if (text == QLatin1String("0")) return false;
  return std::nullopt;
}

QString ColourText(RgbColour colour) {
  // Swaps the storage order (red in the lowest byte) into #RRGGBB. For example, 0x0000FF becomes
  // 0xFF0000 and is written "#FF0000".
  const RgbColour rgb = (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
  return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

std::optional<RgbColour> ParseColour(const QString& text) {
  // Requires exactly 7 characters starting with '#', as ColourText writes them.
  if (text.size() != 7 || !text.startsWith('#')) return std::nullopt;
  bool ok = false;
  const uint rgb = text.mid(1).toUInt(&ok, 16);
  if (!ok) return std::nullopt;
  // Undoes ColourText's swap: "#FF0000" parses to 0xFF0000 and is stored as 0x0000FF.
  return RgbColour((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
}

// "shape size #colour #background"
QString MarkerText(const Marker& marker) {
  return QStringLiteral("%1 %2 %3 %4")
      .arg(marker.shape)
      .arg(marker.size)
      .arg(ColourText(marker.colour), ColourText(marker.background));
}

std::optional<Marker> ParseMarker(const QString& text) {
  // Parts are split on single spaces. A doubled space adds an empty part, so the marker is refused
  // because the count is not 4.
  const QStringList parts = text.split(' ');
  if (parts.size() != 4) return std::nullopt;
  bool shapeOk = false, sizeOk = false;
  Marker marker;
  marker.shape = parts[0].toInt(&shapeOk);
  marker.size = parts[1].toInt(&sizeOk);
  const auto colour = ParseColour(parts[2]);
  const auto background = ParseColour(parts[3]);
  if (!shapeOk || !sizeOk || !colour || !background) return std::nullopt;
  // Shape and size must lie in the same ranges the chart checks use, or the whole marker is
  // dropped. "3 80 #000000 #FFFFFF" is refused because 80 is above the largest size.
  if (marker.shape < 0 || marker.shape > kMarkerShapeCount) return std::nullopt;
  if (marker.size < kSmallestMarker || marker.size > kLargestMarker) return std::nullopt;
  marker.colour = *colour;
  marker.background = *background;
  return marker;
}

// "dd.mm.yyyy h:mm:ss" as the four selectors of one end hold it.
QString RangeEndText(const QString& date, const QString& hour, const QString& minute, const QString& second) {
  return date + ' ' + hour + ':' + minute + ':' + second;
}

std::optional<std::array<QString, 4>> ParseRangeEnd(const QString& text) {
  // Splits at the last space, so everything before it is taken as the date text. The time after it
  // must have exactly three ':'-separated parts.
  const int space = text.lastIndexOf(' ');
  if (space < 0) return std::nullopt;
  const QStringList time = text.mid(space + 1).split(':');
  if (time.size() != 3) return std::nullopt;
  return std::array<QString, 4>{text.left(space), time[0], time[1], time[2]};
}

void ApplyRange(ReadState& state) {
  // Runs after each end is read; the range is set only once both ends are present and both parse.
  // A later line for either end sets it again, so the order of the two lines does not matter.
  if (!state.rangeFrom || !state.rangeTo) return;
  const auto from = ParseRangeEnd(*state.rangeFrom);
  const auto to = ParseRangeEnd(*state.rangeTo);
  if (!from || !to) return;
  state.content.range =
      RangeTexts{(*from)[0], (*from)[1], (*from)[2], (*from)[3], (*to)[0], (*to)[1], (*to)[2], (*to)[3]};
}

QString Escape(const QString& text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    // Turns a backslash into two backslashes and LF or CR into "\n" or "\r". The written value
    // then stays on one line and Unescape can restore it.
    if (c == '\\')
      escaped += QLatin1String("\\\\");
    else if (c == '\n')
      escaped += QLatin1String("\\n");
    else if (c == '\r')
      escaped += QLatin1String("\\r");
    else
      escaped += c;
  }
  return escaped;
}

QString Unescape(const QString& text) {
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
    // Only the pairs "\\", "\n" and "\r" are decoded. Any other backslash, a trailing one
    // included, is kept as it is, so "a\tb" reads back unchanged.
    if (text[i] == '\\' && (next == '\\' || next == 'n' || next == 'r')) {
      plain += next == 'n' ? QChar('\n') : next == 'r' ? QChar('\r') : QChar('\\');
      // Skips the second character of a decoded pair.
      ++i;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

void ReadSourceFile(ReadState& state, const QString& path) {
  SettingsFileContent& content = state.content;
  if (path.isEmpty()) return;  // names no file
  // A file is a device once, at its first line; past as many files as the
  // workspace holds devices, a file is not even looked at.
  if (state.listed.contains(path)) return;
  // Duplicate paths are dropped above, so the file's first listing of a path fixes its position.
  state.listed.insert(path);
  // The count includes missing files. Once MaxDevices distinct paths have been seen, each new one
  // goes to filesPastLimit without any disk check.
  if (state.listed.size() > Workspace::MaxDevices)
    content.filesPastLimit << path;
  else if (logfile::RegularFileExistsAt(path))
    content.sourceFiles << path;
  else
    content.missingFiles << path;
}

template <double GraphSettings::*value>
void ReadGraphNumber(ReadState& state, const QString& text) {
  // A value that fails ParseNumber leaves the field as it was.
  if (const auto number = ParseNumber(text)) state.content.graph.*value = *number;
}

template <bool GraphSettings::*value>
void ReadGraphSwitch(ReadState& state, const QString& text) {
  if (const auto on = ParseSwitch(text)) state.content.graph.*value = *on;
}

template <int channel>
void ReadCurveName(ReadState& state, const QString& text) {
  // c is null when no "Файл" line has been read yet, and the value is then dropped.
  if (ChannelSettings* c = state.Channel(channel)) c->curveName = text;
}

template <int channel>
void ReadCurveColour(ReadState& state, const QString& text) {
  // A colour that fails to parse stores nullopt. An earlier valid line for the same channel is
  // then discarded, and the device keeps its default colour.
  if (ChannelSettings* c = state.Channel(channel)) c->lineColour = ParseColour(text);
}

template <int channel>
void ReadMarker(ReadState& state, const QString& text) {
  // As with colours, an invalid marker stores nullopt and the device keeps its default marker.
  if (ChannelSettings* c = state.Channel(channel)) c->marker = ParseMarker(text);
}

template <int channel>
void ReadChannelSwitch(ReadState& state, const QString& text) {
  if (ChannelSettings* c = state.Channel(channel)) c->on = ParseSwitch(text);
}

template <int channel, std::optional<QString> ChannelSettings::*coefficient>
void ReadCoefficient(ReadState& state, const QString& text) {
  if (ChannelSettings* c = state.Channel(channel)) c->*coefficient = text;
}

// The lines a reader of the program's earlier versions knows come first;
// none of the names after them begins with one of theirs, which a line
// needs only to begin with.
const SettingLine kSettingLines[] = {
    {"Директория сохранения", ValueKind::Path,
     [](ReadState& state, const QString& value) {
       // A save directory that no longer exists is replaced by the start directory with a trailing
       // separator.
       state.content.saveDirectory = logfile::DirectoryExistsAt(value) ? value : WithSeparator(state.startDirectory);
     }},
    {"Исходный файл", ValueKind::Path, ReadSourceFile},
    {"Директория запуска", ValueKind::Path,
     [](ReadState& state, const QString& value) { state.content.loadDirectory = value; }},
    {"Почта поддержки", ValueKind::Plain,
     [](ReadState& state, const QString& value) { state.content.supportMail = value; }},
    {"Пределы и статистика", ValueKind::Plain,
     [](ReadState& state, const QString& value) { state.content.limitsAndStatistics = value == QLatin1String("1"); }},
    {"Отчёт PDF", ValueKind::Plain,
     [](ReadState& state, const QString& value) { state.content.report = value == QLatin1String("1"); }},

    {"Заголовок", ValueKind::Escaped, [](ReadState& state, const QString& value) { state.content.chartTitle = value; }},
    {"Название оси", ValueKind::Escaped,
     [](ReadState& state, const QString& value) { state.content.channel2AxisName = value; }},
    {"Копия PDF", ValueKind::Plain,
     [](ReadState& state, const QString& value) { state.content.pdfCopy = value == QLatin1String("1"); }},
    {"График: цена деления оси Время автоматически", ValueKind::Plain, ReadGraphSwitch<&GraphSettings::timeAuto>},
    {"График: цена деления оси Время, сут.", ValueKind::Plain, ReadGraphNumber<&GraphSettings::timeStep>},
    {"График: вертикальные линии сетки", ValueKind::Plain, ReadGraphSwitch<&GraphSettings::verticalGrid>},
    {"График: цена деления 1 канала", ValueKind::Plain, ReadGraphNumber<&GraphSettings::channel1Step>},
    {"График: цена деления 2 канала", ValueKind::Plain, ReadGraphNumber<&GraphSettings::channel2Step>},
    {"График: пределы оси 1 канала автоматически", ValueKind::Plain, ReadGraphSwitch<&GraphSettings::channel1Auto>},
    {"График: максимум оси 1 канала", ValueKind::Plain, ReadGraphNumber<&GraphSettings::channel1Max>},
    {"График: минимум оси 1 канала", ValueKind::Plain, ReadGraphNumber<&GraphSettings::channel1Min>},
    {"График: пределы оси 2 канала автоматически", ValueKind::Plain, ReadGraphSwitch<&GraphSettings::channel2Auto>},
    {"График: максимум оси 2 канала", ValueKind::Plain, ReadGraphNumber<&GraphSettings::channel2Max>},
    {"График: минимум оси 2 канала", ValueKind::Plain, ReadGraphNumber<&GraphSettings::channel2Min>},
    {"Диапазон с", ValueKind::Escaped,
     [](ReadState& state, const QString& value) {
       state.rangeFrom = value;
       ApplyRange(state);
     }},
    {"Диапазон по", ValueKind::Escaped,
     [](ReadState& state, const QString& value) {
       state.rangeTo = value;
       ApplyRange(state);
     }},

    {"Файл", ValueKind::Path,
     [](ReadState& state, const QString& value) {
       // The pointer is refreshed after every push_back, so vector reallocation never leaves it
       // aimed at old storage. The same path may appear in two "Файл" lines; both records are
       // kept, and ApplyDeviceSettings uses the first.
       state.content.devices.push_back(DeviceSettings{value, {}, {}, {}});
       state.device = &state.content.devices.back();
     }},
    {"Имя кривой 1", ValueKind::Escaped, ReadCurveName<1>},
    {"Имя кривой 2", ValueKind::Escaped, ReadCurveName<2>},
    {"Цвет кривой 1", ValueKind::Plain, ReadCurveColour<1>},
    {"Цвет кривой 2", ValueKind::Plain, ReadCurveColour<2>},
    {"Маркер 1", ValueKind::Plain, ReadMarker<1>},
    {"Маркер 2", ValueKind::Plain, ReadMarker<2>},
    {"Канал 1", ValueKind::Plain, ReadChannelSwitch<1>},
    {"Канал 2", ValueKind::Plain, ReadChannelSwitch<2>},
    {"Коэффициент a", ValueKind::Escaped, ReadCoefficient<1, &ChannelSettings::factor>},
    {"Коэффициент b", ValueKind::Escaped, ReadCoefficient<1, &ChannelSettings::offset>},
    {"Коэффициент c", ValueKind::Escaped, ReadCoefficient<2, &ChannelSettings::factor>},
    {"Коэффициент d", ValueKind::Escaped, ReadCoefficient<2, &ChannelSettings::offset>},
    {"Сглаживание", ValueKind::Escaped,
     [](ReadState& state, const QString& value) {
       // Like the channel lines, this is dropped when no "Файл" line has been read yet.
       if (state.device) state.device->smoothing = value;
     }},
    {"Выгрузка", ValueKind::Plain,
     [](ReadState& state, const QString& value) {
       // A switch that fails to parse stores nullopt, so the device keeps its default mark.
       if (state.device) state.device->exportMark = ParseSwitch(value);
     }},
};

// The names of kSettingLines, in UTF-8 and as text.
struct SettingNames {
  std::vector<QByteArray> utf8;
  std::vector<QString> text;
  // Builds the names in table order, so names.utf8[i] and names.text[i] belong to
  // kSettingLines[i].
  SettingNames() {
    for (const SettingLine& line : kSettingLines) {
      utf8.push_back(QByteArray(line.name));
      text.push_back(QString::fromUtf8(line.name));
    }
  }
};

const SettingNames& Names() {
  // A function-local static, built on the first call and reused by every later parse.
  static const SettingNames names;
  return names;
}

QString ValueOf(ValueKind kind, const QByteArray& bytes) {
  switch (kind) {
    case ValueKind::Path:
      // Path bytes are decoded by the logfile helper that FileNameBytes pairs with on writing, not
      // as UTF-8.
      return logfile::FileNameFromBytes(bytes);
    case ValueKind::Plain:
      return QString::fromUtf8(bytes);
    case ValueKind::Escaped:
      break;
  }
  return Unescape(QString::fromUtf8(bytes));
}

// The setting a line holds and its value: the text from the character after
// the one that follows the name ("=") to the end of the line. A line whose
// name is in UTF-8 has a UTF-8 value, a path of any bytes; a line written in
// Windows-1251 (by the program's Windows days) is Windows-1251 throughout.
std::optional<std::pair<const SettingLine*, QString>> ParseSettingLine(const char* line, std::size_t size) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(line);
  const SettingNames& names = Names();
  for (std::size_t i = 0; i < std::size(kSettingLines); ++i) {
    const QByteArray& utf8 = names.utf8[i];
    // Compares the line's leading bytes with the UTF-8 name. The first table entry whose name
    // begins the line wins, so a name that began with an earlier name would be read as that
    // earlier setting.
    if (size >= std::size_t(utf8.size()) && std::memcmp(line, utf8.constData(), std::size_t(utf8.size())) == 0) {
      std::size_t at = std::size_t(utf8.size());
      // Skips one whole UTF-8 character after the name (normally '='), and at least one byte even
      // if the byte is not valid UTF-8. A line that is only the name gives an empty value.
      if (at < size) at += std::size_t(std::max(1, logfile::Utf8CharacterLength(bytes + at, bytes + size)));
      return std::pair{&kSettingLines[i], ValueOf(kSettingLines[i].kind, QByteArray(line + at, qsizetype(size - at)))};
    }
  }
  // This fallback is reached only when no UTF-8 name matched. The whole line is then decoded as
  // Windows-1251 and matched against the decoded names.
  const QString decoded = logfile::ToQString(logfile::DecodeLine(line, size, logfile::TextEncoding::Windows1251));
  for (std::size_t i = 0; i < std::size(kSettingLines); ++i) {
    const QString& name = names.text[i];
    if (!decoded.startsWith(name)) continue;
    // Skips the one character after the name. Path values from such a line are used as decoded,
    // without FileNameFromBytes.
    const QString value = decoded.mid(name.size() + 1);
    return std::pair{&kSettingLines[i], kSettingLines[i].kind == ValueKind::Escaped ? Unescape(value) : value};
  }
  // A line matching no name is ignored by ReadSettingLines.
  return std::nullopt;
}

void ReadSettingLines(logfile::RawLineReader& reader, ReadState& state) {
  const char* line;
  std::size_t size;
  // Next returns false at the end of input. A read error throws instead and is caught in
  // ReadSettings.
  while (reader.Next(line, size))
    if (const auto entry = ParseSettingLine(line, size)) entry->first->apply(state, entry->second);
}

SettingsFileContent ReadSettings(const std::function<std::unique_ptr<logfile::RawLineReader>()>& open,
                                 const QString& startDirectory) {
  SettingsFileContent content;
  ReadState state{content, startDirectory, {}, {}, {}};
  // An exception while opening or reading ends the read. The lines already applied stay in
  // content.
  try {
    const std::unique_ptr<logfile::RawLineReader> reader = open();
    ReadSettingLines(*reader, state);
  } catch (const logfile::LogFileError&) {
  }
  return content;
}

// The lines are written in the order of kSettingLines.
class SettingsWriter {
public:
  void Path(const char* name, const QString& path) { Add(name, logfile::FileNameBytes(path)); }
  void Plain(const char* name, const QString& value) { Add(name, value.toUtf8()); }
  void Escaped(const char* name, const QString& value) { Add(name, Escape(value).toUtf8()); }
  void Number(const char* name, double value) {
    // Writes the shortest text that reads back to the same double, so 0.1 is written "0.1" and
    // ParseNumber restores the same value.
    Plain(name, QString::number(value, 'g', QLocale::FloatingPointShortest));
  }
  void Switch(const char* name, bool on) { Plain(name, on ? QStringLiteral("1") : QStringLiteral("0")); }
  void Raw(const QByteArray& line) { lines_ << line; }
  // Lines are joined with CRLF, and one more CRLF ends the last line.
  QByteArray Bytes() const { return lines_.join("\r\n") + "\r\n"; }

private:
  void Add(const char* name, const QByteArray& value) {
    QByteArray line = QByteArray(name) + '=' + value;
    // A longer line would end the reading of the file there.
    if (std::size_t(line.size()) < logfile::RawLineReader::MaxLineBytes) lines_ << line;
  }
  QByteArrayList lines_;
};

void WriteDevice(SettingsWriter& out, const DeviceSettings& device) {
  // A path containing a line break cannot fit on one line, so the device and all of its settings
  // are left out.
  if (device.path.contains('\n') || device.path.contains('\r')) return;  // no line can name it
  out.Path("Файл", device.path);
  const auto channelLines = [&](int number, const char* curveName, const char* colour, const char* marker,
                                const char* on) {
    const ChannelSettings& c = device.channels[std::size_t(number - 1)];
    // Only the fields the record has are written, so a record from ApplyDeviceSettings' list comes
    // back just as it was read.
    if (c.curveName) out.Escaped(curveName, *c.curveName);
    if (c.lineColour) out.Plain(colour, ColourText(*c.lineColour));
    if (c.marker) out.Plain(marker, MarkerText(*c.marker));
    if (c.on) out.Switch(on, *c.on);
  };
  channelLines(1, "Имя кривой 1", "Цвет кривой 1", "Маркер 1", "Канал 1");
  channelLines(2, "Имя кривой 2", "Цвет кривой 2", "Маркер 2", "Канал 2");
  const auto coefficient = [&](const char* name, const std::optional<QString>& text) {
    if (text) out.Escaped(name, *text);
  };
  coefficient("Коэффициент a", device.channels[0].factor);
  coefficient("Коэффициент b", device.channels[0].offset);
  coefficient("Коэффициент c", device.channels[1].factor);
  coefficient("Коэффициент d", device.channels[1].offset);
  coefficient("Сглаживание", device.smoothing);
  // A missing mark writes no line, and reading then leaves the field as nullopt.
  if (device.exportMark) out.Switch("Выгрузка", *device.exportMark);
}

// The block size handed to the file reader.
constexpr std::size_t kSettingsBlockSize = 16 * 1024;

}  // namespace

ProgramPaths ProgramPaths::FromApplication() {
  // Fills the program directory and the per-user config location; every other field keeps its
  // default.
  return {QCoreApplication::applicationDirPath(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)};
}

bool ProgramPaths::UserFilesBesideProgram() const {
  const QFileInfo program(programDirectory);
  // Files go beside the program only when it is not installed and its directory exists and is
  // writable. Otherwise the home or config directories are used.
  return !installed && program.isDir() && program.isWritable();
}

QString ProgramPaths::StartDirectory() const {
  return WithSeparator(UserFilesBesideProgram() ? programDirectory : homeDirectory);
}

QString SettingsFilePath(const ProgramPaths& paths) {
  // Uses the same condition as StartDirectory, so the settings file and the start directory both
  // go beside the program or both stay away from it.
  return WithSeparator(paths.UserFilesBesideProgram() ? paths.programDirectory : paths.configDirectory) + kFileName;
}

// A settings file that cannot be read, or a line longer than any setting,
// ends the read; what was read before stays.
SettingsFileContent ReadSettingsFile(const QString& path, const QString& startDirectory) {
  // The reader is created inside ReadSettings' try block, so a file that cannot be opened gives
  // empty content instead of an exception.
  return ReadSettings([&] { return std::make_unique<logfile::RawLineReader>(path, kSettingsBlockSize); },
                      startDirectory);
}

SettingsFileContent ReadSettingsBytes(const char* data, std::size_t size, const QString& startDirectory) {
  // Reads the same format from memory. The string is the name the reader is given for this data.
  return ReadSettings(
      [&] { return std::make_unique<logfile::RawLineReader>(data, size, QStringLiteral("Tervika.ini")); },
      startDirectory);
}

std::optional<QString> WriteSettingsFile(const QString& path, const SettingsFileContent& content) {
  SettingsWriter out;
  // The header is a rule, the title, a rule, and then a line holding a single space. None of these
  // matches a setting name, so reading skips them.
  out.Raw(kHeaderRule.toUtf8());
  out.Raw(kHeaderTitle.toUtf8());
  out.Raw(kHeaderRule.toUtf8());
  out.Raw(" ");
  // Both directory lines are always written, with an empty value when unset.
  out.Path("Директория сохранения", content.saveDirectory.value_or(QString()));
  out.Path("Директория запуска", content.loadDirectory.value_or(QString()));
  for (const QString& file : content.sourceFiles) out.Path("Исходный файл", file);
  // An empty support address is not written, just like an unset one.
  if (content.supportMail && !content.supportMail->isEmpty()) out.Plain("Почта поддержки", *content.supportMail);
  // These switches are written only when on. A file without the line leaves the value as
  // SettingsFileContent starts it.
  if (content.limitsAndStatistics) out.Switch("Пределы и статистика", true);
  if (content.report) out.Switch("Отчёт PDF", true);

  if (content.chartTitle) out.Escaped("Заголовок", *content.chartTitle);
  if (content.channel2AxisName) out.Escaped("Название оси", *content.channel2AxisName);
  if (content.pdfCopy) out.Switch("Копия PDF", true);
  const GraphSettings& graph = content.graph;
  // Every graph value is always written, automatic ones included.
  out.Switch("График: цена деления оси Время автоматически", graph.timeAuto);
  out.Number("График: цена деления оси Время, сут.", graph.timeStep);
  out.Switch("График: вертикальные линии сетки", graph.verticalGrid);
  out.Number("График: цена деления 1 канала", graph.channel1Step);
  out.Number("График: цена деления 2 канала", graph.channel2Step);
  out.Switch("График: пределы оси 1 канала автоматически", graph.channel1Auto);
  out.Number("График: максимум оси 1 канала", graph.channel1Max);
  out.Number("График: минимум оси 1 канала", graph.channel1Min);
  out.Switch("График: пределы оси 2 канала автоматически", graph.channel2Auto);
  out.Number("График: максимум оси 2 канала", graph.channel2Max);
  out.Number("График: минимум оси 2 канала", graph.channel2Min);
  // The two range lines are written together, or not at all when no range is set.
  if (const auto& range = content.range) {
    out.Escaped("Диапазон с", RangeEndText(range->fromDate, range->fromHour, range->fromMinute, range->fromSecond));
    out.Escaped("Диапазон по", RangeEndText(range->toDate, range->toHour, range->toMinute, range->toSecond));
  }
  for (const DeviceSettings& device : content.devices) WriteDevice(out, device);

  const auto failure = [&](const QString& reason) {
    return QString::fromUtf8(
               "Не удалось записать файл настроек %1: %2. "
               "Список файлов и директории этого сеанса не сохранены.")
        .arg(QDir::toNativeSeparators(path), reason);
  };
  // Creates the settings folder first, since the per-user config folder may not exist yet. A
  // failure here is reported by the open below.
  QDir().mkpath(QFileInfo(path).absolutePath());
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves the previous settings file in place.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failure(logfile::SystemReasonInRussian(file.errorString()));
  file.write(out.Bytes());
  // commit also fails when an earlier write failed, so this one check covers the whole write.
  if (!file.commit()) return failure(logfile::SystemReasonInRussian(file.errorString()));
  return std::nullopt;
}

}  // namespace workspace
