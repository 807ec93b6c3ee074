// The description scan of a device (DevicePanelScan) and its steps, one
// line at a time, which the batch command's scan also runs beside the
// load-time scan's.
#pragma once

#include "logfile/encoding.h"
#include "logfile/logfile.h"
#include "logfile/markers.h"

#include <QString>

namespace logfile {

enum class DataChannelKind { None, Humidity, Event, Temperature };

// Result of DevicePanelScan.
struct DeviceDescription {
  QString channel1Line = "NO";
  QString channel2Line = "NO";
  QString upperTempLimit = "NO";  // "Верхний температурный предел:"
  QString lowerTempLimit = "NO";  // "Нижний температурный предел:"
  QString tempExcursions = "NO";  // "Выходы за температурные пределы"
  QString upperDataLimit = "NO";  // "Верхний предел канала данных:"
  QString lowerDataLimit = "NO";  // "Нижний предел канала данных:"
  QString dataExcursions = "NO";  // "Выходы за пределы канала данных:"
  bool channel1Absent = false;
  bool channel2Absent = false;
  QString firstDataLine;  // empty when there is none
  QString secondDataLine;
  DataChannelKind kind = DataChannelKind::None;
  QString channel2Caption = "NO";  // caption of the channel-2 panel, "NO" without a channel-2 line
};

// Description scan of the current device.
DeviceDescription DevicePanelScan(const QString& path);
DeviceDescription DevicePanelScan(const LoggerFileBytes& file);

enum class PanelState { None, Description, Label, DataSection };  // "false", "Dan", "OK", "Значения"

class PanelScan {
public:
  explicit PanelScan(TextEncoding encoding) : encoding_(encoding) {}

  void Line(const char* p, std::size_t n) {
    // Every marker begins with a Cyrillic letter, so a line that begins with
    // an ASCII byte can only matter as one of the first two data lines.
    if (n == 0 || static_cast<unsigned char>(p[0]) < 0x80) {
      if (state_ == PanelState::DataSection && n > 0 && dataLines_ < 2) AddDataLine(DecodeLine(p, n, encoding_));
      return;
    }
    Steps(DecodeLine(p, n, encoding_));
  }

  DeviceDescription Finish() {
    DeviceDescription d;
    d.channel1Line = channel1Line_.empty() ? QStringLiteral("NO") : ToQString(channel1Line_);
    d.channel2Line = channel2Line_.empty() ? QStringLiteral("NO") : ToQString(channel2Line_);
    for (auto [field, line] : {std::pair{&d.upperTempLimit, &upperTempLimit_},
                               {&d.lowerTempLimit, &lowerTempLimit_},
                               {&d.tempExcursions, &tempExcursions_},
                               {&d.upperDataLimit, &upperDataLimit_},
                               {&d.lowerDataLimit, &lowerDataLimit_},
                               {&d.dataExcursions, &dataExcursions_}})
      if (!line->empty()) *field = ToQString(*line);
    d.channel1Absent = channel1Absent_;
    d.channel2Absent = channel2Absent_;
    d.firstDataLine = ToQString(firstDataLine_);
    d.secondDataLine = ToQString(secondDataLine_);
    DecideDataChannelKind(d);
    return d;
  }

private:
  void Steps(const std::u32string& line) {
    if (state_ == PanelState::None && BeginsWith(line, OneChannelDevice)) channel2Absent_ = true;
    if (BeginsWith(line, DataSaved) || BeginsWith(line, DataRead)) state_ = PanelState::Description;
    if (state_ == PanelState::DataSection && !line.empty()) AddDataLine(line);
    if (BeginsWith(line, LabelHeading)) state_ = PanelState::Label;
    if (BeginsWith(line, MeasuredValuesNoColon)) state_ = PanelState::DataSection;
    if (state_ == PanelState::Description) DescriptionLine(line);
  }

  void DescriptionLine(const std::u32string& line) {
    if (BeginsWith(line, DataChannel)) {
      if (Contains(line, Absent))
        channel2Absent_ = true;
      else
        channel2Line_ = line;
    }
    if (BeginsWith(line, TemperatureChannel)) {
      if (Contains(line, Absent))
        channel1Absent_ = true;
      else
        channel1Line_ = line;
    }
    if (BeginsWith(line, UpperTempLimit)) upperTempLimit_ = line;
    if (BeginsWith(line, LowerTempLimit) || BeginsWith(line, LowerTempLimitTwoBlanks)) lowerTempLimit_ = line;
    if (BeginsWith(line, TempExcursions)) tempExcursions_ = line;
    if (BeginsWith(line, UpperDataLimit)) upperDataLimit_ = line;
    if (BeginsWith(line, LowerDataLimit)) lowerDataLimit_ = line;
    if (BeginsWith(line, DataExcursions)) dataExcursions_ = line;
  }

  void AddDataLine(const std::u32string& line) {
    if (dataLines_ == 0)
      firstDataLine_ = line;
    else if (dataLines_ == 1)
      secondDataLine_ = line;
    if (dataLines_ < 2) ++dataLines_;
  }

  // Kind of the data channel from the first two data lines, and with it the
  // channel-2 caption: "()" in the channel-2 line becomes the channel's unit.
  void DecideDataChannelKind(DeviceDescription& d) const {
    if (channel2Line_.empty()) return;
    d.channel2Caption = d.channel2Line;
    if (!Contains(channel2Line_, U"()")) return;
    const QString placeholder = QStringLiteral("()");
    if (dataLines_ > 1) {
      const QString& second = d.secondDataLine;
      if (second.contains(QStringLiteral("(Нет)")) || second.contains(QStringLiteral("(Есть)"))) {
        d.kind = DataChannelKind::Event;
        d.channel2Caption = QString(d.channel2Line).replace(placeholder, QStringLiteral("(Есть/Нет)"));
      }
      if (second.contains(u'%')) {
        d.kind = DataChannelKind::Humidity;
        d.channel2Caption = QString(d.channel2Line).replace(placeholder, QStringLiteral("Влажность"));
      }
    }
    if (dataLines_ > 0) {
      const QString degrees = QStringLiteral("°C");
      QString first = d.firstDataLine;
      if (!channel1Absent_) {
        qsizetype at = first.indexOf(degrees);
        if (at >= 0) first.remove(at, degrees.size());
      }
      if (first.contains(degrees)) {
        d.kind = DataChannelKind::Temperature;
        d.channel2Caption = QString(d.channel2Line).replace(placeholder, QStringLiteral("(°C)"));
      }
    }
  }

  TextEncoding encoding_;
  PanelState state_ = PanelState::None;
  std::u32string channel1Line_, channel2Line_;
  std::u32string upperTempLimit_, lowerTempLimit_, tempExcursions_;
  std::u32string upperDataLimit_, lowerDataLimit_, dataExcursions_;
  bool channel1Absent_ = false, channel2Absent_ = false;
  std::u32string firstDataLine_, secondDataLine_;
  int dataLines_ = 0;  // non-empty data lines seen, counted up to two
};

}  // namespace logfile
