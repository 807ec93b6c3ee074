// Every modal question the program asks goes through this interface: the
// window shows real dialogs, tests answer from a script and read every text.
#pragma once

#include "workspace/colour.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace workspace {

class Prompts {
public:
  virtual ~Prompts() = default;
  // Modal message box with an OK button about something that went wrong or
  // was refused (a warning icon).
  virtual void Message(const QString& text) = 0;
  // The same with a long list behind it: `text` says what happened in a
  // few lines, `details` lists every entry in a part of the box that
  // scrolls. Prompts that have no such part show the text alone.
  virtual void DetailedMessage(const QString& text, const QString& details) {
    (void)details;
    Message(text);
  }
  // The same for a note that all went well (an information icon).
  virtual void Information(const QString& text) { Message(text); }
  // Yes/No box with a question icon; true for Yes.
  virtual bool Question(const QString& title, const QString& text) = 0;
  // Colour dialog starting at `initial`; nothing on cancel.
  virtual std::optional<RgbColour> Colour(RgbColour initial) = 0;
  // Multi-selection open dialog; empty on cancel.
  virtual QStringList OpenFiles(const QString& title, const QString& directory, const QString& filter) = 0;
  // Folder browser; nothing on cancel.
  virtual std::optional<QString> Folder(const QString& title, const QString& startDirectory) = 0;
};

}  // namespace workspace
