/*
 * Runs the two-package offer popup from its filling to its removal. Set stores the ids and flags,
 * wires the buttons and raises isLoaded last; until then Update and the buy and exit clicks return
 * at once. Both buy clicks meet in ClickBuy, which takes a lock shared with the exit button and
 * hands IAPManager a ready step, PacketProcess, that sends the request and leaves a slot for its
 * answer. The sold-out state lives in CharacterInfoEx, and Update polls it to grey a side that
 * sells out while the popup is open.
 */
#include "shop/store/csPanel_DirectBuy.h"

#include "app/assets/AssetLoad.h"
#include "character/basic/CharacterInfoEx.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/ui/csClickExitButton.h"
#include "core/util/Utility.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/Calendar.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"
#include "shop/store/StoreMapping.h"
#include "shop/store/StorePackets.h"
#include "shop/store/csClickDierecBuyBtn.h"

using engine::GameObject;
using engine::Log;

namespace {

constexpr const char* kCheckBox = "Panel_Element/Checkbox_ViewYN";

}  // namespace

// The strings are a contract with the senders: csClickDierecBuyBtn sends "ClickBuyButtonLeft" or
// "ClickBuyButtonRight" by name, so a name changed here must change there too.
csPanel_DirectBuy::csPanel_DirectBuy() {
  RegisterMessage("ClickBuyButtonLeft", [this](const engine::Value&) { ClickBuyButtonLeft(); });
  RegisterMessage("ClickBuyButtonRight", [this](const engine::Value&) { ClickBuyButtonRight(); });
  RegisterMessage("ClickExitButton", [this](const engine::Value&) { ClickExitButton(); });
  RegisterMessage("CheckBoxCLick", [this](const engine::Value&) { CheckBoxCLick(); });
}

bool& csPanel_DirectBuy::SoldOut(bool left) {
  static bool none = false;
  CharacterInfoEx* info = charinfo.get();
  // Set writes through this reference even when no character was found, so the shared dummy is
  // cleared on each call; a true left in it would otherwise read as sold out for both sides.
  if (!info) return none = false;
  return left ? info->leftSoldOut : info->rightSoldOut;
}

void csPanel_DirectBuy::ShowSoldOutMark(const Side& side, bool shown) {
  scenelookup::SetActive(*gameObject(), std::string(side.package) + "/Store_Prod_SoldOut", shown);
}

// Needs side.button, which Set fills before its first call. Nothing in this class enables the
// button again.
void csPanel_DirectBuy::DisableBuyButton(const Side& side) {
  GameObject* button = side.button.get();
  if (!button) return;
  if (auto* ui = button->GetComponent<engine::UIButton>()) ui->SetIsEnabled(false);
  GameObject* background = scenelookup::Required(*button, "Background");
  if (auto* sprite = background ? background->GetComponent<engine::UISprite>() : nullptr) {
    sprite->color = engine::Color{colorValue, colorValue, colorValue, 1};
  }
}

void csPanel_DirectBuy::Set(const std::string& leftId, const std::string& bEnableLeft,
                            const std::string& rightId, const std::string& bEnableRight) {
  iapId_Left = leftId;
  enableIap_Left = bEnableLeft;
  iapId_Right = rightId;
  enableIap_Right = bEnableRight;
  if (AssetLoad* loader = AssetLoad::Find()) loader->SetCoroutineFuntion("Popup", "Prod_Item_Image", -1, 0);
  GameObject& popup = *gameObject();
  // A Side holds references to the panel's fields, so these temporaries read and write the real
  // ids, flags and buttons, even through a const Side. The fields must therefore be assigned
  // before the loops.
  for (const Side& side : {LeftSide(), RightSide()}) ShowSoldOutMark(side, side.flag == "N");
  if (GameObject* exit = scenelookup::Required(popup, "Button_Exit")) {
    exit->GetOrAddComponent<csClickExitButton>()->targetObject = &popup;
  }
  for (const Side& side : {LeftSide(), RightSide()}) {
    side.button = scenelookup::Required(popup, std::string(side.package) + "/Button_Store_Buy");
    if (GameObject* button = side.button.get()) {
      auto* click = button->GetOrAddComponent<csClickDierecBuyBtn>();
      click->target = &popup;
      click->isLeft = side.isLeft;
    }
  }
  dontDisplayToday = false;
  if (GameObject* box = scenelookup::Required(popup, kCheckBox)) Utility::SetToggleValue(box, false);
  // Has to come before the sold-out loop below, which writes its result through charinfo.
  charinfo = CharacterInfoEx::Find();
  if (const CharacterInfoEx* info = charinfo.get()) {
    scenelookup::SetLabel(popup, "Panel_Gold_Cash/Label_gold", engine::TextOrEmpty(info->gold));
    scenelookup::SetLabel(popup, "Panel_Gold_Cash/Label_cash", engine::TextOrEmpty(info->cash));
  }
  // Any flag but "Y" blocks the side, yet only "N" had its mark drawn above. With a character
  // present, a flag "X" is stored as sold out but not as shown, so the first Update calls
  // ApplySoldOut, which makes the flag "N" and draws the mark.
  for (const Side& side : {LeftSide(), RightSide()}) {
    const bool soldOut = side.flag != "Y";
    SoldOut(side.isLeft) = soldOut;
    if (soldOut) DisableBuyButton(side);
    soldOutShown_[side.isLeft ? 0 : 1] = soldOut && side.flag == "N";
  }
  isLoaded = true;
}

// The flag "N" makes ClickBuy refuse the side, and the shown entry keeps Update from repeating
// this every frame.
void csPanel_DirectBuy::ApplySoldOut(const Side& side) {
  side.flag = "N";
  ShowSoldOutMark(side, true);
  DisableBuyButton(side);
  soldOutShown_[side.isLeft ? 0 : 1] = true;
}

// Each step runs only when it has something to do: a lock to count down, a sold-out state not yet
// on screen, images still waiting for their atlas.
void csPanel_DirectBuy::Update() {
  if (!isLoaded) return;
  if (isCliced) {
    // The lock runs out whether or not the images have come.
    if (clickTime > 0) {
      // With frames of 0.5 s, a buy lock of 2.0 reaches 0 after four updates and the fifth
      // releases it.
      clickTime -= engine::Time::deltaTime();
    } else {
      isCliced = false;
      clickTime = 0;
    }
  }
  for (const Side& side : {LeftSide(), RightSide()}) {
    if (!soldOutShown_[side.isLeft ? 0 : 1] && SoldOut(side.isLeft)) ApplySoldOut(side);
  }
  if (!isAtlasLoaded && SharedObject2::GetInstance()->obj_directBuyAtlas) ShowPackageImages();
}

// Update calls this only once obj_directBuyAtlas is set, since the holder is used without a check.
// It runs once: isAtlasLoaded is raised even if an image or a table row was not found.
void csPanel_DirectBuy::ShowPackageImages() {
  GameObject* holder = SharedObject2::GetInstance()->obj_directBuyAtlas.get();
  const auto* atlas = holder->GetComponent<engine::UIAtlas>();
  GameObject& popup = *gameObject();
  GameObject* leftImage = scenelookup::Required(popup, "Package_Left/Item_Image_Left");
  GameObject* rightImage = scenelookup::Required(popup, "Package_Right/Item_Image_Right");
  auto* left = leftImage ? leftImage->GetComponent<engine::UISprite>() : nullptr;
  auto* right = rightImage ? rightImage->GetComponent<engine::UISprite>() : nullptr;
  for (engine::UISprite* image : {left, right}) {
    if (image && atlas) image->atlas = atlas->atlas;
  }
  const int column = StoreMapping::MarketColumn(GLOBAL::strMarketType);
  const CSVReader table = StoreMapping::Read();
  std::string leftName, rightName;
  // Row 0 is skipped. The market's column holds the product id and column 0 the sprite name; blank
  // ids are passed over so that they cannot match an empty package id. The search stops once both
  // names are known.
  for (int y = 1; y < table.row() && (leftName.empty() || rightName.empty()); ++y) {
    const CSVRow row = table.get_row_array(y);
    const std::string id = engine::TextOrEmpty(row[column]);
    if (id.empty()) continue;
    if (id == iapId_Left) {
      leftName = engine::TextOrEmpty(row[0]);
    } else if (id == iapId_Right) {
      rightName = engine::TextOrEmpty(row[0]);
    }
  }
  if (left) left->spriteName = leftName;
  if (right) right->spriteName = rightName;
  isAtlasLoaded = true;
}

void csPanel_DirectBuy::ClickBuyButtonLeft() { ClickBuy(LeftSide()); }
void csPanel_DirectBuy::ClickBuyButtonRight() { ClickBuy(RightSide()); }

void csPanel_DirectBuy::ClickBuy(const Side& side) {
  if (!isLoaded || isCliced) return;
  if (side.flag != "Y") {
    Log::Debug(std::string("csPanel_DirectBuy - ") + (side.isLeft ? "left" : "right") + " package " +
               side.id + " is sold out");
    return;
  }
  Log::Debug("csPanel_DirectBuy - buy " + side.id);
  isCliced = true;
  clickTime = DELAY_BUYCLICK;
  // The ready step may run after the popup has been destroyed, so it holds a weak reference and
  // sends nothing if the panel is gone.
  engine::Weak<csPanel_DirectBuy> self(this);
  IAPManager::IAPReady(
      side.id,
      [self](const std::string& productId, const IAPManager::ResultCallback& result) {
        if (csPanel_DirectBuy* panel = self.get()) panel->PacketProcess(productId, result);
      },
      [](bool success, const std::string& status) {
        Log::Debug(std::string("csPanel_DirectBuy - ready : ") + (success ? "True " : "False ") + status);
      });
}

void csPanel_DirectBuy::PacketProcess(const std::string& productId,
                                      const IAPManager::ResultCallback& result) {
  StorePackets::SendPurchaseReady(GLOBAL::strMarketType, productId);
  GameObject* holder = GameObject::Find("SceneManager/PacketAnalyzer");
  auto* analyzer = holder ? holder->GetComponent<PacketAnalyzer_fishing>() : nullptr;
  if (!analyzer) return;
  engine::Weak<csPanel_DirectBuy> self(this);
  analyzer->onReceiveIAPReady =
      IAPManager::ReadySlot(productId, result, [self] { return self.get() != nullptr; });
}

// The lock also blocks leaving for two seconds after a buy click.
void csPanel_DirectBuy::ClickExitButton() {
  if (!isLoaded || isCliced) return;
  isCliced = true;
  clickTime = DELAY_CLICK;
  if (dontDisplayToday) {
    // Ticking the box stores nothing by itself; the day is written only on leaving through this
    // button.
    const std::shared_ptr<engine::Prefs> prefs = engine::Services::Preferences();
    prefs->SetInt("dontDisplayDay", engine::LocalDayOfYear(now()));
    prefs->Save();
  }
  engine::Destroy(gameObject());
}

void csPanel_DirectBuy::CheckBoxCLick() {
  const bool before = dontDisplayToday;
  GameObject* box = scenelookup::Required(*gameObject(), kCheckBox);
  // Reads the state from the widget instead of flipping the field, so the two cannot drift apart;
  // without the box the old value stays.
  if (box) dontDisplayToday = Utility::GetToggleValue(box);
  Log::Debug(std::string("CheckBoxCLick : ") + (before ? "True" : "False") + " -> " +
             (dontDisplayToday ? "True" : "False"));
}
