#pragma once
// The my-info screen's controller on "MyInfoManager": the screen's opening requests, the loading
// cover it lifts, the my-info tutorial texts, the nine worn-slot panels and the grade sprite
// names. The widget references are set in the scene; the controller never assigns them. Item
// state lives in the character layer's holders; this only draws it. It fills the my-info screen's
// roles (IMyInfoScreen, IMyItemReplies, IInventoryGrid) from its wake to its destroy.
#include <string>

#include "core/interfaces/IInventoryGrid.h"
#include "core/interfaces/IMyInfoScreen.h"
#include "core/interfaces/IMyItemReplies.h"
#include "core/records/InventorySlots.h"
#include "platform/GameObject.h"
#include "platform/UIControls.h"

class cMyRoomPanel : public engine::Component,
                     public IMyInfoScreen,
                     public IMyItemReplies,
                     public IInventoryGrid {
 public:
  static constexpr const char* kObjectName = "MyInfoManager";

  enum class MyRoomPanel { FishingEquip = 0, FishingUseItem = 1, Costume = 2, Skill = 3, Coupon = 4 };

  using Ref = engine::Weak<engine::GameObject>;

  NextSlotData m_NextSlotInfo;  ///< declared, not read
  Ref OscrollBar1, OscrollBar2, OscrollBar3, OscrollBar4, m_ScrollBar5;
  Ref EquipPanel, UsePanel, CosPanel, SkillPanel;  ///< the tab lists, with "UIGrid" .. "UIGrid4"
  Ref m_CouponPenal;                               ///< with "UIGrid5"
  Ref Hair, Rod, FishingLine, SkillUp, Upper, Float, Bait, Pants, SkillLeftRight, Accesory, GroundBait,
      SkillDown;
  Ref oItemSlot1, oItemSlot2, oItemSlot3, oItemSlot4, oItemSlot5;  ///< each with a child "PanelDur"
  /// Tab markers: the first of each pair is active exactly while its list shows.
  Ref OEquip, ONoEquip, OUse, ONoUse, OCos, ONoCos, OSkill, ONoSkill, m_Coupon, m_NoCoupon;
  MyRoomPanel eNowSelectPanel = MyRoomPanel::FishingEquip;
  MyRoomPanel eOldSelectPanel = MyRoomPanel::FishingEquip;
  Ref oPanelPopup1, oPanelPopup2, oPanelPopup3, oPanelPopup4;  ///< 1 is the item detail popup
  std::string mSelectedCategory;  ///< category ("0".."11") of the item whose detail is open
  bool bFirst = true;
  /// The open detail popup came from a list block (true) or from a worn slot (false).
  bool bEquipNoEquip = false;
  // The skill panel's and the skill popup's labels.
  Ref m_UpSkillLevObj, m_LeftRightSkillLevObj, m_DownSkillLevObj;
  Ref m_UpSkillCurLevObj, m_UpSkillNextLevObj, m_LeftRightSkillCurLevObj, m_LeftRightSkillNextLevObj,
      m_DownSkillCurLevObj, m_DownSkillNextLevObj;
  Ref m_UpSkillTimeObj, m_UpSkillCollTimeObj, m_UpSkillNextTimeObj, m_UpSkillNextCollTimeObj;
  Ref m_LeftRightSkillTimeObj, m_LeftRightCollTimeObj, m_LeftRightSkillNextTimeObj,
      m_LeftRightSkillNextCollTimeObj;
  Ref m_DownSkillTimeObj, m_DownSkillCollTimeObj, m_DownSkillNextTimeObj, m_DownSkillNextCollTimeObj;
  Ref m_SkillEnchantGold, m_SkillEnchantCoupon;
  Ref m_IconGrade1, m_IconGrade2, m_IconGrade3, m_IconGrade4, m_IconGrade5;
  // The nine worn-slot panels.
  Ref m_ItemPenalRod, m_ItemPenalFloat, m_ItemPenalAcc, m_ItemPenalBait, m_ItemPenalFishingGut,
      m_ItemPenalGbait, m_ItemPenalHair, m_ItemPenalPants, m_ItemPenalUpper;
  Ref m_ItemPenalParent;          ///< the grid of the open tab's blocks
  bool m_SceneLoadDone = false;   ///< loaded, and the loading cover still up
  float m_LoadingStaticTime = 0;  ///< seconds the cover stays up after the load
  float m_LoadingTime = 0;        ///< seconds counted since the load
  engine::Weak<engine::UIButton> statBtn;
  Ref statPanel;  ///< the scrolling stat list

  /// The component on "MyInfoManager", or null when the my-info screen is not open.
  static cMyRoomPanel* Find();

  void Awake() override;
  void OnDestroy() override;
  void OnLevelWasLoaded(int buildIndex) override;
  void Start() override;
  void Update() override;

  /// Scrolls the stat list back to its start.
  void statBtnEvent();

  /// Redraws rod, float, hair, upper, pants and accessory from the worn-item holders.
  void SetMyItemEquip() override;
  /// Redraws line, bait and ground bait from the worn supplies.
  void SetMyItemSupply() override;
  /// Rebuilds the grid from the owned items that are not worn, then the free slots and the
  /// extension offer.
  void CreateItemPenal(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) override;
  /// The same from the owned supplies.
  void CreateSupplyItem(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) override;
  /// Rebuilds the grid from the coupons, padded to five blocks, and shows the coupons tab selected.
  void CreateCuponItem() override;
  /// Shows the tab bar "Panel_tap" with the tab of SharedObject2::m_MyRoomClickMenuIndex selected;
  /// any other index shows every tab unselected.
  void ResetItemTap() override;
  std::string SelectedCategory() override { return mSelectedCategory; }
  void SetSelectedCategory(const std::string& category) override { mSelectedCategory = category; }
  /// Adds capacity minus occupied empty blocks.
  void CreateEmptySlot(const CurSlotInfo& data);
  /// Adds the extension offer when there is a next slot level, and lays the grid out.
  void CreateExtendInven(const NextSlotData& data);
  /// Texts "48".."56" for the part codes "0".."8"; "" otherwise.
  static std::string GetItemPartsName(const std::string& partsName);
  /// The item's display name from the table of its part code; "" for an unknown part code.
  static std::string GetItemName(const std::string& itemName, const std::string& partsNum);
  /// The grade box sprite of grade "0".."3"; "noEquip" for anything else.
  static std::string GetGradeIcon(const std::string& grade);
  /// The grade label sprite of grade "0".."3"; "" for anything else.
  static std::string GradeName(const std::string& grade);

  // The skill panel and popup, drawn when the skill enchant cost arrives.
  /// The three level labels ("MAX" at the highest level), then the selected skill's effect panel
  /// and price (SharedObject2::m_CurSkillName "up", "lar" or "down"; anything else stops there).
  void SetSkillInfo();
  void SetUpSkillInfo();    ///< the up skill's effect and cool time, now and at the next level
  void SetLrSkillInfo();    ///< the same for the side skill, its effects as whole percentages
  void SetDownSkillInfo();  ///< the same for the down skill
  /// The stored enchant price, with the next-level labels of `skillType`'s group and the enchant
  /// button shown.
  void SetSkillEnchantCost(const std::string& skillType);
  /// The current enchant level only: next levels and price emptied, those labels hidden.
  void SetSkillDefault(const std::string& skillType);

  // Hooks other screens call at fixed points; they have nothing to do here.
  void EquipNoEquip() {}
  void SellMyItem() override {}
  void BuyInventory() override {}
  void RepairOk() override {}
  void PopupsNoActive() {}
  void ListSetDeactive() {}
  void ShowUseDurability() {}
  void ShowCosDurability() {}
  void ShowEquipDurability() {}
  void ShowSkillDurability() {}
  void StartMyRoomTutorial() {}
  void Init() {}
  void EquipPanelInit() {}
  void EquipSlotInit() {}
  void UsePanelInit() {}
  void CosPanelInit() {}
  void SkillPanelInit() {}
  void CouponPenalInit() {}
  void EquipPanelReposition() {}
  void UsePanelReposition() {}
  void CosPanelReposition() {}
  void SkillPanelReposition() {}
  void StatusDiaplay(engine::GameObject& obj) { (void)obj; }
};
