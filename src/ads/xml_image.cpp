/*
 * On awake, looks up the shared LoadXmlImage and TestConnect components, then either shows the
 * picture or deactivates the object; gotoLink later reads the store id through the handle awake
 * kept.
 */
#include "ads/xml_image.h"

#include "ads/load_ads_app.h"
#include "ads/load_xml_image.h"
#include "ads/store_page.h"
#include "ads/test_connect.h"
#include "engine/net/http.h"
#include "engine/render/sprite.h"

namespace pimble {

void XmlImage::describe(ClassBuilder<XmlImage>& c) {
  c.field("myXmlImage", &XmlImage::myXmlImage).field("isFirst", &XmlImage::isFirst);
  c.method("gotoLink", &XmlImage::gotoLink).method("DestroyXmlImage", &XmlImage::DestroyXmlImage);
}

const std::string& XmlImage::storeId() const {
  // Static, because a reference is returned and must outlive the call.
  static const std::string none;
  if (!loadXmlImage) return none;
  return isFirst ? loadXmlImage->GooglePlayId : loadXmlImage->GooglePlayIdEnd;
}

void XmlImage::awake() {
  loadXmlImage = onLoadAdsApp<LoadXmlImage>(engine());
  Testconnect = onLoadAdsApp<TestConnect>(engine());
  const bool reachable = engine().http().reachability() != Reachability::NotReachable;
  // Only the clearing happens here; with a network present, the last probe's result stands.
  if (!reachable && Testconnect) Testconnect->Connected = false;
  // Without the shared components there is nothing to show either.
  if (!reachable || !Testconnect || !Testconnect->Connected || !loadXmlImage) {
    object().setActive(false);
    return;
  }
  const auto& picture = isFirst ? loadXmlImage->mySprite : loadXmlImage->mySpriteEnd;
  if (!picture || storeId().empty()) {
    object().setActive(false);
    return;
  }
  if (myXmlImage) myXmlImage->sprite = picture;
}

void XmlImage::gotoLink() {
  // Copied before the destroy, since storeId returns a reference and the id is still used
  // afterwards.
  const std::string id = storeId();
  engine().destroy(&object());
  openStorePage(engine(), id);
}

void XmlImage::DestroyXmlImage() { engine().destroy(&object()); }

}  // namespace pimble
