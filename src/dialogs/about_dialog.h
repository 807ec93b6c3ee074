// The About box. Its two links open the program's Russian help page and a
// mail to the support address, and say so when no program takes them; the
// mail link is hidden while the workspace has no support address.
#pragma once

#include "dialogs/link_opener.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace workspace {
class Prompts;
class Workspace;
}  // namespace workspace

namespace dialogs {

class LinkLabel;

// The box's controls, by role.
struct AboutDialogControls {
  QLabel* title = nullptr;
  QLabel* picture = nullptr;
  QLabel* description = nullptr;
  QLabel* version = nullptr;
  QLabel* maker = nullptr;
  LinkLabel* helpLink = nullptr;  // "Справка"
  LinkLabel* mailLink = nullptr;  // the support address
  QPushButton* okButton = nullptr;
};

class AboutDialog : public QDialog {
  Q_OBJECT
public:
  AboutDialog(workspace::Workspace& workspace, workspace::Prompts& prompts, QWidget* parent = nullptr);

  const AboutDialogControls& controls() const { return controls_; }

  // Where the links are handed to; the desktop unless a test replaces it.
  void SetLinkOpener(LinkOpener& opener) { opener_ = &opener; }

  // The documentation file the web link opens; none until it is set.
  void SetDocumentationFile(const QString& path);
  QString DocumentationFile() const { return documentationFile_; }
  // "mailto:" followed by the address, the address kept whole as the recipient.
  static QUrl MailUrl(const QString& address);

protected:
  void showEvent(QShowEvent* event) override;

private:
  void ShowSupportMail();
  void OpenHelp();
  void WriteMail();

  workspace::Workspace& workspace_;
  workspace::Prompts& prompts_;
  DesktopLinkOpener desktopOpener_;
  LinkOpener* opener_ = &desktopOpener_;
  AboutDialogControls controls_;
  QString documentationFile_;
};

}  // namespace dialogs
