/*
 * Fills the detail panel from a row's indexComp and chooses which reward control is visible. Show
 * runs after a row click and after a list rebuild, while ShowClaimed runs on a granted claim,
 * before the new list has come. The claimed look replaces the reward button's own sprite, so Awake
 * saves that sprite name and ShowRewardControls puts it back.
 */
#include "progress/collection/book/SelectIndexInfo.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "progress/collection/book/indexComp.h"

using engine::GameObject;

namespace {

constexpr const char* kPath = "Camera/IndexAnchor/main_list";
constexpr const char* kRewardControls = "PanelInfo/PanelNext";
constexpr const char* kRewardSprite = "PanelInfo/PanelNext/Button_Reward/Background";
constexpr const char* kClaimedSprite = "btn_sub7";

// A label that is not set costs only its own text; the rest of the panel is still filled.
void Write(const engine::Weak<engine::UILabel>& label, const char* what, const std::string& text) {
  if (label)
    label->text = text;
  else
    scenelookup::ErrorOnce(std::string("SelectIndexInfo: no label ") + what + "; left as it was");
}

engine::UISprite* SpriteAt(GameObject& root, std::string_view path) {
  GameObject* obj = scenelookup::Required(root, path);
  return obj ? scenelookup::RequiredComponent<engine::UISprite>(*obj, "UISprite") : nullptr;
}

}  // namespace

SelectIndexInfo* SelectIndexInfo::Find() {
  // "main_list" is hidden while the fish list shows: reach it from the screen's root.
  GameObject* root = GameObject::Find("BackGround");
  GameObject* holder = root ? root->Child(kPath) : nullptr;
  return holder ? holder->GetComponent<SelectIndexInfo>() : nullptr;
}

void SelectIndexInfo::Awake() {
  // This has to happen before ShowClaimed changes the sprite, or the claimed look would be saved
  // as the claimable one.
  if (auto* sprite = SpriteAt(*gameObject(), kRewardSprite)) rewardSprite_ = sprite->spriteName;
}

void SelectIndexInfo::Show(const indexComp& row, Count count) {
  Write(Name, "Name", row.IndexName);
  Write(Desc, "Desc", row.Desc);
  Write(now, "now", row.Now);
  Write(max, "max", row.Max);
  Write(gold, "gold", row.Gold);
  Write(exp, "exp", row.Exp);
  Write(cash, "cash", row.m_Cash);
  // The row holds the item's id, so the name is looked up here; the same id also picks the icon
  // below.
  Write(item, "item", GlobalFunc::GetItemNameByItemID(row.Item));
  if (GameObject* quantity = scenelookup::Required(*gameObject(), "PanelInfo/PanelBot/Label_ItemCnt")) {
    scenelookup::SetLabel(*quantity, row.m_ItemRewardCnt);
    if (count == Count::AfterClick) quantity->SetActive(row.m_ItemRewardCnt != "0");
  }
  if (GameObject* slot = scenelookup::Required(icon, "SelectIndexInfo.icon")) {
    if (auto* frame = SpriteAt(*slot, "SlicedSprite (bg_itemspace)"))
      frame->spriteName = GlobalFunc::GetGradeIconByGrade(row.m_ItemGrade);
    GlobalFunc::SetIcon(slot, row.Item, "0");
  }
  ShowRewardControls(row);
}

// One of the three controls is shown at a time. "Y" shows Button_Reward whatever the counts say;
// without it, "10" of "10" shows Button_RewardComp and "3" of "10" shows Button_RewardDefault.
void SelectIndexInfo::ShowRewardControls(const indexComp& row) {
  GameObject* controls = scenelookup::Required(*gameObject(), kRewardControls);
  if (!controls) return;
  const bool claimable = row.m_EnableReward == "Y";
  // A claim earlier in this visit left the claimed look on the button.
  if (claimable)
    if (auto* sprite = SpriteAt(*gameObject(), kRewardSprite)) sprite->spriteName = rewardSprite_;
  scenelookup::SetActive(*controls, "Button_Reward", claimable);
  scenelookup::SetActive(*controls, "Button_RewardComp", !claimable && row.Complete());
  scenelookup::SetActive(*controls, "Button_RewardDefault", !claimable && !row.Complete());
}

// Static and found by path from "BackGround", because the answer's handler has neither a panel nor
// a row at hand.
void SelectIndexInfo::ShowClaimed() {
  GameObject* controls = scenelookup::Required("BackGround", std::string(kPath) + "/" + kRewardControls);
  if (!controls) return;
  // This is the same sprite as kRewardSprite, reached from "PanelNext" instead of "main_list"; the
  // two paths must change together.
  if (auto* sprite = SpriteAt(*controls, "Button_Reward/Background")) sprite->spriteName = kClaimedSprite;
  scenelookup::SetActive(*controls, "Button_Reward", false);
  scenelookup::SetActive(*controls, "Button_RewardComp", true);
  scenelookup::SetActive(*controls, "Button_RewardDefault", false);
}
