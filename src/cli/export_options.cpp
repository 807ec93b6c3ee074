/*
 * Parses and checks the export command line before any file is read, then applies device and graph
 * settings to the loaded workspace. ParseExportOptions walks the arguments once, checking --from,
 * --to, --device and --graph with the window's fault checks, and gathers every bad --device before
 * failing. ApplyDeviceAndGraphOptions runs after loading and relies on that parse: it dereferences
 * numbers, colours, markers and time steps without checking them again. DeviceKeys is the one
 * table both phases use for per-device keys.
 */
#include "cli/export_options.h"

#include "workspace/chart_value_checks.h"
#include "workspace/time_range.h"
#include "workspace/workspace.h"
#include "export/export_checks.h"
#include "export/export_locale.h"
#include "export/number_text.h"
#include "workbook/sheet_locale.h"

#include <QRegularExpression>
#include <functional>
#include <map>

using namespace export_;

namespace cli {

namespace {

std::optional<bool> OnOff(const QString& value) {
  if (value == QLatin1String("on")) return true;
  if (value == QLatin1String("off")) return false;
  return std::nullopt;
}

// "#RRGGBB" as a colour value with red in the low byte.
std::optional<workspace::RgbColour> Colour(const QString& value) {
  // The anchored pattern allows exactly six hex digits after '#', so the toUInt below always gets
  // a value of at most 0xFFFFFF.
  static const QRegularExpression form(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
  if (!form.match(value).hasMatch()) return std::nullopt;
  const unsigned rgb = value.mid(1).toUInt(nullptr, 16);
  // Swaps red and blue: #RRGGBB read as 0xRRGGBB becomes 0xBBGGRR. Example: #FF8000 gives 0xFF |
  // 0x8000 | 0 = 0x0080FF.
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// Command-line numbers always use '.' as the decimal separator, whatever the sheet locale is.
std::optional<double> Number(const QString& value) { return ParseNumberText(value, QLatin1Char('.')); }

struct Marker {
  // Size defaults to 2 when omitted. Unset colours leave the device's current marker colours as
  // they are when MarkerKey applies the marker.
  int shape = 0, size = 2;
  std::optional<workspace::RgbColour> colour, background;
};

// SHAPE[,SIZE[,#RRGGBB[,#RRGGBB]]]
std::optional<Marker> ParseMarker(const QString& value) {
  const QStringList parts = value.split(',');
  // split keeps empty parts, so parts[0] exists even for an empty text, which then fails toInt.
  if (parts.size() > 4) return std::nullopt;
  Marker marker;
  bool ok = false;
  marker.shape = parts[0].toInt(&ok);
  // Shape must be 0 to 9, the range the usage text lists.
  if (!ok || marker.shape < 0 || marker.shape > 9) return std::nullopt;
  if (parts.size() > 1) {
    // The size is only checked to be an integer here; MarkerFault decides whether its value is
    // accepted.
    marker.size = parts[1].toInt(&ok);
    if (!ok) return std::nullopt;
  }
  // The assignment inside the condition stores the colour, and a part that is not #RRGGBB rejects
  // the whole marker.
  if (parts.size() > 2 && !(marker.colour = Colour(parts[2]))) return std::nullopt;
  if (parts.size() > 3 && !(marker.background = Colour(parts[3]))) return std::nullopt;
  return marker;
}

// Per-device keys: whether a value is of the right form, what the chart
// refuses of a value of that form (named as `field`), and what it sets.
// Devices are numbered from 1 on the command line and in the messages.
struct DeviceKey {
  std::function<bool(const QString&)> valid;
  std::function<void(workspace::Device&, const QString&)> apply;
  // By default every value of the right form is accepted, for keys whose form check is all there
  // is.
  std::function<std::optional<QString>(const QString& field, int row, const QString&)> fault =
      [](const QString&, int, const QString&) { return std::nullopt; };
};

DeviceKey CurveNameKey(int channel) {
  // Any text is a valid curve name, an empty one included.
  return {[](const QString&) { return true; },
          [channel](workspace::Device& device, const QString& v) { device.Channel(channel).curveName = v; }};
}

// A coefficient, refused here as the export would refuse it.
DeviceKey CoefficientKey(workspace::Coefficient which) {
  return {[](const QString&) { return true; },
          [which](workspace::Device& device, const QString& v) { device.Text(which) = v; },
          [which](const QString& field, int row, const QString& v) -> std::optional<QString> {
            // Coefficients are texts as typed in the panels, so they are judged with the sheet
            // locale's decimal separator, not '.'.
            const auto fault =
                CoefficientFault(which, row, v, ExportLocaleOf(workbook::SheetLocale()).decimalSeparator);
            if (!fault) return std::nullopt;
            // The message names the command-line field before the fault.
            return field + QStringLiteral(": ") + *fault;
          }};
}

DeviceKey SwitchKey(int channel) {
  return {[](const QString& v) { return OnOff(v).has_value(); },
          [channel](workspace::Device& device, const QString& v) { device.Channel(channel).on = *OnOff(v); }};
}

DeviceKey ColourKey(int channel) {
  return {[](const QString& v) { return Colour(v).has_value(); },
          [channel](workspace::Device& device, const QString& v) { device.Channel(channel).lineColour = *Colour(v); }};
}

DeviceKey MarkerKey(int channel) {
  return {[](const QString& v) { return ParseMarker(v).has_value(); },
          [channel](workspace::Device& device, const QString& v) {
            // Dereferenced without a check because ParseDeviceOption ran valid, the same
            // ParseMarker, on this text before storing it.
            const Marker m = *ParseMarker(v);
            workspace::Marker& marker = device.Channel(channel).marker;
            marker.shape = m.shape;
            marker.size = m.size;
            if (m.colour) marker.colour = *m.colour;
            if (m.background) marker.background = *m.background;
          },
          [](const QString& field, int, const QString& v) {
            const Marker m = *ParseMarker(v);
            // The row is not used; MarkerFault gets only the field name, shape and size.
            return workspace::MarkerFault(field, m.shape, m.size);
          }};
}

const std::map<QString, DeviceKey>& DeviceKeys() {
  // Built once, on first use. Keys are matched exactly and case-sensitively by find in the parser
  // and by at when applying.
  static const std::map<QString, DeviceKey> keys = {
      {"name1", CurveNameKey(1)},
      {"name2", CurveNameKey(2)},
      {"a", CoefficientKey(workspace::Coefficient::A)},
      {"b", CoefficientKey(workspace::Coefficient::B)},
      {"c", CoefficientKey(workspace::Coefficient::C)},
      {"d", CoefficientKey(workspace::Coefficient::D)},
      {"smooth", CoefficientKey(workspace::Coefficient::Smoothing)},
      {"channel1", SwitchKey(1)},
      {"channel2", SwitchKey(2)},
      {"selected",
       {[](const QString& v) { return OnOff(v).has_value(); },
        [](workspace::Device& device, const QString& v) { device.exportMark = *OnOff(v); }}},
      {"color1", ColourKey(1)},
      {"color2", ColourKey(2)},
      {"marker1", MarkerKey(1)},
      {"marker2", MarkerKey(2)},
  };
  return keys;
}

// "15m", "2h", "3d" in days (the chart takes only steps above 0).
std::optional<double> TimeStep(const QString& value) {
  static const QRegularExpression form(QStringLiteral("^([0-9]+(?:\\.[0-9]+)?)([mhd])$"));
  const auto match = form.match(value);
  if (!match.hasMatch()) return std::nullopt;
  const double amount = match.captured(1).toDouble();
  const QChar unit = match.captured(2)[0];
  // Example: 15m is 15 / 1440 ≈ 0.0104 days and 2h is 2 / 24 ≈ 0.0833 days. A decimal amount such
  // as 1.5h matches; a sign, exponent or space does not.
  return unit == 'm' ? amount / 1440 : unit == 'h' ? amount / 24 : amount;
}

bool ValidGraphOption(const QString& key, const QString& value) {
  // Checks only a value's form. Ranges and pairing are left to GraphOptionsFault once every option
  // is read.
  if (key == "vertical-grid") return OnOff(value).has_value();
  if (key == "time-step") return TimeStep(value).has_value();
  static const QStringList numeric = {"ch1-min", "ch1-max", "ch2-min", "ch2-max", "ch1-step", "ch2-step"};
  // An unknown key also fails here, so a bad key and a bad value give the same error.
  if (!numeric.contains(key)) return false;
  return Number(value).has_value();
}

// What the chart refuses of the --graph settings given, the limits of a
// channel taken together; nothing when it takes them all.
std::optional<QString> GraphOptionsFault(const std::vector<GraphOption>& graph) {
  std::map<QString, QString> given;
  // A later --graph with the same key overwrites an earlier one, here and in
  // ApplyDeviceAndGraphOptions alike.
  for (const GraphOption& g : graph) given[g.key] = g.value;
  for (int channel : {1, 2}) {
    const QString min = QStringLiteral("ch%1-min").arg(channel), max = QStringLiteral("ch%1-max").arg(channel);
    const QString step = QStringLiteral("ch%1-step").arg(channel);
    const bool hasMin = given.count(min), hasMax = given.count(max);
    // Example: ch1-min given without ch1-max gives a message naming ch1-min and asking for both
    // keys.
    if (hasMin != hasMax)
      return QStringLiteral("--graph %1: пределы оси %2 канала задаются вместе, %3 и %4.")
          .arg(hasMin ? min : max)
          .arg(channel)
          .arg(min, max);
    // Limits are checked as a pair under a field name that lists both keys. Only the first fault
    // found is returned.
    if (hasMin)
      if (auto fault = workspace::AxisLimitsFault(QStringLiteral("--graph %1, %2").arg(min, max), *Number(given[min]),
                                                  *Number(given[max])))
        return fault;
    if (given.count(step) && *Number(given[step]) != 0)  // 0: automatic
      if (auto fault = workspace::AxisStepFault(QStringLiteral("--graph %1").arg(step), *Number(given[step])))
        return fault;
  }
  // Both channels are checked before the time step, so a channel fault is reported ahead of a
  // time-step fault.
  if (given.count("time-step"))
    return workspace::TimeStepFault(*TimeStep(given["time-step"]),
                                    QStringLiteral("--graph time-step=") + given["time-step"]);
  return std::nullopt;
}

// The message for a --from or --to text that is not a date and time.
std::optional<QString> RangeEndFault(const QString& option, const QStringList& parts) {
  // Only this option's end is filled in. The other end keeps what RangeTextsFor(0, 0) gives, so
  // --from and --to are checked each on its own, not against each other.
  workspace::RangeTexts texts = workspace::RangeTextsFor(0, 0);
  if (option == QLatin1String("--from"))
    texts.fromDate = parts[0], texts.fromHour = parts[1], texts.fromMinute = parts[2], texts.fromSecond = parts[3];
  else
    texts.toDate = parts[0], texts.toHour = parts[1], texts.toMinute = parts[2], texts.toSecond = parts[3];
  const auto problem = workspace::RangeProblem(texts);
  if (!problem) return std::nullopt;
  return option + QStringLiteral(": ") + *problem;
}

std::optional<std::pair<QString, QString>> KeyValue(const QString& text) {
  const int equals = text.indexOf('=');
  // equals <= 0 refuses both a text without '=' (-1) and an empty key such as "=x". The value may
  // be empty.
  if (equals <= 0) return std::nullopt;
  return std::make_pair(text.left(equals), text.mid(equals + 1));
}

// One --device value "N:KEY=VALUE"; what is wrong with it goes to `errors`.
std::optional<DeviceOption> ParseDeviceOption(const QString& text, QStringList& errors) {
  const int colon = text.indexOf(':');
  bool rowOk = false;
  // Without a colon the row is 0 and rowOk stays false, so the text is refused even though mid(0)
  // then reads the whole text.
  const int row = colon > 0 ? text.left(colon).toInt(&rowOk) : 0;
  const auto keyValue = KeyValue(text.mid(colon + 1));
  // Example: "0:a=1" fails row < 1, and "2:a" fails KeyValue.
  if (!rowOk || row < 1 || !keyValue) {
    errors << "--device \"" + text + "\" is not of the form N:KEY=VALUE";
    return std::nullopt;
  }
  const auto key = DeviceKeys().find(keyValue->first);
  if (key == DeviceKeys().end()) {
    errors << "--device \"" + text + "\": unknown key \"" + keyValue->first + "\"";
    return std::nullopt;
  }
  if (!key->second.valid(keyValue->second)) {
    errors << "--device \"" + text + "\": \"" + keyValue->second + "\" is not a valid value of " + keyValue->first;
    return std::nullopt;
  }
  // The fault check runs only after valid, so a fault function may dereference the parsed value,
  // as MarkerKey's does.
  if (const auto fault = key->second.fault("--device " + text, row, keyValue->second)) {
    errors << *fault;
    return std::nullopt;
  }
  // The row is not compared with the file count here; that waits until every file argument is
  // known.
  return DeviceOption{row, keyValue->first, keyValue->second};
}

}  // namespace

const char kExportUsage[] =
    "Usage: tervika-export [options] FILE...\n"
    "Usage: tervika-export --scan FILE...\n"
    "Loads the logger files as \"Ввести файлы\" does and exports them to a workbook\n"
    "(sheet \"График\" with the chart, sheet \"Данные\" with the values), printing its path.\n"
    "  -o, --output-dir DIR     save directory (default: the current directory)\n"
    "  --from \"dd.mm.yyyy hh:mm:ss\"  start of the visualised range (default: earliest sample)\n"
    "  --to \"dd.mm.yyyy hh:mm:ss\"    end of the visualised range (default: latest sample)\n"
    "  --title TEXT             chart title (default: none)\n"
    "  --axis-name TEXT         channel-2 axis name (default: \"Данные\")\n"
    "  --relative               channel 2 relative to its maximum, in per cent\n"
    "  --pdf                    also write a PDF copy of the chart\n"
    "  --png FILE               also write the PDF copy's page as a PNG image to FILE (the\n"
    "                           pages of further charts numbered beside it: c.png, c-2.png ...)\n"
    "  --open                   open the workbook afterwards\n"
    "  --stats                  add the \"Статистика\" sheet: per device and channel the\n"
    "                           extremes, mean, time outside the logger's limits ...\n"
    "  --limits                 draw the logger's limits as dashed lines on the chart\n"
    "  --journal                add the \"Журнал\" sheet: per device, channel and day\n"
    "                           the extremes, mean and time outside the limits\n"
    "  --report                 also write the report \"<workbook>-отчёт.pdf\": chart,\n"
    "                           summary table, daily journal, lines to sign (adds\n"
    "                           the \"Журнал\" sheet)\n"
    "  --device N:KEY=VALUE     setting of the device in row N (1-based, in the order\n"
    "                           of FILE), repeatable. KEY: name1, name2, a, b, c, d,\n"
    "                           smooth (texts as typed in the panels); channel1,\n"
    "                           channel2, selected (on/off); color1, color2 (#RRGGBB);\n"
    "                           marker1, marker2 (SHAPE[,SIZE[,#RRGGBB[,#RRGGBB]]],\n"
    "                           shape 0 none, 1 square, 2 diamond, 3 triangle, 4 X,\n"
    "                           5 star, 6 short bar, 7 long bar, 8 circle, 9 plus)\n"
    "  --graph KEY=VALUE        graph setting, repeatable. KEY: ch1-min, ch1-max,\n"
    "                           ch2-min, ch2-max (fixed limits; give both of a channel),\n"
    "                           ch1-step, ch2-step (axis division, 0 = automatic),\n"
    "                           time-step (15m, 2h, 3d), vertical-grid (on/off)\n"
    "  --scan FILE...           print what the reader finds in each logger file,\n"
    "                           one JSON object per line\n"
    "  -h, --help               this text\n"
    "The written files' paths go to standard output; messages, the closing one that\n"
    "says where the files were saved included, go to standard error. The exit code\n"
    "is 1 when the export failed or an asked-for PDF copy, report or --open did not succeed,\n"
    "2 when the command line is wrong, an option's value is one the export would\n"
    "refuse (said before any file is read), or the export was refused before the\n"
    "work (a device with more samples than a sheet holds),\n"
    "3 when the workbook was written without a file that was refused (its message\n"
    "says why), 0 otherwise.\n";

std::optional<QStringList> RangeSelectorParts(const QString& text) {
  // The text is split only on spaces and colons, with surrounding spaces trimmed and several
  // spaces allowed between date and time. Whether each part is a real date or time is left to
  // RangeProblem.
  static const QRegularExpression form(QStringLiteral("^(\\S+) +(\\S+):(\\S+):(\\S+)$"));
  const auto match = form.match(text.trimmed());
  if (!match.hasMatch()) return std::nullopt;
  return QStringList{match.captured(1), match.captured(2), match.captured(3), match.captured(4)};
}

std::optional<ExportOptions> ParseExportOptions(const QStringList& args, QString& error) {
  ExportOptions options;
  QStringList deviceErrors;
  for (int i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    // value() advances i past the option's value, so the loop never takes it for a file. At the
    // last argument it sets error instead, and the caller returns.
    auto value = [&]() -> std::optional<QString> {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    if (arg == "-o" || arg == "--output-dir") {
      const auto v = value();
      if (!v) return std::nullopt;
      options.outputDirectory = *v;
    } else if (arg == "--from" || arg == "--to") {
      const auto v = value();
      if (!v) return std::nullopt;
      const auto parts = RangeSelectorParts(*v);
      if (!parts) {
        error = arg + " \"" + *v + "\" is not of the form \"dd.mm.yyyy hh:mm:ss\"";
        return std::nullopt;
      }
      if (const auto fault = RangeEndFault(arg, *parts)) {
        error = *fault;
        return std::nullopt;
      }
      (arg == "--from" ? options.from : options.to) = *v;
    } else if (arg == "--title" || arg == "--axis-name") {
      const auto v = value();
      if (!v) return std::nullopt;
      (arg == "--title" ? options.title : options.axisName) = *v;
    } else if (arg == "--relative") {
      options.relative = true;
    } else if (arg == "--pdf") {
      options.pdf = true;
    } else if (arg == "--png") {
      const auto v = value();
      if (!v) return std::nullopt;
      options.png = *v;
    } else if (arg == "--open") {
      options.open = true;
    } else if (arg == "--stats") {
      options.statistics = true;
    } else if (arg == "--limits") {
      options.limits = true;
    } else if (arg == "--journal") {
      options.journal = true;
    } else if (arg == "--report") {
      options.report = true;
    } else if (arg == "--device") {
      // Every wrong --device is listed at once, as the window lists every wrong field.
      const auto v = value();
      if (!v) return std::nullopt;
      // A bad --device does not stop the loop. Its error is reported after all arguments, together
      // with rows past the file count.
      if (auto device = ParseDeviceOption(*v, deviceErrors)) options.devices.push_back(*device);
    } else if (arg == "--graph") {
      const auto v = value();
      if (!v) return std::nullopt;
      const auto keyValue = KeyValue(*v);
      // --graph stops at the first value of the wrong form. Range and pairing faults wait for
      // GraphOptionsFault.
      if (!keyValue || !ValidGraphOption(keyValue->first, keyValue->second)) {
        error = "--graph \"" + *v + "\" is not a known KEY=VALUE";
        return std::nullopt;
      }
      options.graph.push_back({keyValue->first, keyValue->second});
    } else if (arg.startsWith('-') && arg != "-") {
      error = "unknown option " + arg;
      return std::nullopt;
    } else {
      options.files << arg;
    }
  }
  // Graph faults are reported before a missing file and before device errors, so when several
  // problems exist only this one is shown.
  if (const auto fault = GraphOptionsFault(options.graph)) {
    error = *fault;
    return std::nullopt;
  }
  if (options.files.isEmpty()) {
    error = "no logger file given";
    return std::nullopt;
  }
  // Rows are checked against the file count only now, because files may follow the --device
  // options on the command line.
  for (const DeviceOption& d : options.devices)
    if (d.row > options.files.size())
      deviceErrors << QStringLiteral("--device %1:%2=%3: устройства в строке %1 нет, файлов задано %4.")
                          .arg(d.row)
                          .arg(d.key, d.value)
                          .arg(options.files.size());
  if (!deviceErrors.isEmpty()) {
    error = deviceErrors.join(QLatin1Char('\n'));
    return std::nullopt;
  }
  return options;
}

// Runs on the loaded workspace. Rows are checked again against the devices actually loaded, which
// can be fewer than the files when some were refused or skipped.
bool ApplyDeviceAndGraphOptions(const ExportOptions& options, workspace::Workspace& workspace, QString& error) {
  for (const DeviceOption& d : options.devices) {
    if (d.row > workspace.DeviceCount()) {
      error = QStringLiteral("--device %1:%2=%3: устройства в строке %1 нет, загружено устройств: %4.")
                  .arg(d.row)
                  .arg(d.key, d.value)
                  .arg(workspace.DeviceCount());
      return false;
    }
    // Rows are 1-based. Settings are applied in command-line order, so a later one for the same
    // device and key wins.
    DeviceKeys().at(d.key).apply(workspace.devices[std::size_t(d.row - 1)], d.value);
  }

  workspace::GraphSettings& graph = workspace.graph;
  std::map<QString, QString> given;
  for (const GraphOption& g : options.graph) given[g.key] = g.value;
  // References into graph let one loop set either channel's limits.
  struct Limits {
    const char *min, *max;
    bool& automatic;
    double &minimum, &maximum;
  };
  for (const Limits& l : {Limits{"ch1-min", "ch1-max", graph.channel1Auto, graph.channel1Min, graph.channel1Max},
                          Limits{"ch2-min", "ch2-max", graph.channel2Auto, graph.channel2Min, graph.channel2Max}}) {
    if (!given.count(l.min)) continue;  // the parser took the two together
    l.automatic = false;
    // Both texts passed ValidGraphOption and the pairing check, so each Number has a value.
    l.minimum = *Number(given[l.min]);
    l.maximum = *Number(given[l.max]);
  }
  // A step of 0 is stored as given; the parser treats 0 as automatic.
  if (given.count("ch1-step")) graph.channel1Step = *Number(given["ch1-step"]);
  if (given.count("ch2-step")) graph.channel2Step = *Number(given["ch2-step"]);
  if (given.count("time-step")) {
    // A given time step turns off the automatic time step.
    graph.timeAuto = false;
    graph.timeStep = *TimeStep(given["time-step"]);
  }
  if (given.count("vertical-grid")) graph.verticalGrid = *OnOff(given["vertical-grid"]);
  return true;
}

}  // namespace cli
