// The system's reasons of failed file operations, in Russian.
#include "logfile/system_reason.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Each errno a file operation can fail with must map to this exact Russian wording, whatever the
// locale of the machine running the test.
TEST(SystemReason, FileOperationReasonsAreRussian) {
  EXPECT_EQ(logfile::SystemReason(ENOENT), "Нет такого файла или каталога");
  EXPECT_EQ(logfile::SystemReason(EACCES), "Отказано в доступе");
  EXPECT_EQ(logfile::SystemReason(EISDIR), "Это каталог");
  EXPECT_EQ(logfile::SystemReason(ENOSPC), "На устройстве не осталось свободного места");
  // A number file operations do not give still names itself.
  EXPECT_TRUE(logfile::SystemReason(EDOM).endsWith("(системная ошибка " + QString::number(EDOM) + ")"))
      << logfile::SystemReason(EDOM).toStdString();
}

// SystemReasonInRussian works on the English text QFile::errorString gives, so both failures are
// produced for real: a file inside a directory that does not exist, and a directory opened for
// writing as if it were a file.
TEST(SystemReason, QtTextsOfFileErrorsAreTranslated) {
  QTemporaryDir temp;
  QFile inMissingDirectory(temp.filePath("missing/Tervika.ini"));
  ASSERT_FALSE(inMissingDirectory.open(QIODevice::WriteOnly));
  EXPECT_EQ(logfile::SystemReasonInRussian(inMissingDirectory.errorString()), "Нет такого файла или каталога");

  QFile directory(temp.path());
  ASSERT_FALSE(directory.open(QIODevice::WriteOnly));
  EXPECT_EQ(logfile::SystemReasonInRussian(directory.errorString()), "Это каталог");

  // A text it does not recognise comes back unchanged rather than being dropped or replaced.
  EXPECT_EQ(logfile::SystemReasonInRussian("the margins do not fit the paper"), "the margins do not fit the paper");
}

}  // namespace
