#pragma once
// The device's own facilities that the game reaches: opening addresses, quitting, writing
// files, and whether this is a real device or the authoring preview.
#include <cstdint>
#include <functional>
#include <future>
#include <span>
#include <string>
#include <vector>

#include "engine/core/text_table.h"

namespace pimble {

// Only store and web addresses may be handed to the device.
bool isOpenableUrl(const std::string& url);

class DeviceServices {
 public:
  virtual ~DeviceServices() = default;
  // Opens an address with the device's handler; never through a shell.
  virtual void openUrl(const std::string& url) = 0;
  virtual void quit() = 0;
  virtual bool writeFile(const std::string& path, std::span<const uint8_t> bytes) = 0;
  // Runs `work` (making a file's bytes and writing them) away from the game thread where the
  // device can, so a frame never waits for it; the answer is `work`'s. This one runs it at once,
  // on the caller's thread.
  virtual std::future<bool> runAside(std::function<bool()> work);
  // Whether a file is already there, so a new photo never replaces an earlier one.
  virtual bool fileExists(const std::string& path) const = 0;
  virtual bool isDevice() const = 0;
  virtual bool quitRequested() const = 0;
  // Where the photos go, as the parents' corner tells a grown-up: the folder they are written
  // in, named as a person would look for it, or the key of words for a place that has no folder
  // to name.
  virtual TextArgument photoPlace() const = 0;
};

// Opens nothing and writes nothing: records the requests (tests, headless runs).
class RecordingDevice : public DeviceServices {
 public:
  explicit RecordingDevice(bool device = true) : device_(device) {}
  void openUrl(const std::string& url) override { opened.push_back(url); }
  void quit() override { quit_ = true; }
  bool writeFile(const std::string& path, std::span<const uint8_t> bytes) override {
    if (refuseWrites) return false;
    written.emplace_back(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    return true;
  }
  bool fileExists(const std::string& path) const override {
    for (const auto& [name, bytes] : written)
      if (name == path) return true;
    return false;
  }
  // With holdAside set, work handed to runAside waits for finishAside(), as on a slow disk.
  std::future<bool> runAside(std::function<bool()> work) override {
    if (!holdAside) return DeviceServices::runAside(std::move(work));
    held_.emplace_back(std::move(work));
    return held_.back().get_future();
  }
  void finishAside() {
    for (auto& work : held_) work();
    held_.clear();
  }
  bool isDevice() const override { return device_; }
  bool quitRequested() const override { return quit_; }
  // Nothing reaches a disk: the photos are only listed (a headless run's dump).
  TextArgument photoPlace() const override { return {"corner.photos.listed", true}; }

  std::vector<std::string> opened;
  std::vector<std::pair<std::string, std::vector<uint8_t>>> written;
  bool refuseWrites = false;  // a full or read-only storage: every write fails
  bool holdAside = false;

 private:
  std::vector<std::packaged_task<bool()>> held_;
  bool device_;
  bool quit_ = false;
};

}  // namespace pimble
