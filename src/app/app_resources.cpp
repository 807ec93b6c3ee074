#include "app/app_resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

namespace {

// The first of `folders` that holds `name`, as a path to the file; the path
// in the last folder when none does.
QString FirstFound(const QString& name, const QStringList& folders) {
  for (const QString& folder : folders)
    if (QFileInfo::exists(folder + '/' + name)) return QFileInfo(folder + '/' + name).absoluteFilePath();
  return folders.last() + '/' + name;
}

QString ProgramDirectory() { return QCoreApplication::applicationDirPath(); }

// The file dialog's type column names folders, drives and links with texts
// that Qt's Russian translations lack.
class FileTypeTranslator : public QTranslator {
public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
    static const struct {
      const char* english;
      const char* russian;
    } kTypes[] = {{"Folder", "Папка"},   {"File Folder", "Папка"}, {"Drive", "Диск"},
                  {"Shortcut", "Ярлык"}, {"Alias", "Ярлык"},       {"Unknown", "Неизвестно"}};
    for (const auto& type : kTypes)
      if (qstrcmp(sourceText, type.english) == 0) return QString::fromUtf8(type.russian);
    return {};
  }
};

}  // namespace

QString QtTranslationsDirectory() {
  return QFileInfo(FirstFound("qtbase_ru.qm", {ProgramDirectory() + "/translations",
                                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)}))
      .absolutePath();
}

QStringList TahomaFontFiles() {
  QStringList files;
  for (const char* name : {"tahoma.ttf", "tahomabd.ttf"}) {
    const QString file = FirstFound(name, {ProgramDirectory() + "/fonts", "/usr/share/wine/fonts"});
    if (QFileInfo::exists(file)) files << file;
  }
  return files;
}

QString HelpPage() {
  const QFileInfo sourceCopy(QStringLiteral(TERVIKA_HELP_PATH));
  return FirstFound(sourceCopy.fileName(),
                    {ProgramDirectory(), ProgramDirectory() + "/../share/doc/tervika", sourceCopy.absolutePath()});
}

bool RunsInstalled() {
  return QFileInfo::exists(ProgramDirectory() + "/../share/applications/" TERVIKA_APP_ID ".desktop");
}

QIcon ProgramIcon() {
  const QString installedIcons = QDir::cleanPath(ProgramDirectory() + "/../share/icons");
  if (!QIcon::themeSearchPaths().contains(installedIcons))
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << installedIcons);
  return QIcon::fromTheme(QStringLiteral(TERVIKA_APP_ID));
}

void PreferRussianDates() {
  // The value in force for LC_TIME, as the C library and Qt read it.
  QByteArray time = qgetenv("LC_ALL");
  if (time.isEmpty()) time = qgetenv("LC_TIME");
  if (time.isEmpty()) time = qgetenv("LANG");
  const bool cLocale = time.isEmpty() || time == "C" || time == "POSIX" || time.startsWith("C.");
  if (!cLocale) return;
  // LC_ALL would override the one category: it goes, its value stays with
  // every other category.
  const QByteArray all = qgetenv("LC_ALL");
  if (!all.isEmpty()) {
    for (const char* category : {"LC_CTYPE", "LC_NUMERIC", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES"})
      qputenv(category, all);
    qunsetenv("LC_ALL");
  }
  qputenv("LC_TIME", "ru_RU.UTF-8");
}

QStringList InstallInto(QCoreApplication& application) {
  QStringList problems;
  // Dates, sizes and the standard dialogs' texts in Russian even in a C
  // locale; numbers typed and exported keep the system's decimal separator.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  const QString translations = QtTranslationsDirectory();
  // qtbase carries the standard dialogs' texts: file and folder choice,
  // colours, Yes/No.
  auto* qtbase = new QTranslator(&application);
  if (qtbase->load(QLocale(QLocale::Russian, QLocale::Russia), "qtbase", "_", translations))
    QCoreApplication::installTranslator(qtbase);
  else
    problems << QStringLiteral("Qt translations qtbase_ru.qm not found in %1").arg(translations);

  QCoreApplication::installTranslator(new FileTypeTranslator(&application));

  const QStringList fonts = TahomaFontFiles();
  if (fonts.isEmpty()) problems << QStringLiteral("Tahoma font files not found (Debian package fonts-wine)");
  for (const QString& font : fonts)
    if (QFontDatabase::addApplicationFont(font) < 0)
      problems << QStringLiteral("Font %1 could not be loaded").arg(font);
  return problems;
}

}  // namespace app
