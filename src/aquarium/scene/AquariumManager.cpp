#include "aquarium/scene/AquariumManager.h"

#include "app/assets/AssetLoad.h"
#include "aquarium/AquaEnums.h"
#include "aquarium/AquaNumbers.h"
#include "aquarium/AquariumInfo.h"
#include "aquarium/EventAquaCollectGoalList.h"
#include "aquarium/EventAquaFishList.h"
#include "aquarium/requests/AquariumPackets.h"
#include "aquarium/scene/AquaComp.h"
#include "aquarium/scene/AquariumBuyBtn.h"
#include "aquarium/scene/aquafishcom.h"
#include "aquarium/swim/PathMove.h"
#include "character/requests/CharacterPackets.h"
#include "core/language/LocalHelper.h"
#include "core/sound/SoundScript.h"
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

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

void SetText(GameObject& row, std::string_view path, const std::string& text) {
  scenelookup::SetLabel(row, path, text);
}

void SetSprite(GameObject& row, std::string_view path, const std::string& sprite) {
  GameObject* obj = scenelookup::Required(row, path);
  if (auto* s = obj ? scenelookup::RequiredComponent<engine::UISprite>(*obj, "UISprite") : nullptr)
    s->spriteName = sprite;
}

// "grade_c" .. "grade_ss" for record grades "1" .. "5"; null for any other grade.
const char* GradeSprite(const std::string& grade) {
  static constexpr const char* kGrades[] = {"grade_c", "grade_b", "grade_a", "grade_s", "grade_ss"};
  if (grade.size() != 1 || grade[0] < '1' || grade[0] > '5') return nullptr;
  return kGrades[grade[0] - '1'];
}

// A row made from `path` under `grid` at its place, or null (logged once) when either is missing.
GameObject* MakeRow(const char* path, AquariumManager::Ref& grid, std::string_view gridName,
                    const std::string& name) {
  GameObject* parent = scenelookup::Required(grid, gridName);
  if (!parent) return nullptr;
  const engine::Template tmpl = engine::LoadTemplate(path);
  if (!tmpl) {
    scenelookup::ErrorOnce(std::string("aquarium: no template ") + path + "; the row is not built");
    return nullptr;
  }
  GameObject* row = engine::Instantiate(tmpl, parent, name);
  if (!row) return nullptr;
  row->transform.SetLocalPosition({0, 0, 0});
  row->transform.SetLocalScale({1, 1, 1});
  return row;
}

// The first background row of the tank type; null when there is none.
const AquaBackInfo* BackgroundOf(const std::string& aquaId) {
  for (const AquaBackInfo& back : AquaBackTable::AquaBacklist) {
    if (back.ID == aquaId) return &back;
  }
  return nullptr;
}

void DrawStarAndGrade(GameObject& row, const std::string& rarity, const std::string& grade) {
  SetSprite(row, "Sprite (icon_star)", "icon_star_s_" + rarity);
  if (const char* sprite = GradeSprite(grade)) SetSprite(row, "Sprite (grade)", sprite);
}

std::string KName(int fishId) {
  const auto fish = XmlDatabase::GetInstance()->GetFishInfo(fishId);
  return fish ? TextOrEmpty(fish->m_sKName) : std::string();
}

}  // namespace

AquariumManager* AquariumManager::Find() {
  GameObject* manager = GameObject::Find(kObjectName);
  return manager ? manager->GetComponent<AquariumManager>() : nullptr;
}

AquariumManager* AquariumManager::FindForList(std::string_view resId) {
  AquariumManager* manager = Find();
  if (!manager)
    engine::Log::Debug(std::string(resId) + ": the aquarium was left before its answer; the list is dropped");
  return manager;
}

void AquariumManager::ShowModeRoot(bool event) {
  scenelookup::SetActive("UI Root (Event)", "Camera", event);
  scenelookup::SetActive("UI Root (2D)", "Camera", !event);
}

void AquariumManager::Start() {
  SharedObject2& so = Session();
  if (engine::UIButton* button = fishButton.get()) {
    engine::EventDelegate::Add(button->onClick,
                               engine::EventDelegate(this, "Reposition", &AquariumManager::Reposition));
  } else {
    scenelookup::ErrorOnce("aquarium: no fishButton on AquaManager; the fish list is not scrolled back");
  }
  so.currentAuto = false;
  so.status_SellFish = eSellFish::Aqua;
  if (SoundScript* sounds = SoundScript::Find()) {
    sounds->AllStopSound();
    sounds->Mute(0, true);
    sounds->ManagedPlaySound(4, true);
  } else {
    engine::Log::Warning(std::string("aquarium: no sound manager on ") + SoundScript::kObjectName);
  }
  CharacterPackets::SendMainInfo(eScene::SCENE_AQUA_INFO);
  const bool event = so.IsMissionAqua;
  ShowModeRoot(event);
  so.currAquaEvent = AquaEvent::FirstEnter;
  if (event) {
    so.currAquaKind = AquaKind::EventAqua;
    if (GameObject* upper = scenelookup::Required(fishlistupperbtn, "fishlistupperbtn"))
      SetText(*upper, "Label_Aqua_Title", LocalHelper::GetLangUI("Common__MissionAqua").title);
    AquariumPackets::SendEventAquaInfo();
  } else {
    so.currAquaKind = AquaKind::NormalAqua;
    AquariumPackets::SendAquariumList();
  }
  so.IsFriendAqurium = false;
}

void AquariumManager::Update() {
  EndFishLoading();
  CountGold();
}

void AquariumManager::OnDestroy() {
  SharedObject2& so = Session();
  so.AquaFishTotalLoading = false;
  so.AquaFishLoading = false;
}

void AquariumManager::EndFishLoading() {
  SharedObject2& so = Session();
  if (!so.AquaFishTotalLoading) return;
  if (GameObject* pictures = scenelookup::Required("fish_list", kLoadingPictures)) {
    if (GameObject* picture = pictures->FindChild(so.LoadingBackName)) picture->SetActive(false);
  }
  so.AquaFishTotalLoading = false;
  so.AquaFishLoading = false;
}

void AquariumManager::CountGold() {
  const std::string& shown = SharedObject2::curAquarium;
  GameObject* grid = shown.empty() ? nullptr : AquariumGrid.get();
  GameObject* row = grid ? grid->FindChild(shown) : nullptr;
  AquaComp* comp = row ? row->GetComponent<AquaComp>() : nullptr;
  if (!comp) return;
  long long cur = aquanumbers::Whole(comp->curr_gold, "current gold");
  const long long max = aquanumbers::Whole(comp->max_gold, "maximum gold");
  const long long step = aquanumbers::Whole(comp->goldpersec, "gold per second");
  GameObject* havest = GameObject::Find("havest");
  const bool selected = havest && comp->seq == Session().selectAquaSeq;
  if (havest) scenelookup::SetActive(*havest, "Touch_Gold_Take", cur >= 1);
  if (cur < max) {
    const double now = engine::Time::time();
    if (now > static_cast<double>(comp->curtime) + 1.0) {
      cur = std::min(cur + step, max);
      comp->curr_gold = std::to_string(cur);
      SetText(*row, "Gold_Now", comp->curr_gold);
      if (selected) SetText(*havest, "Label_Currgold", comp->curr_gold);
      comp->curtime = static_cast<float>(now);
    }
    if (selected) scenelookup::SetActive(*havest, "Panel_havest_ener", false);
  }
  if (cur == max && selected) scenelookup::SetActive(*havest, "Panel_havest_ener", true);
}

void AquariumManager::AddAquarium(const std::shared_ptr<AquariumInfo>& info) {
  SharedObject2& so = Session();
  GameObject* row = MakeRow(kTankRow, AquariumGrid, "AquariumGrid", info->aquarium_seq);
  if (!row) return;
  auto* comp = row->AddComponent<AquaComp>();
  comp->id = info->aquarium_id;
  comp->seq = info->aquarium_seq;
  comp->cur_fish = info->curr_fish_cnt;
  comp->baseAqua = info->base_yn;
  comp->aquaname = info->aquarium_nm;
  comp->curr_gold = info->curr_gold;
  comp->max_gold = info->max_gold;
  comp->max_fish = info->max_fish_cnt;
  comp->goldpersec = info->gold_per_sec;
  comp->sell_cost = info->sell_cost;
  comp->curtime = static_cast<float>(engine::Time::time());

  if (const AquaBackInfo* back = BackgroundOf(info->aquarium_id))
    SetSprite(*row, "AquaIcon", TextOrEmpty(back->Back));
  SetText(*row, "Label_name", info->aquarium_nm);
  SetText(*row, "Label_nowfish", info->curr_fish_cnt);
  SetText(*row, "Label_maxfish", info->max_fish_cnt);
  const float gold = aquanumbers::Float(info->curr_gold, "current gold");
  SetText(*row, "Gold_Now", aquanumbers::NoDecimals(gold));
  if (GameObject* bar = scenelookup::Required(*row, "Progress Bar_Gold")) {
    if (auto* slider = scenelookup::RequiredComponent<engine::UISlider>(*bar, "UISlider"))
      slider->SetValue(aquanumbers::Ratio(gold, aquanumbers::Float(info->max_gold, "maximum gold")));
  }
  const bool base = info->base_yn == "Y";
  scenelookup::SetActive(*row, "Sprite (icon_represent)", base);
  scenelookup::SetActive(*row, "Button_reresent", !base);
  if (base) {
    so.baseAqua = row;
    so.baseAquaInfo = info;
  }
  if (info->curr_gold == info->max_gold) scenelookup::SetActive(*row, "Sprite (icon_goldmax)", true);

  // Which row is selected: by seq on later lists, the representative tank on the first entry.
  if (so.currAquaEvent != AquaEvent::FirstEnter) {
    if (so.selectAquaSeq == info->aquarium_seq) so.prevSelectAquaInfo = info;
  } else if (base) {
    so.selectAquaSeq = info->aquarium_seq;
    so.prevSelectAquaInfo = info;
    ShowFishTop(info->curr_fish_cnt, info->max_fish_cnt, info->aquarium_id);
  }
  if (so.selectAquaSeq == info->aquarium_seq) {
    if (GameObject* previous = so.prevSelectAqua.get())
      scenelookup::SetActive(*previous, "Sprite (bg_aquaselect)", false);
    so.prevSelectAqua = row;
    scenelookup::SetActive(*row, "Sprite (bg_aquaselect)", true);
  }
}

void AquariumManager::ShowSelectedFishLessOne(std::string_view answer) {
  const AquariumInfo* tank = SharedObject2::GetInstance()->prevSelectAquaInfo.get();
  if (!tank) {
    engine::Log::Warning(std::string(answer) + ": no tank is selected; the fish count stays");
    return;
  }
  const auto count = engine::TryParseInt32(tank->curr_fish_cnt);
  if (!count) {
    engine::Log::Warning(std::string(answer) + ": the fish count \"" + tank->curr_fish_cnt +
                         "\" is not a whole number; the fish count stays");
    return;
  }
  if (GameObject* top = scenelookup::Required(normalAquaFishTop, "normalAquaFishTop"))
    scenelookup::SetLabel(*top, "Label_Now_Fish", std::to_string(static_cast<long long>(*count) - 1));
}

const aquafishcom* AquariumManager::FishRowOf(const std::string& seq) const {
  const auto wanted = engine::TryParseInt32(seq);
  GameObject* grid = FishGrid.get();
  if (!wanted || !grid) return nullptr;
  for (GameObject* row : grid->children()) {
    if (row->destroyed()) continue;
    const auto* fish = row->GetComponent<aquafishcom>();
    if (fish && fish->seq == *wanted) return fish;
  }
  return nullptr;
}

void AquariumManager::ShowFishTop(const std::string& nowFish, const std::string& maxFish,
                                  const std::string& aquaId) {
  GameObject* top = scenelookup::Required(normalAquaFishTop, "normalAquaFishTop");
  if (!top) return;
  SetText(*top, "Label_Now_Fish", nowFish);
  SetText(*top, "Label_Max_Fish", maxFish);
  SetText(*top, "Label_Aqua_Title", LocalHelper::GetLangServer(aquaId + "_Title").txt);
}

void AquariumManager::AddAquaBuyBtn() { MakeRow(kBuyRow, AquariumGrid, "AquariumGrid", kBuyRowName); }

void AquariumManager::AddShopAquarium(const std::string& aquaId, const std::string& name,
                                      const std::string& maxFish, const std::string& maxGold,
                                      const std::string& reqLevel, const std::string& currency,
                                      const std::string& price, const std::string& desc) {
  (void)reqLevel, (void)desc;
  const engine::Template tmpl = engine::LoadTemplate(kShopRow);
  GameObject* row =
      tmpl ? MakeRow(kShopRow, AquaShopGrid, "AquaShopGrid", tmpl->objects.front().name) : nullptr;
  if (!row) return;
  if (GameObject* button = scenelookup::Required(*row, "Button")) {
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
  SetSprite(*row, "Icon_aqua", aquaId);
  const bool gold = aquanumbers::Int(currency, "currency") != 0;
  const char* shownLabel = gold ? "Label_Gold" : "Label_Cash";
  SetText(*row, shownLabel, price);
  SetSprite(*row, gold ? "Icon_gold" : "Icon_cash", gold ? "icon_gold" : "icon_cash");
  scenelookup::SetActive(*row, gold ? "Icon_cash" : "Icon_gold", false);
  scenelookup::SetActive(*row, gold ? "Label_Cash" : "Label_Gold", false);
  if (const AquaBackInfo* back = BackgroundOf(aquaId)) SetSprite(*row, "Icon_aqua", TextOrEmpty(back->Back));
}

void AquariumManager::AddFishInfoPrefab(const std::string& seq, const std::string& fishId,
                                        const std::string& nameText, const std::string& weight,
                                        const std::string& clearDate, const std::string& baseCost,
                                        const std::string& rarity, const std::string& sellCost,
                                        const std::string& height, const std::string& exCost,
                                        const std::string& grade, const std::string& maxClone,
                                        const std::string& curClone, const std::string& goldPerHour) {
  (void)weight, (void)clearDate, (void)baseCost, (void)exCost, (void)maxClone, (void)curClone;
  GameObject* row = MakeRow(kFishRow, FishGrid, "FishGrid", nameText);
  if (!row) return;
  const int id = aquanumbers::Int(fishId, "fish id");
  SetText(*row, "Label_name", KName(id));
  SetText(*row, "Label_cmnum", height);
  scenelookup::SetActive(*row, "Label_pointnum", false);
  scenelookup::SetActive(*row, "Label_pointtext", false);
  SetText(*row, "Label_Supply_Value", goldPerHour);
  DrawStarAndGrade(*row, rarity, grade);
  auto* fish = row->AddComponent<aquafishcom>();
  fish->ID = id;
  fish->seq = aquanumbers::Int(seq, "fishing_seq");
  fish->sell_cost = aquanumbers::Int(sellCost, "sale price");
  fish->m_GoldPerHour = goldPerHour;
  fish->m_Height = height;
}

void AquariumManager::AddEventFishInfoPrefab(const std::string& eventType, const EventAquaFishList& fish) {
  (void)eventType;
  const int id = aquanumbers::Int(fish.fish_id, "fish id");
  const std::string name = KName(id);
  GameObject* row = MakeRow(kEventFishRow, FishGrid, "FishGrid", name);
  if (!row) return;
  SetText(*row, "Label_name", name);
  SetText(*row, "Label_pointnum", fish.point);
  DrawStarAndGrade(*row, fish.rarity, fish.grade);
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
  const auto id = engine::TryParseInt32(goal.fish_id);
  const auto fish = id ? XmlDatabase::GetInstance()->GetFishInfo(*id) : nullptr;
  if (!fish)
    engine::Log::Warning("aquarium: no fish record for the goal fish id \"" + goal.fish_id +
                         "\"; its row has no name and no model");
  SetText(*row, "Label_LiveStage", fish ? TextOrEmpty(fish->liveStage) : std::string());
  scenelookup::SetLabel(MyCurrAccumPoint, "MyCurrAccumPoint", so.curAccumPoint);
  scenelookup::SetLabel(EventMyRank, "EventMyRank", so.EventAquaMyRank);
  SetText(*row, "Label_FishName", fish ? TextOrEmpty(fish->m_sKName) : std::string());
  SetText(*row, "Label_colectnum", goal.fish_cnt);
  SetText(*row, "Label_maxnum", goal.height);
  SetText(*row, "Label_pointnumSS", goal.grade_ss);
  SetText(*row, "Label_pointnumS", goal.grade_s);
  SetText(*row, "Label_pointnumC", goal.grade_c);
  SetText(*row, "Label_pointnumB", goal.grade_b);
  SetText(*row, "Label_pointnumA", goal.grade_a);
  so.MissionAquaGoalDummyList.emplace_back(row);
  so.MissionAquaGoalFish = true;
  if (!fish) return;
  if (AssetLoad* loader = AssetLoad::Find()) {
    loader->SetCoroutineFuntion("fish2param", TextOrEmpty(fish->m_sFileName), index,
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
  const float gold = aquanumbers::Float(tank.curr_gold, "current gold");
  SetText(*row, "Label_Gold", aquanumbers::NoDecimals(gold));
  scenelookup::SetActive(*row, "Label_Cash", false);
  SetText(*row, "Label_NowFish", tank.cur_fish);
  if (GameObject* bar = scenelookup::Required(*row, "Progress Bar_Gold")) {
    if (auto* slider = scenelookup::RequiredComponent<engine::UISlider>(*bar, "UISlider"))
      slider->SetValue(aquanumbers::Ratio(gold, aquanumbers::Float(tank.max_gold, "maximum gold")));
  }
  if (const AquaBackInfo* back = BackgroundOf(tank.id)) SetSprite(*row, "Icon_aqua", TextOrEmpty(back->Back));
}

bool AquariumManager::Add3DFish(const std::string& seq, int fishID, int addidx,
                                const std::string& fishHeight) {
  SharedObject2& so = Session();
  const auto fish = XmlDatabase::GetInstance()->GetFishInfo(fishID);
  if (!fish) {
    engine::Log::Warning("aquarium: no fish record for the fish id " + std::to_string(fishID) + " (seq " +
                         seq + "); no model");
    return false;
  }
  m_FishSeq = seq;
  m_AddIdx = addidx;
  m_FishInfo = fish;
  m_FishHeight = aquanumbers::Float(fishHeight, "fish height");
  so.g_IsAquarium = true;
  AssetLoad* loader = AssetLoad::Find();
  if (!loader) {
    scenelookup::ErrorOnce("aquarium: no asset loader on SceneManager; the fish models are not loaded");
    return true;
  }
  loader->SetAquaFishData(TextOrEmpty(fish->m_sFileName), seq, fishHeight, fish->m_iAquaPattern);
  return true;
}

void AquariumManager::SetAquaFish(GameObject& model, int addIndex, const std::string& fishSeq,
                                  const std::string& fishHeight, const std::string& fishName,
                                  int aquaPatten) {
  SharedObject2& so = Session();
  GameObject* crowd = scenelookup::Required(m_FishCrowd, "m_FishCrowd");
  GameObject* holder = GameObject::Create(fishName, crowd);
  holder->transform.SetLocalScale({1, 1, 1});
  holder->AddComponent<aquafishcom>()->seq = aquanumbers::Int(fishSeq, "fishing_seq");
  const float scale = FishSizeTable::GetFishAquaScale(aquanumbers::Float(fishHeight, "fish height"));
  model.SetParent(holder, false);
  model.transform.SetLocalPosition({0, 0, 0});
  model.transform.SetLocalScale({scale, scale, scale});
  model.transform.SetLocalEulerAngles({0, 180, 0});
  auto* move = holder->AddComponent<PathMove>();
  move->FishID = aquaPatten;
  move->addID = addIndex;
  move->pathcamera = scenelookup::Required("PathCamera");
  if (addIndex == so.AquaFishLoadingCount + 1) so.AquaFishTotalLoading = true;
}

void AquariumManager::Reposition() {
  GameObject* view = scenelookup::Required(fishLIstScrollView, "fishLIstScrollView");
  if (auto* scroll =
          view ? scenelookup::RequiredComponent<engine::UIScrollView>(*view, "UIScrollView") : nullptr)
    scroll->ResetPosition();
}
