// A worksheet's printed page: paper, orientation, margins in points and the
// print scale, as the saved workbook gives them.
#pragma once

namespace workbook {

// The papers a sheet is printed on, by the codes the file gives them.
enum class Paper { Letter = 1, A3 = 8, A4 = 9, A5 = 11 };

class PageSetup {
public:
  bool Landscape() const { return landscape_; }
  void SetLandscape(bool landscape) { landscape_ = landscape; }
  workbook::Paper Paper() const { return paper_; }
  void SetPaper(workbook::Paper paper) { paper_ = paper; }

  double LeftMargin() const { return left_; }
  void SetLeftMargin(double points);
  double RightMargin() const { return right_; }
  void SetRightMargin(double points);
  double TopMargin() const { return top_; }
  void SetTopMargin(double points);
  double BottomMargin() const { return bottom_; }
  void SetBottomMargin(double points);
  double HeaderMargin() const { return header_; }
  void SetHeaderMargin(double points);
  double FooterMargin() const { return footer_; }
  void SetFooterMargin(double points);

  // Print scale: Zoom in per cent (10..400), or, once Zoom is set to
  // kZoomFitToPages, whatever scale fits the
  // sheet on FitToPagesWide x FitToPagesTall pages (each at least 1; a
  // FitToPagesTall of kAnyNumberOfPages (False): as many as the width needs).
  static constexpr int kAnyNumberOfPages = 0;
  static constexpr int kZoomFitToPages = 0;
  int Zoom() const { return zoom_; }
  void SetZoom(int percent);
  int FitToPagesWide() const { return fitWide_; }
  void SetFitToPagesWide(int pages);
  int FitToPagesTall() const { return fitTall_; }
  void SetFitToPagesTall(int pages);

private:
  // A margin is refused when negative or at least half the paper.
  static void CheckMargin(const char* name, double points);

  bool landscape_ = false;
  workbook::Paper paper_ = workbook::Paper::A4;
  double left_ = 50.4, right_ = 50.4, top_ = 54, bottom_ = 54;  // 0.7" / 0.75"
  double header_ = 21.6, footer_ = 21.6;                        // 0.3"
  int zoom_ = 100;
  int fitWide_ = 1, fitTall_ = 1;
};

}  // namespace workbook
