// Opens a document, folder or mail address in the desktop's application for it.
#pragma once

#include <QUrl>

namespace dialogs {

class LinkOpener {
public:
  virtual ~LinkOpener() = default;
  // False when no program took the address.
  virtual bool Open(const QUrl& url) = 0;
};

// Hands the address to the desktop (browser, mail program, viewer).
class DesktopLinkOpener : public LinkOpener {
public:
  bool Open(const QUrl& url) override;
};

}  // namespace dialogs
