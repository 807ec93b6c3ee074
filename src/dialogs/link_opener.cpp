/*
 * Hands an address to QDesktopServices and passes back whether any program took it.
 */
#include "dialogs/link_opener.h"

#include <QDesktopServices>

namespace dialogs {

bool DesktopLinkOpener::Open(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace dialogs
