// Errors: the one shape every layer's error takes.
// What went wrong and where, in one text: the user's message, or the
// developer's words where a layer above words it again for the user. The
// whole text is kept, even where a file put a NUL character into it; what()
// gives it in UTF-8. An error about a file also names the file and the
// system's reason apart, for callers that tell it in their own words.
#pragma once

#include <QString>
#include <stdexcept>

namespace errors {

class Error : public std::runtime_error {
public:
  explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  Error(const QString& message, const QString& file, const QString& reason)
      : std::runtime_error(message.toStdString()), message_(message), file_(file), reason_(reason) {}

  const QString& Message() const { return message_; }
  const QString& File() const { return file_; }      // empty when the error is about no file
  const QString& Reason() const { return reason_; }  // the system's text; empty when about no file

private:
  QString message_, file_, reason_;
};

}  // namespace errors
