/*
 * Holds the store id and picture of two promotion popups and downloads the pictures. Id and
 * address are set at once, while the picture follows when its request succeeds, so a reader can
 * meet an id without a picture.
 */
#include "ads/load_xml_image.h"

#include "ads/download_address.h"
#include "ads/icon_sheet.h"
#include "engine/scene/engine.h"
#include "engine/net/http.h"

namespace pimble {

void LoadXmlImage::describe(ClassBuilder<LoadXmlImage>& c) {
  c.field("GooglePlayId", &LoadXmlImage::GooglePlayId).field("imageLink", &LoadXmlImage::imageLink);
  c.field("mySprite", &LoadXmlImage::mySprite).field("mySpriteEnd", &LoadXmlImage::mySpriteEnd);
  c.field("GooglePlayIdEnd", &LoadXmlImage::GooglePlayIdEnd).field("imageLinkEnd", &LoadXmlImage::imageLinkEnd);
}

void LoadXmlImage::awake() { engine().dontDestroyOnLoad(&object()); }

void LoadXmlImage::ParseDataServer(const std::string& parsedImageLink, const std::string& idTogo) {
  GooglePlayId = idTogo;
  imageLink = parsedImageLink;
  Handle<LoadXmlImage> self(this);
  engine().http().get(downloadAddress(engine(), imageLink), BodyKind::Image, [self](const HttpResult& result) {
    // A failed request keeps the earlier picture; a successful one with an empty picture replaces
    // it with null.
    if (self && result.ok) self->mySprite = wholePicture(result.image);
  });
}

// Writes only the end popup's fields, so both downloads may run at the same time.
void LoadXmlImage::ParseDataServerEnd(const std::string& parsedImageLink, const std::string& idTogo) {
  GooglePlayIdEnd = idTogo;
  imageLinkEnd = parsedImageLink;
  Handle<LoadXmlImage> self(this);
  engine().http().get(downloadAddress(engine(), imageLinkEnd), BodyKind::Image, [self](const HttpResult& result) {
    if (self && result.ok) self->mySpriteEnd = wholePicture(result.image);
  });
}

}  // namespace pimble
