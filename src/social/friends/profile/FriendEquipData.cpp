/*
 * Draws another player's profile from one answer. Start sends the request for the character id
 * held in SharedObject2 and prepares the widgets; TakeAnswer later copies the answer into the
 * members and then calls the drawing methods, which work from those members. One table, kSlots,
 * ties each worn slot to its widget, answer keys and fields, so preparing, copying and drawing all
 * walk the same six entries. Icons are found through the item tables in SharedObject2, and the
 * shown player's id, level and last access are written back there.
 */
#include "social/friends/profile/FriendEquipData.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "character/stats/CCharacterStatusInfo.h"
#include "core/language/LocalHelper.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/util/AnswerMember.h"
#include "data/CConvertKorean.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Scenes.h"
#include "platform/UIEvents.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"
#include "social/friends/requests/FriendPackets.h"
#include "social/friends/rows/GiftBtn.h"

using engine::GameObject;
using nlohmann::json;

namespace {

constexpr int kDay = 86400;
constexpr int kHour = 3600;
constexpr int kWeek = 7 * kDay;

using Field = std::string FriendEquipInfo::*;

// One worn slot: where it is drawn, its answer keys and its fields.
struct Slot {
  // A pointer to member, so the constant table can name a widget without belonging to a
  // controller; this->*s.object resolves it for the one at work.
  FriendEquipData::Ref FriendEquipData::*object;
  const char* item;  ///< its item child under "Item"
  const char* key;   ///< "<key>_id", "<key>_enchant_lvl", "<key>_grade" in "equip_info"
  Field id, maxDur, curDur, enchant, grade;
  Field synth;     ///< the synthesis level of the star; null for a slot without one
  bool equipment;  ///< icon from the equipment table, else from the costume table
};
using E = FriendEquipInfo;
using D = FriendEquipData;
// Names differ between the columns: the "bob" keys belong to the widget "ItemFloat", and their
// grade goes to float_grade. The size is fixed, so removing a row without lowering the 6 would
// leave a zeroed entry with null pointers that the loops still visit.
const std::array<Slot, 6> kSlots = {{
    {&D::m_SlotRod, "ItemRod", "rod", &E::m_Rod, &E::m_RodMaxDur, &E::m_RodCurDur, &E::m_RodEnchantLev,
     &E::rod_grade, &E::rod_synth_lvl, true},
    {&D::m_SlotHair, "ItemHair", "hair", &E::m_Hair, &E::m_HairMaxDur, &E::m_HairCurDur, &E::m_HairEnchantLev,
     &E::hair_grade, nullptr, false},
    {&D::m_SlotBob, "ItemFloat", "bob", &E::m_Bob, &E::m_BobMaxDur, &E::m_BobCurDur, &E::m_BobEnchantLev,
     &E::float_grade, &E::bob_synth_lvl, true},
    {&D::m_SlotTop, "ItemUpper", "top", &E::m_Top, &E::m_TopMaxDur, &E::m_TopCurDur, &E::m_TopEnchantLev,
     &E::top_grade, nullptr, false},
    {&D::m_SlotAccessory, "ItemAccessory", "accessory", &E::m_Accessory, &E::m_AccessoryMaxDur,
     &E::m_AccessoryCurDur, &E::m_AccessortEnchantLev, &E::accessory_grade, nullptr, false},
    {&D::m_SlotPants, "ItemPants", "pants", &E::m_Pants, &E::m_PantsMaxDur, &E::m_PantsCurDur,
     &E::m_PantsEnchantLev, &E::pants_grade, nullptr, false},
}};

// A missing, null or non-object block is read as an empty object, so callers can go on without a
// test. The object is static because a reference to it is returned.
const json& Block(const json& answer, const char* key) {
  static const json none = json::object();
  const auto it = answer.find(key);
  return it != answer.end() && it->is_object() ? *it : none;
}

// An empty key stays empty and is not looked up.
std::string ServerText(const std::string& key) {
  return key.empty() ? key : LocalHelper::GetLangServer(key).txt;
}

void SetSprite(GameObject* obj, const std::string& name) {
  if (!obj) return;
  if (auto* sprite = scenelookup::RequiredComponent<engine::UISprite>(*obj, "UISprite"))
    sprite->spriteName = name;
}

// The icon of `id` in its item table; nothing for an id the table does not hold.
std::optional<std::string> IconOf(const std::string& id, bool equipment) {
  // Two steps lead to the icon: the id gives a position, stored as text, and the position gives
  // the row in the matching item list. Both must come from the same kind of table, hence the
  // repeated choice by equipment.
  const SharedObject2& so = *SharedObject2::GetInstance();
  const SharedObject2::TextTable& positions = equipment ? so.HashTableEquip : so.HashTableCos;
  const auto it = positions.find(id);
  if (it == positions.end()) return std::nullopt;
  const std::optional<int> at = engine::TryParseInt32(it->second);
  const std::size_t rows = equipment ? so.equipList.size() : so.costumeList.size();
  // With 10 rows, "9" is the last position taken; "10", "-1" and a text that is no number give no
  // icon instead of a read outside the list.
  if (!at || *at < 0 || static_cast<std::size_t>(*at) >= rows) return std::nullopt;
  const auto index = static_cast<std::size_t>(*at);
  return engine::TextOrEmpty(equipment ? so.equipList[index].Item_Icon : so.costumeList[index].ItemIcon);
}

// Joins coloured values with fixed texts. For the name "p1" and the level "12", a "lvl_up" gives
// "[FFA500]p1[-]", text 8, "[FFA500]12[-]" and text 9. An unknown kind gives an empty sentence,
// which SetPenalData takes as a sign to leave the row alone.
std::string FeedSentence(const FeedInfo& f, const std::string& name) {
  const auto T = [](const char* k) -> const std::string& { return CConvertKorean::Text(k); };
  const auto orange = [](const std::string& text) { return "[FFA500]" + text + "[-]"; };
  if (f.m_FeedType == "lvl_up") return orange(name) + T("8") + orange(f.m_Cond1) + T("9");
  if (f.m_FeedType == "boss" || f.m_FeedType == "get_item")
    return orange(name) + T("8") + orange(f.m_Cond1) + T("10") + orange(f.m_Cond2) +
           T(f.m_FeedType == "boss" ? "11" : "12");
  return {};
}

}  // namespace

FriendEquipData* FriendEquipData::Find() {
  GameObject* manager = GameObject::Find(kObjectName);
  return manager ? manager->GetComponent<FriendEquipData>() : nullptr;
}

void FriendEquipData::Start() {
  // The id has to be in the session before this scene starts. The scene value goes with the
  // request because the answer is routed by it.
  FriendPackets::SendFriendInfo(SharedObject2::GetInstance()->g_VisiteFriendCharID,
                                eScene::SCENE_FRIEND_SCENE);
  // Emptied first, so a repeated start does not list the slots twice.
  m_ItemSlotList.clear();
  for (const Slot& s : kSlots) m_ItemSlotList.emplace_back(s.item);
  // All slots begin visible; SetEquipInfo hides the item and its labels where the answer brings no
  // known icon.
  for (const Slot& s : kSlots) {
    GameObject* slot = scenelookup::Required(this->*s.object, s.item);
    if (!slot) continue;
    scenelookup::SetActive(*slot, std::string("Item/") + s.item, true);
    SetVisibleDur(*slot, true);
  }
  // No time group is shown until CalculatTime has an answer to choose one by.
  if (GameObject* base = scenelookup::Required(m_BaseInfoPenal, "FriendEquipData.m_BaseInfoPenal")) {
    for (const char* group : {"day", "hour", "minute"}) scenelookup::SetActive(*base, group, false);
  }
  if (engine::UIButton* button = statBtn.get()) {
    engine::EventDelegate::Add(button->onClick,
                               engine::EventDelegate(this, "statBtnEvent", &FriendEquipData::statBtnEvent));
  } else {
    scenelookup::ErrorOnce("profile: no stat button; the stat sheet cannot be scrolled back");
  }
}

void FriendEquipData::TakeAnswer(const json& answer) {
  const json& equip = Block(answer, "equip_info");
  // For "rod" this reads "rod_id", "rod_enchant_lvl" and "rod_grade". The durability fields in the
  // table are not filled here.
  for (const Slot& s : kSlots) {
    const std::string key = s.key;
    m_EquipInfo.*(s.id) = AnswerText(equip, key + "_id");
    m_EquipInfo.*(s.enchant) = AnswerText(equip, key + "_enchant_lvl");
    m_EquipInfo.*(s.grade) = AnswerText(equip, key + "_grade");
  }
  // Read by name outside the loop, because only the rod and the bob have a synthesis level; the
  // other entries hold a null pointer there.
  m_EquipInfo.rod_synth_lvl = AnswerText(equip, "rod_synth_lvl");
  m_EquipInfo.bob_synth_lvl = AnswerText(equip, "bob_synth_lvl");

  // Another player's stats go into this sheet only: the player's own block is what the fight reads.
  bool statsRead = true;
  // A stat block that cannot be read costs only the stat sheet: m_StatInfo keeps its former value,
  // the flag skips ShowState, and the rest of the profile is still drawn.
  try {
    m_StatInfo = CCharacterStatusInfo::ReadStatBlock(Block(answer, "stat_info"));
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("target_info_ok: ") + e.what() + "; the stat sheet is not drawn");
    statsRead = false;
  }

  const json& info = Block(answer, "char_info");
  m_BaseInfo.m_Name = AnswerText(info, "char_id");
  m_BaseInfo.m_Level = AnswerText(info, "lvl");
  m_BaseInfo.m_LastAccess = AnswerText(info, "last_access");
  m_BaseInfo.m_FriendshipInfo = AnswerText(info, "friendship_status");
  SharedObject2& so = *SharedObject2::GetInstance();
  so.m_TargetLev = m_BaseInfo.m_Level;
  so.LastAccess = m_BaseInfo.m_LastAccess;

  // Emptied even when the answer has no feed list, so feeds of an earlier answer are not drawn
  // under the new name.
  m_FeedInfoList.clear();
  const auto feeds = answer.find("feed_list");
  if (feeds != answer.end() && feeds->is_array()) {
    for (const json& f : *feeds) {
      FeedInfo feed;
      const std::string date = AnswerText(f, "feed_date");
      // "10:30:05.123" becomes "10:30:05". Without a point, find returns npos and substr keeps the
      // whole text.
      feed.m_FeedDate = date.substr(0, date.find('.'));
      feed.m_FeedType = AnswerText(f, "feed_type");
      // A level is sent as it is shown; the other values are keys of the server texts.
      const std::string cond1 = AnswerText(f, "feed_cond1");
      feed.m_Cond1 = feed.m_FeedType == "lvl_up" ? cond1 : ServerText(cond1);
      feed.m_Cond2 = ServerText(AnswerText(f, "feed_cond2"));
      m_FeedInfoList.push_back(std::move(feed));
    }
  }

  // Drawing starts only after everything is copied: the feed sentences need m_BaseInfo.m_Name, and
  // the buttons need the friendship state.
  SetFeedInfo();
  if (statsRead) CCharacterStatusInfo::ShowState(m_StatInfo);
  SetEquipInfo();
  SetBaseInfo();
  // The gift date is passed along because m_BaseInfo has no field for it.
  SetFriendShipBtn(AnswerText(info, "last_gift_dt"));

  so.TargetID = m_BaseInfo.m_Name;
  so.TargetLv = m_BaseInfo.m_Level;
  so.TargetTime = m_BaseInfo.m_LastAccess;
}

void FriendEquipData::SetVisibleDur(GameObject& slot, bool visible) {
  GameObject* dur = scenelookup::Required(slot, "PanelDur");
  if (!dur) return;
  for (const char* label : {"MaxDur", "NowDur", "DurSlash"}) scenelookup::SetActive(*dur, label, visible);
}

// A missing sheet or panel makes the click do nothing.
void FriendEquipData::statBtnEvent() {
  GameObject* sheet = scenelookup::Required(statPanel, "FriendEquipData.statPanel");
  if (auto* panel = sheet ? scenelookup::RequiredComponent<engine::UIPanel>(*sheet, "UIPanel") : nullptr)
    panel->clipOffset = {0.0f, 0.0f};
}

void FriendEquipData::SetEquipInfo() {
  for (const Slot& s : kSlots) {
    GameObject* slot = scenelookup::Required(this->*s.object, s.item);
    if (!slot) continue;
    GameObject* item = scenelookup::Required(*slot, std::string("Item/") + s.item);
    const std::string& id = m_EquipInfo.*(s.id);
    // An empty id means nothing is worn and passes silently; an id without an icon is logged. Both
    // leave icon empty, and that one value decides the item and its labels below.
    const std::optional<std::string> icon = id.empty() ? std::nullopt : IconOf(id, s.equipment);
    // An id the tables do not hold shows the empty slot, not some other item's icon.
    if (!id.empty() && !icon)
      engine::Log::Warning("profile: the item \"" + engine::BoundedForLog(id) + "\" of " + s.key +
                           " is in no item table; the slot is shown empty");
    if (item) item->SetActive(icon.has_value());
    SetVisibleDur(*slot, icon.has_value());
    if (icon) SetSprite(item, *icon);
    if (GameObject* dur = scenelookup::Required(*slot, "PanelDur")) {
      scenelookup::SetLabel(*dur, "MaxDur", m_EquipInfo.*(s.maxDur));
      scenelookup::SetLabel(*dur, "NowDur", m_EquipInfo.*(s.curDur));
      // This label carries the enchant level, not a slash: "7" is drawn as "+7".
      scenelookup::SetLabel(*dur, "DurSlash", "+" + m_EquipInfo.*(s.enchant));
    }
    // The frame depends on the grade alone and is set for an empty slot too, where a missing grade
    // gives "noEquip".
    SetSprite(scenelookup::Required(*slot, "Icon_grade"), GetGradeIcon(m_EquipInfo.*(s.grade)));
    // The null pointer to member must be skipped here, since using it below would be undefined
    // behaviour.
    if (!s.synth) continue;
    GameObject* star = scenelookup::Required(*slot, "Sprite (Icon_Synth_Star)");
    if (!star) continue;
    const std::string& level = m_EquipInfo.*(s.synth);
    // Both "" and "0" mean no star. Level "2" shows the sprite "Icon_GlobalSynth2", so each level
    // sent needs a sprite of that name.
    const bool shown = !level.empty() && level != "0";
    star->SetActive(shown);
    if (shown) SetSprite(star, "Icon_GlobalSynth" + level);
  }
}

// Compares the text as sent, without reading it as a number, so "", "4" and "01" all get the
// "noEquip" frame.
std::string FriendEquipData::GetGradeIcon(const std::string& grade) {
  if (grade == "0") return "itembox_normal";
  if (grade == "1") return "itembox_legend";
  if (grade == "2") return "itembox_rare";
  if (grade == "3") return "itembox_unique";
  return "noEquip";
}

void FriendEquipData::SetBaseInfo() {
  GameObject* base = scenelookup::Required(m_BaseInfoPenal, "FriendEquipData.m_BaseInfoPenal");
  if (!base) return;
  scenelookup::SetLabel(*base, "userData/Label_id", m_BaseInfo.m_Name);
  scenelookup::SetLabel(*base, "userData/Label_level", m_BaseInfo.m_Level);
  CalculatTime();
}

void FriendEquipData::CalculatTime() {
  GameObject* base = scenelookup::Required(m_BaseInfoPenal, "FriendEquipData.m_BaseInfoPenal");
  if (!base) return;
  // One unit at a time: a later answer's group replaces the earlier one's.
  for (const char* group : {"day", "hour", "minute"}) scenelookup::SetActive(*base, group, false);
  // The groups are already hidden at this point, so a text that is no number leaves no time on
  // screen instead of an old one.
  const std::optional<int> read = engine::TryParseInt32(m_BaseInfo.m_LastAccess);
  if (!read) {
    engine::Log::Warning("profile: the last access \"" + engine::BoundedForLog(m_BaseInfo.m_LastAccess) +
                         "\" is not a whole number; no time is shown");
    return;
  }
  const int s = *read;
  // Division drops the remainder: 200000 seconds are 2 days, and 86399 seconds fall to the hour
  // branch as 23. From 604800 seconds on the label stays at "7".
  if (s >= kDay) {
    scenelookup::SetLabel(*base, "day/Label_daynum", s >= kWeek ? "7" : std::to_string(s / kDay));
    scenelookup::SetActive(*base, "day", true);
  } else if (s >= kHour) {
    scenelookup::SetLabel(*base, "hour/Label_hournum", std::to_string(s / kHour));
    scenelookup::SetActive(*base, "hour", true);
  } else {
    // 3599 seconds give 59 minutes. Anything below 60, a negative number included, is shown as
    // "1", so the label never reads zero.
    const int m = s / 60;
    scenelookup::SetLabel(*base, "minute/Label_minnum", m < 1 ? "1" : std::to_string(m));
    scenelookup::SetActive(*base, "minute", true);
  }
}

void FriendEquipData::SetFeedInfo() {
  if (m_FeedInfoList.empty()) return;  // the feed area keeps what it showed
  GameObject* parent = scenelookup::Required(m_FeedFarent, "FriendEquipData.m_FeedFarent");
  if (!parent) return;
  parent->SetActive(false);
  parent->SetActive(true);
  engine::DestroyChildren(parent);
  // The old references point to the rows just destroyed, and SetPenalData finds rows by index, so
  // the list has to start empty.
  m_FenalList.clear();
  const engine::Template row = engine::LoadTemplate(kFeedRow);
  if (!row) {
    scenelookup::ErrorOnce(std::string("profile: no template ") + kFeedRow + "; the feeds are not shown");
    return;
  }
  // Each feed takes two rows, the date at 2 * i and the sentence at 2 * i + 1. Three feeds make
  // six rows, and the third feed uses rows 4 and 5.
  for (std::size_t i = 0; i < 2 * m_FeedInfoList.size(); ++i) {
    GameObject* made = engine::Instantiate(row, parent);
    if (!made) continue;
    made->transform.SetLocalPosition({0, 0, 0});
    made->transform.SetLocalScale({1, 1, 1});
    m_FenalList.emplace_back(made);
  }
  SetPenalData();
}

void FriendEquipData::SetPenalData() {
  // The second condition demands a complete pair, so a shorter row list ends the loop before an
  // index leaves it.
  for (std::size_t i = 0; i < m_FeedInfoList.size() && 2 * i + 1 < m_FenalList.size(); ++i) {
    const FeedInfo& f = m_FeedInfoList[i];
    if (GameObject* date = m_FenalList[2 * i].get()) scenelookup::SetLabel(*date, "Infotext", f.m_FeedDate);
    const std::string sentence = FeedSentence(f, m_BaseInfo.m_Name);
    if (sentence.empty()) continue;  // an unknown kind keeps the template's text
    if (GameObject* text = m_FenalList[2 * i + 1].get()) scenelookup::SetLabel(*text, "Infotext", sentence);
  }
  GameObject* parent = m_FeedFarent.get();
  // Comes last, when the rows, all created at the origin, have their texts and can be laid out.
  if (auto* grid = parent ? parent->GetComponent<engine::UIWidgetContainer>() : nullptr) grid->Reposition();
}

// Relies on m_BaseInfo being filled already. "X" offers the invitation, "F" and "K" offer the
// gift, and any other state leaves the buttons as they were.
void FriendEquipData::SetFriendShipBtn(const std::string& lastGiftDate) {
  const std::string& state = m_BaseInfo.m_FriendshipInfo;
  if (state == "X") {
    scenelookup::SetActive(m_FriendInviteBtn, "FriendEquipData.m_FriendInviteBtn", true);
    scenelookup::SetActive(m_FriendInviteBtnOff, "FriendEquipData.m_FriendInviteBtnOff", false);
    scenelookup::SetActive(m_FriendGiftBtn, "FriendEquipData.m_FriendGiftBtn", false);
  } else if (state == "F" || state == "K") {
    // Only an empty date allows a gift; any text, however long ago it says the last gift was,
    // shows the switched-off button instead.
    const bool canGift = lastGiftDate.empty();
    scenelookup::SetActive(m_FriendGiftBtn, "FriendEquipData.m_FriendGiftBtn", canGift);
    scenelookup::SetActive(m_FriendGiftBtnOff, "FriendEquipData.m_FriendGiftBtnOff", !canGift);
    scenelookup::SetActive(m_FriendInviteBtn, "FriendEquipData.m_FriendInviteBtn", false);
    // The profile's gift goes to the player shown.
    if (GameObject* on = m_FriendGiftBtn.get())
      GiftBtn::Attach(*on, m_FriendGiftBtnOff.get(), m_BaseInfo.m_Name);
  }
}
