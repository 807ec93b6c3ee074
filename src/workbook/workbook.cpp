/*
 * Holds the worksheets of a workbook in order, gives 1-based access to them, inserts new ones and
 * names them through the locale, and saves the whole book to a file whose path it then remembers.
 */
#include "workbook/workbook.h"

#include "workbook/package_writer.h"
#include "workbook/workbook_error.h"
#include "workbook/worksheet.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace workbook {

// Sheets are numbered from 1 in their names: 3 gives "Лист1" to "Лист3" or "Sheet1" to "Sheet3".
Workbook::Workbook(const SheetLocale& locale, int sheetCount) : locale_(locale) {
  if (sheetCount < 1 || sheetCount > 255)
    throw WorkbookError(QString("A workbook of %1 sheets: it takes 1 to 255").arg(sheetCount));
  for (int i = 1; i <= sheetCount; ++i)
    sheets_.push_back(std::make_unique<Worksheet>(*this, locale_.DefaultSheetName(i)));
  // The first sheet is active until SetActiveSheet picks another.
  activeSheet_ = sheets_.front().get();
}

Workbook::~Workbook() = default;

Worksheet& Workbook::Sheets(int index) {
  if (index < 1 || index > SheetsCount())
    throw WorkbookError(QString("Sheets(%1): the workbook has %2 sheet(s)").arg(index).arg(SheetsCount()));
  return *sheets_[index - 1];
}

Worksheet& Workbook::InsertSheet(int index, const QString& name) {
  if (index < 1 || index > SheetsCount() + 1)
    throw WorkbookError(QString("InsertSheet(%1): the workbook has %2 sheet(s)").arg(index).arg(SheetsCount()));
  if (SheetsCount() >= 255) throw WorkbookError(QString("InsertSheet: the workbook already has 255 sheets"));
  // The sheet gets its name through SetName so that the name rules apply. It is not yet in the
  // list, so any existing sheet of that name counts as a clash; if SetName throws, the unique_ptr
  // frees the sheet and the list is unchanged.
  auto sheet = std::make_unique<Worksheet>(*this, QString());
  sheet->SetName(name);
  // insert returns an iterator to the unique_ptr, hence the double dereference.
  return **sheets_.insert(sheets_.begin() + (index - 1), std::move(sheet));
}

Worksheet* Workbook::SheetByName(const QString& name) const {
  for (const auto& s : sheets_)
    if (s->Name().compare(name, Qt::CaseInsensitive) == 0) return s.get();
  return nullptr;
}

int Workbook::IndexOf(const Worksheet& sheet) const {
  for (std::size_t i = 0; i < sheets_.size(); ++i)
    if (sheets_[i].get() == &sheet) return int(i) + 1;
  return 0;
}

std::size_t Workbook::TextCellCount() const {
  std::size_t count = 0;
  for (const auto& sheet : sheets_) count += sheet->Cells().TextCells();
  return count;
}

void Workbook::SetActiveSheet(Worksheet& sheet) {
  if (!IndexOf(sheet)) throw WorkbookError(QString("Activate: sheet \"%1\" is not in this workbook").arg(sheet.Name()));
  activeSheet_ = &sheet;
}

void Workbook::SaveAs(const QString& fileName) {
  if (fileName.trimmed().isEmpty()) throw WorkbookError("SaveAs: the file name is empty");
  QString path = QFileInfo(fileName).absoluteFilePath();
  // "book.XLSX" is kept, "data" becomes "data.xlsx" and "report.txt" becomes "report.txt.xlsx".
  if (QFileInfo(path).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0) path += QLatin1String(".xlsx");
  if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
    // A missing folder is reported like a system error, with the text of ENOENT as the reason.
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOENT));
    throw FileWriteError(
        QString("SaveAs: the folder %1 does not exist").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())),
        QDir::toNativeSeparators(path), reason);
  }
  WritePackage(*this, path);
  // Set only after WritePackage returns, so a failed save keeps the earlier FullName.
  fullName_ = path;
}

}  // namespace workbook
