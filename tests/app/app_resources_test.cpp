// The data the program borrows from the system: Qt's Russian translations,
// the Tahoma-metric font and the help page of the About box.
#include "app/app_resources.h"
#include "app/main_window.h"
#include "dialogs/about_dialog.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Installs the bundled resources into the running application. The test then checks the three
// things InstallInto must have done: it loaded Qt's Russian catalogue, so the standard dialogs'
// texts translate; it registered both Tahoma files; and it reported no problems.
TEST(AppResources, StandardDialogsSpeakRussianAndTahomaIsThere) {
  EXPECT_TRUE(QFileInfo::exists(app::QtTranslationsDirectory() + "/qtbase_ru.qm"))
      << app::QtTranslationsDirectory().toStdString();
  EXPECT_EQ(app::TahomaFontFiles().size(), 2);
  const QStringList problems = app::InstallInto(*qApp);
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();

  // Texts of the Yes/No boxes, the file dialog and the colour dialog.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Да");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Перейти к:");
  EXPECT_EQ(QCoreApplication::translate("QColorDialog", "&Basic colors"), "&Основные цвета");

  // QFontInfo reports the family Qt actually matched, so a silent fallback to another font would
  // fail even when the name is registered.
  EXPECT_TRUE(QFontDatabase::families().contains("Tahoma"));
  QFont tahoma("Tahoma");
  tahoma.setPixelSize(11);
  EXPECT_EQ(QFontInfo(tahoma).family(), "Tahoma");
}

// PreferRussianDates edits the process environment, so each case starts from all six variables
// cleared and the originals are put back at the end.
TEST(AppResources, DatesAreRussianInACLocaleAndNumbersKeepTheirFormat) {
  const char* const kNames[] = {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_CTYPE", "LC_MESSAGES", "LANG"};
  std::map<std::string, QByteArray> saved;
  for (const char* name : kNames) saved[name] = qgetenv(name);
  auto set = [&](std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const char* name : kNames) qunsetenv(name);
    for (const auto& [name, value] : values) qputenv(name, value);
  };

  set({{"LC_ALL", "C.UTF-8"}});
  // With LC_ALL set, LC_ALL is removed and its value moved to the other categories, so LC_TIME can
  // be Russian while numbers and characters keep C.UTF-8.
  app::PreferRussianDates();
  EXPECT_EQ(qgetenv("LC_TIME"), "ru_RU.UTF-8");
  EXPECT_FALSE(qEnvironmentVariableIsSet("LC_ALL"));
  EXPECT_EQ(qgetenv("LC_NUMERIC"), "C.UTF-8");
  EXPECT_EQ(qgetenv("LC_CTYPE"), "C.UTF-8");

  set({{"LANG", "C"}});
  app::PreferRussianDates();
  EXPECT_EQ(qgetenv("LC_TIME"), "ru_RU.UTF-8");
  EXPECT_EQ(qgetenv("LANG"), "C");

  set({{"LANG", "de_DE.UTF-8"}});  // the user's own language stays
  app::PreferRussianDates();
  EXPECT_FALSE(qEnvironmentVariableIsSet("LC_TIME"));

  // qgetenv returns a null array for an unset variable, which is what lets an unset one be
  // restored as unset instead of as empty.
  for (const char* name : kNames) {
    if (saved[name].isNull())
      qunsetenv(name);
    else
      qputenv(name, saved[name]);
  }
}

TEST(AppResources, AboutBoxOfTheMainWindowOpensTheRussianHelpPage) {
  QTemporaryDir temp;
  ScriptedPrompts prompts;
  app::MainWindow form(prompts, workspace::ProgramPaths{temp.path(), temp.path() + "/config"});
  // The path comes from the window's About box, so this checks the page the user would actually
  // open, in the page's Russian form.
  QFile page(form.Form5()->DocumentationFile());
  EXPECT_EQ(QFileInfo(page).fileName(), "tervika-help.html");
  ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
  const QString text = QString::fromUtf8(page.readAll());
  EXPECT_TRUE(text.contains("<html lang=\"ru\">"));
  EXPECT_TRUE(text.contains("«Ввести файлы»"));
}

}  // namespace
