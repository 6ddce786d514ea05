/*
 * Fills the raid record window and runs its countdown. Entries wait in two queues until
 * CreateStart raises m_CreateFlage; Update then starts CheckList, which builds at most one row
 * from each queue and raises the flag again while entries remain. InitList clears the old rows and
 * sets up hit points, time and placeholders from the session values and the window's own fields,
 * so those must be filled in first. The last pass lays out both grids and hides the placeholders.
 */
#include "progress/raid/SuperRaidRecordList.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/util/Utility.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Time.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"
#include "progress/raid/RaidTime.h"
#include "progress/records/RecordGrade.h"

using engine::GameObject;

namespace {

constexpr const char* kWindow = "Camera/Anchor/Window Root_Fish";
constexpr const char* kInfo = "Camera/Anchor/Window Root_Fish/Panel_Raid_Info/";

SharedObject2& Session() { return *SharedObject2::GetInstance(); }
float Number(const std::string& text) { return engine::TryParseFloat(text).value_or(0); }
// A whole of zero, which is also what unreadable text becomes, gives 0 instead of a division by
// zero; 30 of 120 gives 0.25.
float Ratio(float part, float whole) { return whole > 0 ? part / whole : 0; }

void SetSprite(GameObject* obj, const std::string& name) {
  if (!obj) return;
  if (auto* sprite = scenelookup::RequiredComponent<engine::UISprite>(*obj, "UISprite"))
    sprite->spriteName = name;
}

void ShowPlaceholders(GameObject& window, bool shown) {
  scenelookup::SetActive(window, "Window Root_Rank/UIPanel (Window)/Left_Fake_List", shown);
  scenelookup::SetActive(window, "Window Root_Rank/UIPanel (Window)/Right_Fake_List", shown);
}

GameObject* MakeRow(const engine::Template& tmpl, GameObject* grid) {
  GameObject* row = engine::Instantiate(tmpl, grid);
  if (!row) return nullptr;
  // Each row starts at the grid's origin; the Reposition at the end of the last pass spreads the
  // rows out.
  row->transform.SetLocalPosition({0, 0, 0});
  row->transform.SetLocalScale({1, 1, 1});
  return row;
}

void Reposition(const engine::Weak<GameObject>& grid) {
  GameObject* g = grid.get();
  if (auto* layout = g ? g->GetComponent<engine::UIGrid>() : nullptr) layout->Reposition();
}

}  // namespace

SuperRaidRecordList* SuperRaidRecordList::Find() {
  GameObject* ui = GameObject::Find("UI");
  GameObject* window = ui ? scenelookup::Required(*ui, kWindow) : nullptr;
  return window ? scenelookup::RequiredComponent<SuperRaidRecordList>(*window, "SuperRaidRecordList")
                : nullptr;
}

void SuperRaidRecordList::Awake() {
  m_RankObj = engine::LoadTemplate(kRankTemplate);
  m_RewardObj = engine::LoadTemplate(kRewardTemplate);
  // Called only to fill m_RaidTime; the returned pointer is not needed here.
  TimeBar();
}

// Looks the bar up on first use and keeps it in m_RaidTime. Awake and SetTimeBar both come through
// here, so neither depends on the other having run.
GameObject* SuperRaidRecordList::TimeBar() {
  // The first answer comes before the window has ever been shown.
  if (!m_RaidTime) m_RaidTime = scenelookup::Required(*gameObject(), "Background/Progress Bar_Time");
  return m_RaidTime.get();
}

// The bar shows the share of m_MaxSec still left, so m_MaxSec has to be set before: 90 seconds of
// "120" gives 0.75.
void SuperRaidRecordList::SetTimeBar(float seconds) {
  Utility::SetSliderValue(TimeBar(), Ratio(seconds, Number(m_MaxSec)));
}

void SuperRaidRecordList::ClearEntries() {
  StopAllCoroutines();
  m_SuperRaidInfoList.clear();
  m_SuperRaidRewardList.clear();
  // A pass may already have asked for the next one; lowering the flag keeps Update from starting
  // it. Rows already built stay in the grids until InitList destroys them.
  m_CreateFlage = false;
}

// Reads m_OwnerID, m_ChumID, m_FishHeight and m_FishID as well as the session's clicked grade and
// current hit points, so all of them must belong to the same raid before the call.
void SuperRaidRecordList::SetRaidFishInfo() {
  GameObject* ui = GameObject::Find("UI");
  if (!ui) return;
  const SharedObject2& so = Session();
  scenelookup::SetLabel(*ui, std::string(kInfo) + "Panel_First_person/Label_First_person", m_OwnerID);
  scenelookup::SetLabel(*ui, std::string(kInfo) + "Panel_Use_Gbait/Label_Use_Gbait",
                        GlobalFunc::GetItemNameByItemID(m_ChumID));
  scenelookup::SetLabel(*ui, std::string(kInfo) + "Label_FishHeight", m_FishHeight);
  const std::string grade = records::GetRecordGrade(so.g_CurClickRaidFishGrade);
  // GetRecordGrade returns an empty name for anything but "1" to "5"; such a name is not written
  // to the sprite.
  if (!grade.empty()) SetSprite(scenelookup::Required(*ui, std::string(kInfo) + "Sprite (grade_s)"), grade);
  scenelookup::SetActive(*ui, std::string(kInfo) + "Sprite (superraid_icon_finish_s)", so.g_RaidCurHP == "0");

  GameObject* dummy = scenelookup::Required(*ui, std::string(kInfo) + "SuperRaid_Dummy");
  const auto index = engine::TryParseInt32(m_FishID);
  const auto fish = index ? XmlDatabase::GetInstance()->GetFishInfo(*index) : nullptr;
  // Reached both when m_FishID is no number and when the table lacks the id. Name and model are
  // cleared so that those of a raid shown earlier do not stand beside this raid's data.
  if (!fish) {
    engine::Log::Warning("super_raid_info_ok: fish \"" + m_FishID +
                         "\" is not in the fish table; the window shows no fish name and no model");
    scenelookup::SetLabel(*ui, "Camera/Anchor/Window Root_Fish/Background/Label_FishName", "");
    if (dummy) engine::DestroyChildren(dummy);
    return;
  }
  scenelookup::SetLabel(*ui, "Camera/Anchor/Window Root_Fish/Background/Label_FishName",
                        fish->m_sKName.value_or(""));
  if (!dummy) return;
  const std::string fileName = fish->m_sFileName.value_or("");
  GameObject* model = GLOBAL::GetFishPrefabData(fileName, Session().ResourceScheme());
  // The old model goes before the check below, so a fish without a prefab leaves the place empty
  // rather than showing the previous fish.
  engine::DestroyChildren(dummy);
  if (!model) return;
  if (auto* animation = model->GetComponent<engine::Animation>()) {
    // Keeps the swim clip running even while the model is culled as out of view.
    animation->cullingType = engine::AnimationCulling::AlwaysAnimate;
    animation->Play(fileName + "_fishswim");
  }
  model->SetParent(dummy, false);
  model->transform.SetLocalPosition({0, 0, 0});
  model->transform.SetLocalScale({1, 1, 1});
  model->transform.SetLocalRotation(engine::Quaternion());
}

void SuperRaidRecordList::InitList() {
  if (GameObject* grid = m_RankObjParent.get()) engine::DestroyChildren(grid);
  if (GameObject* grid = m_RewardObjParent.get()) engine::DestroyChildren(grid);
  GameObject& window = *gameObject();
  const SharedObject2& so = Session();
  GameObject* hp = scenelookup::Required(window, "Background/Progress Bar_Fish");
  if (hp) {
    scenelookup::SetLabel(*hp, "Label_Max", so.g_RaidMaxHP);
    scenelookup::SetLabel(*hp, "Label_Now", so.g_RaidCurHP);
  }
  const float remaining = Number(so.g_RaidCurHP);
  // A killed fish has no time left. Setting the text here, ahead of the bar and the label, makes
  // both follow: hit points "0" turn m_CurSec into "0", the bar to 0 and the label to "0 : 00".
  if (remaining <= 0) m_CurSec = "0";
  Utility::SetSliderValue(hp, Ratio(remaining, Number(so.g_RaidMaxHP)));
  SetTimeBar(raidtime::Seconds(m_CurSec));
  GameObject* bar = TimeBar();
  // Must be found before TimeSetting, which writes through m_TimeObj.
  m_TimeObj = bar ? scenelookup::Required(*bar, "Label_TimeNum") : nullptr;
  TimeSetting();
  // Restarts the fraction of a second, so that the first tick of this raid does not inherit time
  // gathered for the last one.
  m_RemainTime = 0;
  m_TimeSettingFlage = true;
  scenelookup::SetActive(window, "Background/Button_Reward", m_RewardYN == "Y");
  // The placeholder lists stand in for the rows until CheckList finishes and hides them.
  ShowPlaceholders(window, true);
}

void SuperRaidRecordList::CreateStart() {
  gameObject()->SetActive(true);
  // Only a request: the coroutine itself is started by the next Update.
  m_CreateFlage = true;
}

void SuperRaidRecordList::TimeSetting() {
  scenelookup::SetLabel(m_TimeObj, "Label_TimeNum", raidtime::TimeText(m_CurSec));
}

void SuperRaidRecordList::Update() {
  if (m_CreateFlage) {
    // Lowered before the start, because CheckList raises the flag again while entries remain;
    // lowering it afterwards could wipe out that request.
    m_CreateFlage = false;
    StartCoroutine(CheckList());
  }
  if (!m_TimeSettingFlage) return;
  m_RemainTime += engine::Time::deltaTime();
  if (m_RemainTime < 1) return;
  // The label shows the count before it is lowered: it reads one second behind the bar.
  TimeSetting();
  m_RemainTime = 0;
  // With m_CurSec at "125" the label has just been set to "2 : 05", the text becomes 124 and the
  // bar follows. At "1" the next count is 0, so counting stops and the label gets its final text
  // directly.
  const float next = raidtime::Seconds(m_CurSec) - 1;
  if (next <= 0) {
    m_TimeSettingFlage = false;
    scenelookup::SetLabel(m_TimeObj, "Label_TimeNum", "0 : 00");
    return;
  }
  m_CurSec = engine::NumberText(next);
  SetTimeBar(next);
}

// One pass over both queues. Three ranking entries and one reward take three passes: the first
// builds a row of each kind, the other two build a rank row and wait a frame on the empty reward
// queue, and the third goes on to the final layout.
engine::Routine SuperRaidRecordList::CheckList() {
  co_await CreateRaidInfoData();
  co_await CreateRaidRewardData();
  if (!m_SuperRaidInfoList.empty() || !m_SuperRaidRewardList.empty()) {
    engine::Log::Debug("m_SuperRaidInfoList.Count = " + std::to_string(m_SuperRaidInfoList.size()));
    engine::Log::Debug("m_SuperRaidRewardList.Count = " + std::to_string(m_SuperRaidRewardList.size()));
    engine::Log::Debug("NotCreateDone");
    // The next pass is left to Update instead of a loop here, which spreads the building of rows
    // over several frames.
    m_CreateFlage = true;
    co_return;
  }
  Reposition(m_RankObjParent);
  Reposition(m_RewardObjParent);
  // The shared reset takes one grid a frame: the ranking's goes there, the rewards' directly.
  Session().ResetGrid(m_RankObjParent.get());
  StartCoroutine(ResetRewardScroll());
  ShowPlaceholders(*gameObject(), false);
  engine::Log::Debug("CreateDone");
  m_CreateFlage = false;
}

engine::Routine SuperRaidRecordList::ResetRewardScroll() {
  co_await engine::NextFrame();
  // Fetched only after the wait, since the grid may have been destroyed in that frame.
  GameObject* grid = m_RewardObjParent.get();
  if (auto* view = grid ? grid->GetComponentInParent<engine::UIScrollView>() : nullptr) view->ResetPosition();
}

engine::Routine SuperRaidRecordList::CreateRaidInfoData() {
  if (m_SuperRaidInfoList.empty()) {
    // An empty queue still costs one frame, so a pass with nothing to build on one side always
    // yields.
    co_await engine::NextFrame();
    co_return;
  }
  co_await CreateInfoData();
}

engine::Routine SuperRaidRecordList::CreateInfoData() {
  GameObject* grid = m_RankObjParent.get();
  // Without template or grid the entry stays queued, so CheckList sees a queue that is not empty
  // and asks for another pass, which tries it again.
  if (!m_RankObj || !grid) {
    co_await engine::NextFrame();
    co_return;
  }
  GameObject* row = MakeRow(m_RankObj, grid);
  if (!row) co_return;
  // A reference into the queue: the entry may be popped only after its last use below.
  const SuperRaidInfoData& entry = m_SuperRaidInfoList.front();
  scenelookup::SetLabel(*row, "Label_Name", entry.m_CharID);
  scenelookup::SetLabel(*row, "Label_DamageNum", entry.m_Deal);
  scenelookup::SetLabel(*row, "Label_JoinNum", entry.m_DealCnt);
  m_SuperRaidInfoList.pop_front();
}

engine::Routine SuperRaidRecordList::CreateRaidRewardData() {
  if (m_SuperRaidRewardList.empty()) {
    co_await engine::NextFrame();
    co_return;
  }
  co_await CreateRewardData();
}

// Works like CreateInfoData: the entry leaves the queue only once its row has been made and
// filled.
engine::Routine SuperRaidRecordList::CreateRewardData() {
  GameObject* grid = m_RewardObjParent.get();
  if (!m_RewardObj || !grid) {
    co_await engine::NextFrame();
    co_return;
  }
  GameObject* row = MakeRow(m_RewardObj, grid);
  if (!row) co_return;
  const SuperRaidRewardInfoData& entry = m_SuperRaidRewardList.front();
  GlobalFunc::SetIcon(row, entry.m_RewardID, entry.m_RewardQty);
  scenelookup::SetLabel(*row, "LabelItemName", GlobalFunc::GetItemNameByItemID(entry.m_RewardID));
  // SetSprite accepts a null object, so a row template lacking this child still gets its icon and
  // name.
  SetSprite(scenelookup::Required(*row, "Sprite (itembox_normal)"),
            GlobalFunc::GetGradeIconByGrade(entry.m_ItemGrade));
  m_SuperRaidRewardList.pop_front();
}
