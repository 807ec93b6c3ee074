// Small logger files written inline for the tests of the main window.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <utility>

struct LoggerFileText {
  // Brace lists name the leading fields in this order; the rest keep their defaults.
  LoggerFileText(QString label = "Склад номер 1", bool channel2Absent = false,
                 QString firstTime = "01/02/2018 10:00:00", QString lastTime = "01/02/2018 10:10:00",
                 bool eventChannel = false, QString headerLines = {})
      : label(std::move(label)),
        channel2Absent(channel2Absent),
        firstTime(std::move(firstTime)),
        lastTime(std::move(lastTime)),
        eventChannel(eventChannel),
        headerLines(std::move(headerLines)) {}

  QString label;
  bool channel2Absent;
  QString firstTime;
  QString lastTime;
  bool eventChannel;    // channel 2 records events instead of humidity
  QString headerLines;  // more header lines (the logger's limits), each ending in "\r\n"
};

// Writes a two-channel logger file in UTF-8 and returns its path.
inline QString WriteLoggerFile(const QString& directory, const QString& name, const LoggerFileText& text = {}) {
  QDir().mkpath(directory);
  const QString path = directory + "/" + name;
  const QString channel2 = text.channel2Absent ? "Канал данных: отсутствует" : "Канал данных: ()";
  const QString value2 = text.channel2Absent ? "" : text.eventChannel ? "  (Есть)" : "  45.0 %";
  const QString content =
      "Устройство - 41 (DS1923)\r\n"
      "Ярлык устройства:\r\n" +
      text.label + "\r\n" +
      "Данные сохранены 01/02/2018\r\n"
      "Канал температуры: °C\r\n" +
      channel2 + "\r\n" + text.headerLines +
      "Значения измеренных величин:\r\n"
      " " +
      text.firstTime + " - 21.5 °C" + value2 + "\r\n" + " " + text.lastTime + " - 21.6 °C" + value2 + "\r\n";
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write " + path.toStdString());
  file.write(content.toUtf8());
  return path;
}
