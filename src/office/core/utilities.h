#pragma once

#include "office/bridge/variant.h"

#include <string>

namespace office {

// A new com.sun.star.beans.PropertyValue struct with its Name and Value members set.
Variant MakePropertyValue(const Variant& ServiceManager, const std::string& Name, const Variant& Value);

// The file URL of a path. Linux paths (/home/u/My Docs/a.ods) and Windows paths
// (C:\My Docs\a.ods, backslashes become slashes) are both taken; a relative path is taken from
// the current directory. Every character that a file URL must escape is percent-encoded (a
// blank becomes %20, "%" %25, "#" %23; characters beyond ASCII as their UTF-8 bytes).
std::string FileNameToURL(const std::string& FileName);

// The picture in a file, through the office's graphic provider: "File not found." when the
// path names no regular file, "File format not support." when the office reads no picture in it.
Variant LoadGraphic(const std::string& FileName);

// True when two file URLs name the same file: percent escapes are decoded before comparing,
// and only a path on a Windows drive (file:///C:/...) is compared without regard to case.
bool SameFileURL(const std::string& a, const std::string& b);

// The extension of a file name, from its last dot (dot included); empty when the name has none.
std::string FileExtension(const std::string& FileName);

// The text with its ASCII letters in upper case.
std::string UpperCase(std::string Text);

// The A1-style name of a cell from its zero-based column and row: (0, 0) is A1, (27, 9) is
// AB10; columns go on past ZZ (701) with AAA (702). A negative column or row raises Exception.
std::string ColRowToCellName(int Col, int Row);

}  // namespace office
