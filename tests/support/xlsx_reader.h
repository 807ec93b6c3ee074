// Reads back what a written workbook holds: its package entries, and the
// cells of a worksheet as texts (numbers as written, shared strings resolved).
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class XlsxReader {
public:
  explicit XlsxReader(const QString& path);
  bool IsOpen() const { return open_; }

  // The entry's text, empty when there is none.
  QString Entry(const QString& name) const;
  QStringList EntryNames() const { return entries_.keys(); }
  // Cells of xl/worksheets/sheet<index>.xml by reference ("A3").
  QMap<QString, QString> Cells(int sheetIndex) const;

private:
  QMap<QString, QString> entries_;
  bool open_ = false;
};
