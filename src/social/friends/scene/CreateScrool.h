#pragma once
// The friend scene's controller on "FriendScene": it keeps the records of the last friend-list
// and news answers in three queues and turns them into rows one a frame, asks for the next page
// when the list is pulled past its end, and writes the last-access times. The list it shows is
// the process-wide friend-list mode (SharedObject::FriendListFlag). The grid references are set
// in the scene file; the rest is found when the screen starts.
#include <deque>
#include <string>

#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Scenes.h"
#include "platform/UIScrollView.h"
#include "social/friends/MyFriendFeedInfo.h"
#include "social/friends/MyFriendInfo.h"

class CreateScrool : public engine::Component {
 public:
  static constexpr const char* kObjectName = "FriendScene";
  static constexpr const char* kFriendRow = "2D/Prefebs/friends_friendlist";
  static constexpr const char* kInviteRow = "2D/Prefebs/friends_friendlist_invite";
  static constexpr const char* kRecommendRow = "2D/Prefebs/friends_recommend";
  static constexpr const char* kFeedRow = "2D/Prefebs/friends_friendtext2";
  /// The friend grid below "friendList" (the scene writes "UIPanel(Clipped View)" without a space here).
  static constexpr const char* kFriendGrid =
      "Camera/Anchor - Center/Window Root/UIPanel(Clipped View)/FriendUIGrid";
  static constexpr const char* kRecommendGrid =
      "Camera/Anchor - Center/Window Root/UIPanel(Clipped View)/UIGrid";
  /// Pages are asked for only while this many records still wait to become rows.
  static constexpr std::size_t kPagingThreshold = 10;

  using Ref = engine::Weak<engine::GameObject>;

  // Set in the scene file.
  Ref m_FriendSearchGrid;
  Ref m_FriendGrid;
  Ref m_FriendFeedInfoGrid;  ///< the news rows beside the friend list
  Ref m_GameInviteNoKakao;   ///< the recommendation and search rows

  // Found when the screen starts.
  Ref m_FriendParent;
  Ref m_RecommendFriendParent;
  Ref m_FriendLoadingObj;
  Ref m_FriendLoadingLeftObj;

  // Chosen by mode when a list arrives.
  engine::Template m_FriendObj;
  engine::Template m_FriendFeedObj;
  engine::Template m_RecommendFriend;
  Ref m_FeedParent;

  std::deque<MyFriendInfo> m_FriendList;   ///< friend or request records still to become rows
  std::deque<MyFriendInfo> m_FriendTypeC;  ///< recommendation or search records
  std::deque<MyFriendFeedInfo> m_FriendFeedList;
  bool m_CreateFriendFlag = false;  ///< start the builder on the next frame
  int m_PageCnt = 1;
  engine::Weak<engine::UIScrollView> m_DragPanel;

  /// The controller on "FriendScene", or null when the friend scene is not open.
  static CreateScrool* Find();

  /// The scene's widgets reach NoFriendList, SetFriendSearchFlage and InitFriendFeedInfo by message.
  CreateScrool();

  void Start() override;
  void Update() override;

  /// Readies the screen for a friend, request or sent-request list and asks for what follows it.
  void CreateFriendList();
  /// The recommendation or search records are in: build them.
  void FriendRecommend();
  /// The news records are in: build the friend rows with them.
  void CreateFriendInfo();
  /// Asks for the first page of the current list again after 0.5 s.
  void ResetFriendList();
  /// Removes the recommendation row of `charID`, found by its exact name.
  void DeleteFollowList(const std::string& charID);
  void InitRecommend();
  /// The last-access labels of `row` for `lastAccess` seconds: the number in "Label_daynum"
  /// and its unit label shown. A value that is no whole number hides the units (logged).
  static void CalculatTime(const std::string& lastAccess, engine::GameObject& row);
  /// The end of a drag of the friend list: the next page when pulled past the end.
  void FinishedPanel();

  void NoFriendList();
  void SetFriendSearchFlage();
  void InitFriendFeedInfo();

  engine::Routine CreateFriendListByCorutin();
  engine::Routine SetFriendData();
  engine::Routine SetFriendRecommend();
  engine::Routine CreateFriendFeedInfo();
  engine::Routine ResetFriendList_Delay();
  engine::Routine ResetPosition(Ref grid);

 private:
  void ShowLoading(bool shown);
  /// Lays out `grid` and marks it for the scroll reset.
  static void Settle(const Ref& grid);
  engine::Routine FinishBuild(Ref first, Ref second, bool clearMode);
};
