/*
 * Sets up the shared grid controller for hair and accessories, which come from the same costume
 * rows as tops and pants. A build first resets the worn state, then lets each worn item fill its
 * slot and, for an accessory on the marked tab, its durability column. The worn ids live in
 * cosSelectInfo, shared with cCostumeEquip, but the enchant levels live in skillSelectInfo. A
 * refresh drops the old items and asks for new ones without rebuilding.
 */
#include "inventory/controllers/cSkillEquip.h"

#include "character/legacy/MyInfoRecvItemList.h"
#include "character/requests/CharacterPackets.h"
#include "character/ui/Widgets.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/skillSelectInfo.h"

namespace {

using C = cosSelectInfo;
using P = cMyRoomPanel;
using S = SharedObject2;

// The worn accessory's durability, in its slot column.
void ShowAccessoryDurability(engine::GameObject* column, const MyInfoRecvItemInfo& item) {
  engine::GameObject* dur = column ? kitui::Part(*column, "PanelDur") : nullptr;
  if (!dur) return;
  // Shown again explicitly, because cUseEquip::CreatePrefab hides this same panel when the ground
  // bait takes slot 5.
  kitui::Show(dur, true);
  engine::GameObject* max = kitui::Part(*dur, "MaxDur");
  engine::GameObject* now = kitui::Part(*dur, "NowDur");
  kitui::Show(max, true);
  kitui::Show(now, true);
  kitui::SetText(kitui::Part(*dur, "DurSlash"), "/");
  kitui::SetText(max, item.MaxDurability);
  kitui::SetText(now, item.durability);
}

}  // namespace

cSkillEquip::cSkillEquip()
    : ItemGridController({.panel = &P::SkillPanel,
                          .grid = "UIGrid4",
                          .marker = &P::OSkill,
                          .blockTemplate = "2D/Prefebs/Myinfo_itemblock_skill",
                          .extendName = "zzz",
                          .capacity = &skillSelectInfo::inven,
                          .rows = &S::costumeListEx,
                          .ids = &S::HashCostumeEx,
                          .hiddenInItem = {"ItemHair", "ItemAccessory"},
                          .icons = {{5, "ItemHair"}, {8, "ItemAccessory"}},
                          .hiddenInEmpty = {"NowDur", "MaxDur", "DurSlash", "SpriteGrade", "ItemHair",
                                            "ItemAccessory", "LabelDesc", "LabelLV", "LabelLVFix"},
                          .gradeLineMayBeAbsent = true}) {}

void cSkillEquip::Awake() { skillSelectInfo::Init(); }

void cSkillEquip::CreatePrefab() {
  static const std::vector<WornSlot> kWorn = {
      {.part = 5,
       .id = &C::mHairName,
       .seq = &C::mHairSeq,
       .enchant = &skillSelectInfo::UpEnchantLv,
       .slot = &P::Hair,
       .grade = &S::m_EquipMyItemHairGreade},
      {.part = 8,
       .id = &C::mAccessoryName,
       .seq = &C::mAccessorySeq,
       .enchant = &skillSelectInfo::SideEnchantLv,
       .slot = &P::Accesory,
       .showWhileMarked = true,
       .grade = &S::m_EquipMyItemAccessoryGreade,
       .gradeBox = &P::m_IconGrade5,
       .boxOnlyWhileMarked = true},
  };
  cMyRoomPanel* screen = Screen();
  if (!screen) return;
  // Hidden before the build, so the slot stays empty unless a worn accessory turns up.
  kitui::Show(screen->Accesory.get(), false);
  for (std::string* s : {&C::mHairSeq, &C::mHairName, &C::mAccessorySeq, &C::mAccessoryName}) s->clear();
  // Reset here because the callback only ever sets it to true; without this, hair taken off would
  // still count as worn.
  m_EquipHair = false;
  const bool marked = IsShown(screen->OSkill);
  BuildFromOwnedItems(*screen, {5, 8}, [&](const Owned& o) {
    ShowWorn(*screen, kWorn, marked, o);
    if (o.part == 5) m_EquipHair = true;
    // Slot 5's column is also used by the ground bait, so the accessory's durability is written
    // only while this tab is marked.
    if (o.part == 8 && marked) ShowAccessoryDurability(AccessoryColumn(*screen), o.item);
  });
}

void cSkillEquip::DeleteAndSend() {
  // Tops and pants lie between the two codes and must stay: "5" and "8" are dropped, while "6" and
  // "7" are kept, so a range cannot be used.
  DropOwnedItems([](const std::string& part) {
    const int n = Number(part, "part code");
    return n == 5 || n == 8;
  });
  EmptyGrid(&P::SkillPanel, "UIGrid4");
  CharacterPackets::SendMainInfo(eScene::SCENE_SKILL_INFO);
  CharacterPackets::SendMyItemInfo("3", "Y", "");
}

void cSkillEquip::RePosition() { RePositionTab(false); }

void cSkillEquip::SetSkillInfo() {
  if (cMyRoomPanel* screen = Screen()) screen->SetSkillInfo();
}
