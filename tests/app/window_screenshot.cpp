// Saves pictures of the program's windows for a look at their layout:
//   window_screenshot OUT.png [PROGRAM_DIR [ROW [START_DATE_ITEM]]]
//   window_screenshot --all OUT_DIR [PROGRAM_DIR]
// PROGRAM_DIR may hold a Tervika.ini whose files are restored first; ROW
// makes that device current; START_DATE_ITEM picks the range's start date.
// --all saves the main window, every dialog of the program and the
// standard dialogs it asks through (question, colour, files, folder), each
// as the screen shows it, into OUT_DIR; with restored files also the window
// during an export.
#include "app/app_resources.h"
#include "app/qt_prompts.h"
#include "app/device_grid.h"
#include "app/main_window.h"
#include "dialogs/label_viewer.h"
#include "dialogs/marker_dialog.h"
#include "dialogs/graph_settings_dialog.h"
#include "dialogs/about_dialog.h"
#include "support/scripted_prompts.h"
#include "workspace/device_loading.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

// How long into an export its picture is taken.
constexpr qint64 kExportShotAfterMs = 1500;

void Settle() {
  for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Saves the screen while `open` runs a modal dialog, then closes that dialog.
void ShootModal(const QString& file, const std::function<void()>& open, int delay = 600) {
  QTimer::singleShot(delay, [file] {
    QApplication::primaryScreen()->grabWindow(0).save(file);
    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
  });
  open();
}

int ShootAll(const QString& out, app::MainWindow& form) {
  QScreen* screen = QApplication::primaryScreen();
  const auto shoot = [&](const QString& name) {
    Settle();
    screen->grabWindow(0).save(out + "/" + name + ".png");
  };
  form.move(0, 0);
  shoot("main");
  auto* bar = form.controls().progressBar;
  bar->setRange(0, 3);
  bar->setValue(1);
  bar->show();
  bar->raise();
  shoot("progress");
  bar->hide();
  if (form.workspace().DeviceCount() > 0) {
    // An export under way, with its stage and "Отмена", then stopped.
    form.ExportWorkbook();
    QElapsedTimer running;
    running.start();
    while (form.ExportRunning() && running.elapsed() < kExportShotAfterMs)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    shoot("export");
    form.StopExport();
    while (form.ExportRunning()) QApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  app::QtPrompts prompts(&form);
  ShootModal(out + "/question.png", [&] { prompts.Question("Изменение визуализируемого диапазона", "Изменить?"); });
  ShootModal(out + "/message.png", [&] {
    prompts.Message(
        "Книга сохранена в файле\n/tmp/Tervika-161226_120000.xlsx\n\nОткрыть книгу не удалось: "
        "на рабочем столе нет программы, которая открывает файлы .xlsx.");
  });
  // The start-up's note about files it could not restore, from a settings
  // file of 100 000 lines: first as it opens, then with its details shown.
  workspace::RestoreOutcome unrestored;
  for (int i = 0; i < 3; ++i) unrestored.missing << QString("/home/user/loggers/week-%1/gone.txt").arg(i);
  for (int i = 0; i < 99800; ++i) unrestored.pastLimit << QString("/home/user/loggers/archive/logger-%1.txt").arg(i);
  unrestored.pastLimit[1] = "/home/user/" + QString("very-long-folder-name/").repeated(40) + "logger.txt";
  const QString message = unrestored.Message(), details = unrestored.Details();
  ShootModal(
      out + "/unrestored.png", [&] { prompts.DetailedMessage(message, details); }, 1500);
  QTimer::singleShot(500, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QMessageBox::ActionRole) button->click();
  });
  ShootModal(
      out + "/unrestored-details.png", [&] { prompts.DetailedMessage(message, details); }, 2500);
  ShootModal(out + "/colour.png", [&] { prompts.Colour(0x000080); });
  ShootModal(out + "/files.png",
             [&] { prompts.OpenFiles("Загрузить данные из файла", "/tmp", "Формат Tervika|*.txt|Все файлы|*.*"); });
  ShootModal(out + "/folder.png", [&] { prompts.Folder("Выбор директории", "/tmp"); });

  form.workspace().dialogDevice = 0;
  if (form.workspace().DeviceCount() > 0)
    form.workspace().devices[0].Channel(1).marker.shape = form.workspace().devices[0].Channel(2).marker.shape = 1;
  form.workspace().supportMail = "support@tervika.example";
  form.workspace().labelLines = {"Ярлык устройства:", "Склад номер 1"};
  const std::pair<const char*, QDialog*> dialogs[] = {{"marker-channel-1", form.markerDialog(1)},
                                                      {"marker-channel-2", form.markerDialog(2)},
                                                      {"graph-settings", form.graphSettingsDialog()},
                                                      {"about", form.aboutDialog()}};
  for (const auto& [name, dialog] : dialogs)
    ShootModal(out + "/" + name + ".png", [dialog = dialog] { dialog->exec(); });
  form.labelViewer()->ShowLabel();
  shoot("label-viewer");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  app::PreferRussianDates();
  QApplication application(argc, argv);
  QApplication::setStyle("Windows");
  app::InstallInto(application);
  const bool all = argc > 2 && QString(argv[1]) == "--all";
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: %s OUT.png [PROGRAM_DIR [ROW [START_DATE_ITEM]]]\n       %s --all OUT_DIR [PROGRAM_DIR]\n",
                 argv[0], argv[0]);
    return 2;
  }
  const int first = all ? 2 : 1;  // OUT, then PROGRAM_DIR ...
  QTemporaryDir empty;
  const QString programDirectory = argc > first + 1 ? QString::fromLocal8Bit(argv[first + 1]) : empty.path();
  ScriptedPrompts prompts;
  app::MainWindow form(prompts, workspace::ProgramPaths{programDirectory, empty.path() + "/config"});
  form.show();
  for (int wait = 0; wait < 100 && form.RestorePending(); ++wait)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  if (all) return ShootAll(QString::fromLocal8Bit(argv[2]), form);
  auto* grid = form.controls().grid;
  if (argc > 3) {
    grid->setCurrentCell(QString(argv[3]).toInt() - 1, 1);
    form.RefreshGrid();
  }
  if (argc > 4) form.controls().rangeFrom.date->setCurrentIndex(QString(argv[4]).toInt());
  QApplication::processEvents();
  for (const QString& message : prompts.messages) std::fprintf(stderr, "%s\n", qPrintable(message));
  return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
