// Test helpers: read the parts of a written .xlsx and look into their XML.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace workbook_test {

// One element of a parsed XML part; names keep their prefixes ("c:ser").
struct XmlNode {
  QString name;
  QMap<QString, QString> attributes;
  QString text;
  std::vector<std::unique_ptr<XmlNode>> children;

  // The first descendant (or self) with that name; nullptr when none.
  const XmlNode* Find(const QString& name) const;
  // All descendants with that name, in document order.
  std::vector<const XmlNode*> FindAll(const QString& name) const;
  // The first child with that name.
  const XmlNode* Child(const QString& name) const;
  QString Attr(const QString& key) const { return attributes.value(key); }
  // Attribute "val" of the first descendant with that name ("" when none).
  QString Val(const QString& name) const;
};

class Package {
public:
  explicit Package(const QString& path);  // fails the test if unreadable
  QStringList Names() const { return names_; }
  bool Has(const QString& name) const { return names_.contains(name); }
  QByteArray Bytes(const QString& name) const;
  std::unique_ptr<XmlNode> Xml(const QString& name) const;

private:
  QString path_;
  QStringList names_;
};

std::unique_ptr<XmlNode> ParseXml(const QByteArray& bytes);

// Runs LibreOffice headless to convert `file` into `outDir` with the given
// filter ("ods", "pdf", "csv:..."); returns the output path: `outName` in
// `outDir`, by default the file's base name with the filter's extension.
// One private profile serves every conversion of the test run. The test
// fails with an install hint when soffice is missing.
QString ConvertWithLibreOffice(const QString& file, const QString& filter, const QString& outDir,
                               const QString& outName = {});

}  // namespace workbook_test
