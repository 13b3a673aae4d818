/*
 * Loads JSON files, turning parser errors into short labelled messages, and judges relative paths
 * and bare names. Those two checks look only at the characters and do not touch the file system.
 */
#include "engine/core/json_file.h"

#include <cctype>
#include <fstream>
#include <iterator>

namespace pimble {
namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at line 3,
// column 7: ..."; the bracketed id means nothing to whoever edits the data.
std::string tidyParseError(const std::string& what) {
  std::string s = what;
  if (!s.empty() && s[0] == '[') {
    // Each lead-in is cut only when it is found, so a message of another shape passes through
    // whole.
    size_t close = s.find("] ");
    if (close != std::string::npos) s = s.substr(close + 2);
  }
  const std::string lead = "parse error at ";
  if (s.rfind(lead, 0) == 0) s = s.substr(lead.size());
  return s;
}

}  // namespace

bool readJsonFile(const std::string& path, const std::string& label, nlohmann::json& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = label + ": cannot read the file";
    return false;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    // A syntax error throws before the assignment, so `out` keeps what it held.
    out = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    error = label + ": " + tidyParseError(e.what());
    return false;
  }
  return true;
}

bool isSafeRelativePath(const std::string& path) {
  if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
  // A std::string can hold a zero byte, but a C-style file name ends there, so the path opened
  // would be shorter than the one checked.
  if (path.find('\0') != std::string::npos) return false;
  size_t start = 0;
  // The "<=" catches a trailing slash: for "a/" start becomes 2, the size, and the empty last part
  // is refused.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

bool isSafeName(const std::string& name) {
  if (name.empty() || name[0] == '.') return false;
  // isalnum is undefined for negative values, which a plain char can hold for bytes above 127.
  for (unsigned char c : name)
    if (!(std::isalnum(c) || c == '_' || c == '-' || c == ' ' || c == '.')) return false;
  return true;
}

}  // namespace pimble
