/*
 * Tests ExportChecksPass on a workspace of three devices, each with an empty file in a temporary
 * directory, default coefficients and selected for export. Each test spoils fields, removes files
 * or changes the selection, then runs the checks with a decimal separator. It compares the pass
 * result and the exact list of messages the scripted prompts collected, which pins down both the
 * wording and the order of the checks.
 */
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
    // Every device file is written under this directory, so a directory that could not be made
    // would fail every check for reasons unrelated to the test.
    ASSERT_TRUE(dir.isValid());
    for (int i = 1; i <= 3; ++i) AddDevice(dir.filePath(QString("d%1.txt").arg(i)));
  }
  // Appends one entry to each parallel per-device list so they stay the same length. The tests
  // address SelectedForExport by device row counted from 1, so index 2 is the device whose file is
  // FileNameList[1].
  void AddDevice(const QString& path) {
    // The file is created empty: the defaults pass with it, so the checks look at whether the file
    // exists, not at what it holds.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    workspace.FileNameList << path;
    // "1" and "0" are values that pass every field check, as DefaultsPassSilently shows.
    workspace.ListKoif1 << "1";
    workspace.Koif11 << "1";
    workspace.Koif12 << "0";
    workspace.Koif21 << "1";
    workspace.Koif22 << "0";
    workspace.SelectedForExport[workspace.DeviceCount()] = 1;
  }
  bool Run(QChar separator = ',') { return ExportChecksPass(workspace, prompts, separator); }

  QTemporaryDir dir;
  Workspace workspace;
  ScriptedPrompts prompts;
};

// Builds the per-field message with the device row counted from 1, in the same form the checks
// report.
QString FieldMessage(const char* field, int row) {
  return QString("Поле \"%1\" устройства номер - %2 заполнено не верно!").arg(QString::fromUtf8(field)).arg(row);
}

}  // namespace

TEST_F(ExportChecksTest, DefaultsPassSilently) {
  EXPECT_TRUE(Run());
  EXPECT_TRUE(prompts.messages.isEmpty());
}

// A bad field and a missing file are both present here, yet the only message is the
// empty-selection one: an empty selection ends the checks before fields or files are looked at.
TEST_F(ExportChecksTest, NothingSelectedGivesOnlyThatMessageWhateverTheFields) {
  workspace.Koif11[0] = "x";
  QFile::remove(workspace.FileNameList[1]);
  workspace.SelectedForExport.fill(0);
  EXPECT_FALSE(Run());
  EXPECT_EQ(prompts.messages, QStringList{"Не выбран ни один файл"});
}

// Shows the smoothing limit is inclusive at 1 and has no lower bound. A full stop is always read,
// but a comma is read only with the ',' separator, so "1,5" with '.' fails as unreadable rather
// than as too large. Only device 2 is changed, so any message names row 2.
TEST_F(ExportChecksTest, SmoothingCoefficientAtMostOne) {
  const struct {
    const char* text;
    QChar separator;
    bool passes;
  } cases[] = {{"1", ',', true},   {"0", ',', true},    {"-3.5", ',', true},      {"0.5", '.', true},
               {"0,5", ',', true}, {"1.5", ',', false}, {"1,5", ',', false},      {"1,5", '.', false},
               {"", ',', false},   {"abc", ',', false}, {"1.0000001", '.', false}};
  for (const auto& c : cases) {
    // Prompts collect messages across Run calls, so each case starts from an empty list.
    prompts.messages.clear();
    workspace.ListKoif1[1] = QString::fromUtf8(c.text);
    EXPECT_EQ(Run(c.separator), c.passes) << c.text;
    EXPECT_EQ(prompts.messages, c.passes ? QStringList{} : QStringList{FieldMessage("Коэффициент сглаживания", 2)})
        << c.text;
  }
}

// Messages are grouped field by field (smoothing, a, b, c, d) and ordered by device row within a
// field. Missing files come after all the fields, and each fault gets its own message.
TEST_F(ExportChecksTest, PassesGoFieldByFieldEveryFaultInItsOwnMessage) {
  workspace.Koif11[0] = "a";  // device 1: a and d wrong
  workspace.Koif22[0] = "";
  workspace.ListKoif1[1] = "2";  // device 2: smoothing wrong
  workspace.Koif12[2] = "1..0";  // device 3: b wrong and its file gone
  workspace.Koif21[2] = "1e";
  QFile::remove(workspace.FileNameList[2]);
  workspace.Koif11[1] = "zzz";  // unselected device 2 fields are never looked at ...
  workspace.SelectedForExport[2] = 0;
  workspace.ListKoif1[1] = "2";
  EXPECT_FALSE(Run());
  // Koif12 is reported as b and Koif21 as c, matching the field names in the messages.
  EXPECT_EQ(prompts.messages, (QStringList{FieldMessage("Коэффициент a", 1), FieldMessage("Коэффициент b", 3),
                                           FieldMessage("Коэффициент c", 3), FieldMessage("Коэффициент d", 1),
                                           "Файл - " + workspace.FileNameList[2] + " - не существует."}));

  prompts.messages.clear();
  // Selecting row 2 brings in both its smoothing value "2" and its Koif11 "zzz". The smoothing
  // message is now first, and row 2's "a" message follows row 1's.
  workspace.SelectedForExport[2] = 1;  // ... until it is selected: its smoothing message comes first
  EXPECT_FALSE(Run());
  EXPECT_EQ(prompts.messages.mid(0, 3),
            (QStringList{FieldMessage("Коэффициент сглаживания", 2), FieldMessage("Коэффициент a", 1),
                         FieldMessage("Коэффициент a", 2)}));
}

TEST_F(ExportChecksTest, MissingFileAndDirectoryBlockTheExportOthersDoNot) {
  QFile::remove(workspace.FileNameList[0]);
  // A path to an existing directory fails the existence check, with the same message as a missing
  // file.
  workspace.FileNameList[1] = dir.path();  // a directory is no file
  EXPECT_FALSE(Run());
  EXPECT_EQ(prompts.messages, (QStringList{"Файл - " + workspace.FileNameList[0] + " - не существует.",
                                           "Файл - " + dir.path() + " - не существует."}));
  prompts.messages.clear();
  // Only selected devices have their files checked: once rows 1 and 2 are deselected, the missing
  // file and the directory no longer block the export.
  workspace.SelectedForExport[1] = workspace.SelectedForExport[2] = 0;
  workspace.SelectedForExport[3] = 1;
  EXPECT_TRUE(Run());
  EXPECT_TRUE(prompts.messages.isEmpty());
}
