// A store entry's price rules and the volume slider's first showing, on small bare scenes.
#include <gtest/gtest.h>

#include "support/app_world.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/slider.h"
#include "game/runner/hero/PowerAttackbuy.h"
#include "game/runner/menus/Audiovolslider.h"

namespace pa {
namespace {

/// An entry selling "power1" with its count label, the coin notice and the list it hides.
class StoreEntry : public ::testing::Test {
 protected:
  void open(int price) {
    SceneObject& notice = world_.create_object("coinshort");
    notice.set_active(false);
    SceneObject& list = world_.create_object("scrolllist");
    label_ = &world_.create_object("count").add_component<Text>();
    SceneObject& entry = world_.create_object("entry");
    entry.set_active(false);
    buy_ = &entry.add_component<PowerAttackbuy>();
    buy_->coinshort = notice;
    buy_->scrolllist = list;
    buy_->keyname = "power1";
    buy_->attacknolebel = label_->object();
    buy_->powerprice = price;
    entry.set_active(true);  // the store page shows
    notice_ = &notice;
    list_ = &list;
  }

  std::unique_ptr<World> app_ = app_world();
  World& world_ = *app_;
  PowerAttackbuy* buy_ = nullptr;
  Text* label_ = nullptr;
  SceneObject *notice_ = nullptr, *list_ = nullptr;
};

struct PriceCase {
  int purse;
  int price;
  bool bought;
};

class Prices : public StoreEntry, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(Prices, NeedMoreCoinsThanThePrice) {
  const PriceCase c = GetParam();
  prefs().set_int("totalcoin", c.purse);
  prefs().set_int("power1", 4);
  open(c.price);
  buy_->OnBuybut();
  EXPECT_EQ(prefs().get_int("power1"), c.bought ? 5 : 4);
  EXPECT_EQ(prefs().get_int("totalcoin"), c.bought ? c.purse - c.price : c.purse);
  EXPECT_EQ(label_->text, c.bought ? "x 5" : "x 4");
  EXPECT_EQ(notice_->active_self(), !c.bought);
  EXPECT_EQ(list_->active_self(), c.bought);
}

// A purchase is saved at once, not with the next batch of a ride.
TEST_F(StoreEntry, APurchaseIsCommittedAtOnce) {
  struct Storage : PreferenceStorage {
    int saves = 0;
    std::vector<StoredPreference> load() override { return {{"totalcoin", 500}}; }
    bool save(std::span<const PreferenceItem>) override { return ++saves > 0; }
  };
  auto owned = std::make_unique<Storage>();
  Storage& storage = *owned;
  world_.add_service<PreferenceStore>(std::move(owned));
  open(100);
  buy_->OnBuybut();
  EXPECT_EQ(storage.saves, 1);
  EXPECT_FALSE(prefs().has_unsaved_changes());
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, Prices,
                         ::testing::Values(PriceCase{100, 100, false}, PriceCase{101, 100, true},
                                           PriceCase{0, 0, false}, PriceCase{1, 0, true},
                                           PriceCase{99, 100, false}));

TEST_F(StoreEntry, AKeyNeverStoredShowsNoneAndTheFirstPurchaseStoresOne) {
  prefs().set_int("totalcoin", 30);
  open(10);
  EXPECT_EQ(label_->text, "x 0");
  EXPECT_FALSE(prefs().has_key("power1"));
  buy_->OnBuybut();
  EXPECT_EQ(prefs().get_int("power1"), 1);
  EXPECT_EQ(label_->text, "x 1");
  EXPECT_EQ(prefs().get_int("totalcoin"), 20);
}

TEST(VolumeSlider, ShowsZeroWithoutAStoredVolumeAndStoresItsMoves) {
  std::unique_ptr<World> app = app_world();
  World& world = *app;
  SceneObject& o = world.create_object("Soundvolslider");
  o.set_active(false);
  Slider& slider = o.add_component<Slider>();
  slider.set_value_without_notify(0.7f);
  slider.add_on_value_changed(o, "Soundvolslider");
  o.add_component<Audiovolslider>();
  o.set_active(true);
  EXPECT_FLOAT_EQ(slider.value(), 0.0f);
  slider.set_value(0.4f);
  EXPECT_FLOAT_EQ(prefs().get_float("soundvol"), 0.4f);
}

}  // namespace
}  // namespace pa
