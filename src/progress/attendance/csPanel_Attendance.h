#pragma once
// The daily attendance panel: the ten rewards of the attendance level, a stamp on each slot
// earned (the newest animated), the level's art and the stamps-left notice, then two short
// information popups. Made from its template for an answer; closed only once the popups are over.
#include <array>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/UIWidgets.h"

class CSVReader;

class csPanel_Attendance : public engine::Component {
 public:
  static constexpr int ITEM_NUM = 10;

  bool isDone = false;
  std::string sex = "M";
  engine::Weak<engine::UILabel> label_nextLevelNoti;
  engine::Weak<engine::UISprite> spr_AttendanceBg;
  engine::Weak<engine::UISprite> spr_AttendanceLevelNum;
  engine::Weak<engine::UISprite> spr_AttendanceMission;
  std::shared_ptr<engine::Atlas> atlas_Accessory, atlas_Bait, atlas_Fishinggut, atlas_Float, atlas_Gbait,
      atlas_Hair, atlas_Pants, atlas_Rod, atlas_Upper, atlas_Etc;
  std::array<engine::Weak<engine::GameObject>, ITEM_NUM> obj_item;
  std::array<engine::Weak<engine::UISprite>, ITEM_NUM> sprite_item;
  std::array<engine::Weak<engine::UISprite>, ITEM_NUM> sprite_itemBg;
  std::array<engine::Weak<engine::UILabel>, ITEM_NUM> label_itemName;
  std::array<engine::Weak<engine::UILabel>, ITEM_NUM> label_itemQty;
  std::string attendanceLevel = "1";
  int attendanceCount = 0;
  int popupState = 0;
  float checkTime = 0;

  csPanel_Attendance();

  /// Fills the panel for level `tLevel` with `tStep` stamps and starts the information popups.
  /// A panel set again (a second answer while it is open) starts them over.
  void Set(const std::string& tLevel, const std::string& tStep);
  void SetObject();
  void ReadDocumentDataWithLevel();
  /// Reads the slots from the two tables as parsed; the bench and ReadDocumentDataWithLevel.
  void FillSlots(const CSVReader& gifts, const CSVReader& items);
  void showBasicPopup(const std::string& tStr);
  void ClickExitButton();
  void Update() override;

 private:
  const std::shared_ptr<engine::Atlas>* AtlasOfCategory(const std::string& category) const;
  void SetLevelArt();
  void SetStamps();
};
