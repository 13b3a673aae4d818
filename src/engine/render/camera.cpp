#include "engine/render/camera.h"

#include "engine/scene/engine.h"
#include "engine/scene/renderer.h"

namespace pimble {

void Camera::describe(ClassBuilder<Camera>& c) {
  c.field("orthographicSize", &Camera::orthographicSize)
      .field("aspect", &Camera::aspect)
      .field("cullingMask", &Camera::cullingMask)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("depth", &Camera::depth);
}

Rect Camera::viewport(int sw, int sh) const {
  const float w = float(sw), h = float(sh);
  if (w <= 0 || h <= 0 || aspect <= 0) return {0, 0, w, h};
  if (w / h > aspect) {
    const float vw = h * aspect;
    return {(w - vw) * 0.5f, 0, vw, h};
  }
  const float vh = w / aspect;
  return {0, (h - vh) * 0.5f, w, vh};
}

Rect Camera::worldView() const {
  const Vec3 p = object().position();
  const float halfH = orthographicSize, halfW = orthographicSize * aspect;
  return {p.x - halfW, p.y - halfH, 2 * halfW, 2 * halfH};
}

Rect Camera::screenView(int sw, int sh) const {
  const Rect vp = viewport(sw, sh), view = worldView();
  if (!(vp.w > 0 && vp.h > 0)) return view;
  const float ux = view.w / vp.w, uy = view.h / vp.h;  // world units per pixel
  const float below = float(sh) - (vp.y + vp.h);       // pixels under the frame
  return {view.x - vp.x * ux, view.y - below * uy, float(sw) * ux, float(sh) * uy};
}

Vec3 Camera::screenToWorld(Vec2 s) const {
  const Rect vp = viewport(engine().screenWidth(), engine().screenHeight());
  const Rect view = worldView();
  const float u = vp.w > 0 ? (s.x - vp.x) / vp.w : 0.5f;
  const float v = vp.h > 0 ? (s.y - vp.y) / vp.h : 0.5f;
  return {view.x + u * view.w, view.y + (1 - v) * view.h, 0};
}

Vec2 Camera::worldToScreen(Vec3 w) const {
  const Rect vp = viewport(engine().screenWidth(), engine().screenHeight());
  const Rect view = worldView();
  const float u = view.w > 0 ? (w.x - view.x) / view.w : 0.5f;
  const float v = view.h > 0 ? (w.y - view.y) / view.h : 0.5f;
  return {vp.x + u * vp.w, vp.y + (1 - v) * vp.h};
}

void Camera::render() {
  if (targetTexture) engine().renderer().renderCamera(engine(), *this, *targetTexture);
}

namespace {

// The main camera as last found, kept for the engine's whole life.
struct MainCameraCache {
  Handle<Camera> camera;
  uint64_t structure = 0, activity = 0;
};

}  // namespace

Camera* mainCamera(const Engine& engine) {
  // Looked up again only after the tree changed or an object turned on or off; a camera
  // destroyed or unloaded with its scene reads as none through its handle meanwhile. The
  // cache changes nothing anyone sees, so a const engine keeps it too.
  auto& cache = const_cast<Engine&>(engine).classState<MainCameraCache>();
  if (cache.structure != engine.structureVersion() || cache.activity != engine.activityVersion()) {
    cache.structure = engine.structureVersion();
    cache.activity = engine.activityVersion();
    Object* o = engine.find("Main Camera");
    cache.camera = o ? o->getComponent<Camera>() : nullptr;
  }
  return cache.camera.get();
}

}  // namespace pimble
