/*
 * Fills the attendance panel and decides when it may be closed. Set stores level and step,
 * SetObject finds the widgets and lends out the atlases, and ReadDocumentDataWithLevel then fills
 * rewards, level art and stamps from them. From there Update runs the timed popups through
 * popupState and checkTime, and sets isDone at the end. ClickExitButton does nothing until isDone
 * is true.
 */
#include "progress/attendance/csPanel_Attendance.h"

#include <string_view>
#include <unordered_map>

#include "app/GameSaver.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "data/csv/CSVReader.h"
#include "data/csv/GameTable.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Time.h"

using engine::GameObject;
using engine::Log;

namespace {

constexpr const char* kElement = "Panel_Attendance_Element/";
constexpr const char* kStamp = "Panel_Attendance_Stamp";
constexpr const char* kStampSprite = "Panel_Attendance_Stamp/Sprite (Img_Attendance_stamp)";
// The brackets are part of the scene object's name. SetStamps changes the sprite shown on it, not
// this name.
constexpr const char* kPlate = "Sprite (Img_Attendance_item)";

// "attend_gift" columns.
constexpr int kGiftLevel = 0, kGiftMale = 3, kGiftFemale = 4, kGiftQty = 5, kGiftCategory = 6;
// "item_master" columns.
constexpr int kItemId = 0, kItemName = 1, kItemGrade = 6, kItemIcon = 44;

// A column past the end of a short row reads as empty text, so callers need no length check.
std::string Cell(const CSVRow& row, int column) {
  return column < row.size() ? engine::TextOrEmpty(row[column]) : std::string();
}

// Gives null when either the object or its component is missing. The result goes into weak
// handles, which SetText and SetArt skip when empty, so one absent widget does not stop the rest.
template <class W>
W* Find(GameObject& root, const std::string& path, const char* kind) {
  GameObject* obj = scenelookup::Required(root, path);
  return obj ? scenelookup::RequiredComponent<W>(*obj, kind) : nullptr;
}

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text) {
  if (engine::UILabel* l = label.get()) l->text = text;
}

void SetArt(const engine::Weak<engine::UISprite>& sprite, const std::string& name) {
  if (engine::UISprite* s = sprite.get()) s->spriteName = name;
}

// Null for any other grade, in which case FillSlots leaves the itembox_normal frame that SetObject
// has set.
const char* GradeFrame(const std::string& grade) {
  if (grade == "0") return "itembox_normal";
  if (grade == "1") return "itembox_legend";
  if (grade == "2") return "itembox_rare";
  if (grade == "3") return "itembox_unique";
  return nullptr;
}

struct Notice {
  const char* before;
  const char* after;
};

// The table must follow the enum's order starting at EN: EN gives index 0, the next value index 1.
// A language outside the four gives null, and the notice label then keeps its text.
const Notice* NoticeFor(LOCAL_LANGUAGE language) {
  static constexpr Notice kNotices[] = {
      {"(Remaining attendance till next level: ", " times)"},
      {"(다음 레벨까지 남은 출석: ", " 회)"},
      {"(剩余的出勤到一个新的水平: ", " 次)"},
      {"(次のレベルまでの残りの出席た: ", " 回)"},
  };
  const int index = static_cast<int>(language) - static_cast<int>(LOCAL_LANGUAGE::EN);
  return index >= 0 && index < 4 ? &kNotices[index] : nullptr;
}

}  // namespace

csPanel_Attendance::csPanel_Attendance() {
  RegisterMessage("ClickExitButton", [this](const engine::Value&) { ClickExitButton(); });
}

// SetObject has to come before the tables are read, since the later steps write through the
// handles it finds. Setting popupState to 1 is what starts the popups in Update.
void csPanel_Attendance::Set(const std::string& tLevel, const std::string& tStep) {
  attendanceLevel = tLevel;
  if (const auto step = engine::TryParseInt32(tStep)) {
    attendanceCount = *step;
  } else {
    Log::Error("csPanel_Attendance: the attendance step \"" + tStep + "\" is not a number; read as 0");
    // With 0 no slot is stamped, and the notice of a normal level shows 10 remaining.
    attendanceCount = 0;
  }
  SetObject();
  ReadDocumentDataWithLevel();
  isDone = false;
  checkTime = 0;
  popupState = 1;
}

void csPanel_Attendance::SetObject() {
  sex = SharedObject2::GetInstance()->CharacterGender;
  GameObject& root = *gameObject();
  const std::string element = kElement;
  label_nextLevelNoti = Find<engine::UILabel>(root, element + "Label_Next_Level_Noti", "UILabel");
  spr_AttendanceBg = Find<engine::UISprite>(root, element + "Sprite_Attendance_bg", "UISprite");
  spr_AttendanceLevelNum = Find<engine::UISprite>(root, element + "Sprite_Attendance_lvnum", "UISprite");
  spr_AttendanceMission = Find<engine::UISprite>(root, element + "Sprite_Attendance_mission", "UISprite");
  for (int k = 0; k < ITEM_NUM; ++k) {
    // Scene names count from 1: k = 0 looks for Panel_Item_1 and k = 9 for Panel_Item_10.
    GameObject* slot = scenelookup::Required(root, "Panel_Item_" + std::to_string(k + 1));
    obj_item[k] = slot;
    if (!slot) continue;
    sprite_item[k] = Find<engine::UISprite>(*slot, "Item_Box/ItemIcon", "UISprite");
    sprite_itemBg[k] = Find<engine::UISprite>(*slot, "Item_Box/Sprite (itembox_normal)", "UISprite");
    label_itemName[k] = Find<engine::UILabel>(*slot, "Item_Box/Label_Name", "UILabel");
    label_itemQty[k] = Find<engine::UILabel>(*slot, "Item_Box/Label_QTY", "UILabel");
    // Resets the frame on every Set, because FillSlots changes it only for items with a known
    // grade and a refilled panel would otherwise keep an old one.
    SetArt(sprite_itemBg[k], "itembox_normal");
  }
  const std::pair<std::shared_ptr<engine::Atlas>*, const char*> atlases[] = {
      {&atlas_Accessory, "ItemAccessory"},   {&atlas_Bait, "ItemBait"},
      {&atlas_Fishinggut, "ItemFishinggut"}, {&atlas_Float, "ItemFloat"},
      {&atlas_Gbait, "ItemGbait"},           {&atlas_Hair, "ItemHair"},
      {&atlas_Pants, "ItemPants"},           {&atlas_Rod, "ItemRod"},
      {&atlas_Upper, "ItemUpper"},           {&atlas_Etc, "ItemEtc"},
  };
  // Each atlas is borrowed from a sprite under DontDelete. If that sprite is missing the atlas
  // becomes null.
  for (const auto& [atlas, name] : atlases) {
    auto* sprite = Find<engine::UISprite>(root, std::string("DontDelete/") + name, "UISprite");
    *atlas = sprite ? sprite->atlas : nullptr;
  }
}

void csPanel_Attendance::ReadDocumentDataWithLevel() {
  CSVReader gifts, items;
  gametable::Read(gifts, "attend_gift");
  gametable::Read(items, "item_master");
  FillSlots(gifts, items);
  SetLevelArt();
  SetStamps();
}

// The position in the array is the category digit: 0 gives the rod atlas, 3 gbait, 9 etc. Text
// that is not exactly one digit gives null, and the icon keeps its atlas.
const std::shared_ptr<engine::Atlas>* csPanel_Attendance::AtlasOfCategory(const std::string& category) const {
  const std::shared_ptr<engine::Atlas>* byCategory[] = {
      &atlas_Rod,  &atlas_Fishinggut, &atlas_Bait,  &atlas_Gbait,     &atlas_Float,
      &atlas_Hair, &atlas_Upper,      &atlas_Pants, &atlas_Accessory, &atlas_Etc};
  if (category.size() != 1 || category[0] < '0' || category[0] > '9') return nullptr;
  return byCategory[category[0] - '0'];
}

// Works in three passes: collect the level's rewards, find all their item rows in one scan of
// item_master, then write the slots.
void csPanel_Attendance::FillSlots(const CSVReader& gifts, const CSVReader& items) {
  int first = -1;
  // Starts at row 1, so row 0 is never taken for a level. The comparison is on text, so "01" would
  // not match "1".
  for (int y = 1; y < gifts.row() && first < 0; ++y) {
    if (Cell(gifts.get_row_array(y), kGiftLevel) == attendanceLevel) first = y;
  }
  if (first < 0) return;
  // A level near the table's end fills only the rows there are (a line without a level ends it).
  int count = 0;
  // Checks only that the level cell is not empty, not that it is the same level, so a level's ten
  // rows must stand together. With first = 21 and 25 rows, count stops at 4.
  while (count < ITEM_NUM && first + count < gifts.row() &&
         !Cell(gifts.get_row_array(first + count), kGiftLevel).empty())
    ++count;

  struct Reward {
    std::string id, qty, category;
  };
  std::array<Reward, ITEM_NUM> rewards;
  // The keys are views into the id strings in rewards, so that array must outlive the map and its
  // ids must not change once added.
  std::unordered_map<std::string_view, int> itemRows;  // item id -> its first "item_master" row
  // Any value other than M selects the female column.
  const int idColumn = sex == "M" ? kGiftMale : kGiftFemale;
  for (int k = 0; k < count; ++k) {
    const CSVRow row = gifts.get_row_array(first + k);
    rewards[k] = {Cell(row, idColumn), Cell(row, kGiftQty), Cell(row, kGiftCategory)};
    // A repeated id is added once. Ten rewards with gold three times give 8 keys, and wanted
    // starts at 8.
    itemRows.emplace(rewards[k].id, -1);
  }
  int wanted = static_cast<int>(itemRows.size());
  const CSVGrid& grid = items.grid();
  for (int y = 0; y < items.row() && wanted > 0; ++y) {
    const engine::OptString& id = grid.cell(kItemId, y);
    if (!id) continue;
    const auto it = itemRows.find(*id);
    // The test for a negative row keeps the first match and stops a duplicate table row from
    // lowering wanted twice.
    if (it != itemRows.end() && it->second < 0) {
      it->second = y;
      --wanted;
    }
  }

  for (int k = 0; k < count; ++k) {
    const Reward& reward = rewards[k];
    engine::UISprite* icon = sprite_item[k].get();
    std::string art;
    // Gold and cash are named from the quantity and a text entry, without using an item_master
    // row.
    if (reward.id == "gold" || reward.id == "cash") {
      const bool gold = reward.id == "gold";
      if (icon) icon->atlas = atlas_Etc;
      art = gold ? "itemicon_gold" : "itemicon_cash";
      SetText(label_itemName[k], reward.qty + " " + CConvertKorean::GetText(gold ? "65" : "66"));
    } else if (reward.id == "gacha_0" || reward.id == "gacha_1" || reward.id == "enchant") {
      if (icon) icon->atlas = atlas_Etc;
      art = reward.id;
      SetText(label_itemName[k], CConvertKorean::GetText(reward.id == "gacha_0"   ? "166"
                                                         : reward.id == "gacha_1" ? "167"
                                                                                  : "168"));
    } else if (const int y = itemRows[reward.id]; y >= 0) {
      // A row of -1 means the scan found nothing and leads to the error branch below.
      const CSVRow item = items.get_row_array(y);
      art = Cell(item, kItemIcon);
      if (const auto* atlas = AtlasOfCategory(reward.category); atlas && icon) icon->atlas = *atlas;
      SetText(label_itemName[k], Cell(item, kItemName));
      if (const char* frame = GradeFrame(Cell(item, kItemGrade))) SetArt(sprite_itemBg[k], frame);
    } else {
      Log::Error("csPanel_Attendance: reward \"" + reward.id + "\" of level " + attendanceLevel +
                 " is not in item_master; its slot shows only the quantity");
      // Clears the name a refilled slot may still show. The art stays empty too, so the icon's
      // sprite name is cleared below.
      SetText(label_itemName[k], "");
    }
    if (icon) icon->spriteName = art;
    SetText(label_itemQty[k], reward.qty);
  }
}

void csPanel_Attendance::SetLevelArt() {
  // Level 0 has its own background and no notice, so the count is not used here.
  if (attendanceLevel == "0") {
    SetArt(spr_AttendanceBg, "Img_Attendance_bg_comeback");
    SetArt(spr_AttendanceLevelNum, "NONE");
    SetArt(spr_AttendanceMission, "NONE");
    SetText(label_nextLevelNoti, "");
    return;
  }
  SetArt(spr_AttendanceBg, "Img_Attendance_bg_lv" + attendanceLevel);
  SetArt(spr_AttendanceLevelNum, "Img_Attendance_lv" + attendanceLevel);
  SetArt(spr_AttendanceMission,
         attendanceCount <= 9 ? "Img_Attendance_mission" : "Img_Attendance_mission_complete");
  // Must follow the sprite change, so that the size is taken from the new art.
  if (engine::UISprite* mission = spr_AttendanceMission.get()) mission->MakePixelPerfect();
  if (const Notice* notice = NoticeFor(GameSaver::localLanguage())) {
    // With 3 stamps the English text reads "(Remaining attendance till next level: 7 times)".
    SetText(label_nextLevelNoti, notice->before + std::to_string(10 - attendanceCount) + notice->after);
  }
}

// With a count of 3, slots 1 to 3 are stamped and only slot 3 restarts its animation.
void csPanel_Attendance::SetStamps() {
  for (int k = 0; k < ITEM_NUM; ++k) {
    GameObject* slot = obj_item[k].get();
    if (!slot) continue;
    const int number = k + 1;
    const bool stamped = number <= attendanceCount;
    // A panel filled again hides the stamps it no longer has.
    scenelookup::SetActive(*slot, kStamp, stamped);
    if (GameObject* plate = scenelookup::Required(*slot, kPlate)) {
      if (auto* sprite = scenelookup::RequiredComponent<engine::UISprite>(*plate, "UISprite"))
        sprite->spriteName = stamped ? "Img_Attendance_item_stamp" : "Img_Attendance_item";
    }
    // A count of 0 matches no slot, so nothing is animated.
    if (number != attendanceCount) continue;
    if (GameObject* stamp = scenelookup::Required(*slot, kStampSprite)) {
      if (auto* animation =
              scenelookup::RequiredComponent<engine::UISpriteAnimation>(*stamp, "UISpriteAnimation"))
        animation->ResetToBeginning();
    }
  }
}

void csPanel_Attendance::showBasicPopup(const std::string& tStr) {
  GameObject* camera = scenelookup::Required("Popup_Basic", "Camera");
  if (!camera) return;
  // The text is set before the camera is switched on, so the popup does not appear with its
  // previous message.
  scenelookup::SetLabel(*camera, "Anchor/popup_a-1/text", tStr);
  camera->SetActive(true);
}

void csPanel_Attendance::ClickExitButton() {
  if (!isDone) return;
  Subsystems::Get<IScenes>().SendMainSceneInfo(eScene::SCENE_MAIN_MENU);
  engine::Destroy(gameObject());
}

namespace {

// A popup that cannot be found counts as not shown, so Update moves on instead of waiting for
// ever.
bool BasicPopupShown() {
  const GameObject* popup = GameObject::Find("Popup_Basic");
  const GameObject* camera = popup ? popup->Child("Camera") : nullptr;
  return camera && camera->activeSelf();
}

}  // namespace

void csPanel_Attendance::Update() {
  // When attendance is not "Y" the popups are skipped and the exit button works from the first
  // update.
  if (GameSaver::attendance() != "Y") {
    isDone = true;
    return;
  }
  switch (popupState) {
    case 1:
      checkTime += engine::Time::deltaTime();
      if (checkTime > 2.5f) {
        showBasicPopup(CConvertKorean::GetText("163"));
        popupState = 2;
        checkTime = 0;
      }
      break;
    case 2:
      // The timer stands still while the popup is open, so the 0.8 seconds count from its closing.
      if (BasicPopupShown()) break;
      checkTime += engine::Time::deltaTime();
      if (checkTime > 0.8f) {
        // Only a full card of exactly 10 gets a second popup, with its own text for level 3. Other
        // counts go straight to state 4.
        if (attendanceCount == 10) {
          showBasicPopup(CConvertKorean::GetText(attendanceLevel == "3" ? "165" : "164"));
          popupState = 3;
        } else {
          popupState = 4;
        }
        checkTime = 0;
      }
      break;
    case 3:
      if (BasicPopupShown()) break;
      checkTime += engine::Time::deltaTime();
      if (checkTime > 0.5f) {
        popupState = 4;
        checkTime = 0;
      }
      break;
    case 4:
      isDone = true;
      break;
    // State 0 lasts until Set is called and leaves isDone unchanged.
    default:
      break;
  }
}
