// A small screen for UI tests: a canvas at the reference size, helpers to add panels and
// controls, a recorder script whose operations and pointer hooks append to a list, and touch
// taps driven through whole frames.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace pa::test {

class Recorder : public Script {
 public:
  std::vector<std::string> calls;
  void Pressed() { calls.push_back("Pressed"); }
  void Volume(float v) { calls.push_back("Volume " + std::to_string(v).substr(0, 4)); }
  void Plain() { calls.push_back("Plain"); }
  void on_pointer_down(const PointerEvent& e) override { record("down", e); }
  void on_pointer_up(const PointerEvent& e) override { record("up", e); }
  void on_pointer_enter(const PointerEvent& e) override { record("enter", e); }
  const OperationList& operations() const override {
    static const OperationList t = {op("Pressed", &Recorder::Pressed),
                                    op("Volume", &Recorder::Volume), op("Plain", &Recorder::Plain)};
    return t;
  }

 private:
  void record(const char* what, const PointerEvent& e) {
    calls.push_back(std::string(what) + " " + object().name() + " #" +
                    std::to_string(e.pointer_id));
  }
};

class UiTest : public ::testing::Test {
 protected:
  World w;
  SceneObject& canvas_object = w.create_object("canvas");
  Canvas& canvas = canvas_object.add_component<Canvas>();
  SceneObject& receiver = w.create_object("receiver");
  Recorder& recorder = receiver.add_component<Recorder>();

  /// An image at a fixed place (canvas units from the lower left), under `parent`.
  SceneObject& panel(const char* name, Rect r, SceneObject* parent = nullptr) {
    SceneObject& o = w.create_object(name, &(parent ? *parent : canvas_object).placement());
    o.add_component<UiRect>(UiLayout::at({0, 0}, {r.width, r.height}, {r.x, r.y}));
    o.add_component<Image>();
    return o;
  }
  Button& button(const char* name, Rect r, SceneObject* parent = nullptr) {
    Button& b = panel(name, r, parent).add_component<Button>();
    b.add_on_click(receiver, "Pressed");
    return b;
  }
  void frame() { w.frame(1.0f / 60.0f); }
  void touch(TouchPhase phase, Vec2 at, int id = 0) {
    w.input().stage_touch(id, phase, at);
    frame();
  }
  void tap(Vec2 at, int id = 0) {
    touch(TouchPhase::began, at, id);
    touch(TouchPhase::ended, at, id);
  }
  std::vector<std::string>& calls() { return recorder.calls; }
};

}  // namespace pa::test
