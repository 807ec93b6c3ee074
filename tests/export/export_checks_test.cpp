#include "export/export_checks.h"

#include "workspace/workspace.h"
#include "support/scripted_prompts.h"

#include <QTemporaryDir>
#include <QFile>
#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace export_;

namespace {

class ExportChecksTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    for (int i = 1; i <= 3; ++i) AddDevice(dir.filePath(QString("d%1.txt").arg(i)));
  }
  void AddDevice(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    workspace::Device device;
    device.path = path;
    workspace.devices.push_back(device);
  }
  bool Run(QChar separator = ',') { return ExportChecksPass(workspace, prompts, separator); }

  QTemporaryDir dir;
  workspace::Workspace workspace;
  ScriptedPrompts prompts;
};

QString FieldMessage(const char* field, int row) {
  return QString("Поле \"%1\" устройства номер - %2 заполнено не верно!").arg(QString::fromUtf8(field)).arg(row);
}

}  // namespace

TEST_F(ExportChecksTest, DefaultsPassSilently) {
  EXPECT_TRUE(Run());
  EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(ExportChecksTest, NothingSelectedGivesOnlyThatMessageWhateverTheFields) {
  workspace.devices[0].Channel(1).factor = "x";
  QFile::remove(workspace.devices[1].path);
  for (workspace::Device& device : workspace.devices) device.exportMark = false;
  EXPECT_FALSE(Run());
  EXPECT_EQ(prompts.messages, QStringList{"Не выбран ни один файл"});
}

TEST_F(ExportChecksTest, SmoothingCoefficientAtMostOne) {
  const struct {
    const char* text;
    QChar separator;
    bool passes;
  } cases[] = {{"1", ',', true},   {"0", ',', true},    {"-3.5", ',', true},      {"0.5", '.', true},
               {"0,5", ',', true}, {"1.5", ',', false}, {"1,5", ',', false},      {"1,5", '.', false},
               {"", ',', false},   {"abc", ',', false}, {"1.0000001", '.', false}};
  for (const auto& c : cases) {
    prompts.messages.clear();
    workspace.devices[1].smoothing = QString::fromUtf8(c.text);
    EXPECT_EQ(Run(c.separator), c.passes) << c.text;
    EXPECT_EQ(prompts.messages, c.passes ? QStringList{} : QStringList{FieldMessage("Коэффициент сглаживания", 2)})
        << c.text;
  }
}

TEST_F(ExportChecksTest, PassesGoFieldByFieldEveryFaultInItsOwnMessage) {
  workspace.devices[0].Channel(1).factor = "a";  // device 1: a and d wrong
  workspace.devices[0].Channel(2).offset = "";
  workspace.devices[1].smoothing = "2";             // device 2: smoothing wrong
  workspace.devices[2].Channel(1).offset = "1..0";  // device 3: b wrong and its file gone
  workspace.devices[2].Channel(2).factor = "1e";
  QFile::remove(workspace.devices[2].path);
  workspace.devices[1].Channel(1).factor = "zzz";  // unselected device 2 fields are never looked at ...
  workspace.devices[1].exportMark = false;
  workspace.devices[1].smoothing = "2";
  EXPECT_FALSE(Run());
  EXPECT_EQ(prompts.messages, (QStringList{FieldMessage("Коэффициент a", 1), FieldMessage("Коэффициент b", 3),
                                           FieldMessage("Коэффициент c", 3), FieldMessage("Коэффициент d", 1),
                                           "Файл - " + workspace.devices[2].path + " - не существует."}));

  prompts.messages.clear();
  workspace.devices[1].exportMark = true;  // ... until it is selected: its smoothing message comes first
  EXPECT_FALSE(Run());
  EXPECT_EQ(prompts.messages.mid(0, 3),
            (QStringList{FieldMessage("Коэффициент сглаживания", 2), FieldMessage("Коэффициент a", 1),
                         FieldMessage("Коэффициент a", 2)}));
}

TEST_F(ExportChecksTest, MissingFileAndDirectoryBlockTheExportOthersDoNot) {
  QFile::remove(workspace.devices[0].path);
  workspace.devices[1].path = dir.path();  // a directory is no file
  EXPECT_FALSE(Run());
  EXPECT_EQ(prompts.messages, (QStringList{"Файл - " + workspace.devices[0].path + " - не существует.",
                                           "Файл - " + dir.path() + " - не существует."}));
  prompts.messages.clear();
  workspace.devices[0].exportMark = workspace.devices[1].exportMark = false;
  workspace.devices[2].exportMark = true;
  EXPECT_TRUE(Run());
  EXPECT_TRUE(prompts.messages.isEmpty());
}
