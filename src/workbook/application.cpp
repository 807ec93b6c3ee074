/*
 * Implements the application root: it owns its open workbooks through unique pointers in the order
 * they were added, tracks the active one by raw pointer, and sends sheet, window and visibility
 * calls to that workbook. WorkbooksAdd appends a workbook and makes it active. CloseWorkbook is
 * reached from Workbook as a friend; it erases the workbook and passes activity to the last one
 * remaining. The range checks raise WorkbookError before any state changes.
 */
#include "workbook/application.h"

#include "workbook/workbook.h"
#include "workbook/workbook_error.h"
#include "workbook/worksheet.h"

#include <algorithm>

namespace workbook {

double Window::Zoom() const { return app_.ActiveWorkbook().ActiveSheet().Zoom(); }

void Window::SetZoom(double percent) {
  // Written as a negated range test so that a NaN percent, for which both comparisons are false,
  // is refused too.
  if (!(percent >= 10 && percent <= 400))
    throw WorkbookError(QString("ActiveWindow.Zoom: %1 is outside 10 to 400 per cent").arg(percent));
  app_.ActiveWorkbook().ActiveSheet().SetZoom(percent);
}

// The desktop viewer is the default until SetViewer replaces it.
Application::Application() : viewer_(std::make_shared<DesktopWorkbookViewer>()) {}
Application::~Application() = default;

Application& Application::Connect() {
  // A function-local static: built on the first call, initialised once even with several threads,
  // and destroyed at process exit.
  static Application running;
  return running;
}

void Application::SetViewer(std::shared_ptr<WorkbookViewer> viewer) {
  // A null viewer restores the default rather than being stored, so SetVisible can call viewer_
  // without a check.
  viewer_ = viewer ? std::move(viewer) : std::make_shared<DesktopWorkbookViewer>();
}

void Application::SetSheetsInNewWorkbook(int count) {
  if (count < 1 || count > 255) throw WorkbookError(QString("SheetsInNewWorkbook: %1 is outside 1 to 255").arg(count));
  sheetsInNewWorkbook_ = count;
}

Workbook& Application::WorkbooksAdd() {
  workbooks_.push_back(std::make_unique<Workbook>(*this, sheetsInNewWorkbook_));
  active_ = workbooks_.back().get();
  return *active_;
}

void Application::CloseWorkbook(Workbook& book) {
  auto it = std::find_if(workbooks_.begin(), workbooks_.end(), [&](const auto& b) { return b.get() == &book; });
  if (it == workbooks_.end()) throw WorkbookError("Workbook.Close: the workbook is not open in this application");
  workbooks_.erase(it);
  // Erasing destroys the book, so only its address is compared after this. Closing a book that is
  // not active leaves the active one as it was.
  if (active_ == &book) active_ = workbooks_.empty() ? nullptr : workbooks_.back().get();
}

Workbook& Application::Workbooks(int index) {
  if (index < 1 || index > WorkbooksCount())
    throw WorkbookError(QString("Workbooks(%1): %2 workbook(s) are open").arg(index).arg(WorkbooksCount()));
  // 1-based: Workbooks(1) is workbooks_[0], the oldest open book.
  return *workbooks_[index - 1];
}

Workbook& Application::ActiveWorkbook() {
  if (!active_) throw WorkbookError("ActiveWorkbook: no workbook is open");
  return *active_;
}

Worksheet& Application::ActiveSheet() { return ActiveWorkbook().ActiveSheet(); }

Worksheet& Application::Sheets(int index) { return ActiveWorkbook().Sheets(index); }

void Application::SetVisible(bool visible) {
  // Only the change from hidden to visible, with a workbook open, opens the viewer. Setting true
  // again, or with no workbook open, only records the flag.
  if (visible && !visible_ && active_) {
    if (active_->FullName().isEmpty())
      throw WorkbookError("Visible: the active workbook has not been saved, so there is no file to show");
    viewer_->Open(active_->FullName());
  }
  visible_ = visible;
}

Window& Application::ActiveWindow() {
  ActiveWorkbook();  // raises when no workbook is open
  return window_;
}

}  // namespace workbook
