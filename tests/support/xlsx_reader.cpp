/*
 * Unpacks an XLSX workbook, a zip package, into a map of entry names to their text, and answers
 * cell queries from that map. The constructor reads every entry through libzip once, so Entry and
 * Cells never touch the file again. Cells first collects the shared strings in order, then walks
 * one worksheet, looking up string cells by index and keeping other values as written.
 */
#include "support/xlsx_reader.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <zip.h>

XlsxReader::XlsxReader(const QString& path) {
  int error = 0;
  zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &error);
  // When the archive cannot be opened, open_ stays false and the map stays empty, so Entry returns
  // empty text.
  if (!archive) return;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0) continue;
    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
    if (!file) continue;
    QByteArray bytes(qsizetype(stat.size), '\0');
    zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    entries_[QString::fromUtf8(stat.name)] = QString::fromUtf8(bytes);
  }
  zip_close(archive);
  open_ = true;
}

QString XlsxReader::Entry(const QString& name) const { return entries_.value(name); }

QMap<QString, QString> XlsxReader::Cells(int sheetIndex) const {
  QStringList strings;
  QXmlStreamReader shared(Entry("xl/sharedStrings.xml"));
  while (!shared.atEnd()) {
    shared.readNext();
    if (shared.isStartElement() && shared.name() == QLatin1String("si"))
      strings << shared.readElementText(QXmlStreamReader::IncludeChildElements);
  }

  QMap<QString, QString> cells;
  QXmlStreamReader sheet(Entry(QString("xl/worksheets/sheet%1.xml").arg(sheetIndex)));
  QString reference, type;
  while (!sheet.atEnd()) {
    sheet.readNext();
    if (!sheet.isStartElement()) continue;
    if (sheet.name() == QLatin1String("c")) {
      reference = sheet.attributes().value("r").toString();
      type = sheet.attributes().value("t").toString();
    } else if (sheet.name() == QLatin1String("v")) {
      const QString value = sheet.readElementText();
      // A cell typed "s" holds an index into the shared strings, so "2" gives the third si text.
      // An index past the end gives empty text.
      cells[reference] = type == "s" ? strings.value(value.toInt()) : value;
    } else if (sheet.name() == QLatin1String("t") && type == "inlineStr") {
      cells[reference] = sheet.readElementText();
    }
  }
  return cells;
}
