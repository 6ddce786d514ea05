/*
 * Fills the quest popups from a quest's table row and, for a completion, from the queued record.
 * CheckCompQuest takes one record off the queue, MainQ fills the popup, and QuestCompPopup then
 * holds the queue until the popup's close button clears it. The fill also stores the quest's id
 * and tab in SharedObject2, where the claim buttons look for them. The accept form uses the same
 * widgets but swaps the skip and reward buttons.
 */
#include "progress/quest/popups/CompQuestPopup.h"

#include <array>
#include <optional>
#include <string_view>

#include "core/globalfunc/GlobalFunc.h"
#include "core/language/UILabelTranslator.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/tables/DailyQuests.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/popups/GlobalQuestPopup.h"

using engine::GameObject;
using engine::TextOrEmpty;

namespace {

constexpr const char* kPopup = "Popup_Quest";
// This path and the two below start at the popup object, so they are looked up from it and not
// from the scene root.
constexpr const char* kWindow = "Camera/Anchor/popup_mainbasic";
constexpr const char* kRewardName = "Camera/Anchor/popup_mainbasic/Panel_background/Label_Reward";
constexpr const char* kItemCount = "Camera/Anchor/popup_mainbasic/Panel_reward/Panel_item/Label_ItemCnt";

// The order matters: Giver::portrait is an index into this array.
constexpr std::array<const char*, 6> kPortraits = {"Sprite (npc)",  "Sprite (npc)2", "Sprite (npc)3",
                                                   "Sprite (npc)4", "Sprite (npc)5", "Sprite (npc)6"};
// Children of the Npc object that SetPortrait hides. The last four givers of kGiverTable have no
// entry here.
constexpr std::array<const char*, 9> kGivers = {"npc_alice", "npc_captain", "npc_carrol",
                                                "npc_clala", "npc_elin",    "npc_jeff",
                                                "npc_laban", "npc_lorina",  "npc_luis"};

// A giver's portrait and the name label's key and place in this popup. No key: the label is
// left alone; no place: the label stays where it is.
struct Giver {
  std::string_view npcname;
  // Index into kPortraits, 0 to 5.
  int portrait;
  const char* key;
  // A local position, relative to the label's parent.
  std::optional<engine::Vector3> place;
};
// Several givers share a portrait object, so the sprite name has to be set as well: "npc_alice"
// has portrait 2, which shows "Sprite (npc)3" with the sprite "npc_alice".
constexpr std::array<Giver, 13> kGiverTable = {{
    {"npc_lorina", 0, "Npc_Lorina", engine::Vector3{10, -135, 0}},
    {"npc_clala", 0, "Npc_Bell", engine::Vector3{35, -132, 0}},
    {"npc_captain", 1, "Npc_Captain", engine::Vector3{10, -138, 0}},
    {"npc_elin", 1, nullptr, std::nullopt},
    {"npc_laban", 1, "Npc_Laban", engine::Vector3{10, -135, 0}},
    {"npc_alice", 2, "Npc_Alice", engine::Vector3{10, -140, 0}},
    {"npc_jeff", 2, "Npc_Jeff", engine::Vector3{10, -140, 0}},
    {"npc_luis", 2, "", std::nullopt},
    {"npc_carrol", 3, "", std::nullopt},
    {"npc_Anna", 4, "Npc_Anna", engine::Vector3{11, -155, 0}},
    {"npc_Amy", 4, "Npc_Amy", engine::Vector3{11, -155, 0}},
    {"npc_Bell", 5, "Npc_Bell", engine::Vector3{6, -144, 0}},
    {"npc_Sieg", 5, "Npc_Sieg", engine::Vector3{14, -144, 0}},
}};

// The match is exact and case-sensitive. Null for an unknown name, which SetPortrait takes as no
// portrait at all.
const Giver* FindGiver(const std::string& npcname) {
  for (const Giver& g : kGiverTable)
    if (g.npcname == npcname) return &g;
  return nullptr;
}

void SetText(const engine::Weak<GameObject>& ref, const char* what, const std::string& text) {
  scenelookup::SetLabel(ref, what, text);
}

void SetSprite(GameObject* obj, const std::string& name) {
  // A null object is passed over, so a failed lookup can be handed straight in.
  if (auto* sprite = obj ? scenelookup::RequiredComponent<engine::UISprite>(*obj, "UISprite") : nullptr)
    sprite->spriteName = name;
}

void SetSprite(const engine::Weak<GameObject>& ref, const char* what, const std::string& name) {
  SetSprite(scenelookup::Required(ref, what), name);
}

// "Popup_Quest" and "Popup_SubQuest" both carry this component, so the two forms share the lookup.
GlobalQuestPopup* Holder(GameObject& popup) {
  return scenelookup::RequiredComponent<GlobalQuestPopup>(popup, "GlobalQuestPopup");
}

// The giver's portrait shown, the others hidden, its name key set for the translator, its sprite
// named after the giver, and the nine giver children hidden. `moveLabel`: the completion form
// places the label; `labelHidden`: the accept form leaves the label hidden.
void SetPortrait(GlobalQuestPopup& holder, const std::string& npcname, bool moveLabel, bool labelHidden) {
  GameObject* npc = scenelookup::Required(holder.Npc, "Npc");
  if (!npc) return;
  const Giver* giver = FindGiver(npcname);
  GameObject* shown = nullptr;
  for (std::size_t k = 0; k < kPortraits.size(); ++k) {
    GameObject* portrait = scenelookup::Required(*npc, kPortraits[k]);
    if (!portrait) continue;
    // For an unknown giver this is false for all six, so each portrait found is hidden and shown
    // stays null.
    const bool mine = giver && giver->portrait == static_cast<int>(k);
    portrait->SetActive(mine);
    if (mine) shown = portrait;
  }
  if (shown) {
    auto* label = shown->GetComponentInChildren<engine::UILabel>(true);
    if (label && moveLabel && giver->place) label->gameObject()->transform.SetLocalPosition(*giver->place);
    if (label && giver->key) {
      label->text = giver->key;
      if (auto* translator = shown->GetComponentInChildren<UILabelTranslator>(true))
        translator->isTranslated = false;
      // Switched off and on after the key and the flag are set, so the portrait comes up with both
      // in place for the translator.
      shown->SetActive(false);
      shown->SetActive(true);
    }
    if (labelHidden) {
      // Everything under the portrait goes off, the name label included; the portrait alone is
      // switched on again, so its own sprite still shows.
      shown->VisitDepthFirst([](GameObject* o) { o->SetActive(false); });
      shown->SetActive(true);
    }
    SetSprite(shown, npcname);
  }
  // These children are optional: a missing one is passed over without a log line here.
  for (const char* name : kGivers)
    if (GameObject* child = npc->FindChild(name)) child->SetActive(false);
}

// The money label and its icon: cash when there is any, else gold (a "0" gold included).
void SetMoney(GlobalQuestPopup& holder, const std::string& amount, bool cash) {
  // One label serves both currencies; the two icons below tell which one it is.
  SetText(holder.Gold, "Gold", amount);
  GameObject* money = scenelookup::Required(holder.Panel_money, "Panel_money");
  if (!money) return;
  scenelookup::SetActive(*money, "Sprite (icon_gold)", !cash);
  scenelookup::SetActive(*money, "Sprite (icon_cash)", cash);
}

// There is no early exit, so of two rows with the same key the later one wins. The keys are
// compared as text: "1" does not match "01".
const QuestInfo* LastRow(const std::string& world, const std::string& stage, const std::string& num) {
  const QuestInfo* found = nullptr;
  for (const QuestInfo& q : QuestInfos::GetQuestList())
    if (q.world == world && q.stage == stage && q.num == num) found = &q;
  return found;
}

}  // namespace

void CompQuestPopup::CheckCompQuest() {
  SharedObject2& so = *SharedObject2::GetInstance();
  // One popup at a time: while QuestCompPopup is set the queue is left alone, and further records
  // wait in it.
  if (so.compQuestQue.empty() || so.QuestCompPopup) return;
  GameObject* popup = scenelookup::Required(kPopup);
  // Without the popup the record waits for a scene that has it.
  if (!popup) return;
  // Held by its own shared_ptr, so the record outlives the erase below.
  const std::shared_ptr<CompQuestInfo> record = so.compQuestQue.front();
  so.compQuestQue.erase(so.compQuestQue.begin());
  // The record is already off the queue, so one that MainQ turns down is not tried again; the next
  // frame goes on with the one behind it.
  if (!record || !MainQ(*record)) return;
  // Set only after a successful fill; a failed one must not block the queue, as no popup would be
  // there to close.
  so.QuestCompPopup = true;
  if (GlobalQuestPopup* holder = Holder(*popup)) {
    // The quest is finished, so there is a reward to claim and nothing to skip. This undoes the
    // buttons of the accept form.
    scenelookup::SetActive(holder->Btn_reward, "Btn_reward", true);
    scenelookup::SetActive(holder->Btn_skip, "Btn_skip", false);
  }
}

bool CompQuestPopup::MainQ(const CompQuestInfo& questinfo) {
  SharedObject2& so = *SharedObject2::GetInstance();
  GameObject* popup = scenelookup::Required(kPopup);
  GlobalQuestPopup* holder = popup ? Holder(*popup) : nullptr;
  if (!holder) return false;
  // The record holds numbers and the table holds text, hence the conversion before the lookup.
  const QuestInfo* row = LastRow(std::to_string(questinfo.worldidx), std::to_string(questinfo.stageidx),
                                 std::to_string(questinfo.questnum));
  if (!row) {
    engine::Log::Warning("completion popup: quest " + questinfo.quest_id + " (" +
                         std::to_string(questinfo.worldidx) + "-" + std::to_string(questinfo.stageidx) + "-" +
                         std::to_string(questinfo.questnum) + ") has no mainquest row; not shown");
    return false;
  }
  // SendShown reads this, so the reward button claims a main quest whichever tab was open last.
  so.prevQuestList = "main";
  if (!so.m_FishDone) scenelookup::SetActive(*popup, "Camera", true);

  SetText(holder->Title, "Title", TextOrEmpty(row->name));
  SetText(holder->Condition, "Condition", TextOrEmpty(row->condition));
  SetSprite(holder->Icon, "Icon", TextOrEmpty(row->condition_icon));
  // A finished quest shows its target on both sides: a comp_num of "5" gives 5 for Now and 5 for
  // Max.
  SetText(holder->Now, "Now", TextOrEmpty(row->comp_num));
  SetText(holder->Max, "Max", TextOrEmpty(row->comp_num));
  SetText(holder->Desc, "Desc", TextOrEmpty(row->AC));
  SetText(holder->Exp, "Exp", TextOrEmpty(row->exp));
  SetSprite(holder->GradeBack, "GradeBack",
            GlobalFunc::GetGradeIconByGrade(TextOrEmpty(row->m_RewardItemGrade)));

  // The amounts come from the record, not from the table row. Cash "0" with gold "300" shows 300
  // and the gold icon; cash "20" shows 20 and the cash icon, and the gold is not shown.
  if (questinfo.m_RewardCash == "0")
    SetMoney(*holder, questinfo.m_RewardGold, false);
  else
    SetMoney(*holder, questinfo.m_RewardCash, true);
  scenelookup::SetActive(holder->m_SkilValue, "m_SkilValue", false);

  SetPortrait(*holder, TextOrEmpty(row->npcname), true, false);

  // A coupon id takes the place of the item for the reward's name. The icon further down is still
  // set from rewarditem.
  const std::string& coupon = TextOrEmpty(row->m_RewardCoponID);
  scenelookup::SetLabel(
      *popup, kRewardName,
      GlobalFunc::GetItemNameByItemID(coupon.empty() ? TextOrEmpty(row->rewarditem) : coupon));
  const std::string& count = TextOrEmpty(row->m_RewardItemCnt);
  if (GameObject* countLabel = scenelookup::Required(*popup, kItemCount)) {
    // A single item shows no count. Any other text, an empty one included, switches the label on.
    if (count != "1") {
      countLabel->SetActive(true);
      scenelookup::SetLabel(*countLabel, count);
    } else {
      countLabel->SetActive(false);
    }
  }
  GlobalFunc::SetIcon(holder->Item.get(), TextOrEmpty(row->rewarditem), "0");
  // SendMain parses this id when the reward button is clicked, so it must be that of the quest on
  // show.
  so.SelectedQuestID = questinfo.quest_id;
  so.m_PopupList.emplace_back("Quest");
  return true;
}

void CompQuestPopup::SubQ(const CompQuestInfo& questinfo) {
  SharedObject2& so = *SharedObject2::GetInstance();
  so.prevQuestList = "daily";
  // Hides the main form's window, so the two forms do not show together.
  if (GameObject* popup = scenelookup::Required(kPopup)) scenelookup::SetActive(*popup, kWindow, false);
  GameObject* daily = scenelookup::Required("Popup_SubQuest");
  if (!daily) return;
  scenelookup::SetActive(*daily, "Camera", true);
  GlobalQuestPopup* holder = Holder(*daily);
  const auto row = DailyQuests::GetQuestInfo(questinfo.squest_id);
  if (!holder || !row) return;
  SetText(holder->Title, "Title", TextOrEmpty(row->name));
  SetText(holder->Condition, "Condition", TextOrEmpty(row->condition));
  SetSprite(holder->Icon, "Icon", TextOrEmpty(row->condition_icon));
  SetText(holder->Now, "Now", TextOrEmpty(row->comp_num));
  SetText(holder->Max, "Max", TextOrEmpty(row->comp_num));
  SetText(holder->Desc, "Desc", TextOrEmpty(row->AC));
  SetText(holder->Gold, "Gold", TextOrEmpty(row->gold));
  SetText(holder->Exp, "Exp", TextOrEmpty(row->exp));
  // SendDaily parses this seq for the claim.
  so.SelectedQuestSeq = questinfo.quest_seq;
}

// Fills the popup for a quest not yet begun. Here gold is tested before cash, the reverse of
// MainQ: gold "100" with cash "5" shows 100 and the gold icon.
void CompQuestPopup::ShowQuestAcceptPopup(const std::string& worldNum, const std::string& stageNum,
                                          const std::string& questNum) {
  SharedObject2& so = *SharedObject2::GetInstance();
  const QuestInfo* row = QuestInfos::GetMainQuestInfo(worldNum, stageNum, questNum);
  GameObject* popup = scenelookup::Required(kPopup);
  GlobalQuestPopup* holder = popup ? Holder(*popup) : nullptr;
  // Row and holder are both checked before the first write, so a failed lookup leaves the popup as
  // it was.
  if (!row || !holder) {
    if (!row)
      engine::Log::Warning("accept popup: no mainquest row " + worldNum + "-" + stageNum + "-" + questNum);
    return;
  }
  so.SelectedQuestID = TextOrEmpty(row->idx);
  // Only the camera depends on the tutorial number; the widgets are filled either way.
  if (so.g_TutorialNum == "0") scenelookup::SetActive(*popup, "Camera", true);
  scenelookup::SetActive(*popup, kWindow, true);
  SetText(holder->Title, "Title", TextOrEmpty(row->name));
  SetText(holder->Condition, "Condition", TextOrEmpty(row->condition));
  SetSprite(holder->Icon, "Icon", TextOrEmpty(row->condition_icon));
  // Progress starts at nothing, where the completion form repeats comp_num.
  SetText(holder->Now, "Now", "0");
  SetText(holder->Max, "Max", TextOrEmpty(row->comp_num));
  SetText(holder->Desc, "Desc", TextOrEmpty(row->BC));
  // Neither money: the label and icons keep what they showed.
  if (TextOrEmpty(row->gold) != "0")
    SetMoney(*holder, TextOrEmpty(row->gold), false);
  else if (TextOrEmpty(row->cash) != "0")
    SetMoney(*holder, TextOrEmpty(row->cash), true);
  SetText(holder->Exp, "Exp", TextOrEmpty(row->exp));
  SetText(holder->m_SkipCash, "m_SkipCash", TextOrEmpty(row->skip_price));
  // The label is not moved here, and everything under the portrait is hidden.
  SetPortrait(*holder, TextOrEmpty(row->npcname), false, true);
  // The reverse of the completion form: the quest can be skipped but has no reward to claim yet.
  scenelookup::SetActive(holder->Btn_reward, "Btn_reward", false);
  scenelookup::SetActive(holder->Btn_skip, "Btn_skip", true);
  scenelookup::SetActive(holder->m_SkilValue, "m_SkilValue", true);
}
