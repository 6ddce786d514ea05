/*
 * Opens, fills and closes the fishing scene's popup panels, finding them by name below the HUD
 * root or the popup root. Showing and filling are separate: Show only activates a panel, and the
 * Set methods write its texts without opening it. A missing root or panel makes the call skip the
 * panel work, though flags in SharedObject2 may still change.
 */
#include "fishing/session/hud/FishingPopups.h"

#include <string_view>

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace {

constexpr const char* kNoBait = "Panel_popup_nobait";
constexpr const char* kNoBait2 = "Panel_popup_nobait2";
constexpr const char* kNoInven = "Panel_popup_noinven";

/// The quick-supply panels sit on the HUD's anchor; the others under the popup root.
bool OnHud(std::string_view panel) { return panel == kNoBait || panel == kNoBait2; }

void SetSprite(GameObject& root, std::string_view path, const std::string& name) {
  GameObject* obj = scenelookup::Required(root, path);
  if (auto* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr) sprite->spriteName = name;
}

void Open(Ingame& ingame, const char* panel) {
  if (GameObject* p = FishingPopups::Panel(ingame, panel)) p->SetActive(true);
}

}  // namespace

GameObject* FishingPopups::Panel(Ingame& ingame, const char* panel) {
  if (OnHud(panel)) {
    GameObject* hud = ingame.UIRoot.get();
    return hud ? scenelookup::Required(*hud, std::string("Camera_ui/Anchor/") + panel) : nullptr;
  }
  GameObject* root = ingame.m_IngamePopup.get();
  return root ? scenelookup::Required(*root, panel) : nullptr;
}

// The tutorial test comes first, so a popup refused there does not use up the quest-complete flag.
// An unknown kind opens nothing, yet it does use up that flag.
void FishingPopups::Show(Ingame& ingame, const std::string& kind) {
  SharedObject2& so = *SharedObject2::GetInstance();
  if (so.m_IsTutorial) return;
  // The first popup asked for after a quest-complete popup is dropped, whatever its kind.
  if (so.g_QuestComPupUp) {
    so.g_QuestComPupUp = false;
    return;
  }
  if (kind == "TargetFish" || kind == "GreadFish") {
    // Auto play skips both shop offers, so no panel is opened that would wait for the player.
    if (!so.currentAuto) Open(ingame, kind == "TargetFish" ? "Panel_popup_Bshop" : "Panel_popup_GBshop");
  } else if (kind == "AddFishAquaFail") {
    so.AddToAquaFail = true;
    Open(ingame, "Panel_popup_noaqua");
  } else if (kind == "SupplyEmpty") {
    Open(ingame, kNoBait);
  } else if (kind == "NoLastSupplyItem") {
    Open(ingame, kNoBait2);
  } else if (kind == "NoInven") {
    Open(ingame, kNoInven);
  }
}

// The kind names differ from those of Show: the panel opened by \"NoInven\" is closed by
// \"ExtandInven\". Kinds other than the two handled here are ignored.
void FishingPopups::Close(Ingame& ingame, const std::string& kind) {
  const char* panel = kind == "SupplyEmpty" ? kNoBait : kind == "ExtandInven" ? kNoInven : nullptr;
  if (!panel) return;
  if (GameObject* p = Panel(ingame, panel)) p->SetActive(false);
}

void FishingPopups::SetSupplyData(Ingame& ingame, const std::string& text1, const std::string& text2,
                                  const std::string& itemName, const std::string& itemIcon,
                                  const std::string& price) {
  GameObject* panel = Panel(ingame, kNoBait);
  if (!panel) return;
  scenelookup::SetLabel(*panel, "LabelText1", text1);
  scenelookup::SetLabel(*panel, "LabelText2", text2);
  scenelookup::SetLabel(*panel, "LabelItemname", itemName);
  scenelookup::SetLabel(*panel, "LabelMoney", price);
  SetSprite(*panel, "Sprite (icon_gold)", itemIcon);
}

void FishingPopups::SetNoLastSupplyItem(Ingame& ingame, const std::string& text1, const std::string& text2) {
  GameObject* panel = Panel(ingame, kNoBait2);
  if (!panel) return;
  scenelookup::SetLabel(*panel, "LabelText1", text1);
  scenelookup::SetLabel(*panel, "LabelText2", text2);
}

// Fills the full-inventory panel for one category and remembers that category, even when the panel
// is missing.
void FishingPopups::SetInventoryData(Ingame& ingame, const std::string& ctg, const std::string& nextPrice,
                                     const std::string& nextCurrency) {
  GameObject* panel = Panel(ingame, kNoInven);
  static constexpr const char* kTexts[] = {"19", "20", "21", "22"};
  std::string text;
  // The digit picks the text: category \"2\" gives kTexts[2], which is text \"21\". The length and
  // range tests keep the index within the four entries; other categories leave the label empty.
  if (ctg.size() == 1 && ctg[0] >= '0' && ctg[0] <= '3') text = CConvertKorean::GetText(kTexts[ctg[0] - '0']);
  if (panel) scenelookup::SetLabel(*panel, "LabelText1", text);
  SharedObject2::GetInstance()->m_ExtandInvenCtg = ctg;
  // \"-1\" and \"max\" stand in place of a price, so the price label and currency icon are not
  // written for them.
  if (nextPrice == "-1" || nextPrice == "max" || !panel) return;
  scenelookup::SetLabel(*panel, "LabelMoney", nextPrice);
  SetSprite(*panel, "Sprite (icon_gold)", nextCurrency == "0" ? "icon_cash" : "icon_gold");
}
