/*
 * Connects the my-info screen to the code that draws its parts. Awake registers the screen under
 * its three roles and OnDestroy withdraws them; Start sends the opening requests, and Update waits
 * for the loading cover before it opens tutorials. The worn-slot methods copy the static holders
 * into Worn records and pass them to wornslot, so a holder must be filled before its draw is
 * called. Grid work goes to itemgrid with the shared parent object, and skill work to skillpanel
 * with this panel.
 */
#include "inventory/myinfo/cMyRoomPanel.h"

#include "app/loading/LoadingCover.h"
#include "character/requests/CharacterPackets.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/ui/TabBar.h"
#include "character/ui/Widgets.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/widgets/ChangeBtnImg.h"
#include "inventory/grid/ItemGrid.h"
#include "inventory/myinfo/SkillPanels.h"
#include "inventory/myinfo/WornSlots.h"
#include "inventory/tabs/MyInfoTabs.h"
#include "platform/Log.h"
#include "platform/UIEvents.h"
#include "platform/UIScrollView.h"

using engine::GameObject;
using wornslot::IconTable;
using wornslot::Worn;

namespace {

// The shared grade table's box for any grade it does not know.
constexpr const char* kUnknownGradeBox = "itembox_empty";

// The supply holders are optional strings; an absent one becomes an empty text, which the slot
// drawing treats as nothing worn.
std::string Text(const engine::OptString& s) { return engine::TextOrEmpty(s); }

}  // namespace

// Searches by name on each call. The result is null both when the object is missing and when it
// lacks the component, so callers have one case to test.
cMyRoomPanel* cMyRoomPanel::Find() {
  GameObject* manager = GameObject::Find(kObjectName);
  return manager ? manager->GetComponent<cMyRoomPanel>() : nullptr;
}

void cMyRoomPanel::Awake() {
  // Other code reaches the screen through these roles. Each one bound here needs its Unbind in
  // OnDestroy, or the binding would outlive the component.
  Subsystems::Bind<IMyInfoScreen>(*this);
  Subsystems::Bind<IMyItemReplies>(*this);
  Subsystems::Bind<IInventoryGrid>(*this);
  CCharacterStatusInfo::bCanShow = false;
  eNowSelectPanel = MyRoomPanel::FishingEquip;
  eOldSelectPanel = MyRoomPanel::FishingEquip;
  const std::string& gender = SharedObject2::GetInstance()->CharacterGender;
  // Any other gender, an empty one included, leaves both models as the scene has them.
  if (gender == "M" || gender == "F") {
    // Both models are looked up before either is hidden, so hiding one cannot affect the search
    // for the other. "F" then hides "Male" and shows "Female".
    GameObject* male = GameObject::Find("Male");
    GameObject* female = GameObject::Find("Female");
    if (!male || !female)
      kitui::WarnOnce("my-info: the character models \"Male\" and \"Female\" are not both shown");
    kitui::Show(male, gender == "M");
    kitui::Show(female, gender == "F");
  }
  if (engine::UIButton* button = statBtn.get()) {
    engine::EventDelegate::Add(button->onClick,
                               engine::EventDelegate(this, "statBtnEvent", &cMyRoomPanel::statBtnEvent));
  } else {
    kitui::WarnOnce("my-info: no stat button; the stat list cannot be scrolled back");
  }
}

void cMyRoomPanel::statBtnEvent() {
  // A missing reference and an object without a UIPanel both end up as null here and share the one
  // warning.
  auto* panel = statPanel ? statPanel->GetComponent<engine::UIPanel>() : nullptr;
  if (!panel) {
    kitui::WarnOnce("my-info: no stat panel with a clip; not scrolled");
    return;
  }
  panel->clipOffset = {0.0f, 0.0f};
}

void cMyRoomPanel::OnDestroy() {
  Subsystems::Unbind<IMyInfoScreen>(*this);
  Subsystems::Unbind<IMyItemReplies>(*this);
  Subsystems::Unbind<IInventoryGrid>(*this);
}

// Only marks the load as done and fetches how long this screen's cover stays; the counting itself
// happens in Update.
void cMyRoomPanel::OnLevelWasLoaded(int) {
  m_SceneLoadDone = true;
  m_LoadingStaticTime = loadingcover::StaticTime("cMyRoomPanel");
}

void cMyRoomPanel::Start() {
  GameObject* manager = GameObject::Find("SceneManager");
  // A missing object and a missing component are handled alike, and neither stops the requests
  // below.
  if (auto* buttons = manager ? manager->GetComponent<ChangeBtnImg>() : nullptr) {
    buttons->SetMyRoomBtn();
  } else {
    kitui::WarnOnce("my-info: no ChangeBtnImg on SceneManager; the navigation button keeps its sprite");
  }
  // The screen always opens on the equipment tab, whichever tab was open last time.
  CharacterPackets::SendMainInfo(eScene::SCENE_MY_ROOM_INFO);
  CharacterPackets::SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
  CharacterPackets::SendMyEquipSupplyInfo(eScene::SCENE_MY_ROOM_INFO);
  CharacterPackets::SendStatInfo();
  CharacterPackets::SendMyItemInfo("0", "Y", "");
}

void cMyRoomPanel::Update() {
  // Until Count returns true the frame ends here, so no tutorial opens before then.
  if (!loadingcover::Count(m_SceneLoadDone, m_LoadingTime, m_LoadingStaticTime)) return;
  const SharedObject2& so = *SharedObject2::GetInstance();
  // The two flags are tested independently: with both set, "53" is opened and then "61". Neither
  // flag is cleared here.
  if (so.g_MyRoomTutorial) Subsystems::Get<ITutorial>().OpenTutorial("53");
  if (so.g_MyRoomSkillEnchantTutorial) Subsystems::Get<ITutorial>().OpenTutorial("61");
}

// Replaces the shared table's empty box with "noEquip". The accessory and supply drawing in
// wornslot compares with that exact text to hide an empty slot's grade box, so the two places must
// change together.
std::string cMyRoomPanel::GetGradeIcon(const std::string& grade) {
  std::string box = GlobalFunc::GetGradeIconByGrade(grade);
  return box == kUnknownGradeBox ? "noEquip" : box;
}

std::string cMyRoomPanel::GradeName(const std::string& grade) {
  // The box lookup serves as the test for a known grade, so the name table is asked only for
  // grades the box table has.
  if (GlobalFunc::GetGradeIconByGrade(grade) == kUnknownGradeBox) return {};
  return GlobalFunc::GetGradeListGradeByGrade(grade);
}

// Copies the static holders into fresh records, one for each slot. Fields a slot kind does not use
// stay empty, and its Draw function does not read them: a costume part has no enchant, a rod no
// growth.
void cMyRoomPanel::SetMyItemEquip() {
  using E = equipSelectInfo;
  using C = cosSelectInfo;
  // The slot name ends up in the click handler, and iconChild must match the sprite's name under
  // "Item" in the scene.
  Worn rod{.slot = "Rod", .iconChild = "ItemRod", .table = IconTable::Equip};
  rod.id = E::mRodID, rod.seq = E::mRodSeq, rod.dur = E::mRodDur, rod.maxDur = E::mRodMaxDur;
  rod.grade = E::m_RodGrade, rod.enchant = E::RodEnchantLv, rod.synth = E::m_RodSynthLv;
  wornslot::DrawEquip(m_ItemPenalRod.get(), rod);

  // An empty float durability is kept as "0", so the detail and repair screens read it so too.
  if (E::mFloatDur.empty()) E::mFloatDur = "0";
  // The copy has to follow the write above. With "0" in place of an empty text, DrawEquip sets the
  // repair mark and the label reads 0; an empty rod durability leaves its mark untouched and its
  // label blank.
  Worn bob{.slot = "Float", .iconChild = "ItemFloat", .table = IconTable::Equip};
  // mFloatName serves as the table id here, as the Name holders of the costume parts do below; the
  // display name comes from the table row.
  bob.id = E::mFloatName, bob.seq = E::mFloatSeq, bob.dur = E::mFloatDur, bob.maxDur = E::mFloatMaxDur;
  bob.grade = E::m_FloatGreade, bob.enchant = E::FloatEnchantLv, bob.synth = E::m_FloatSynthLv;
  wornslot::DrawEquip(m_ItemPenalFloat.get(), bob);

  Worn hair{.slot = "Hair", .iconChild = "ItemHair", .table = IconTable::Costume};
  hair.id = C::mHairName, hair.seq = C::mHairSeq, hair.dur = C::mHairDur, hair.maxDur = C::mHairMaxDur;
  hair.grade = C::m_HairGrade, hair.growth = C::m_HairGrowth, hair.maxGrowth = C::m_HairMaxGrow;
  wornslot::DrawCostume(m_ItemPenalHair.get(), hair);

  Worn upper{.slot = "Upper", .iconChild = "ItemUpper", .table = IconTable::Costume};
  upper.id = C::mUpperName, upper.seq = C::mUpperSeq, upper.dur = C::mUpperDur,
  upper.maxDur = C::mUpperMaxDur;
  upper.grade = C::m_UpperGrade, upper.growth = C::m_UpperGrowth, upper.maxGrowth = C::m_UpperMaxGrow;
  wornslot::DrawCostume(m_ItemPenalUpper.get(), upper);

  Worn pants{.slot = "Pants", .iconChild = "ItemPants", .table = IconTable::Costume};
  pants.id = C::mPantsName, pants.seq = C::mPantsSeq, pants.dur = C::mPantsDur,
  pants.maxDur = C::mPantsMaxDur;
  pants.grade = C::m_PantsGrade, pants.growth = C::m_PantsGrowth, pants.maxGrowth = C::m_PantsMaxGrowth;
  wornslot::DrawCostume(m_ItemPenalPants.get(), pants);

  // The accessory's icon comes from the costume table, but it has its own Draw function because
  // its icon and growth must disappear when nothing is worn.
  Worn acc{.slot = "Acc", .iconChild = "ItemAccessory", .table = IconTable::Costume};
  acc.id = C::mAccessoryName, acc.seq = C::mAccessorySeq, acc.dur = C::mAccessoryDur;
  acc.maxDur = C::mAccessoryMaxDur, acc.grade = C::m_AccessoryGrade;
  acc.growth = C::m_AccessoryGrowth, acc.maxGrowth = C::m_AccessoryMaxGrow;
  wornslot::DrawAccessory(m_ItemPenalAcc.get(), acc);
}

// Supplies pass no sequence number or durability; DrawSupply hides the durability labels and
// leaves the handler's sequence number alone.
void cMyRoomPanel::SetMyItemSupply() {
  using F = FishingSupplyInfo;
  // Line and ground bait share the supply table, while bait has a table of its own.
  Worn line{.slot = "FishingGut", .iconChild = "ItemFishinggut", .table = IconTable::Supply};
  line.id = Text(F::m_LineID), line.grade = Text(F::m_LineGrade), line.qty = Text(F::m_LineQty);
  wornslot::DrawSupply(m_ItemPenalFishingGut.get(), line, false);

  Worn bait{.slot = "Bait", .iconChild = "ItemBait", .table = IconTable::Bait};
  bait.id = Text(F::m_BaitID), bait.grade = Text(F::m_BaitGrade), bait.qty = Text(F::m_BaitQty);
  wornslot::DrawSupply(m_ItemPenalBait.get(), bait, false);

  Worn chum{.slot = "GBait", .iconChild = "ItemGbait", .table = IconTable::Supply};
  chum.id = Text(F::m_ChumID), chum.grade = Text(F::m_ChumGrade), chum.qty = Text(F::m_ChumQty);
  // The last argument makes the icon follow the id: ground bait with an id but an unknown grade
  // still shows its icon, with the grade box hidden.
  wornslot::DrawSupply(m_ItemPenalGbait.get(), chum, true);
}

// The Create methods all fill the same parent object, so the grid holds the blocks of one tab at a
// time.
void cMyRoomPanel::CreateItemPenal(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) {
  itemgrid::CreateItemPenal(m_ItemPenalParent.get(), emptySlot, nextSlot);
}

void cMyRoomPanel::CreateSupplyItem(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) {
  itemgrid::CreateSupplyItem(m_ItemPenalParent.get(), emptySlot, nextSlot);
}

void cMyRoomPanel::CreateCuponItem() {
  itemgrid::CreateCuponItem(m_ItemPenalParent.get());
  // The coupon answer changes no tab index: without this the bar kept the tab clicked before.
  ResetItemTap();
}

void cMyRoomPanel::ResetItemTap() {
  // The index is read from shared state, not passed in, so a caller that switches tabs must store
  // the new index before calling this.
  const int index = SharedObject2::GetInstance()->m_MyRoomClickMenuIndex;
  engine::Log::Debug("*** cMenuSelect.ResetItemTap().m_MyRoomClickMenuIndex:" + std::to_string(index));
  GameObject* bar = GameObject::Find(myinfotabs::kBar);
  if (!bar) {
    engine::Log::Error("!!!!!! Obj_Panel_Tap is NULL !!!!!");
    return;
  }
  tabbar::Draw(*bar, myinfotabs::kTabs, index);
}

void cMyRoomPanel::CreateEmptySlot(const CurSlotInfo& data) {
  itemgrid::CreateEmptySlot(m_ItemPenalParent.get(), data);
}

// This step also lays the grid out, so it belongs after the item blocks and empty slots have been
// added.
void cMyRoomPanel::CreateExtendInven(const NextSlotData& data) {
  itemgrid::CreateExtendInven(m_ItemPenalParent.get(), data);
}

std::string cMyRoomPanel::GetItemPartsName(const std::string& partsName) {
  return itemgrid::GetItemPartsName(partsName);
}

// Picks the table by part code, whereas wornslot::ItemName is told the table directly.
std::string cMyRoomPanel::GetItemName(const std::string& itemName, const std::string& partsNum) {
  return itemgrid::GetItemName(itemName, partsNum);
}

void cMyRoomPanel::SetSkillInfo() { skillpanel::SetSkillInfo(*this); }
// The three type texts are the same keys that SetSkillInfo expects in m_CurSkillName. They are
// plain strings, so a misspelt one still compiles and shows up only as a logged warning and an
// undrawn panel.
void cMyRoomPanel::SetUpSkillInfo() { skillpanel::DrawEffect(*this, "up"); }
void cMyRoomPanel::SetLrSkillInfo() { skillpanel::DrawEffect(*this, "lar"); }
void cMyRoomPanel::SetDownSkillInfo() { skillpanel::DrawEffect(*this, "down"); }
// Undoes SetSkillDefault: it fills the price again and brings back the next-level labels and the
// enchant button which that call hides.
void cMyRoomPanel::SetSkillEnchantCost(const std::string& skillType) {
  skillpanel::DrawPrice(*this, skillType, true);
}
void cMyRoomPanel::SetSkillDefault(const std::string& skillType) {
  skillpanel::DrawPrice(*this, skillType, false);
}
