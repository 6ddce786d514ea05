/*
 * Carries an enchant from the click to its result, for items and skills alike. The click sends the
 * request and sets m_ItemEnchanting, which locks further clicks; the ok handlers in
 * EnchantReplies.cpp then set m_EnchantStart, and Update advances the bar from that point. Once
 * the bar is full, the following frame hides the progress popup, runs the item or skill completion
 * chosen by m_ClickSkillEnchant, and releases the lock. The outcome of an item enchant is already
 * stored in SharedObject2 when the bar starts, so the bar only delays showing it.
 */
#include "upgrade/enchant/EnchantGo.h"

#include <array>

#include "character/requests/CharacterPackets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/SkillEnchantPrice.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/UIWidgets.h"
#include "upgrade/enchant/EnchantInfo.h"
#include "upgrade/enchant/EnchantSkills.h"
#include "upgrade/enchant/EnchantStats.h"
#include "upgrade/enchant/EnchantWidgets.h"
#include "upgrade/requests/EnchantPackets.h"

using engine::GameObject;

namespace {

constexpr unsigned kEnchantLoopSound = 6;
constexpr unsigned kSuccessSound = 7;
constexpr int kFailSound = 15;
constexpr int kCouponTab = 4;

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// The item's picture, grade frame and "+level name" title of a success or failure popup.
void FillResultPopup(GameObject& popup) {
  const SharedObject2& so = Session();
  if (GameObject* holder = scenelookup::Required(popup, "Panel_Item")) {
    const cMyRoomPanel* panel = cMyRoomPanel::Find();
    enchantui::ShowInHolder(*holder, panel ? panel->mSelectedCategory : "",
                            engine::TextOrEmpty(so.SelectMyItemIcon));
    if (GameObject* frame = scenelookup::Required(*holder, "Sprite (itembox_normal)")) {
      if (auto* s = frame->GetComponent<engine::UISprite>())
        s->spriteName = GlobalFunc::GetGradeIconByGrade(engine::TextOrEmpty(so.g_SlecetMyItemGrade));
    }
  }
  // m_ItemCurInchantLev already carries its plus sign, so "+5" and the name "Rod" give "+5 Rod";
  // RecvEnchantOk fills it for success and failure alike.
  scenelookup::SetLabel(popup, "text_StageName",
                        so.m_ItemCurInchantLev + " " + engine::TextOrEmpty(so.m_SelectMyItemName));
  // Both item outcomes end here the loop that RecvEnchantOk started; SkillCompletion does not use
  // this function and stops it itself.
  enchantui::StopLoopSound(kEnchantLoopSound);
}

void AskCouponsIfOpen() {
  if (Session().m_MyRoomClickMenuIndex == kCouponTab) CharacterPackets::SendCouponList("all");
}

void AskItemDetail() {
  CharacterPackets::SendMyItemDetailInfo(Session().SelectItemSeq, eScene::SCENE_MYITEM_INFO, "");
}

// The skill's title: one level above the one the price answer named; a level that is not a
// whole number is shown as the price answer's next level.
std::string SkillTitle() {
  // This runs before SkillCompletion asks for a new price, since the raise is added to the level
  // held before the enchant: "3" gives "Lv4", while "+3" is rejected by Level and falls back to
  // m_NextEnchantLev.
  const std::optional<int> level = enchantstats::Level(SkillEnchantPrice::m_CurEnchantLev);
  if (!level) {
    engine::Log::Warning("skill enchant: level \"" + SkillEnchantPrice::m_CurEnchantLev +
                         "\" is not a whole number; the title shows the next level as received");
  }
  const std::string shown = level ? std::to_string(*level + 1) : SkillEnchantPrice::m_NextEnchantLev;
  return "Lv" + shown + " " + Session().g_EnchantSkillKorName;
}

}  // namespace

void EnchantGo::OnEnable() {
  if (looked_) return;
  // Set before the search, so the lookup runs once even if MyInfoUIPopup is not found; the two
  // effect references then stay null and ShowEffects passes over them.
  looked_ = true;
  bEnchant = false;
  startTime = 0;
  GameObject* root = GameObject::Find("MyInfoUIPopup");
  if (!root) return;
  const std::string container = "Camera/Anchor/Panel/MyInfoPopup/";
  m_EnchantEffect = scenelookup::Optional(*root, container + "popup_Enchant_Item/Panel_Effect");
  m_EnchantEffectSkill = scenelookup::Optional(*root, container + "popup_Enchant/Panel_Effect");
}

void EnchantGo::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = Session();
  if (so.m_ItemEnchanting) return;
  if (so.m_ClickSkillEnchant) {
    EnchantPackets::SendSkillEnchantGo();
    // While this is set, RecvSkillEnchantInfo also refreshes the coupon count of the
    // ClickSkillEnchant button.
    so.m_IsSkillEnchant = true;
    if (so.g_MyRoomSkillEnchantTutorial)
      enchantui::TutorialStep("Camera/Anchor/Skill_Enchant/Enchant3", false);
  } else {
    EnchantPackets::SendEnchantGo(so.SelectItemSeq);
    enchantui::TutorialStep("Camera/Anchor/Item_Enchant/Enchant6", false);
  }
  // The lock goes on after the request is sent and comes off in Enchant at completion or in
  // RecvEnchantFail on a refusal.
  so.m_ItemEnchanting = true;
}

void EnchantGo::Update() {
  if (!Session().m_EnchantStart) return;
  EnchantInfo* info = Session().m_ClickSkillEnchant ? EnchantInfo::SkillPopup() : EnchantInfo::ItemPopup();
  // Only the go button of the popup under way runs the bar, so two shown buttons do not race.
  EnchantInfo* own = gameObject()->GetComponentInParent<EnchantInfo>();
  // A button with no EnchantInfo above it still drives the popup picked by the flag; if that popup
  // is not found, the frame does nothing.
  if (info && (!own || own == info)) Enchant(*info);
}

void EnchantGo::Enchant(EnchantInfo& info) {
  if (!bEnchant) {
    // Progress is a fraction of kBarSeconds: frames of 0.3 seconds add 0.12 each, so the ninth
    // reaches 1.08 and sets bEnchant, and the tenth call completes the enchant.
    startTime += engine::Time::deltaTime() / kBarSeconds;
    enchantui::SetBar(info.EnchantBar.get(), startTime);
    ShowEffects(true);
    if (startTime >= 1.0f) bEnchant = true;
    return;
  }
  enchantui::SetActive(enchantui::Popup("popup_Enchant_Progress"), false);
  if (Session().m_ClickSkillEnchant) {
    SkillCompletion(info);
  } else {
    ItemCompletion(info);
  }
  Session().m_ItemEnchanting = false;
  ShowEffects(false);
}

void EnchantGo::ItemCompletion(EnchantInfo& info) {
  SharedObject2& so = Session();
  GameObject* itemPopup = info.gameObject();
  // An unchanged, lowered or unreadable level counts as no success and takes the failure branch
  // below.
  if (so.m_ItemEnchantSuccess) {
    if (GameObject* popup = enchantui::Popup("popup_Enchant_success")) {
      popup->SetActive(true);
      FillResultPopup(*popup);
    }
    enchantui::PlayLoopSound(kSuccessSound, false);
    ResetBar(info);
    AskCouponsIfOpen();
    CharacterPackets::SendStatInfo();
    AskItemDetail();
    // Lets RecvEnchantCostOk show its tutorial step on a later price answer, unless the tutorial
    // branch below withdraws it at once.
    so.g_MyRoomTutorialEnchant5 = true;
    itemPopup->SetActive(false);
    if (so.g_MyRoomEnchantTutorial) {
      enchantui::TutorialStep("Camera/Anchor/Item_Enchant/Enchant7", true);
      so.g_MyRoomTutorialEnchant5 = false;
    }
    CharacterPackets::SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
    AskItemDetail();
    return;
  }
  if (GameObject* popup = enchantui::Popup("popup_Enchant_fail")) {
    popup->SetActive(true);
    Subsystems::Get<IFeedback>().PlayEffectSound(kFailSound);
    FillResultPopup(*popup);
  }
  ResetBar(info);
  itemPopup->SetActive(false);
  AskCouponsIfOpen();
  CharacterPackets::SendStatInfo();
  AskItemDetail();
  CharacterPackets::SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
}

void EnchantGo::SkillCompletion(EnchantInfo& info) {
  SharedObject2& so = Session();
  if (GameObject* popup = enchantui::Popup("popup_Enchant_success")) {
    popup->SetActive(true);
    if (GameObject* holder = scenelookup::Required(*popup, "Panel_Item")) {
      // The success popup is shared with item enchants, so the item pictures are hidden before the
      // skill's icon goes up.
      for (const char* child : {"ItemAccesory", "ItemBait", "ItemFishinggut", "ItemFloat", "ItemGbait",
                                "ItemHair", "ItemPants", "ItemRod", "ItemUpper"})
        scenelookup::SetActive(*holder, child, false);
      if (GameObject* skill = scenelookup::Required(*holder, "ItemSkill")) {
        skill->SetActive(true);
        if (auto* s = skill->GetComponent<engine::UISprite>())
          s->spriteName = enchantskills::Icon(so.m_CurSkillName);
      }
    }
    scenelookup::SetLabel(*popup, "text_StageName", SkillTitle());
  }
  enchantui::StopLoopSound(kEnchantLoopSound);
  enchantui::PlayLoopSound(kSuccessSound, false);
  so.g_MyRoomSkillEnchantTutorial = false;
  so.g_MyRoomSkillEnchantDone = true;
  CharacterPackets::SendSkillInfo();
  EnchantPackets::SendSkillEnchantInfo(so.m_CurSkillName, eScene::SCENE_MYROOM_SKILL_ENCHANT);
  CharacterPackets::SendMainInfo(eScene::SCENE_DEFAULT);
  AskCouponsIfOpen();
  so.m_EnchantStart = false;
  info.gameObject()->SetActive(false);
  ResetBar(info);
  so.m_IsSkillEnchant = false;
  so.m_ClickSkillEnchant = false;
  if (so.g_MyRoomSkillTutorialYN) enchantui::TutorialStep("Camera/Anchor/Skill_Enchant/Enchant4", true);
}

// bEnchant and startTime must both return to their start values, or the next enchant would skip
// its bar or begin part way through it.
void EnchantGo::ResetBar(EnchantInfo& info) {
  bEnchant = false;
  Session().m_EnchantStart = false;
  startTime = 0;
  enchantui::SetBar(info.EnchantBar.get(), 0);
}

void EnchantGo::ShowEffects(bool shown) {
  for (GameObject* effect : {m_EnchantEffect.get(), m_EnchantEffectSkill.get()})
    if (effect) effect->SetActive(shown);
}
