// The spreadsheet application: the root of the object model. One instance
// lives for the whole process (Application::Connect) and keeps its open
// workbooks, the way a running spreadsheet program does; tests may create
// their own instances.
//
// Every call the application would refuse raises WorkbookError.
#pragma once

#include "workbook/sheet_locale.h"
#include "workbook/workbook_viewer.h"

#include <memory>
#include <vector>

namespace workbook {

class Workbook;
class Worksheet;

// Application.ErrorCheckingOptions: the background checks of the cells.
// Kept per application; they only affect what the user is shown.
class ErrorCheckingOptions {
public:
  bool BackgroundChecking() const { return backgroundChecking_; }
  void SetBackgroundChecking(bool v) { backgroundChecking_ = v; }
  bool NumberAsText() const { return numberAsText_; }
  void SetNumberAsText(bool v) { numberAsText_ = v; }
  bool InconsistentFormula() const { return inconsistentFormula_; }
  void SetInconsistentFormula(bool v) { inconsistentFormula_ = v; }

private:
  bool backgroundChecking_ = true, numberAsText_ = true, inconsistentFormula_ = true;
};

class Application;

// Application.ActiveWindow: the window of the active workbook. Its zoom is
// the zoom of the workbook's active sheet, saved with the workbook.
class Window {
public:
  explicit Window(Application& app) : app_(app) {}
  double Zoom() const;
  void SetZoom(double percent);  // 10..400, else WorkbookError

private:
  Application& app_;
};

class Application {
public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The running application of this process, created on first use.
  static Application& Connect();

  // The locale the application works in (default: the system locale).
  const SheetLocale& Locale() const { return locale_; }
  void SetLocale(const QLocale& locale) { locale_ = SheetLocale(locale); }

  // Who shows the workbook when the application becomes visible
  // (default: DesktopWorkbookViewer).
  void SetViewer(std::shared_ptr<WorkbookViewer> viewer);

  // Sheets in the next new workbook, 1..255.
  int SheetsInNewWorkbook() const { return sheetsInNewWorkbook_; }
  void SetSheetsInNewWorkbook(int count);

  // Workbooks.Add (template omitted): a new workbook with
  // SheetsInNewWorkbook sheets named by the locale, which becomes active.
  Workbook& WorkbooksAdd();
  int WorkbooksCount() const { return int(workbooks_.size()); }
  Workbook& Workbooks(int index);  // 1-based

  // The active workbook and its active sheet; WorkbookError if there is
  // no workbook.
  Workbook& ActiveWorkbook();
  Worksheet& ActiveSheet();
  // Sheets.Item(index) of the active workbook, 1-based.
  Worksheet& Sheets(int index);

  // Visible: turning it on shows the active workbook's saved file through
  // the viewer (WorkbookError if that workbook was never saved).
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  workbook::ErrorCheckingOptions& ErrorCheckingOptions() { return errorChecking_; }
  Window& ActiveWindow();

private:
  friend class Workbook;
  // Workbook::Close: destroys the workbook; the most recently added of the
  // others becomes active.
  void CloseWorkbook(Workbook& book);

  SheetLocale locale_;
  std::shared_ptr<WorkbookViewer> viewer_;
  int sheetsInNewWorkbook_ = 3;
  std::vector<std::unique_ptr<Workbook>> workbooks_;
  Workbook* active_ = nullptr;
  bool visible_ = false;
  workbook::ErrorCheckingOptions errorChecking_;
  Window window_{*this};
};

}  // namespace workbook
