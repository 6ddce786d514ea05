/*
 * Runs the aquarium scene. Start puts the mode and tank kind into the shared session and asks for
 * the event data or the tank list; the Add methods then turn the records they are given into rows.
 * Update counts the shown tank's gold in the AquaComp of its row, so that component is the running
 * state and the labels merely follow it. The session fields in SharedObject2 link these steps:
 * they say which tank is shown, which is selected and which mode applies.
 */
#include "aquarium/scene/AquariumManager.h"

#include "app/assets/AssetLoad.h"
#include "aquarium/AquaEnums.h"
#include "aquarium/AquaNumbers.h"
#include "aquarium/AquariumInfo.h"
#include "aquarium/EventAquaCollectGoalList.h"
#include "aquarium/EventAquaFishList.h"
#include "aquarium/requests/AquariumPackets.h"
#include "aquarium/scene/AquaComp.h"
#include "aquarium/scene/AquaRowParts.h"
#include "aquarium/scene/AquariumBuyBtn.h"
#include "aquarium/scene/aquafishcom.h"
#include "aquarium/swim/PathMove.h"
#include "character/requests/CharacterPackets.h"
#include "core/language/LocalHelper.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/aquarium/AquaBackTable.h"
#include "data/fish/FishSizeTable.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "platform/UIEvents.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using engine::TextOrEmpty;

namespace {

// Dereferenced without a test, so the session object must exist before any method here that uses
// it runs.
SharedObject2& Session() { return *SharedObject2::GetInstance(); }

void SetText(GameObject& row, std::string_view path, const std::string& text) {
  scenelookup::SetLabel(row, path, text);
}

}  // namespace

AquariumManager* AquariumManager::Find() {
  GameObject* manager = GameObject::Find(kObjectName);
  return manager ? manager->GetComponent<AquariumManager>() : nullptr;
}

// The resId serves the log text alone; callers must still test the result for null.
AquariumManager* AquariumManager::FindForList(std::string_view resId) {
  AquariumManager* manager = Find();
  if (!manager)
    engine::Log::Debug(std::string(resId) + ": the aquarium was left before its answer; the list is dropped");
  return manager;
}

// The two calls take opposite values, so one mode's camera is switched on as the other's is
// switched off.
void AquariumManager::ShowModeRoot(bool event) {
  scenelookup::SetActive("UI Root (Event)", "Camera", event);
  scenelookup::SetActive("UI Root (2D)", "Camera", !event);
}

void AquariumManager::Start() {
  SharedObject2& so = Session();
  // A missing button costs no more than the scroll reset: Start still goes on to set the mode and
  // send its requests.
  if (engine::UIButton* button = fishButton.get()) {
    engine::EventDelegate::Add(button->onClick,
                               engine::EventDelegate(this, "Reposition", &AquariumManager::Reposition));
  } else {
    scenelookup::ErrorOnce("aquarium: no fishButton on AquaManager; the fish list is not scrolled back");
  }
  so.currentAuto = false;
  so.status_SellFish = eSellFish::Aqua;
  PlaySceneSounds();
  CharacterPackets::SendMainInfo(eScene::SCENE_AQUA_INFO);
  // Read once, so the UI root, the tank kind and the request below all follow the same mode.
  const bool event = so.IsMissionAqua;
  ShowModeRoot(event);
  so.currAquaEvent = AquaEvent::FirstEnter;
  if (event) {
    so.currAquaKind = AquaKind::EventAqua;
    if (GameObject* upper = scenelookup::Required(fishlistupperbtn, "fishlistupperbtn"))
      SetText(*upper, "Label_Aqua_Title", LocalHelper::GetLangUI("Common__MissionAqua").title);
    AquariumPackets::SendEventAquaInfo();
  } else {
    // The kind is stored before the list is requested, so code that runs on the answer can already
    // read it.
    so.currAquaKind = AquaKind::NormalAqua;
    AquariumPackets::SendAquariumList();
  }
  so.IsFriendAqurium = false;
}

void AquariumManager::Update() {
  EndFishLoading();
  CountGold();
}

// Works on the row named by curAquarium and gives up quietly when no tank is shown, the grid is
// gone or the row has no AquaComp. This runs on every Update, so those ordinary states must not
// log.
void AquariumManager::CountGold() {
  const std::string& shown = SharedObject2::curAquarium;
  GameObject* grid = shown.empty() ? nullptr : AquariumGrid.get();
  GameObject* row = grid ? grid->FindChild(shown) : nullptr;
  AquaComp* comp = row ? row->GetComponent<AquaComp>() : nullptr;
  if (!comp) return;
  // The amounts are kept as text in the component, so they are parsed on each call and the new
  // amount is written back as text below.
  long long cur = aquanumbers::Whole(comp->curr_gold, "current gold");
  const long long max = aquanumbers::Whole(comp->max_gold, "maximum gold");
  const long long step = aquanumbers::Whole(comp->goldpersec, "gold per second");
  GameObject* havest = GameObject::Find("havest");
  // The row comes from curAquarium but the havest panel speaks for selectAquaSeq. Its gold label
  // and full-tank panel are touched only when both name the same tank; otherwise one tank's gold
  // would appear under another.
  const bool selected = havest && comp->seq == Session().selectAquaSeq;
  if (havest) scenelookup::SetActive(*havest, "Touch_Gold_Take", cur >= 1);
  if (cur < max) {
    const double now = engine::Time::time();
    // More than a second must have passed since the last step, and a call adds one step at most.
    // With curtime 10.0, a call at 10.9 changes nothing and one at 11.1 adds the step.
    if (now > static_cast<double>(comp->curtime) + 1.0) {
      // The cap makes the amount land exactly on the maximum, which the equality test at the end
      // relies on: 95 plus 10 with a maximum of 100 gives 100, not 105.
      cur = std::min(cur + step, max);
      comp->curr_gold = std::to_string(cur);
      SetText(*row, "Gold_Now", comp->curr_gold);
      if (selected) SetText(*havest, "Label_Currgold", comp->curr_gold);
      comp->curtime = static_cast<float>(now);
    }
    if (selected) scenelookup::SetActive(*havest, "Panel_havest_ener", false);
  }
  // Tested after the step, with cur already updated. In the call that fills the tank the block
  // above hides this panel and this line shows it again, so the order of the two matters.
  if (cur == max && selected) scenelookup::SetActive(*havest, "Panel_havest_ener", true);
}

// Selection needs the finished row, so it is skipped when MakeTankRow returns none.
void AquariumManager::AddAquarium(const std::shared_ptr<AquariumInfo>& info) {
  if (GameObject* row = MakeTankRow(kTankRow, info, {})) SelectBuiltRow(*row, info, true);
}

void AquariumManager::ShowSelectedFishLessOne(std::string_view answer) {
  const AquariumInfo* tank = SharedObject2::GetInstance()->prevSelectAquaInfo.get();
  if (!tank) {
    engine::Log::Warning(std::string(answer) + ": no tank is selected; the fish count stays");
    return;
  }
  // A count that is not a whole number must not reach the label, so the old text stays and the log
  // names the bad value.
  const auto count = engine::TryParseInt32(tank->curr_fish_cnt);
  if (!count) {
    engine::Log::Warning(std::string(answer) + ": the fish count \"" + tank->curr_fish_cnt +
                         "\" is not a whole number; the fish count stays");
    return;
  }
  // Derived from the tank record, not from the label: a record of "12" shows 11. Widening to long
  // long before the subtraction keeps even the smallest int from overflowing.
  if (GameObject* top = scenelookup::Required(normalAquaFishTop, "normalAquaFishTop"))
    scenelookup::SetLabel(*top, "Label_Now_Fish", std::to_string(static_cast<long long>(*count) - 1));
}

// Compares numbers, not text, so a seq that does not parse finds nothing. The returned component
// belongs to its row; use it at once and do not keep it beyond the row's life.
const aquafishcom* AquariumManager::FishRowOf(const std::string& seq) const {
  const auto wanted = engine::TryParseInt32(seq);
  GameObject* grid = FishGrid.get();
  if (!wanted || !grid) return nullptr;
  for (GameObject* row : grid->children()) {
    // The grid can still list rows already marked destroyed, and a match on one of those would
    // hand out a fish that is on its way out.
    if (row->destroyed()) continue;
    const auto* fish = row->GetComponent<aquafishcom>();
    if (fish && fish->seq == *wanted) return fish;
  }
  return nullptr;
}

void AquariumManager::AddShopAquarium(const std::string& aquaId, const std::string& name,
                                      const std::string& maxFish, const std::string& maxGold,
                                      const std::string& reqLevel, const std::string& currency,
                                      const std::string& price, const std::string& desc) {
  (void)reqLevel, (void)desc;
  // Loaded here for the name of its first object, which becomes the row's name; without the
  // template no row is built.
  const engine::Template tmpl = engine::LoadTemplate(kShopRow);
  GameObject* row =
      tmpl ? MakeRow(kShopRow, AquaShopGrid, "AquaShopGrid", tmpl->objects.front().name) : nullptr;
  if (!row) return;
  if (GameObject* button = scenelookup::Required(*row, "Button")) {
    // The button keeps its own copy of the offer because the popup is filled later, on the touch,
    // when these arguments are gone.
    auto* buy = button->AddComponent<AquariumBuyBtn>();
    buy->m_AquariumID = aquaId;
    buy->m_AquaName = name;
    buy->m_BuyType = currency;
    buy->m_Price = price;
    buy->m_BuyPopUp = AquaBuyPopup;
  }
  SetText(*row, "Label_name", name);
  SetText(*row, "Label_maxfish", maxFish);
  SetText(*row, "Label_maxgold", maxGold);
  // The tank type id is the fallback sprite name; a background row found at the end of this method
  // replaces it with its Back text.
  aquarows::SetSprite(*row, "Icon_aqua", aquaId);
  const bool gold = aquanumbers::Int(currency, "currency") != 0;
  const char* shownLabel = gold ? "Label_Gold" : "Label_Cash";
  SetText(*row, shownLabel, price);
  aquarows::SetSprite(*row, gold ? "Icon_gold" : "Icon_cash", gold ? "icon_gold" : "icon_cash");
  // The row has an icon and a price label for both currencies, so the unused pair must be hidden:
  // currency "1" hides Icon_cash and Label_Cash, "0" hides Icon_gold and Label_Gold.
  scenelookup::SetActive(*row, gold ? "Icon_cash" : "Icon_gold", false);
  scenelookup::SetActive(*row, gold ? "Label_Cash" : "Label_Gold", false);
  if (const AquaBackInfo* back = aquarows::BackgroundOf(aquaId))
    aquarows::SetSprite(*row, "Icon_aqua", TextOrEmpty(back->Back));
}

void AquariumManager::AddFishInfoPrefab(const std::string& seq, const std::string& fishId,
                                        const std::string& nameText, const std::string& weight,
                                        const std::string& clearDate, const std::string& baseCost,
                                        const std::string& rarity, const std::string& sellCost,
                                        const std::string& height, const std::string& exCost,
                                        const std::string& grade, const std::string& maxClone,
                                        const std::string& curClone, const std::string& goldPerHour) {
  (void)weight, (void)clearDate, (void)baseCost, (void)exCost, (void)maxClone, (void)curClone;
  // The grade and goldPerHour pass through as text; any parsing is left to the row's build.
  MakeFishRow(kFishRow, seq, fishId, nameText, rarity, sellCost, height, grade, goldPerHour, {});
}

void AquariumManager::AddEventFishInfoPrefab(const std::string& eventType, const EventAquaFishList& fish) {
  (void)eventType;
  const int id = aquanumbers::Int(fish.fish_id, "fish id");
  const std::string name = aquarows::KName(id);
  GameObject* row = MakeRow(kEventFishRow, FishGrid, "FishGrid", name);
  if (!row) return;
  SetText(*row, "Label_name", name);
  SetText(*row, "Label_pointnum", fish.point);
  aquarows::DrawStarAndGrade(*row, fish.rarity, fish.grade);
  // FishRowOf passes over rows without this component. Two fish of one species share a row name,
  // so the seq set here is what tells them apart.
  auto* comp = row->AddComponent<aquafishcom>();
  comp->ID = id;
  comp->seq = aquanumbers::Int(fish.fishing_seq, "fishing_seq");
}

void AquariumManager::AddEventAquaCollectGoal(const std::string& eventType,
                                              const EventAquaCollectGoalList& goal, int index) {
  (void)eventType;
  SharedObject2& so = Session();
  const engine::Template tmpl = engine::LoadTemplate(kGoalRow);
  GameObject* row = MakeRow(kGoalRow, EventMyCollectGoalGrid, "EventMyCollectGoalGrid",
                            tmpl ? tmpl->objects.front().name : std::string());
  if (!row) return;
  // An id that does not parse skips the lookup and is then treated like an unknown fish: the row
  // is built with empty names and a warning is logged.
  const auto id = engine::TryParseInt32(goal.fish_id);
  const auto fish = id ? XmlDatabase::GetInstance()->GetFishInfo(*id) : nullptr;
  if (!fish)
    engine::Log::Warning("aquarium: no fish record for the goal fish id \"" + goal.fish_id +
                         "\"; its row has no name and no model");
  SetText(*row, "Label_LiveStage", fish ? fish->liveStage.value_or("") : std::string());
  // These two labels lie outside the row and show the player's totals; they are written again with
  // each goal row, always from the session.
  scenelookup::SetLabel(MyCurrAccumPoint, "MyCurrAccumPoint", so.curAccumPoint);
  scenelookup::SetLabel(EventMyRank, "EventMyRank", so.EventAquaMyRank);
  SetText(*row, "Label_FishName", fish ? fish->m_sKName.value_or("") : std::string());
  SetText(*row, "Label_colectnum", goal.fish_cnt);
  SetText(*row, "Label_maxnum", goal.height);
  SetText(*row, "Label_pointnumSS", goal.grade_ss);
  SetText(*row, "Label_pointnumS", goal.grade_s);
  SetText(*row, "Label_pointnumC", goal.grade_c);
  SetText(*row, "Label_pointnumB", goal.grade_b);
  SetText(*row, "Label_pointnumA", goal.grade_a);
  // Listed before the test for a fish record, so a goal without a model still takes its place in
  // the list.
  so.MissionAquaGoalDummyList.emplace_back(row);
  so.MissionAquaGoalFish = true;
  if (!fish) return;
  // The loader gets the model's file name together with the goal's index and collected count;
  // without a loader the row keeps its texts and lacks just the model.
  if (AssetLoad* loader = AssetLoad::Find()) {
    loader->SetCoroutineFuntion("fish2param", fish->m_sFileName.value_or(""), index,
                                aquanumbers::Int(goal.fish_cnt, "collected count"));
  } else {
    scenelookup::ErrorOnce("aquarium: no asset loader on SceneManager; the fish models are not loaded");
  }
}

void AquariumManager::AddMoveAquarium(const AquaComp& tank) {
  GameObject* row = MakeRow(kMoveRow, MoveAquaGrid, "MoveAquaGrid", tank.seq);
  if (!row) return;
  SetText(*row, "Label_name", tank.aquaname);
  SetText(*row, "Label_maxgold", tank.max_gold);
  SetText(*row, "Label_maxfish", tank.max_fish);
  // Parsed once for two uses: the label shows it without decimals and the progress bar takes its
  // ratio to the maximum.
  const float gold = aquanumbers::Float(tank.curr_gold, "current gold");
  SetText(*row, "Label_Gold", aquanumbers::NoDecimals(gold));
  scenelookup::SetActive(*row, "Label_Cash", false);
  SetText(*row, "Label_NowFish", tank.cur_fish);
  if (GameObject* bar = scenelookup::Required(*row, "Progress Bar_Gold")) {
    if (auto* slider = scenelookup::RequiredComponent<engine::UISlider>(*bar, "UISlider"))
      slider->SetValue(aquanumbers::Ratio(gold, aquanumbers::Float(tank.max_gold, "maximum gold")));
  }
  // Looked up by id, the tank type, whereas the row is named by seq, the single tank. Two tanks of
  // one type therefore get the same picture; a type without a table row keeps the template's.
  if (const AquaBackInfo* back = aquarows::BackgroundOf(tank.id))
    aquarows::SetSprite(*row, "Icon_aqua", TextOrEmpty(back->Back));
}

// Start adds this to fishButton's click event. Without the view or its UIScrollView the list stays
// where it is.
void AquariumManager::Reposition() {
  GameObject* view = scenelookup::Required(fishLIstScrollView, "fishLIstScrollView");
  if (auto* scroll =
          view ? scenelookup::RequiredComponent<engine::UIScrollView>(*view, "UIScrollView") : nullptr)
    scroll->ResetPosition();
}
