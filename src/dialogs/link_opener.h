// Opens a document or mail address in the desktop's application for it.
#pragma once

#include <QUrl>

class LinkOpener {
public:
  virtual ~LinkOpener() = default;
  virtual void Open(const QUrl& url) = 0;
};

// Hands the address to the desktop (browser, mail program, viewer).
class DesktopLinkOpener : public LinkOpener {
public:
  void Open(const QUrl& url) override;
};
