#pragma once
// The profile scene's controller on "FriendInfoManager": another player's model, six worn items,
// stat sheet, id, level and last access, feeds, and the friendship and gift buttons, all drawn
// from the last "target_info_ok" that selected the profile. It asks for that player when the
// scene starts. The stat sheet is drawn from its own copy of the block, never from the player's.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "character/stats/SStatusInfo.h"
#include "platform/GameObject.h"
#include "platform/UIControls.h"
#include "social/friends/profile/FeedInfo.h"
#include "social/friends/profile/FriendBaseInfo.h"
#include "social/friends/profile/FriendEquipInfo.h"

class FriendEquipData : public engine::Component {
 public:
  static constexpr const char* kObjectName = "FriendInfoManager";
  static constexpr const char* kFeedRow = "2D/Prefebs/Friend_infotext";

  using Ref = engine::Weak<engine::GameObject>;

  std::vector<std::string> m_ItemSlotList;  ///< the six slot item children, filled at start
  std::vector<FeedInfo> m_FeedInfoList;
  std::vector<Ref> m_FenalList;  ///< the feed rows, two per feed
  FriendEquipInfo m_EquipInfo;
  FriendBaseInfo m_BaseInfo;
  SStatusInfo m_StatInfo;  ///< the shown player's 27 stats

  // Set in the scene file.
  Ref m_BaseInfoPenal;  ///< "userData/Label_id", "userData/Label_level", groups "day", "hour", "minute"
  Ref m_SlotRod;
  Ref m_SlotHair;
  Ref m_SlotBob;
  Ref m_SlotTop;
  Ref m_SlotAccessory;
  Ref m_SlotPants;
  Ref m_FriendGiftBtn;
  Ref m_FriendGiftBtnOff;
  Ref m_FriendInviteBtn;
  Ref m_FriendInviteBtnOff;
  Ref m_FeedFarent;  ///< parent of the feed rows, with the grid that lays them out
  engine::Weak<engine::UIButton> statBtn;
  Ref statPanel;  ///< the scrolling stat sheet

  /// The controller on "FriendInfoManager", or null when the profile scene is not open.
  static FriendEquipData* Find();

  void Start() override;

  /// Steps 6 on of a profile answer: the worn items, stats, base info and feeds are copied, then
  /// drawn, and the shown player is left in the session for the friend aquarium.
  void TakeAnswer(const nlohmann::json& answer);

  /// Shows or hides "MaxDur", "NowDur" and "DurSlash" under the slot's "PanelDur".
  static void SetVisibleDur(engine::GameObject& slot, bool visible);
  /// Scrolls the stat sheet back to its start.
  void statBtnEvent();
  void SetEquipInfo();
  /// The frame sprite of a grade: "0" normal, "1" legend, "2" rare, "3" unique, else "noEquip".
  static std::string GetGradeIcon(const std::string& grade);
  void SetBaseInfo();
  /// Shows the one last-access group ("day", "hour" or "minute") for m_BaseInfo.m_LastAccess.
  void CalculatTime();
  void SetFeedInfo();
  void SetPenalData();
  /// The friendship and gift buttons for m_BaseInfo.m_FriendshipInfo and the last gift date.
  void SetFriendShipBtn(const std::string& lastGiftDate);
};
