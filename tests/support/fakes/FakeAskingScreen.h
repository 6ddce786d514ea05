/*
 * Provides a screen for the asking-screen registry whose behaviour a test sets one operation at a
 * time. RegisterFakeScreen builds the screen, registers it for some scenes and hands back a
 * reference, through which the test then assigns the function fields. Operations without a
 * function do nothing, and questions without one answer true.
 */
#pragma once
// A screen in the asking-screen registry that passes each operation to the function a fake sets.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/interfaces/AskingScreens.h"

namespace testenv {

struct FakeAskingScreen final : IAskingScreen {
  std::function<void()> redrawWornKit;
  std::function<void()> showSupplyDetail;
  std::function<void()> repeatAfterRoomFound;
  std::function<void(const std::string&, const std::string&, const std::string&)> showInventoryFull;
  std::function<void()> enteredStage;
  std::function<bool()> asksAgainAfterWear;
  std::function<bool()> itemWorn;
  std::function<bool(bool)> supplyWorn;
  std::function<void()> itemWornStatsAsked;
  void RedrawWornKit() override {
    // Calling an empty std::function throws std::bad_function_call, so each action tests its field
    // first.
    if (redrawWornKit) redrawWornKit();
  }
  void ShowSupplyDetail() override {
    if (showSupplyDetail) showSupplyDetail();
  }
  void RepeatAfterRoomFound() override {
    if (repeatAfterRoomFound) repeatAfterRoomFound();
  }
  void ShowInventoryFull(const std::string& ctg, const std::string& nextPrice,
                         const std::string& nextCurrency) override {
    if (showInventoryFull) showInventoryFull(ctg, nextPrice, nextCurrency);
  }
  void EnteredStage() override {
    if (enteredStage) enteredStage();
  }
  // An unset function makes the left side true, and || then skips the call. Once set, the
  // function's own answer is returned, so a test that needs false must assign one.
  bool AsksAgainAfterWear() override { return !asksAgainAfterWear || asksAgainAfterWear(); }
  bool ItemWorn() override { return !itemWorn || itemWorn(); }
  bool SupplyWorn(bool unEquip) override { return !supplyWorn || supplyWorn(unEquip); }
  void ItemWornStatsAsked() override {
    if (itemWornStatsAsked) itemWornStatsAsked();
  }
};

/// Registers a fresh FakeAskingScreen for `scenes` and returns it.
inline FakeAskingScreen& RegisterFakeScreen(std::initializer_list<eScene> scenes) {
  auto screen = std::make_shared<FakeAskingScreen>();
  AskingScreens::Register(scenes, screen);
  // The local shared_ptr ends here, so the reference stays valid only while the registry still
  // holds the screen.
  return *screen;
}

}  // namespace testenv
