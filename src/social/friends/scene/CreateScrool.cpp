/*
 * Builds the friend scene's rows from queued records, a few per pass. CreateFriendList() empties
 * the grids, picks the row templates for the current list mode and, in "F" and "R", sends the next
 * request. A raised m_CreateFriendFlag makes Update() start the builder routine, which takes at
 * most one record from each queue and raises the flag again while work remains. When the queues it
 * waits on are empty, FinishBuild() lays out the grids and hides the loading signs. The mode is
 * shared through friendmode and steers both the requests and the builder, so changing it during a
 * build changes which queues are read.
 */
#include "social/friends/scene/CreateScrool.h"

#include <algorithm>
#include <optional>

#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Services.h"
#include "platform/UILayout.h"
#include "platform/UIWidgets.h"
#include "social/friends/FriendListMode.h"
#include "social/friends/requests/FriendPackets.h"
#include "social/friends/rows/FollowFriend.h"
#include "social/friends/rows/FriendAccept.h"
#include "social/friends/rows/FriendDelete.h"
#include "social/friends/rows/FriendNoAccept.h"
#include "social/friends/rows/GiftBtn.h"
#include "social/friends/rows/VisitFriend.h"
#include "social/friends/scene/ReceiveFriendListBtn.h"

using engine::GameObject;

namespace {

// Gift and access times are compared as elapsed seconds, so these are seconds too.
constexpr int kDay = 86400;
constexpr int kHour = 3600;
constexpr int kWeek = 7 * kDay;

bool IsMode(const char* mode) { return friendmode::Get() == mode; }
// The two modes in which recommendation rows are built beside the friend rows.
bool ModeCOrS() { return IsMode("C") || IsMode("S"); }

// A row made from `tmpl` under `grid` at its place, or null (logged once) when either is missing.
GameObject* MakeRow(const engine::Template& tmpl, const char* what, const CreateScrool::Ref& grid,
                    const char* gridName, const std::optional<std::string>& name = std::nullopt) {
  GameObject* parent = scenelookup::Required(grid, gridName);
  if (!parent) return nullptr;
  if (!tmpl) {
    scenelookup::ErrorOnce(std::string("friends: no template for ") + what + "; the row is not built");
    return nullptr;
  }
  GameObject* row = engine::Instantiate(tmpl, parent, name);
  if (!row) return nullptr;
  // The row starts at the grid's origin at full size; Settle() gives the rows their places once
  // the build ends.
  row->transform.SetLocalPosition({0, 0, 0});
  row->transform.SetLocalScale({1, 1, 1});
  return row;
}

// Returns null when the row kind has no such button, so one builder serves friend rows and request
// rows. It adds a handler without looking for an old one: call it once per button on a new row.
template <class Handler>
Handler* Attach(GameObject& row, std::string_view child) {
  GameObject* button = scenelookup::Optional(row, child);
  return button ? button->AddComponent<Handler>() : nullptr;
}

void AttachVisit(GameObject& row, const std::string& charID) {
  if (GameObject* info = scenelookup::Required(row, "Button_friend_info"))
    info->AddComponent<VisitFriend>()->m_CharID = charID;
}

// Leaves the object active even if it was hidden before the call.
void Blink(GameObject* obj) {
  if (!obj) return;
  obj->SetActive(false);
  obj->SetActive(true);
}

void DestroyRows(const CreateScrool::Ref& grid) {
  if (GameObject* g = grid.get()) engine::DestroyChildren(g);
}

// A gift was sent within the last day. A date that is no whole number counts as sent (logged),
// so an unreadable answer never offers a second gift.
bool GiftSentToday(const MyFriendInfo& r) {
  if (r.m_LastGiftDt.empty()) return false;
  const auto d = engine::TryParseInt32(r.m_LastGiftDt);
  if (!d) {
    engine::Log::Warning("friends: the last gift of " + r.m_CharID + " \"" + r.m_LastGiftDt +
                         "\" is not a whole number; the gift is shown as sent");
    return true;
  }
  // "0" means no gift, like an empty date. "3600" counts as sent, while "86400" is a full day and
  // frees the button again. A negative number counts as sent.
  return *d != 0 && *d < kDay;
}

// Rows without "Button_GiftOn" are left as they are. Otherwise exactly one of the two buttons
// shows, except on iPhone, where both are hidden and the date is not read.
void ShowGift(GameObject& row, const MyFriendInfo& r) {
  GameObject* on = scenelookup::Optional(row, "Button_GiftOn");
  if (!on) return;
  GameObject* off = scenelookup::Required(row, "Button_GiftOff");
  GiftBtn::Attach(*on, off, r.m_CharID);
  if (engine::Services::Device()->Platform() == engine::RuntimePlatform::IPhonePlayer) {
    on->SetActive(false);
    if (off) off->SetActive(false);
    return;
  }
  const bool sent = GiftSentToday(r);
  on->SetActive(!sent);
  if (off) off->SetActive(sent);
}

void FillCommon(GameObject& row, const MyFriendInfo& r) {
  AttachVisit(row, r.m_CharID);
  scenelookup::SetLabel(row, "Label_id", r.m_CharID);
  scenelookup::SetLabel(row, "Label_level", r.m_CharLev);
  CreateScrool::CalculatTime(r.m_LastAcccess, row);
}

}  // namespace

// Null while the scene object or its component is absent, so callers must check the result.
CreateScrool* CreateScrool::Find() {
  GameObject* scene = GameObject::Find(kObjectName);
  return scene ? scene->GetComponent<CreateScrool>() : nullptr;
}

CreateScrool::CreateScrool() {
  // The strings are the names senders use to reach these methods, so they must change together
  // with the senders. The value passed along is ignored.
  RegisterMessage("NoFriendList", [this](const engine::Value&) { NoFriendList(); });
  RegisterMessage("SetFriendSearchFlage", [this](const engine::Value&) { SetFriendSearchFlage(); });
  RegisterMessage("InitFriendFeedInfo", [this](const engine::Value&) { InitFriendFeedInfo(); });
}

void CreateScrool::Start() {
  // Each lookup stands alone: a missing list leaves only its own grid unset, and DestroyRows() and
  // Settle() skip an unset grid.
  if (GameObject* list = scenelookup::Required("friendList"))
    m_FriendParent = scenelookup::Required(*list, kFriendGrid);
  if (GameObject* invite = scenelookup::Required("leftList_Invite"))
    m_RecommendFriendParent = scenelookup::Required(*invite, kRecommendGrid);
  GameObject* tab = scenelookup::Required("UI Root (2D)", ReceiveFriendListBtn::kPath);
  if (auto* friendTab =
          tab ? scenelookup::RequiredComponent<ReceiveFriendListBtn>(*tab, "ReceiveFriendListBtn")
              : nullptr) {
    m_FriendLoadingObj = friendTab->m_FriendLoading;
    m_FriendLoadingLeftObj = friendTab->m_FriendLoadingLeft;
  }
}

void CreateScrool::Update() {
  if (!m_CreateFriendFlag) return;
  // Lowered before the routine starts, because the routine raises it again to ask for another
  // pass; lowering it afterwards could lose that request.
  m_CreateFriendFlag = false;
  StartCoroutine(CreateFriendListByCorutin());
}

void CreateScrool::ShowLoading(bool shown) {
  scenelookup::SetActive(m_FriendLoadingObj, "CreateScrool.m_FriendLoadingObj", shown);
  scenelookup::SetActive(m_FriendLoadingLeftObj, "CreateScrool.m_FriendLoadingLeftObj", shown);
}

void CreateScrool::CreateFriendList() {
  ShowLoading(true);
  scenelookup::SetActive("friendList_cacao_invite", "Camera", false);
  scenelookup::SetActive("friendList", "Camera", true);
  GameObject* friendGrid = scenelookup::Required(m_FriendParent, "CreateScrool.m_FriendParent");
  // The scroll view sits on the grid's parent. Assigning the callback replaces the earlier one, so
  // reopening the list does not make one drag ask for several pages.
  if (GameObject* clip = friendGrid ? friendGrid->parent() : nullptr) {
    if (auto* drag = scenelookup::RequiredComponent<engine::UIScrollView>(*clip, "UIScrollView")) {
      m_DragPanel = drag;
      drag->onDragFinished = [this] { FinishedPanel(); };
    }
  }
  DestroyRows(m_FriendParent);
  // "F" pairs friend rows with the news grid; "R" and "S" pair request rows with the
  // recommendation grid. Any other mode keeps the templates and m_FeedParent of the list before
  // it.
  const std::string& mode = friendmode::Get();
  if (mode == "F") {
    m_FriendObj = engine::LoadTemplate(kFriendRow);
    m_FriendFeedObj = engine::LoadTemplate(kFeedRow);
    m_FeedParent = m_FriendFeedInfoGrid;
  } else if (mode == "R" || mode == "S") {
    m_FriendObj = engine::LoadTemplate(kInviteRow);
    m_RecommendFriend = engine::LoadTemplate(kRecommendRow);
    m_FeedParent = m_GameInviteNoKakao;
  }
  DestroyRows(m_FeedParent);
  if (mode == "F") {
    FriendPackets::SendFeedListForAll("F");
  } else if (mode == "R") {
    // Set before the request, so that the builder finds "C" when the answer arrives and also
    // builds the recommendation rows, which it would skip in "R".
    friendmode::Set("C");
    FriendPackets::SendFriendList(eScene::SCENE_FRIEND_INFO, "C", "", "1");
  } else {
    // No follow-up answer will start the builder for this list ("W" has no rows): nothing is
    // left to load.
    ShowLoading(false);
  }
}

// Only raises the flag, so several calls before the next Update() start one routine, not several.
void CreateScrool::FriendRecommend() { m_CreateFriendFlag = true; }

void CreateScrool::CreateFriendInfo() { m_CreateFriendFlag = true; }

void CreateScrool::ResetFriendList() { StartCoroutine(ResetFriendList_Delay()); }

engine::Routine CreateScrool::ResetFriendList_Delay() {
  engine::Log::Debug("ResetFriendList_Delay");
  co_await engine::WaitForSeconds(0.5);
  // The mode is read after the wait, so a tab change within the half second decides which list is
  // asked for.
  FriendPackets::SendFriendList(eScene::SCENE_FRIEND_INFO, friendmode::Get(), "", "1");
}

void CreateScrool::DeleteFollowList(const std::string& charID) {
  GameObject* grid = scenelookup::Required(m_GameInviteNoKakao, "CreateScrool.m_GameInviteNoKakao");
  if (!grid) return;
  // By exact name among the rows: an id is never read as a path.
  for (GameObject* row : grid->children()) {
    // Rows already destroyed may still be listed and are passed over. Only the first live match
    // goes, and the loop ends there, so the children are not walked after the removal.
    if (!row->destroyed() && row->name() == charID) {
      engine::Destroy(row);
      break;
    }
  }
  Blink(grid);
  Settle(m_GameInviteNoKakao);
  StartCoroutine(ResetPosition(m_GameInviteNoKakao));
}

void CreateScrool::InitRecommend() { DestroyRows(m_GameInviteNoKakao); }

void CreateScrool::CalculatTime(const std::string& lastAccess, GameObject& row) {
  // All units go off first, so that at most one is lit below; after an unreadable time none is.
  for (const char* unit : {"Label_daytext", "Label_hourtext", "Label_mintext"})
    scenelookup::SetActive(row, unit, false);
  const auto read = engine::TryParseInt32(lastAccess);
  if (!read) {
    engine::Log::Warning("friends: the last access \"" + lastAccess +
                         "\" is not a whole number; no time is shown");
    return;
  }
  // Capped at a week: 900000 becomes 604800 and shows "7" days. 200000 gives "2" days, 7200 gives
  // "2" hours, and 45 gives 0 minutes, which is raised to "1". A negative time also ends as "1"
  // minute.
  const int s = std::min(*read, kWeek);
  if (s >= kDay) {
    scenelookup::SetLabel(row, "Label_daynum", s >= kWeek ? "7" : std::to_string(s / kDay));
    scenelookup::SetActive(row, "Label_daytext", true);
  } else if (s >= kHour) {
    scenelookup::SetLabel(row, "Label_daynum", std::to_string(s / kHour));
    scenelookup::SetActive(row, "Label_hourtext", true);
  } else {
    const int m = s / 60;
    scenelookup::SetLabel(row, "Label_daynum", m < 1 ? "1" : std::to_string(m));
    scenelookup::SetActive(row, "Label_mintext", true);
  }
}

void CreateScrool::FinishedPanel() {
  if (m_FriendList.size() < kPagingThreshold) return;
  engine::UIScrollView* drag = m_DragPanel.get();
  engine::UIPanel* panel = drag ? drag->panel() : nullptr;
  if (!panel) return;
  const engine::WidgetBounds b = drag->bounds();
  const engine::Vector3 offset = panel->CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y});
  // A negative y means the content would have to move back down to fit, as after a drag past the
  // last row. At -40 the next page is requested; at 0 or above nothing is sent.
  if (offset.y >= 0) return;
  engine::Log::Debug("Finished Panel");
  // Counted up before the request: from page 1 this asks for "2".
  ++m_PageCnt;
  FriendPackets::SendFriendList(eScene::SCENE_FRIEND_INFO, friendmode::Get(), "", std::to_string(m_PageCnt));
}

void CreateScrool::NoFriendList() {
  scenelookup::SetActive(m_FriendSearchGrid, "CreateScrool.m_FriendSearchGrid", false);
  if (GameObject* grid = scenelookup::Required(m_FriendGrid, "CreateScrool.m_FriendGrid")) {
    engine::DestroyChildren(grid);
    Blink(grid);
  }
  // Only a search tells the player that nothing was found; other empty lists just stay empty.
  if (IsMode("S")) GlobalFunc::LocalLanguagePopup("42");
}

void CreateScrool::SetFriendSearchFlage() {
  scenelookup::SetActive(m_FriendSearchGrid, "CreateScrool.m_FriendSearchGrid", true);
}

void CreateScrool::InitFriendFeedInfo() { DestroyRows(m_FriendFeedInfoGrid); }

// Safe to call with a grid that is gone. The layout places the rows first, then ResetGrid() works
// on the placed rows.
void CreateScrool::Settle(const Ref& grid) {
  GameObject* g = grid.get();
  if (!g) return;
  if (auto* layout = g->GetComponent<engine::UIWidgetContainer>()) layout->Reposition();
  SharedObject2::GetInstance()->ResetGrid(g);
}

// The weak references are taken by value, because the routine runs on past the call and a
// reference parameter could dangle across the wait.
engine::Routine CreateScrool::FinishBuild(Ref first, Ref second, bool clearMode) {
  Settle(first);
  Settle(second);
  co_await engine::WaitForSeconds(1.0);
  ShowLoading(false);
  // Cleared only after the wait, so ModeCOrS() stays true until then; the caller relies on the
  // empty mode to stop.
  if (clearMode) friendmode::Set("");
}

engine::Routine CreateScrool::CreateFriendListByCorutin() {
  co_await SetFriendData();
  if (ModeCOrS()) co_await SetFriendRecommend();
  // In "C" and "S" the mode alone keeps the builder going. Clearing it here, once both queues are
  // empty, makes the next test fail and ends the loop.
  if (m_FriendTypeC.empty() && m_FriendList.empty() && ModeCOrS())
    co_await FinishBuild(m_FriendParent, m_RecommendFriendParent, true);
  // One pass per record: with two friends in "F", the first pass leaves one and raises the flag,
  // the second empties the queue and goes on to FinishBuild().
  if (!m_FriendList.empty() || ModeCOrS()) {
    m_CreateFriendFlag = true;
    co_return;
  }
  co_await FinishBuild(m_FriendParent, m_FeedParent, false);
}

engine::Routine CreateScrool::SetFriendData() {
  if (m_FriendList.empty()) {
    co_await engine::NextFrame();
    co_return;
  }
  const MyFriendInfo r = std::move(m_FriendList.front());
  // Removed before the row is built, so a missing template or grid costs this record its row but
  // cannot make the builder retry it forever.
  m_FriendList.pop_front();
  // Named by the player, as every row of the scene is, so a step can find its own.
  GameObject* row =
      MakeRow(m_FriendObj, "the friend rows", m_FriendParent, "CreateScrool.m_FriendParent", r.m_CharID);
  if (row) {
    if (auto* accept = Attach<FriendAccept>(*row, "Button_Accept")) accept->m_AccountID = r.m_CharID;
    if (auto* deny = Attach<FriendNoAccept>(*row, "Button_Deny")) deny->m_AccountID = r.m_CharID;
    if (auto* remove = Attach<FriendDelete>(*row, "Button_Delete")) remove->m_AccountID = r.m_CharID;
    ShowGift(*row, r);
    FillCommon(*row, r);
  }
  // Each friend record taken in "F" brings along at most one news row, even if its own row could
  // not be built.
  if (IsMode("F")) co_await CreateFriendFeedInfo();
}

engine::Routine CreateScrool::SetFriendRecommend() {
  if (m_FriendTypeC.empty()) {
    co_await engine::NextFrame();
    co_return;
  }
  const MyFriendInfo r = std::move(m_FriendTypeC.front());
  m_FriendTypeC.pop_front();
  // A search may come before the find tab has chosen the row kind; it is the only one it has.
  if (!m_RecommendFriend) m_RecommendFriend = engine::LoadTemplate(kRecommendRow);
  GameObject* row = MakeRow(m_RecommendFriend, "the recommendation rows", m_GameInviteNoKakao,
                            "CreateScrool.m_GameInviteNoKakao", r.m_CharID);
  if (!row) co_return;
  GameObject* invite = scenelookup::Required(*row, "Button_friend_invite");
  if (invite) invite->AddComponent<FollowFriend>()->m_FriendID = r.m_CharID;
  // With state "K" or "F" the invite button is hidden and its disabled twin shown; any other
  // state, an empty one included, leaves the invite open.
  const bool friends = r.m_FriendShipState == "K" || r.m_FriendShipState == "F";
  if (invite) invite->SetActive(!friends);
  scenelookup::SetActive(*row, "Button_friend_invite_disable", friends);
  FillCommon(*row, r);
}

engine::Routine CreateScrool::CreateFriendFeedInfo() {
  if (m_FriendFeedList.empty()) {
    co_await engine::NextFrame();
    co_return;
  }
  const MyFriendFeedInfo f = std::move(m_FriendFeedList.front());
  m_FriendFeedList.pop_front();
  GameObject* row = MakeRow(m_FriendFeedObj, "the news rows", m_FeedParent, "CreateScrool.m_FeedParent");
  if (!row) co_return;
  const auto T = [](const char* k) -> const std::string& { return CConvertKorean::Text(k); };
  // Label markup: the hex code starts the colour and "[-]" ends it, so only the names and values
  // are orange, not the words between them.
  const auto orange = [](const std::string& text) { return "[FFA500]" + text + "[-]"; };
  std::string sentence;
  // For target "Ann" and condition "12" the label reads Ann, text "8", 12, text "9". The other two
  // kinds add the second condition and differ only in the closing text.
  if (f.m_FeedType == "lvl_up") {
    sentence = orange(f.m_TargetID) + T("8") + orange(f.m_FeedCond1) + T("9");
  } else if (f.m_FeedType == "boss" || f.m_FeedType == "get_item") {
    sentence = orange(f.m_TargetID) + T("8") + orange(f.m_FeedCond1) + T("10") + orange(f.m_FeedCond2) +
               T(f.m_FeedType == "boss" ? "11" : "12");
  } else {
    co_return;  // an unknown kind keeps the template's text
  }
  scenelookup::SetLabel(*row, "Label_daynum", sentence);
}

engine::Routine CreateScrool::ResetPosition(Ref grid) {
  co_await engine::EndOfFrame();
  // Looked up after the wait, since the grid may be destroyed before the frame ends; then nothing
  // is scrolled.
  GameObject* g = grid.get();
  if (auto* view = g ? g->GetComponentInParent<engine::UIScrollView>() : nullptr) view->ResetPosition();
}
