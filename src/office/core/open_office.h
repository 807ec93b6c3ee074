#pragma once

#include "office/bridge/variant.h"
#include "office/core/number_formats.h"
#include "office/core/types.h"

#include <memory>
#include <string>

namespace office {

// Base of the document wrappers: the connection to the office, and opening, exporting and
// closing one document of the wrapper's kind. A subclass sets FNewName (the factory URL of a new
// document) and FProgType ("calc" or "writer") and stores documents in SaveDocument.
class TOpenOffice : public TObject {
public:
  TOpenOffice();
  ~TOpenOffice() override;

  // Drops the document and every child's suite objects; the desktop stays.
  virtual void ReleaseObjects();
  // Opens a file, or attaches to it when the office already has it open; an empty file name
  // creates a new document. Without a connection (or after its office ended) it connects
  // first, and raises what keeps it from doing so.
  virtual void OpenDocument(const std::string& FileName, TOpenOM OpenMode = {}, TOpenMM Macro = ommNever);
  virtual void SaveDocument(const std::string& FileName, const std::string& FileType) = 0;
  // Writes a PDF copy (".pdf" is appended unless the name ends in it).
  virtual void ExportToPDF(const std::string& FileName);

  // True while connected to the office. Writing True connects (a failure leaves it False, no
  // error is raised); writing False drops the document, the children and the desktop.
  bool Connect() const;
  void SetConnect(bool Value);
  bool Visible() const;
  void SetVisible(bool Value);
  bool Modified() const;
  void SetModified(bool Value);
  TOONumberFormats& NumberFormats();

  // Attaches to a document of this kind that the office already has open.
  bool ConnectTo(const std::string& FileName);
  // Closes the document, and the office when no other window of it is open.
  void CloseDocument();
  void ShowPreview();
  void ClosePreview();
  // Runs a macro of the office, such as Standard.Module1.Main.
  void ExecMacro(const std::string& MacroName);

protected:
  std::string FNewName;
  std::string FProgType;
  std::unique_ptr<TOONumberFormats> FNumberFormats;
  Variant FDesktop;
  Variant FDocument;

private:
  void Dispatch(const Variant& frame, const std::string& command);
  Variant ContainerWindow() const;
};

}  // namespace office
