#pragma once
// Reads a JSON data file; a syntax error comes back as one line naming the file, line and column.
#include <string>

#include <nlohmann/json.hpp>

namespace pimble {

// False when the file is missing or not valid JSON; `error` then reads
// "<label>: line 3, column 7: <what is wrong>" (or "<label>: cannot read the file").
bool readJsonFile(const std::string& path, const std::string& label, nlohmann::json& out, std::string& error);

// True for a relative path that stays inside its base folder: no leading '/', no '..' part, no
// backslash, not empty.
bool isSafeRelativePath(const std::string& path);

// True for a bare scene or template name: letters, digits, '_', '-', ' ' and '.', not starting
// with '.'.
bool isSafeName(const std::string& name);

}  // namespace pimble
