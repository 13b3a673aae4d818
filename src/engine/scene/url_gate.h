#pragma once
// What stands between the game and the addresses it opens (the grown-up gate). The engine
// hands every openable address to it; the gate opens it through `open` once it may.
#include <functional>
#include <string>

namespace pimble {

class Object;

class UrlGate {
 public:
  using Open = std::function<void(const std::string& url)>;
  virtual ~UrlGate() = default;
  // Off: addresses open at once.
  virtual bool enabled() const = 0;
  // Puts the gate in front of `url`; `open` opens it if the gate lets it through.
  virtual void ask(const std::string& url, Open open) = 0;
  // While the gate shows, presses reach only its picture (nothing at all when it has none).
  virtual bool showing() const = 0;
  virtual Object* overlay() const = 0;
};

}  // namespace pimble
