/*
 * Turns a click on a worn-slot position into a selection and a detail request. Click chooses the
 * screen, ClickInMyInfo or ClickInShop chooses gear or costume by the tab marker showing, and the
 * choice's callback comes back through OpenInMyInfo or OpenInShop. Those store the category, then
 * call Select and AskForDetail in that order. A Part holds references into the static worn-item
 * holders, so its reads and writes reach shared state.
 */
#include "inventory/positions/WornPosition.h"

#include "character/detail/ShowMyItemDetailInfo.h"
#include "character/requests/CharacterPackets.h"
#include "character/supply/useSelectInfo.h"
#include "character/ui/Widgets.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "inventory/myinfo/cMyRoomPanel.h"

using engine::GameObject;

namespace wornposition {

namespace {

using E = equipSelectInfo;
using C = cosSelectInfo;
using U = useSelectInfo;

constexpr const char* kShopManager = "MyShopManager";

bool Shown(const cMyRoomPanel::Ref& marker) {
  GameObject* obj = marker.get();
  return obj && obj->activeSelf();
}

// The null test comes first, as a position may have no part for a tab. An empty id means nothing
// is worn there.
bool Serves(const Choice& choice) { return choice.part && !choice.part().id.empty(); }

// The detail popup's sale, repair and take-off act on the selected item, so the worn item opened
// here becomes the selection, as a worn-slot panel's click makes it.
void Select(const Part& part) {
  // `part` is const, but these members are references, so the assignments write into the holder's
  // scratch fields.
  part.tempSeq = part.seq;
  part.tempName = part.id;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.m_SelectMyITemID = part.id;
  if (part.supply) {
    so.m_SelectMyItemType = 2;
  } else {
    so.m_SelectMyItemType = 1;
    // Only type 1 sets the seq, which is what its sale request is sent with; type 2 is sold by id.
    so.SelectItemSeq = part.seq;
  }
}

// Reads the scratch fields, not id and seq, so Select must run first; otherwise the request would
// name the part opened before.
void AskForDetail(const Part& part, eScene scene) {
  if (part.supply) {
    CharacterPackets::SendMySupplyItemDetailInfo(part.tempName, scene);
  } else {
    CharacterPackets::SendMyItemDetailInfo(part.tempSeq, scene, "");
  }
}

void ClickInMyInfo(cMyRoomPanel& panel, const Position& position) {
  const Choice* choice = nullptr;
  // The gear markers are tested before the costume ones. If none of the four is showing, `choice`
  // stays null and the click is dropped.
  if (Shown(panel.OEquip) || Shown(panel.OUse)) {
    choice = &position.gear;
  } else if (Shown(panel.OCos) || Shown(panel.OSkill)) {
    choice = &position.costume;
  }
  // Tested before PopupsNoActive, so a click on an empty position leaves the popups as they are.
  if (!choice || !Serves(*choice)) return;
  panel.PopupsNoActive();
  choice->inMyInfo();
}

void ClickInShop(const Position& position) {
  GameObject* manager = scenelookup::Required(kShopManager);
  auto* detail = manager ? manager->GetComponent<ShowMyItemDetailInfo>() : nullptr;
  if (!detail) {
    kitui::WarnOnce("worn-slot position: no ShowMyItemDetailInfo on \"MyShopManager\"; the click is ignored");
    return;
  }
  // This switch from the package popup to the list view happens before the position is checked, so
  // even a click on an empty position causes it. Without "UI" the click still goes on.
  if (GameObject* ui = scenelookup::Required("UI")) {
    kitui::Show(scenelookup::Required(*ui, "PanelItemList/Panel_Package_popup2"), false);
    kitui::Show(scenelookup::Required(*ui, "Camera/Anchor - Center/Window Root/UIPanel (Clipped View)"),
                true);
  }
  IShop& shop = Subsystems::Get<IShop>();
  const Choice* choice = nullptr;
  if (shop.TabMarkerShown("OEquip") || shop.TabMarkerShown("OUse")) {
    choice = &position.gear;
  } else if (shop.TabMarkerShown("OCos") ||
             (position.costumeOnShopSkillTab && shop.TabMarkerShown("OSkill"))) {
    choice = &position.costume;
  }
  if (!choice || !Serves(*choice)) return;
  // The popup opens before the detail is requested. If it is not set, the request is still sent.
  if (GameObject* popup = detail->m_PanelPopupEq.get()) {
    popup->SetActive(true);
  } else {
    kitui::WarnOnce("worn-slot position: the shop's item popup m_PanelPopupEq is not set; not shown");
  }
  choice->inShop();
}

}  // namespace

// The first value is the category: "0" to "4" are gear and supplies, "5" to "8" costume pieces.
// Parts from one holder share its scratch fields, so opening the hair and then the pants leaves
// the pants' seq in C::mTempSeq.
Part Rod() { return {"0", false, E::mRodID, E::mRodSeq, E::mTempSeq, E::mPanelTempName}; }
Part Float() { return {"4", false, E::mFloatName, E::mFloatSeq, E::mTempSeq, E::mPanelTempName}; }
Part Hair() { return {"5", false, C::mHairName, C::mHairSeq, C::mTempSeq, C::mPanelTempName}; }
Part Upper() { return {"6", false, C::mUpperName, C::mUpperSeq, C::mTempSeq, C::mPanelTempName}; }
Part Pants() { return {"7", false, C::mPantsName, C::mPantsSeq, C::mTempSeq, C::mPanelTempName}; }
Part Accessory() { return {"8", false, C::mAccessoryName, C::mAccessorySeq, C::mTempSeq, C::mPanelTempName}; }
// The supplies set the flag to true, so their detail is requested by id, although Select copies
// their seq as well.
Part Line() { return {"1", true, U::mLineName, U::mLineSeq, U::mTempSeq, U::mPanelTempName}; }
Part Bait() { return {"2", true, U::mBaitName, U::mBaitSeq, U::mTempSeq, U::mPanelTempName}; }
Part GroundBait() { return {"3", true, U::mGBaitName, U::mGBaitSeq, U::mTempSeq, U::mPanelTempName}; }

void Click(const Position& position) {
  // The object alone decides the screen: if it exists without its component, the click ends here
  // and does not fall through to the shop.
  if (GameObject::Find(cMyRoomPanel::kObjectName)) {
    if (cMyRoomPanel* panel = cMyRoomPanel::Find()) {
      ClickInMyInfo(*panel, position);
    } else {
      kitui::WarnOnce("worn-slot position: \"MyInfoManager\" has no cMyRoomPanel; the click is ignored");
    }
    return;
  }
  ClickInShop(position);
}

void OpenInMyInfo(const Part& part) {
  cMyRoomPanel* panel = cMyRoomPanel::Find();
  if (!panel) return;
  // False marks a worn-slot selection; a click on a grid block sets true.
  panel->bEquipNoEquip = false;
  panel->mSelectedCategory = part.category;
  Select(part);
  AskForDetail(part, eScene::SCENE_MYITEM_INFO);
}

void OpenInShop(const Part& part) {
  // The shop keeps its own selected category, the counterpart of mSelectedCategory in the my-info
  // room.
  Subsystems::Get<IShop>().SetSelectCtg(part.category);
  Select(part);
  AskForDetail(part, eScene::SCENE_SHOP_INFO);
}

}  // namespace wornposition
