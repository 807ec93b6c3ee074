/*
 * Helpers shared by the document wrappers: building property-value structs, turning file names
 * into file URLs and comparing such URLs, upper-casing, reading extensions, naming cells and
 * loading graphics. File URLs are percent-encoded byte by byte on the way out and decoded before
 * comparison, so two spellings of one path compare equal. Drive paths, network paths and relative
 * paths each take their own branch in FileNameToURL.
 */
#include "office/core/utilities.h"

#include "office/bridge/service_manager.h"
#include "office/core/types.h"

#include <cctype>
#include <algorithm>
#include <filesystem>

namespace office {

Variant MakePropertyValue(const Variant& ServiceManager, const std::string& Name, const Variant& Value) {
  Variant pv = ServiceManager.Call("Bridge_GetStruct", {"com.sun.star.beans.PropertyValue"});
  pv.Set("Name", Name);
  pv.Set("Value", Value);
  return pv;
}

namespace {

bool IsDrivePath(const std::string& path) {
  // True for a letter followed by a colon, as in "C:".
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// Characters that stand for themselves in a file URL's path.
bool IsPlainPathChar(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/' || c == ':';
}

// Encodes byte by byte with upper-case hex, so a space becomes "%20" and each byte of a multi-byte
// character gets its own escape.
std::string Escape(const std::string& path) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size() + 16);
  for (unsigned char c : path) {
    if (IsPlainPathChar(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Unescape(const std::string& url) {
  std::string out;
  out.reserve(url.size());
  for (size_t i = 0; i < url.size(); ++i) {
    // A '%' without two hex digits after it is kept as it stands.
    if (url[i] == '%' && i + 2 < url.size() && HexValue(url[i + 1]) >= 0 && HexValue(url[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(url[i + 1]) * 16 + HexValue(url[i + 2]));
      i += 2;
    } else {
      out += url[i];
    }
  }
  return out;
}

}  // namespace

std::string UpperCase(std::string Text) {
  for (char& c : Text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return Text;
}

std::string FileExtension(const std::string& FileName) {
  size_t nameStart = FileName.find_last_of("/\\");
  size_t dot = FileName.find_last_of('.');
  // The extension keeps its dot, and a dot in a directory name does not count: "a.b/file" gives ""
  // and "x.tar.pdf" gives ".pdf".
  if (dot == std::string::npos || (nameStart != std::string::npos && dot < nameStart)) return {};
  return FileName.substr(dot);
}

std::string FileNameToURL(const std::string& FileName) {
  // A network path is written \\host\share; a POSIX path that begins with // is a local path.
  bool network = FileName.rfind("\\\\", 0) == 0;
  std::string path = FileName;
  for (char& c : path)
    if (c == '\\') c = '/';
  if (IsDrivePath(path)) return "file:///" + Escape(path);
  if (network) return "file:" + Escape(path);
  if (path.rfind("//", 0) == 0) {
    size_t name = path.find_first_not_of('/');
    // Leading slashes shrink to one: "///tmp" (first name character at 3) loses 2 and becomes
    // "/tmp", and a path of only slashes becomes "/".
    path.erase(0, (name == std::string::npos ? path.size() : name) - 1);
  }
  if (path.empty() || path[0] != '/')
    path = (std::filesystem::current_path() / std::filesystem::path(path)).lexically_normal().string();
  return "file://" + Escape(path);
}

bool SameFileURL(const std::string& a, const std::string& b) {
  std::string x = Unescape(a);
  std::string y = Unescape(b);
  const std::string drivePrefix = "file:///";
  bool onDrive = UpperCase(x.substr(0, drivePrefix.size())) == "FILE:///" &&
                 IsDrivePath(x.substr(std::min(x.size(), drivePrefix.size())));
  // Drive URLs compare ignoring case; every other URL must match exactly after decoding.
  return onDrive ? UpperCase(x) == UpperCase(y) : x == y;
}

std::string ColRowToCellName(int Col, int Row) {
  if (Col < 0 || Row < 0)
    throw Exception("Cell column and row must not be negative (column " + std::to_string(Col) + ", row " +
                    std::to_string(Row) + ").");
  std::string letters;
  // Letters count in base 26 with no zero digit: Col 27 gives n=28, last letter 'B', then n=1
  // gives 'A', so "AB"; Col 25 gives "Z", Col 26 "AA".
  for (long long n = static_cast<long long>(Col) + 1; n > 0; n = (n - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  // Rows count from 1, so Row 4 gives "AB5" with Col 27.
  return letters + std::to_string(static_cast<long long>(Row) + 1);
}

Variant LoadGraphic(const std::string& FileName) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(FileName, error)) throw Exception("File not found.");
  Variant serviceManager = CreateServiceManager();
  Variant provider = serviceManager.Call("CreateInstance", {"com.sun.star.graphic.GraphicProvider"});
  Variant properties(std::vector<Variant>{MakePropertyValue(serviceManager, "URL", FileNameToURL(FileName))});
  Variant descriptor = provider.Call("QueryGraphicDescriptor", {properties});
  // A graphic type of 0 is taken as a format the office cannot read.
  if (descriptor.Call("GetPropertyValue", {"GraphicType"}).AsInt() == 0) throw Exception("File format not support.");
  return provider.Call("QueryGraphic", {properties});
}

}  // namespace office
