/*
 * Maps C library error numbers to Russian reason texts through one table. SystemReason looks a
 * number up in the table and, for a number outside it, falls back to the C library's own text with
 * the number appended. SystemReasonInRussian goes the other way: it compares a given text with the
 * C library's text for each table number and, on a match, returns that entry's Russian text.
 */
#include "logfile/system_reason.h"

#include <cerrno>
#include <cstring>
#include <iterator>

namespace logfile {

namespace {

// One table entry: an error number and its reason as UTF-8 text, decoded with fromUtf8 when
// returned.
struct Reason {
  int code;
  const char* text;
};

// The reasons file operations give, worded as the C library words them in Russian.
const Reason kReasons[] = {
    {EPERM, "Операция не позволена"},
    {ENOENT, "Нет такого файла или каталога"},
    {EINTR, "Прерван системный вызов"},
    {EIO, "Ошибка ввода/вывода"},
    {ENXIO, "Нет такого устройства или адреса"},
    {EBADF, "Неправильный дескриптор файла"},
    {EAGAIN, "Ресурс временно недоступен"},
    {ENOMEM, "Невозможно выделить память"},
    {EACCES, "Отказано в доступе"},
    {EBUSY, "Устройство или ресурс занято"},
    {EEXIST, "Файл существует"},
    {EXDEV, "Неверная ссылка между устройствами"},
    {ENODEV, "Нет такого устройства"},
    {ENOTDIR, "Это не каталог"},
    {EISDIR, "Это каталог"},
    {EINVAL, "Недопустимый аргумент"},
    {ENFILE, "Слишком много открытых файлов в системе"},
    {EMFILE, "Слишком много открытых файлов"},
    {ETXTBSY, "Текстовый файл занят"},
    {EFBIG, "Файл слишком велик"},
    {ENOSPC, "На устройстве не осталось свободного места"},
    {EROFS, "Файловая система доступна только для чтения"},
    {EMLINK, "Слишком много ссылок"},
    {ENAMETOOLONG, "Слишком длинное имя файла"},
    {ENOTEMPTY, "Каталог не пуст"},
    {ELOOP, "Слишком много уровней символьных ссылок"},
    {EDQUOT, "Превышена дисковая квота"},
    {ESTALE, "Устаревший дескриптор файла"},
};

// strerror's text is decoded with the local 8-bit encoding, so it can be compared with QString
// texts.
QString CLibraryText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

}  // namespace

QString SystemReason(int code) {
  // Linear scan; for a code absent from the table the result is "<library text> (системная ошибка
  // <code>)".
  for (const Reason& reason : kReasons)
    if (reason.code == code) return QString::fromUtf8(reason.text);
  return QStringLiteral("%1 (системная ошибка %2)").arg(CLibraryText(code)).arg(code);
}

QString SystemReasonInRussian(const QString& reason) {
  // The C library text is fetched again for each entry on every lookup, and the comparison ignores
  // case; a text matching no entry falls through unchanged.
  for (const Reason& known : kReasons)
    if (reason.compare(CLibraryText(known.code), Qt::CaseInsensitive) == 0) return QString::fromUtf8(known.text);
  return reason;
}

}  // namespace logfile
