/*
 * Fills the stage-select screen: a map's window opens, and its four items get a fish model, a
 * name, collection counts and a lock state. ShowStageInfo leads to CreateStagePenalFish, which
 * calls BuildItem per item; ReCreateStageFish and SetStageFish replace the fish of one item, and
 * SetStageIndexBook fills the collection grid two cells to a row. Items draw on two sources, the
 * server's list read through Entry and the stage data in XmlDatabase, and both have to be there
 * before an item can open. List positions count from 0, while the item names in the scene count
 * from 1.
 */
#include "fishing/session/stageselect/Stage.h"

#include <array>
#include <memory>

#include "app/assets/AssetLoad.h"
#include "app/assets/cFileClass.h"
#include "character/requests/CharacterPackets.h"
#include "core/interfaces/ICollectionBook.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/popups/PopupObj.h"
#include "core/records/cTimeStageInfo.h"
#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/widgets/ChangeBtnImg.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/session/stageselect/MapStageInfo.h"
#include "fishing/session/stageselect/MonsterFishCheck.h"
#include "fishing/session/stageselect/StageFishModel.h"
#include "fishing/session/stageselect/StageMaps.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using engine::Log;

namespace {

constexpr unsigned kMainMusic = 0;
constexpr const char* kRowTemplate = "2D/Prefebs/ScrollStageFishList";

void Show(GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

GameObject* Part(GameObject& root, const std::string& path) { return scenelookup::Required(root, path); }

// The tutorial's guide of the stage-select screen.
GameObject* Guide(const char* name) {
  GameObject* tutorial = scenelookup::Required("Tutorial");
  return tutorial ? Part(*tutorial, std::string("Camera/Anchor/") + name) : nullptr;
}

std::shared_ptr<const cFishInfo> FishOf(const std::string& index) {
  // Text that is no whole number gives null, so callers treat it like a fish without a record.
  std::optional<int> number = stagemaps::WholeNumber(index);
  return number ? XmlDatabase::GetInstance()->GetFishInfo(*number) : nullptr;
}

void SetStageInfo(GameObject* part, int mapNum, int i, const std::string* raidID) {
  if (!part) return;
  MapStageInfo* info = part->GetOrAddComponent<MapStageInfo>();
  info->Map = std::to_string(mapNum);
  // The stage is stored counting from 0, so item 1 holds "0".
  info->Stage = std::to_string(i);
  // Null leaves RaidID as it was, while a pointer to an empty string clears it.
  if (raidID) info->RaidID = *raidID;
}

void SetCounts(GameObject& item, int mapNum, int n, const RegionInfo& entry) {
  std::optional<std::string> name = Stage::CollectionName(mapNum, n);
  if (!name) return;
  GameObject* collection = Part(item, *name);
  if (!collection) return;
  scenelookup::SetLabel(*collection, "Label_IndexMax", entry.m_MaxCollect);
  scenelookup::SetLabel(*collection, "Label_IndexNow", entry.m_CurrCollect);
}

// The item cannot be built from what the server and the stage data give: it stays shut.
void ShowLocked(GameObject& item, int mapNum, int n) {
  scenelookup::SetLabel(item, "Label_fishname", "");
  Show(Part(item, "dont_enter_" + std::to_string(mapNum) + "_" + std::to_string(n)), true);
  Show(Part(item, "stage_" + std::to_string(n)), false);
  Show(Part(item, "Fish_Dummy1"), false);
  Show(Part(item, "Fish_Dummy2"), false);
}

}  // namespace

void Stage::Start() {
  SharedObject2& so = *SharedObject2::GetInstance();
  SoundScript* sounds = SoundScript::Find();
  if (sounds)
    sounds->AllStopSound();
  else
    Log::Warning("stage select: no sound manager; the sounds are left as they are");
  GameObject* manager = GameObject::Find("SceneManager");
  if (ChangeBtnImg* button = manager ? manager->GetComponent<ChangeBtnImg>() : nullptr)
    button->SetWorldMapBtn();
  if (sounds && !so.m_BgmSoundMute) sounds->Mute(kMainMusic, false);
  CharacterPackets::SendMainInfo(eScene::SCENE_STAGE_INFO);
  if (so.m_IsTutorial) {
    // The main menu's guide to this screen has done its part.
    Show(Guide("guide_gamestart"), false);
    Show(Guide("guide_stageselect1"), true);
    Subsystems::Get<ITutorial>().OpenTutorial("49");
  }
}

void Stage::OnDestroy() {
  // The guides live on the persistent tutorial overlay; they point at this screen's buttons only.
  GameObject* tutorial = GameObject::Find("Tutorial");
  if (!tutorial) return;
  for (const char* guide : {"Camera/Anchor/guide_stageselect1", "Camera/Anchor/guide_stageselect2"})
    Show(scenelookup::Optional(*tutorial, guide), false);
}

void Stage::ShowStageInfo(int mapIndex) {
  const stagemaps::MapRow* row = stagemaps::ByMap(mapIndex);
  if (!row) {
    Log::Warning("ShowStageInfo: map " + std::to_string(mapIndex) + " has no stage window");
    return;
  }
  GameObject* holder = scenelookup::Required("PopupObj");
  PopupObj* popups = holder ? holder->GetComponent<PopupObj>() : nullptr;
  // row->popup is a pointer to a PopupObj member and is read first; ->* then applies it to popups,
  // so the row decides which window opens.
  if (GameObject* window = popups ? (popups->*row->popup).get() : nullptr) {
    window->SetActive(true);
  } else {
    scenelookup::ErrorOnce("no stage window of map " + std::to_string(mapIndex) + " on \"PopupObj\"");
  }
  // Runs even when no window was found, since the items are looked up on their own path under the
  // scene's UI root.
  CreateStagePenalFish(mapIndex);
  if (mapIndex == 1 && SharedObject2::GetInstance()->m_IsTutorial) {
    Show(Guide("guide_stageselect1"), false);
    Show(Guide("guide_stageselect2"), true);
    Subsystems::Get<ITutorial>().OpenTutorial("50");
  }
}

void Stage::CreateStagePenalFish(int mapNum) {
  const auto map = XmlDatabase::GetInstance()->GetMapInfo(mapNum);
  if (!map) Log::Warning("CreateStagePenalFish: no stage data for map " + std::to_string(mapNum));
  const int level = stagemaps::PlayerLevel();
  for (int i = 0; i < 4; ++i) {
    GameObject* item = Item(mapNum, i + 1);
    if (!item) continue;
    // Missing map data becomes a null stage, so the item is still built, as locked, instead of
    // keeping its layout state.
    BuildItem(*item, mapNum, i, map ? map->m_TimeStageInfo[static_cast<size_t>(i)].get() : nullptr, level);
  }
}

void Stage::BuildItem(GameObject& item, int mapNum, int i, const cTimeStageInfo* stage, int level) {
  const int n = i + 1;
  const std::string where = "stage item " + std::to_string(n) + " of map " + std::to_string(mapNum);
  const RegionInfo* own = Entry(i);
  // The fish comes from the entry that the stage record names, counted from 1, and not from the
  // item's own position: an m_iIndex of 3 reads list position 2, whichever item is being built.
  const RegionInfo* fishEntry = stage ? Entry(stage->m_iIndex - 1) : nullptr;
  const auto fish = fishEntry ? FishOf(fishEntry->m_RaidFish) : nullptr;
  SetStageInfo(Part(item, "Panel_bg"), mapNum, i, nullptr);
  // An empty string rather than null, so a missing entry also wipes a raid id left by an earlier
  // build.
  const std::string raidID = own ? own->m_RaidFish : std::string();
  SetStageInfo(Part(item, "Panel_bg_raid"), mapNum, i, &raidID);
  SetStageInfo(Part(item, "Raid_Item"), mapNum, i, &raidID);
  // Done before the lock check, so a locked item still shows its counts when its entry exists.
  if (own) SetCounts(item, mapNum, n, *own);
  // One gap is enough to lock the item. The log's chain tests the values in the order they depend
  // on each other, so its last branch can read fishEntry without a null check.
  if (!stage || !own || !fishEntry || !fish) {
    Log::Warning(where + " stays locked: " +
                 (!stage       ? std::string("no stage record")
                  : !own       ? "no stage-list entry " + std::to_string(i)
                  : !fishEntry ? "no stage-list entry " + std::to_string(stage->m_iIndex - 1)
                               : "fish \"" + fishEntry->m_RaidFish + "\" is not in the fish table"));
    ShowLocked(item, mapNum, n);
    return;
  }
  scenelookup::SetLabel(item, "Label_fishname", fish->m_sKName.value_or(""));
  GameObject* model = stagefish::CreateModel(*fish);

  GameObject* gate = Part(item, "LabelNowlv");
  auto* gateLabel = gate ? gate->GetComponent<engine::UILabel>() : nullptr;
  // The required level is read from the item's own label: with "12" there, level 11 stays locked
  // and 12 opens. A missing label or unreadable text gives no number, which locks too.
  const std::optional<int> required = gateLabel ? stagemaps::WholeNumber(gateLabel->text) : std::nullopt;
  if (gateLabel && !required)
    Log::Warning(where + ": the level \"" + gateLabel->text +
                 "\" is no whole number; the stage stays locked");
  const bool locked = !required || level < *required;
  Show(Part(item, "dont_enter_" + std::to_string(mapNum) + "_" + std::to_string(n)), locked);
  Show(Part(item, "stage_" + std::to_string(n)), !locked);

  // A level-locked item still shows its raid fish; the lock changes just the dont_enter and stage_
  // objects above.
  if (model) {
    GameObject* raidHolder = Part(item, "Fish_Dummy2");
    Show(raidHolder, true);
    Show(Part(item, "Fish_Dummy1"), false);
    if (raidHolder)
      stagefish::Place(*raidHolder, *model, *fish, fishEntry->m_RaidClearYN, true);
    else
      engine::Destroy(model);
  }
}

void Stage::ReCreateStageFish(int mapNum, int StageNum, bool IsRaid) {
  const std::string where =
      "ReCreateStageFish: item " + std::to_string(StageNum) + " of map " + std::to_string(mapNum);
  // StageNum counts from 0 here: 2 means list entry 2 and the scene's Stage_Item3.
  const RegionInfo* entry = Entry(StageNum);
  if (!entry) {
    Log::Warning(where + ": no stage-list entry");
    return;
  }
  std::shared_ptr<const cFishInfo> fish;
  if (IsRaid) {
    fish = FishOf(entry->m_RaidFish);
  } else {
    const auto map = XmlDatabase::GetInstance()->GetMapInfo(mapNum);
    const cTimeStageInfo* stage = map && StageNum >= 0 && StageNum < 4
                                      ? map->m_TimeStageInfo[static_cast<size_t>(StageNum)].get()
                                      : nullptr;
    // The boss fish comes from the stage data and the raid fish from the server's list, so missing
    // map data matters in the boss view alone.
    if (stage) fish = XmlDatabase::GetInstance()->GetFishInfo(stage->m_iTargetBossFishIndex);
  }
  if (!fish) {
    Log::Warning(where + ": no " + (IsRaid ? "raid" : "boss") + " fish in the fish table");
    return;
  }
  GameObject* item = Item(mapNum, StageNum + 1);
  if (!item) return;
  scenelookup::SetLabel(*item, "Label_fishname", fish->m_sKName.value_or(""));
  GameObject* model = stagefish::CreateModel(*fish);
  // The holders are switched below this check, so a failed model does not hide the fish shown now.
  if (!model) return;
  GameObject* shown = Part(*item, IsRaid ? "Fish_Dummy2" : "Fish_Dummy1");
  Show(shown, true);
  Show(Part(*item, IsRaid ? "Fish_Dummy1" : "Fish_Dummy2"), false);
  if (!shown) {
    // Nothing has taken the model yet, so it is destroyed here instead of being left loose in the
    // scene.
    engine::Destroy(model);
    return;
  }
  stagefish::Place(*shown, *model, *fish, IsRaid ? entry->m_RaidClearYN : entry->m_ClearYN, true);
}

void Stage::SetStageIndexBook(int indexNum, const std::string& fishID, const std::string& collected,
                              GameObject& model) {
  SharedObject2& so = *SharedObject2::GetInstance();
  const std::string where = "SetStageIndexBook: fish " + std::to_string(indexNum);
  const auto fish = FishOf(fishID);
  if (!fish) Log::Warning(where + ": \"" + fishID + "\" is not in the fish table; its name stays empty");
  // Two fish share a row: index 4 makes row "_5" and fills Button1, index 5 joins it as Button2.
  // Calls have to come in index order, since the odd one relies on the m_Prev set by the even one
  // before it.
  const bool first = indexNum % 2 == 0;
  GameObject* row = nullptr;
  if (first) {
    GameObject* grid = so.g_StageIndexBookFishGrid.get();
    if (!grid) {
      Log::Warning(where + ": no collection grid");
      // The model is this method's to place or destroy, so the early returns do not leave it
      // behind.
      engine::Destroy(&model);
      return;
    }
    row = cFileClass::GetInstance().LoadPrefabData(kRowTemplate);
    if (!row) {
      engine::Destroy(&model);
      return;
    }
    m_Prev = row;
    row->SetName("_" + std::to_string(indexNum + 1));
    row->SetParent(grid, false);
    row->transform.SetLocalScale({1, 1, 1});
    row->transform.SetLocalPosition({0, 0, 0});
  } else {
    row = m_Prev.get();
    if (!row) {
      Log::Warning(where + ": no row to join");
      engine::Destroy(&model);
      return;
    }
  }
  const char* side = first ? "1" : "2";
  GameObject* cell = Part(*row, std::string("Button") + side);
  GameObject* holder = cell ? Part(*cell, std::string("Cube") + side) : nullptr;
  if (!cell || !holder) {
    engine::Destroy(&model);
    return;
  }
  scenelookup::SetLabel(*cell, std::string("LabelName") + side, fish ? fish->m_sKName.value_or("") : "");
  if (fish) {
    stagefish::Place(*holder, model, *fish, collected, false);
  } else {
    // Place needs a fish record; without one the cell is emptied and the model attached directly,
    // darkened when collected is "N".
    engine::DestroyChildren(holder);
    stagefish::Attach(*holder, model);
    if (collected == "N") stagefish::Darken(model, model.name());
  }
  Subsystems::Get<ICollectionBook>().AddIndexFishComp(*cell, fishID, collected);
  // An odd total leaves the last row half empty: with 5 fish, index 4 gives 4 + 1 = 5, and Button2
  // is hidden with its label and holder.
  if (first && so.g_StageIndexBookFishCnt == indexNum + 1) {
    GameObject* second = Part(*row, "Button2");
    Show(second, false);
    if (second) {
      Show(Part(*second, "LabelName2"), false);
      Show(Part(*second, "Cube2"), false);
    }
  }
}

void Stage::CreateStagePenalFishInAssetBundle(int mapNum) {
  AssetLoad* loader = AssetLoad::Find();
  const auto map = XmlDatabase::GetInstance()->GetMapInfo(mapNum);
  if (!loader || !map) {
    Log::Warning("CreateStagePenalFishInAssetBundle: no " +
                 std::string(loader ? "stage data" : "asset loader") + " for map " + std::to_string(mapNum));
    return;
  }
  for (int i = 0; i < 4; ++i) {
    const cTimeStageInfo* stage = map->m_TimeStageInfo[static_cast<size_t>(i)].get();
    const auto fish =
        stage ? XmlDatabase::GetInstance()->GetFishInfo(stage->m_iTargetBossFishIndex) : nullptr;
    if (!fish) {
      Log::Warning("CreateStagePenalFishInAssetBundle: stage " + std::to_string(i + 1) + " of map " +
                   std::to_string(mapNum) + " has no boss fish in the fish table");
      continue;
    }
    loader->SetStageFishData(mapNum, i, fish->m_sFileName.value_or(""));
  }
  // Called once after the loop, when the fish found for the map have been handed over.
  loader->LoadStageFishList();
}

void Stage::SetStageFish(int mapNum, int listIndex, GameObject& model) {
  // The raid holder is the default when there is no MonsterFishCheck or the index is outside 0 to
  // 3.
  const char* holderName = "Fish_Dummy2";
  if (MonsterFishCheck* check = MonsterFishCheck::Find())
    if (const bool* raid = check->ShowsRaid(listIndex)) holderName = *raid ? "Fish_Dummy2" : "Fish_Dummy1";
  GameObject* item = Item(mapNum, listIndex + 1);
  GameObject* holder = item ? Part(*item, holderName) : nullptr;
  if (!holder) {
    engine::Destroy(&model);
    return;
  }
  // The old fish at child 0 is removed before the new model is attached in its place.
  if (holder->childCount() > 0) engine::Destroy(holder->GetChild(0));
  stagefish::Attach(*holder, model);
  const RegionInfo* entry = Entry(listIndex);
  if (entry && entry->m_ClearYN == "N") stagefish::Darken(model, model.name());
  if (entry && mapNum >= 1 && mapNum <= 6) SetCounts(*item, mapNum, listIndex + 1, *entry);
}

GameObject* Stage::Item(int mapNum, int n) {
  GameObject* root = scenelookup::Required("UI Root (2DStageSelect)");
  if (!root) return nullptr;
  const std::string m = std::to_string(mapNum);
  // The map number appears twice: map 2, item 3 ends in Window Root2/Panel/UIPanel (Clipped
  // View)2/UIGrid/Stage_Item3.
  return Part(*root, "Camera/Anchor - Center/Window Root" + m + "/Panel/UIPanel (Clipped View)" + m +
                         "/UIGrid/Stage_Item" + std::to_string(n));
}

std::optional<std::string> Stage::CollectionName(int mapNum, int n) {
  if (mapNum == 101) return "col_101_0" + std::to_string(n);
  if (mapNum < 1 || mapNum > 6) return std::nullopt;
  // Five numbers are set aside per map: map 2, stage 3 gives 8 and "col_008", while map 3, stage 1
  // gives 11 and "col_011". The two prefixes keep the number at three digits.
  const int number = (mapNum - 1) * 5 + n;
  return std::string(number < 10 ? "col_00" : "col_0") + std::to_string(number);
}

Stage* Stage::Find() {
  GameObject* obj = GameObject::Find("Stage");
  return obj ? obj->GetComponent<Stage>() : nullptr;
}

const RegionInfo* Stage::Entry(int index) const {
  // Callers may pass a position outside the list, such as -1 from an m_iIndex of 0, and get null.
  // The result points into the list, so it must not be kept across a change of the list.
  if (index < 0 || index >= static_cast<int>(m_RegionInfoList.size())) return nullptr;
  return &m_RegionInfoList[static_cast<size_t>(index)];
}
