// Claiming the names of files made together: never a name that exists, no
// placeholder left behind by a candidate that was given up, and a failure
// that says which file and why.
#include "fileio/claimed_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

using namespace fileio;

namespace {

void Touch(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("kept");
}

QStringList Files(const QTemporaryDir& dir) { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

}  // namespace

TEST(ClaimedNames, ATakenNameMovesEveryFileOnAndLeavesTheGivenUpPlaceholdersNowhere) {
  QTemporaryDir dir;
  const QString base = dir.filePath("Tervika-101226_093000");
  Touch(base + "-отчёт.pdf");  // only the last of the three is taken
  Touch(base + "-2.xlsx");     // and the first of the next

  EXPECT_EQ(ClaimBaseName(base, {".xlsx", ".pdf", "-отчёт.pdf"}), base + "-3");
  EXPECT_EQ(Files(dir), QStringList({"Tervika-101226_093000-2.xlsx", "Tervika-101226_093000-3-отчёт.pdf",
                                     "Tervika-101226_093000-3.pdf", "Tervika-101226_093000-3.xlsx",
                                     "Tervika-101226_093000-отчёт.pdf"}));
  QFile kept(base + "-2.xlsx");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "kept");
}

TEST(ClaimedNames, AFolderThatCannotHoldTheFilesNamesTheFileTheEndingAndTheReason) {
  QTemporaryDir dir;
  const QString base = dir.filePath("missing/Tervika");
  try {
    ClaimBaseName(base, {".xlsx", ".pdf"});
    FAIL() << "claimed a name in a folder that does not exist";
  } catch (const NameClaimError& e) {
    EXPECT_EQ(e.File(), base + ".xlsx");
    EXPECT_EQ(e.Ending(), 0);
    EXPECT_EQ(e.Code(), ENOENT);
    EXPECT_FALSE(e.Reason().isEmpty());
  }
  EXPECT_TRUE(Files(dir).isEmpty());
}

// A placeholder no longer needed goes; what another process put in its
// place is theirs: reported as nothing of ours left, and kept.
TEST(ClaimedNames, RemovingAClaimLeavesWhatAnotherProcessPutInItsPlace) {
  QTemporaryDir dir;
  const QString base = dir.filePath("Tervika");
  ASSERT_EQ(ClaimBaseName(base, {".xlsx", ".pdf"}), base);

  EXPECT_TRUE(RemoveClaim(base + ".xlsx"));
  EXPECT_FALSE(QFile::exists(base + ".xlsx"));
  EXPECT_TRUE(RemoveClaim(base + ".xlsx")) << "already gone";

  ASSERT_TRUE(QFile::remove(base + ".pdf"));
  ASSERT_TRUE(QDir().mkpath(base + ".pdf/inside"));
  EXPECT_TRUE(RemoveClaim(base + ".pdf"));
  EXPECT_TRUE(QFileInfo(base + ".pdf/inside").isDir()) << "another process's directory stays";
}
