#pragma once
// The direct-buy offer: two store packages side by side, each bought through the store manager
// unless the server marked it sold out, and a check box that hides the offer for the rest of the
// day. Added to the popup object by the offer's answer, which then calls Set once.
#include <chrono>
#include <string>

#include "platform/GameObject.h"
#include "shop/store/IAPManager.h"

class CharacterInfoEx;

class csPanel_DirectBuy : public engine::Component {
 public:
  static constexpr float DELAY_CLICK = 1.0f;           ///< lock after the exit click, seconds
  static constexpr float DELAY_BUYCLICK = 2.0f;        ///< lock after a buy click, seconds
  static constexpr float colorValue = 94.0f / 255.0f;  ///< the grey of a sold-out buy button
  /// Today, for the day the offer is hidden on (tests set the moment).
  static inline std::chrono::system_clock::time_point (*now)() = &std::chrono::system_clock::now;

  std::string iapId_Left, iapId_Right;
  std::string enableIap_Left, enableIap_Right;  ///< "Y": can be bought
  bool isLoaded = false;
  bool isAtlasLoaded = false;
  bool isCliced = false;
  float clickTime = 0;
  engine::Weak<CharacterInfoEx> charinfo;
  engine::Weak<engine::GameObject> LeftBuyButton, RightBuyButton;
  bool dontDisplayToday = false;

  csPanel_DirectBuy();

  void Set(const std::string& leftId, const std::string& bEnableLeft, const std::string& rightId,
           const std::string& bEnableRight);
  void Update() override;
  void ClickBuyButtonLeft();
  void ClickBuyButtonRight();
  void ClickExitButton();
  void CheckBoxCLick();
  /// The ready step of a buy click: "iap_ready" for `productId`, its answer to the store manager.
  void PacketProcess(const std::string& productId, const IAPManager::ResultCallback& result);

 private:
  struct Side {
    std::string& id;
    std::string& flag;
    engine::Weak<engine::GameObject>& button;
    const char* package;  ///< "Package_Left" or "Package_Right"
    bool isLeft;
  };
  Side LeftSide() { return {iapId_Left, enableIap_Left, LeftBuyButton, "Package_Left", true}; }
  Side RightSide() { return {iapId_Right, enableIap_Right, RightBuyButton, "Package_Right", false}; }
  bool& SoldOut(bool left);
  void ShowSoldOutMark(const Side& side, bool shown);
  void DisableBuyButton(const Side& side);
  void ApplySoldOut(const Side& side);
  void ShowPackageImages();
  void ClickBuy(const Side& side);

  bool soldOutShown_[2] = {false, false};  // left, right: the sold-out state is on screen
};
