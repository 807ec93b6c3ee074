/*
 * Holds the office connection (FDesktop) and one open document (FDocument), and hands the document
 * to children such as the number-format table when they are fetched. OpenDocument reconnects when
 * needed, then attaches to an already open file or loads one; CloseDocument closes it and ends the
 * office when no window is left. Preview and macro commands go through a dispatch helper on a
 * frame.
 */
#include "office/core/open_office.h"

#include "office/bridge/automation_error.h"
#include "office/bridge/office_process.h"
#include "office/bridge/service_manager.h"
#include "office/core/utilities.h"

namespace office {

TOpenOffice::TOpenOffice() : FNumberFormats(std::make_unique<TOONumberFormats>()) {}

TOpenOffice::~TOpenOffice() = default;

void TOpenOffice::ReleaseObjects() {
  FDocument.Clear();
  FNumberFormats->ReleaseObjects();
}

// An ended office counts as no connection even while a desktop object is still held.
bool TOpenOffice::Connect() const { return !FDesktop.IsEmpty() && !FDesktop.OfficeEnded(); }

void TOpenOffice::SetConnect(bool Value) {
  if (!Value) {
    // Children drop their document objects before the desktop goes.
    ReleaseObjects();
    FDesktop.Clear();
    return;
  }
  // Connecting does not raise: any failure or a missing service manager leaves FDesktop empty, and
  // Connect reads False.
  try {
    Variant serviceManager = CreateServiceManager();
    if (serviceManager.IsObject()) FDesktop = serviceManager.Call("CreateInstance", {"com.sun.star.frame.Desktop"});
  } catch (const std::exception&) {
    FDesktop.Clear();
  }
}

Variant TOpenOffice::ContainerWindow() const {
  return FDocument.Call("GetCurrentController").Call("GetFrame").Call("GetContainerWindow");
}

bool TOpenOffice::Visible() const {
  Variant rect = ContainerWindow().Call("getPosSize");
  // A window of size zero in both directions counts as hidden; any other size counts as visible.
  return rect.Get("Width").AsInt() != 0 || rect.Get("Height").AsInt() != 0;
}

void TOpenOffice::SetVisible(bool Value) { ContainerWindow().Call("SetVisible", {Value}); }

bool TOpenOffice::Modified() const { return FDocument.Call("IsModified").AsBool(); }

void TOpenOffice::SetModified(bool Value) { FDocument.Call("SetModified", {Value}); }

TOONumberFormats& TOpenOffice::NumberFormats() {
  FNumberFormats->FDocument = FDocument;
  return *FNumberFormats;
}

void TOpenOffice::OpenDocument(const std::string& FileName, TOpenOM OpenMode, TOpenMM Macro) {
  if (FDesktop.IsEmpty() || FDesktop.OfficeEnded()) {
    // No desktop (connecting failed, and said nothing), or the office ended (crashed, or was
    // ended for a call that did not return): this document goes to a fresh office, and what
    // keeps it from there is raised.
    ReleaseObjects();
    // Unlike SetConnect, a failure here is raised to the caller.
    FDesktop = CreateServiceManager().Call("CreateInstance", {"com.sun.star.frame.Desktop"});
  }
  // An open file of this kind is attached to instead of loaded a second time; an empty name skips
  // the search.
  if (!FileName.empty() && ConnectTo(FileName)) return;
  Variant serviceManager = CreateServiceManager();
  std::string url = FileName.empty() ? FNewName : FileNameToURL(FileName);
  Variant properties(std::vector<Variant>{
      MakePropertyValue(serviceManager, "Hidden", OpenMode.Contains(oomHidden)),
      MakePropertyValue(serviceManager, "AsTemplate", OpenMode.Contains(oomAsTemplate)),
      MakePropertyValue(serviceManager, "ReadOnly", OpenMode.Contains(oomReadOnly)),
      // The office reads the macro execution mode as a 16-bit integer.
      MakePropertyValue(serviceManager, "MacroExecutionMode", static_cast<int16_t>(Macro)),
  });
  // "_blank" opens the document in a new frame.
  Variant document = FDesktop.Call("LoadComponentFromURL", {url, "_blank", int32_t{0}, properties});
  // An empty result becomes an exception naming the URL.
  if (document.IsEmpty()) throw Exception("The office could not load " + url + ".");
  FDocument = document;
}

bool TOpenOffice::ConnectTo(const std::string& FileName) {
  std::string url = FileNameToURL(FileName);
  Variant components = FDesktop.Call("GetComponents").Call("CreateEnumeration");
  while (components.Call("HasMoreElements").AsBool()) {
    Variant component = components.Call("NextElement");
    bool isText = component.Call("SupportsService", {"com.sun.star.text.TextDocument"}).AsBool();
    bool isSheet = component.Call("SupportsService", {"com.sun.star.sheet.SpreadsheetDocument"}).AsBool();
    // A writer wrapper skips a spreadsheet with the same file, and a calc wrapper skips a text
    // document.
    bool ofThisKind = (FProgType == "writer" && isText) || (FProgType == "calc" && isSheet);
    if (ofThisKind && SameFileURL(component.Get("URL").AsString(), url)) {
      FDocument = component;
      return true;
    }
  }
  return false;
}

void TOpenOffice::ExportToPDF(const std::string& FileName) {
  Variant serviceManager = CreateServiceManager();
  // The filter is named from the program type, e.g. "calc" gives "calc_pdf_Export".
  std::string filter = FProgType + "_pdf_Export";
  std::string name = FileName;
  // The check ignores case, so "a.PDF" is kept and "a.txt" becomes "a.txt.pdf".
  if (UpperCase(FileExtension(name)) != ".PDF") name += ".pdf";
  Variant properties(std::vector<Variant>{
      MakePropertyValue(serviceManager, "FilterName", filter),
      MakePropertyValue(serviceManager, "Overwrite", true),
  });
  FDocument.Call("StoreToURL", {FileNameToURL(name), properties});
}

void TOpenOffice::CloseDocument() {
  FDocument.Call("Close", {true});
  ReleaseObjects();
  // Another open window keeps the office running and the connection held.
  if (FDesktop.Get("Frames").Get("Count").AsInt() != 0) return;
  try {
    FDesktop.Call("Terminate");
  } catch (const AutomationError& e) {
    // The office may close the connection before it answers.
    if (e.UnoType() != "com.sun.star.lang.DisposedException") throw;
  } catch (const OfficeEndedError&) {
  }
  // Releases the children again and drops the desktop before OfficeTerminated is called.
  SetConnect(false);
  FDesktop.Clear();
  OfficeTerminated();
}

void TOpenOffice::Dispatch(const Variant& frame, const std::string& command) {
  Variant serviceManager = CreateServiceManager();
  Variant helper = serviceManager.Call("CreateInstance", {"com.sun.star.frame.DispatchHelper"});
  Variant properties(
      std::vector<Variant>{serviceManager.Call("Bridge_GetStruct", {"com.sun.star.beans.PropertyValue"})});
  helper.Call("ExecuteDispatch", {frame, command, "", int32_t{0}, properties});
}

void TOpenOffice::ShowPreview() {
  Dispatch(FDocument.Call("GetCurrentController").Call("GetFrame"), ".uno:PrintPreview");
}

void TOpenOffice::ClosePreview() {
  Dispatch(FDocument.Call("GetCurrentController").Call("GetFrame"), ".uno:ClosePreview");
}

void TOpenOffice::ExecMacro(const std::string& MacroName) {
  // Runs on the desktop's current frame, not on this document's frame.
  Dispatch(FDesktop.Call("GetCurrentFrame"), "macro:///" + MacroName);
}

}  // namespace office
