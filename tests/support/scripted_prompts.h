// Prompts that answer from a script and keep every text they were shown.
#pragma once

#include "workspace/prompts.h"

#include <deque>
#include <stdexcept>

class ScriptedPrompts : public workspace::Prompts {
public:
  QStringList messages;      // every Message text, in order
  QStringList details;       // the details of every DetailedMessage, in order
  QStringList questions;     // every Question text, in order
  std::deque<bool> answers;  // answers to Question, Yes = true
  std::deque<std::optional<workspace::RgbColour>> colours;
  std::deque<QStringList> fileSelections;
  std::deque<std::optional<QString>> folders;
  QList<workspace::RgbColour> colourStarts;  // the colour each colour dialog started at
  QStringList openDirectories;               // the directory each open dialog started in

  void Message(const QString& text) override { messages << text; }
  void DetailedMessage(const QString& text, const QString& more) override {
    messages << text;
    details << more;
  }
  bool Question(const QString& title, const QString& text) override {
    questions << title + "|" + text;
    return Next(answers, "question");
  }
  std::optional<workspace::RgbColour> Colour(workspace::RgbColour initial) override {
    colourStarts << initial;
    return Next(colours, "colour dialog");
  }
  QStringList OpenFiles(const QString&, const QString& directory, const QString&) override {
    openDirectories << directory;
    return Next(fileSelections, "open dialog");
  }
  std::optional<QString> Folder(const QString&, const QString&) override { return Next(folders, "folder dialog"); }

private:
  template <typename T>
  static T Next(std::deque<T>& script, const char* what) {
    if (script.empty()) throw std::logic_error(std::string("unexpected ") + what + ": no scripted answer");
    T value = script.front();
    script.pop_front();
    return value;
  }
};
