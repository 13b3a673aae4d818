#pragma once
// Settings of the build that are not scene data: addresses and identifiers kept in
// data/settings.json as top-level texts. Any value may start with "{server}", which stands for
// the base address of the maker's server ("server"), so a development run can point every
// such address at another host by changing that one value.
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace pimble {

class BuildSettings {
 public:
  static constexpr const char* kServerKey = "server";
  static constexpr const char* kServerPlaceholder = "{server}";

  // Takes every top-level text of a JSON object; values of other kinds belong to other readers
  // and are skipped. Anything but an object is an error.
  static BuildSettings fromJson(const nlohmann::json& doc, std::string& error);
  // Reads `path`; a missing or broken file gives empty settings and sets `error`.
  static BuildSettings fromFile(const std::string& path, std::string& error);

  // "" for a key that was never set.
  std::string text(const std::string& key) const;
  void set(const std::string& key, std::string value);

  // The value of `key` with a leading "{server}" replaced by the server base.
  std::string address(const std::string& key) const { return expand(text(key)); }
  // Replaces a leading "{server}" in `value` by the server base without its trailing '/'.
  std::string expand(const std::string& value) const;

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace pimble
