// Writes small logger files for the tests, in either encoding and line end.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

enum class FileEncoding { Windows1251, Utf8, Utf8WithBom };
enum class LineEnd { CrLf, Lf, Cr };

class FixtureDir {
public:
  // Writes the lines (given in UTF-8) to a file of this directory and returns its path.
  QString Write(const QString& name, const std::vector<std::string>& lines,
                FileEncoding encoding = FileEncoding::Windows1251, LineEnd end = LineEnd::CrLf);
  // Writes bytes as they are.
  QString WriteBytes(const QString& name, const std::string& bytes);

private:
  QTemporaryDir dir_;
};

std::string ToWindows1251(const std::string& utf8);
