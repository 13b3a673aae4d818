#include "engine/services/device_services.h"

namespace pimble {

bool isOpenableUrl(const std::string& url) {
  static const char* const schemes[] = {"https://", "http://", "market://"};
  bool known = false;
  for (const char* s : schemes)
    if (url.rfind(s, 0) == 0 && url.size() > std::char_traits<char>::length(s)) known = true;
  if (!known || url.size() > 2048) return false;
  // No spaces or control characters: the address goes to the handler as one plain argument.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

std::future<bool> DeviceServices::runAside(std::function<bool()> work) {
  std::promise<bool> answer;
  answer.set_value(work());
  return answer.get_future();
}

}  // namespace pimble
