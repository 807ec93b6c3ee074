// Axis label texts from a spreadsheet number format code: "General" (up
// to ten significant digits, the given decimal separator) and date-time
// codes made of d, dd, m, mm, yy, yyyy, h, hh, mm after h or before s, ss,
// literal characters, "quoted text" and \-escaped characters. Values are
// day counts since 30 December 1899.
#pragma once

#include <QChar>
#include <QString>

namespace chart {

class NumberFormat {
public:
  explicit NumberFormat(const QString& code = QStringLiteral("General"), QChar decimalPoint = QLatin1Char('.'));
  bool IsDateTime() const { return dateTime_; }
  QString Text(double value) const;

private:
  QString code_;
  QChar decimalPoint_;
  bool dateTime_ = false;
};

}  // namespace chart
