// The makeup and wardrobe panels, the flying clothes, and the end menus of the last scene.
#include <gtest/gtest.h>

#include "ads/dialog_quit.h"
#include "ads/full_screen.h"
#include "ads/my_ads_manager.h"
#include "ads/test_connect.h"
#include "dressup/control_show4.h"
#include "dressup/control_show5.h"
#include "dressup/creat_ao_template.h"
#include "dressup/quanao.h"
#include "dressup/wardrobe_scene.h"
#include "interaction/tween_manager.h"
#include "engine/render/camera.h"

namespace pimble::testing {
namespace {

// Each operation sets the full state of all nine objects, whatever was open before. In "110100000"
// the ones stand for BTShow, Canvas and Panel_Mat. The last operation is listed twice to show that
// calling it again does not toggle the panel.
TEST(ControlShow4, EachOperationSetsAllNineObjects) {
  WardrobeScene s;
  const char* names[] = {"BTShow", "Canvas", "Gr_Icon", "Panel_Mat", "Panel_Mimat", "Panel_Phanma",
                         "Panel_Sonmoi", "Panel_Phanmat", "Panel_Longmay"};
  std::vector<Object*> objects;
  for (const char* n : names) objects.push_back(&s.make(n));
  auto& panels = s.make("Panels").addComponent<ControlShow4>();
  // The fields are listed in the same order as the names, which ties position i of the expected
  // text to names[i] and to field i.
  Handle<Object>* fields[] = {&panels.BTShow, &panels.Canvas, &panels.Gr_Icon, &panels.Panel_Mat,
                              &panels.Panel_Mimat, &panels.Panel_Phanma, &panels.Panel_Sonmoi,
                              &panels.Panel_Phanmat, &panels.Panel_Longmay};
  for (size_t i = 0; i < objects.size(); ++i) *fields[i] = objects[i];
  struct Case {
    const char* operation;
    const char* active;  // one letter per object, in field order
  } cases[] = {
      {"ShowGrIcon", "011000000"},        {"ShowPanel_Mat", "110100000"},
      {"ShowPanel_Mimat", "110010000"},   {"ShowPanel_Phanma", "110001000"},
      {"ShowPanel_Sonmoi", "110000100"},  {"ShowPanel_Phanmat", "110000010"},
      {"ShowPanel_Longmay", "110000001"}, {"ShowPanel_Longmay", "110000001"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(s.e().sendMessage(panels.object(), c.operation), 1);
    std::string got;
    for (Object* o : objects) got += o->activeSelf() ? '1' : '0';
    EXPECT_EQ(got, c.active) << c.operation;
  }
}

// The wardrobe of the last scene: icons on a slide, five panels, the two end menus, the
// connectivity flag on "LoadAdsApp", the banner and the quit dialog on the main camera.
struct Wardrobe : WardrobeScene {
  Object* icons;
  Object* showAll;
  Object* canvas;
  std::vector<Object*> panels;
  Object* menu1;
  Object* menu2;
  TestConnect* connect;
  FullScreen* screen;
  Object* dialog;
  ControlShow5* control = nullptr;

  // With isEnd set, opening a panel also runs the end check that can show the two menus; without
  // it the scene is the free wardrobe.
  explicit Wardrobe(bool isEnd = true) {
    make("Ads").addComponent<MyAdsManager>();
    connect = &make("LoadAdsApp").addComponent<TestConnect>();
    connect->setEnabled(false);  // no probing here: the tests set the flag
    auto d = std::make_unique<Object>(*t, "DialogQuit");
    // Turned off before it joins the scene, so the dialog starts hidden and appears when
    // FullScreen opens it.
    d->setActive(false);
    d->addComponent<DialogQuit>();
    dialog = &t->adopt(std::move(d));
    Object& cam = make("Main Camera");
    cam.addComponent<Camera>();
    screen = &cam.addComponent<FullScreen>();
    screen->DialogQuit = dialog;

    auto i = std::make_unique<Object>(*t, "GrIcons");
    // The icons rest at y = -7, out of view, and slide to -3.5 in half a second. Position and
    // slide are set before the object joins the scene.
    i->setLocalPosition({0, -7, 0});
    auto& slide = i->addComponent<TweenManager>();
    slide.posNew = {0, -3.5f, 0};
    slide.TimeMove = 0.5f;
    icons = &t->adopt(std::move(i));
    showAll = &make("BTShowAll");
    canvas = &make("Canvas");
    for (const char* n : {"Panel_Ao", "Panel_Quan", "Panel_No", "Panel_Giay", "Panel_Dochoi"}) panels.push_back(&make(n, canvas));
    menu1 = &make("Menu1");
    menu2 = &make("Menu2");
    menu1->setActive(false);
    menu2->setActive(false);

    // The controller is filled in while still outside the scene, so its creation calls find all
    // the references in place.
    auto c = std::make_unique<Object>(*t, "Controller");
    auto& w = c->addComponent<ControlShow5>();
    w.BTShowAll = showAll;
    w.GrIcons = icons;
    w.Canvas = canvas;
    w.Panel_Ao = panels[0];
    w.Panel_Quan = panels[1];
    w.Panel_No = panels[2];
    w.Panel_Giay = panels[3];
    w.Panel_Dochoi = panels[4];
    w.isEnd = isEnd;
    w.menu1 = menu1;
    w.menu2 = menu2;
    control = &w;
    t->adopt(std::move(c));
    // A short run lets the scene start up before a test makes its first call.
    run(0.1);
  }
  void call(const char* operation) { e().sendMessage(control->object(), operation); }
  std::string panelsShown() const {
    std::string out;
    // Reads each panel's own switch, so the result does not depend on whether the canvas above the
    // panels is on.
    for (Object* p : panels) out += p->activeSelf() ? '1' : '0';
    return out;
  }
  bool menusShown() const { return menu1->activeSelf() && menu2->activeSelf(); }
  int logged(const std::string& line) const {
    int n = 0;
    for (const auto& l : t.engine->journal().log) n += l == line;
    return n;
  }
};

TEST(ControlShow5, PanelsAndTheIconSlide) {
  Wardrobe w(false);
  w.call("ShowGrIcons");
  // Longer than the slide's 0.5 s, so the icons have arrived when their position is checked.
  w.run(0.6);
  EXPECT_FALSE(w.canvas->activeSelf());
  EXPECT_FALSE(w.showAll->activeSelf());
  EXPECT_NEAR(w.icons->localPosition().y, -3.5f, 1e-4);

  struct Case {
    const char* operation;
    const char* shown;
  } cases[] = {{"ShowPanelAo", "10000"},   {"ShowPanelAo", "10000"},   {"ShowPanelQuan", "01000"},
               {"ShowPanelNo", "00100"},   {"ShowPanelGiay", "00010"}, {"ShowPanelDochoi", "00001"}};
  for (const Case& c : cases) {
    // Each row opens the icons again, because a panel can be checked for sending them back only if
    // they are out. The first operation comes twice to show that it does not toggle.
    w.call("ShowGrIcons");
    w.run(0.6);
    w.call(c.operation);
    EXPECT_TRUE(w.canvas->activeSelf()) << c.operation;
    EXPECT_TRUE(w.showAll->activeSelf());
    EXPECT_EQ(w.panelsShown(), c.shown);
    w.run(0.6);
    EXPECT_NEAR(w.icons->localPosition().y, -7.f, 1e-4) << "the icons slid back out of view";
  }
  EXPECT_FALSE(w.menusShown());
  // The end check writes "aaa" to the log, so a count of 0 means that it did not run with isEnd
  // off.
  EXPECT_EQ(w.logged("aaa"), 0) << "no end check in the free wardrobe";
}

// The first opening decides for the whole visit. If the game is offline then, being online at the
// second and third opening brings no menus.
TEST(ControlShow5, EndMenusOnceAVisitAndOnlyOnline) {
  struct Case {
    const char* name;
    std::vector<bool> onlineAtEachOpening;
    bool menus;
  } cases[] = {
      {"online", {true}, true},
      {"offline first, online later", {false, true, true}, false},
      {"online twice", {true, true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wardrobe w;
    for (bool online : c.onlineAtEachOpening) {
      w.connect->Connected = online;
      w.call("ShowPanelQuan");
      EXPECT_EQ(w.panelsShown(), "01000");
    }
    EXPECT_EQ(w.menusShown(), c.menus);
    // The check logs at every opening, also when it shows nothing, so the second row counts three
    // lines.
    EXPECT_EQ(w.logged("aaa"), int(c.onlineAtEachOpening.size()));
    // The banner is switched off exactly when the menus are up.
    EXPECT_EQ(w.screen->EnableBanner, !c.menus);
  }
}

TEST(ControlShow5, AfterTheEndMenusTheQuitDialogNeverBringsTheBannerBack) {
  Wardrobe w;
  w.connect->Connected = true;
  w.call("ShowPanelQuan");
  ASSERT_TRUE(w.menusShown());
  // Finds the latest banner call that is about showing or hiding, leaving out the two loading
  // entries, which say nothing about whether the banner is on screen.
  auto lastBannerCall = [&w] {
    std::string last;
    for (const std::string& a : w.adCalls())
      if (a.rfind("banner.", 0) == 0 && a != "banner.load" && a != "banner.loaded") last = a;
    return last;
  };
  EXPECT_EQ(lastBannerCall(), "banner.hide");
  // Opening the dialog, calling it again and answering no are tried in turn. Each could bring the
  // banner back, and each must leave "banner.hide" as the last word.
  w.screen->showQuitDialog();
  EXPECT_TRUE(w.dialog->activeSelf());
  w.screen->showQuitDialog();  // the back key again
  EXPECT_EQ(lastBannerCall(), "banner.hide");
  w.screen->showQuitDialog();
  w.dialog->getComponent<DialogQuit>()->ContinueGame();  // its no button
  EXPECT_EQ(lastBannerCall(), "banner.hide");
}

TEST(ControlShow5, WithoutTheConnectivityComponentNoEndMenu) {
  Wardrobe w;
  // A scene may lack the connectivity component, and the end check must then treat the visit as
  // not online. The frame after this lets the component go before the panel opens.
  w.e().destroy(w.connect);
  w.frame();
  w.call("ShowPanelQuan");
  EXPECT_FALSE(w.menusShown());
  EXPECT_TRUE(w.screen->EnableBanner);
}

// Clothes fly from their icons onto the shirt layer.
struct FlyingClothes : WardrobeScene {
  ItemManager* shirt;
  Object* piece;
  Object* landed;
  CreatAoTemplate* redIcon;
  CreatAoTemplate* blueIcon;

  FlyingClothes() {
    shirt = &layer({.name = "Ao", .imgs = {item(Type::Tren, "plain"), item(Type::Tren, "red"), item(Type::Tren, "blue")}});
    shirt->object().setLocalPosition({0, -1, 0});
    landed = effect("Landed");
    // The piece stays among the templates, outside the scene, so the layer changes only through
    // its clones.
    templates.push_back(std::make_unique<Object>(*t, "Piece"));
    piece = templates.back().get();
    piece->setActive(false);
    // The piece starts at 0.4 of its size and grows on the way; the flight test checks that it has
    // passed 0.9 near the end.
    piece->setLocalScale({0.4f, 0.4f, 1});
    piece->addComponent<SpriteRenderer>();
    auto& flight = piece->addComponent<Quanao>();
    flight.Target = &shirt->object();
    flight.EffDone = landed;
    flight.SoundPlay = cheer;
    redIcon = &icon("IconRed", {-2, -4, 0}, "red piece", 1);
    blueIcon = &icon("IconBlue", {2, -4, 0}, "blue piece", 2);
  }
  // Each icon hands its clone a picture for the flight and the index of the item that the layer
  // puts on when the piece lands.
  CreatAoTemplate& icon(const std::string& name, Vec3 at, const std::string& look, int index) {
    Object& o = make(name);
    o.setLocalPosition(at);
    auto& c = o.addComponent<CreatAoTemplate>();
    c.Template = piece;
    c.Image = picture(look);
    c.index = index;
    return c;
  }
  std::vector<Object*> inFlight() const {
    std::vector<Object*> out;
    // The template is not in the scene and so is not counted: an empty result means that every
    // clone has landed and gone.
    for (Object* o : t.engine->allObjects())
      if (o->name() == "Piece") out.push_back(o);
    return out;
  }
};

TEST(Quanao, APieceFliesFromItsIconOntoTheLayerInOneAndAHalfSecondsThenDressesIt) {
  FlyingClothes s;
  s.redIcon->CreatClone();
  std::vector<Object*> flying = s.inFlight();
  ASSERT_EQ(flying.size(), 1u);
  Object& p = *flying[0];
  // The template is inactive, so the clone was turned on when it was made.
  EXPECT_TRUE(p.activeSelf());
  EXPECT_EQ(p.getComponent<SpriteRenderer>()->sprite->name, "red piece");
  EXPECT_EQ(p.getComponent<Quanao>()->indexChange, 1);
  EXPECT_NEAR(p.position().x, -2, 1e-4);
  // 1.4 s is just short of the 1.5 s flight, so the layer still wears its old item. The next 0.2 s
  // carry the piece past its landing.
  s.run(1.4);
  EXPECT_EQ(s.shows(*s.shirt), "plain");
  EXPECT_GT(p.localScale().x, 0.9f);
  s.run(0.2);
  EXPECT_EQ(s.shows(*s.shirt), "red");
  EXPECT_TRUE(s.inFlight().empty());
  EXPECT_EQ(s.effectsShown({"Landed"}).size(), 1u);
  // The shirt layer has no sound of its own in this scene, so the cheer comes from the piece.
  EXPECT_GE(s.cheers(), 1);
}

TEST(Quanao, TwoPiecesInQuickSuccessionBothLandAndTheLaterOneStaysOn) {
  FlyingClothes s;
  s.redIcon->CreatClone();
  s.run(0.3);
  s.blueIcon->CreatClone();
  EXPECT_EQ(s.inFlight().size(), 2u);
  // The red piece is now at 1.6 s and has landed, while the blue one, started 0.3 s later, is at
  // 1.3 s. Another 0.4 s brings the blue to 1.7 s, past its own landing.
  s.run(1.3);
  EXPECT_EQ(s.shows(*s.shirt), "red");
  s.run(0.4);
  EXPECT_EQ(s.shows(*s.shirt), "blue");
  EXPECT_EQ(s.pref("Ao"), 2);
  EXPECT_EQ(s.effectsShown({"Landed"}).size(), 2u);
}

TEST(Quanao, AFlightStandsStillWhilePaused) {
  FlyingClothes s;
  s.redIcon->CreatClone();
  s.run(0.5);
  // A copy of the position, kept to compare with after the pause.
  const Vec3 where = s.inFlight()[0]->position();
  s.e().setTimeScale(0);
  s.run(3);
  EXPECT_NEAR(s.inFlight()[0]->position().x, where.x, 1e-5);
  EXPECT_EQ(s.shows(*s.shirt), "plain");
  s.e().setTimeScale(1);
  // 0.5 s before the pause and 1.1 s after it make 1.6 s of flight. The three paused seconds count
  // for nothing.
  s.run(1.1);
  EXPECT_EQ(s.shows(*s.shirt), "red");
}

}  // namespace
}  // namespace pimble::testing
