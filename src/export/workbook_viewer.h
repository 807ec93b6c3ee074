// Export: the steps of one export and the sheets it fills.
// Shows the finished workbook to the user. The desktop viewer opens it in
// the desktop's default application; tests and the batch command put their
// own viewer in.
#pragma once

#include <QString>

namespace export_ {

class WorkbookViewer {
public:
  virtual ~WorkbookViewer() = default;
  // Shows the workbook file at `path`; raises ExportError with the reason,
  // worded for the user, if it cannot.
  virtual void Open(const QString& path) = 0;
};

// Opens the file through QDesktopServices::openUrl.
class DesktopWorkbookViewer : public WorkbookViewer {
public:
  void Open(const QString& path) override;
};

}  // namespace export_
