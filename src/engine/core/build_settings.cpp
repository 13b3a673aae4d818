/*
 * Keeps the top-level strings of a JSON object in a map and puts in the server base when a value
 * is expanded. Trouble while loading is reported through the error text, and an object comes back
 * either way.
 */
#include "engine/core/build_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_file.h"

namespace pimble {

BuildSettings BuildSettings::fromJson(const nlohmann::json& doc, std::string& error) {
  BuildSettings s;
  if (!doc.is_object()) {
    error = "the settings are not a JSON object";
    return s;
  }
  for (const auto& [key, value] : doc.items())
    if (value.is_string()) s.values_[key] = value.get<std::string>();
  return s;
}

BuildSettings BuildSettings::fromFile(const std::string& path, std::string& error) {
  nlohmann::json doc;
  if (!readJsonFile(path, "settings.json", doc, error)) return {};
  std::string why;
  // fromJson writes its error text only on failure, so an empty string here means success.
  BuildSettings s = fromJson(doc, why);
  if (!why.empty()) error = "settings.json: " + why;
  return s;
}

std::string BuildSettings::text(const std::string& key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

void BuildSettings::set(const std::string& key, std::string value) { values_[key] = std::move(value); }

std::string BuildSettings::expand(const std::string& value) const {
  const std::string placeholder = kServerPlaceholder;
  // Searching backwards from position 0 can match only at the very start.
  if (value.rfind(placeholder, 0) != 0) return value;
  // A base of "host/" turns "{server}/a" into "host/a"; an unset base leaves "/a".
  std::string base = text(kServerKey);
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + value.substr(placeholder.size());
}

}  // namespace pimble
