/*
 * Test helpers read a written .xlsx with libzip, turn its XML parts into a tree of XmlNode for the
 * tests to search, and drive LibreOffice to convert files. Package reads the entry names once on
 * construction and reopens the archive on each Bytes call; Xml passes those bytes to ParseXml.
 * ParseXml builds the tree under a nameless root, so a part's document element is a child of that
 * root, and XmlNode's searches walk the tree depth first.
 */
#include "package_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <zip.h>

namespace workbook_test {

// Pre-order search: the node itself is tested before its children, and the first match in document
// order wins.
const XmlNode* XmlNode::Find(const QString& n) const {
  if (name == n) return this;
  for (const auto& c : children)
    if (const XmlNode* found = c->Find(n)) return found;
  return nullptr;
}

// The same pre-order walk as Find, but it gathers every match; a match nested inside another match
// is listed after the outer one.
std::vector<const XmlNode*> XmlNode::FindAll(const QString& n) const {
  std::vector<const XmlNode*> out;
  if (name == n) out.push_back(this);
  for (const auto& c : children) {
    auto more = c->FindAll(n);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

// Looks one level down only, unlike Find.
const XmlNode* XmlNode::Child(const QString& n) const {
  for (const auto& c : children)
    if (c->name == n) return c.get();
  return nullptr;
}

// Because it goes through Find, the node itself counts, and once an outer element of that name
// matches, a deeper one of the same name is never reached.
QString XmlNode::Val(const QString& n) const {
  const XmlNode* node = Find(n);
  return node ? node->Attr("val") : QString();
}

std::unique_ptr<XmlNode> ParseXml(const QByteArray& bytes) {
  QXmlStreamReader reader(bytes);
  auto root = std::make_unique<XmlNode>();
  // The stack holds the open elements with the root at the bottom; each start element is attached
  // to the top and pushed, and each end element pops it.
  std::vector<XmlNode*> stack{root.get()};
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      auto node = std::make_unique<XmlNode>();
      node->name = reader.qualifiedName().toString();
      for (const auto& a : reader.attributes())
        node->attributes.insert(a.qualifiedName().toString(), a.value().toString());
      XmlNode* raw = node.get();
      stack.back()->children.push_back(std::move(node));
      stack.push_back(raw);
    } else if (reader.isEndElement()) {
      stack.pop_back();
    } else if (reader.isCharacters()) {
      // Character data, including whitespace between child elements, is appended to the innermost
      // open element, so its text joins every run of text directly inside it.
      stack.back()->text += reader.text();
    }
  }
  // On malformed XML the test fails, but the partly built tree is still returned.
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return root;
}

Package::Package(const QString& path) : path_(path) {
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
  EXPECT_NE(archive, nullptr) << "cannot open " << path.toStdString();
  // Without an archive the name list stays empty, so Has is false for every part.
  if (!archive) return;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) names_ << QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
  zip_close(archive);
}

QByteArray Package::Bytes(const QString& name) const {
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(path_).constData(), ZIP_RDONLY, &error);
  // A missing archive or part yields an empty array, which Xml reports as missing.
  if (!archive) return {};
  QByteArray bytes;
  zip_stat_t st;
  if (zip_stat(archive, name.toUtf8().constData(), 0, &st) == 0) {
    zip_file_t* file = zip_fopen(archive, name.toUtf8().constData(), 0);
    bytes.resize(qsizetype(st.size));
    if (file) {
      zip_fread(file, bytes.data(), st.size);
      zip_fclose(file);
    }
  }
  zip_close(archive);
  return bytes;
}

std::unique_ptr<XmlNode> Package::Xml(const QString& name) const {
  const QByteArray bytes = Bytes(name);
  // An empty part can't be told apart from a missing one here, so parts meant to be empty must be
  // checked with Bytes.
  EXPECT_FALSE(bytes.isEmpty()) << "part " << name.toStdString() << " is missing or empty";
  return ParseXml(bytes);
}

QString ConvertWithLibreOffice(const QString& file, const QString& filter, const QString& outDir,
                               const QString& outName) {
  const QString soffice = QStandardPaths::findExecutable("soffice");
  if (soffice.isEmpty()) {
    ADD_FAILURE() << "LibreOffice (soffice) is not installed; install libreoffice-calc (./test does)";
    return {};
  }
  // One static profile directory, made on first use and removed at program exit, serves every
  // conversion of the run and keeps LibreOffice's user settings apart from any real profile.
  static QTemporaryDir profile;
  QProcess process;
  process.start(soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(), "--headless",
                          "--norestore", "--convert-to", filter, "--outdir", outDir, file});
  // The result of the wait isn't checked; instead the test fails below when the expected output
  // file doesn't exist.
  process.waitForFinished(180000);
  const QString out = QDir(outDir).filePath(
      outName.isEmpty() ? QFileInfo(file).completeBaseName() + "." + filter.section(':', 0, 0) : outName);
  EXPECT_TRUE(QFileInfo::exists(out)) << "LibreOffice did not convert " << file.toStdString() << ": "
                                      << process.readAllStandardError().toStdString();
  return out;
}

}  // namespace workbook_test
