#pragma once
// Which redirects a download may follow: only to the same host, and never from HTTPS down to
// plain HTTP. Anything else would let a server send the game (and what it asks for) somewhere
// nobody chose.
#include <optional>
#include <string>

namespace pimble {

// Why the redirect from `from` to `to` (both absolute addresses) is refused; nullopt when it
// may be followed. Host names compare without regard to case; the port may change.
std::optional<std::string> redirectRefusal(const std::string& from, const std::string& to);

}  // namespace pimble
