/*
 * Builds the rows of the tank and fish lists, keeps track of the selected tank and puts the fish
 * models into the tank view. A tank row is made by MakeTankRow and then goes through
 * SelectBuiltRow, which applies the selection held in SharedObject2. A model is queued by
 * Add3DFish, placed by SetAquaFish once loaded, and the last one raises a flag that EndFishLoading
 * acts on. Since this state lives in SharedObject2 and not in the scene, OnDestroy has to clear
 * the loading flags.
 */
#include "aquarium/scene/AquaManagerBase.h"

#include <algorithm>

#include "app/assets/AssetLoad.h"
#include "aquarium/AquaEnums.h"
#include "aquarium/AquaNumbers.h"
#include "aquarium/AquariumInfo.h"
#include "aquarium/scene/AquaComp.h"
#include "aquarium/scene/AquaRowParts.h"
#include "aquarium/scene/aquafishcom.h"
#include "aquarium/swim/PathMove.h"
#include "core/language/LocalHelper.h"
#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/aquarium/AquaBackTable.h"
#include "data/fish/FishSizeTable.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Log.h"
#include "platform/OptString.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "platform/UIControls.h"

using engine::GameObject;
using engine::TextOrEmpty;

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// The comparison is exact, so a skip entry must be spelled like the child name used in the row
// builders, for example "Progress Bar_Gold".
bool Skipped(AquaManagerBase::Skips skip, std::string_view child) {
  return std::find(skip.begin(), skip.end(), child) != skip.end();
}

}  // namespace

void AquaManagerBase::OnDestroy() {
  SharedObject2& so = Session();
  so.AquaFishTotalLoading = false;
  so.AquaFishLoading = false;
}

void AquaManagerBase::PlaySceneSounds() {
  if (SoundScript* sounds = SoundScript::Find()) {
    // Everything is stopped first; in the other order the music started below would be stopped
    // too.
    sounds->AllStopSound();
    sounds->Mute(0, true);
    sounds->ManagedPlaySound(4, true);
  } else {
    engine::Log::Warning(std::string("aquarium: no sound manager on ") + SoundScript::kObjectName);
  }
}

void AquaManagerBase::EndFishLoading() {
  SharedObject2& so = Session();
  // Runs in every frame, and until SetAquaFish has placed the last model it ends here.
  if (!so.AquaFishTotalLoading) return;
  if (GameObject* pictures = scenelookup::Required("fish_list", kLoadingPictures)) {
    if (GameObject* picture = pictures->FindChild(so.LoadingBackName)) picture->SetActive(false);
  }
  // Cleared even if the picture was not found, so a missing picture cannot keep the loading state
  // alive.
  so.AquaFishTotalLoading = false;
  so.AquaFishLoading = false;
}

GameObject* AquaManagerBase::MakeRow(const char* path, Ref& grid, std::string_view gridName,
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
  // Position and scale are set explicitly, so whatever the template carries has no effect on the
  // row.
  row->transform.SetLocalPosition({0, 0, 0});
  row->transform.SetLocalScale({1, 1, 1});
  return row;
}

GameObject* AquaManagerBase::MakeTankRow(const char* path, const std::shared_ptr<AquariumInfo>& info,
                                         Skips skip) {
  SharedObject2& so = Session();
  GameObject* row = MakeRow(path, AquariumGrid, "AquariumGrid", info->aquarium_seq);
  if (!row) return nullptr;
  // The row keeps the values as the text that came with the list; numbers are parsed where they
  // are needed.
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

  if (const AquaBackInfo* back = aquarows::BackgroundOf(info->aquarium_id))
    aquarows::SetSprite(*row, "AquaIcon", TextOrEmpty(back->Back));
  scenelookup::SetLabel(*row, "Label_name", info->aquarium_nm);
  scenelookup::SetLabel(*row, "Label_nowfish", info->curr_fish_cnt);
  scenelookup::SetLabel(*row, "Label_maxfish", info->max_fish_cnt);
  // Parsed once and used twice, for the label without decimals and for the bar's fill.
  const float gold = aquanumbers::Float(info->curr_gold, "current gold");
  scenelookup::SetLabel(*row, "Gold_Now", aquanumbers::NoDecimals(gold));
  if (!Skipped(skip, "Progress Bar_Gold")) {
    if (GameObject* bar = scenelookup::Required(*row, "Progress Bar_Gold")) {
      if (auto* slider = scenelookup::RequiredComponent<engine::UISlider>(*bar, "UISlider"))
        slider->SetValue(aquanumbers::Ratio(gold, aquanumbers::Float(info->max_gold, "maximum gold")));
    }
  }
  const bool base = info->base_yn == "Y";
  scenelookup::SetActive(*row, "Sprite (icon_represent)", base);
  // The opposite of the mark above: the representative tank does not offer to become
  // representative again.
  if (!Skipped(skip, "Button_reresent")) scenelookup::SetActive(*row, "Button_reresent", !base);
  // With no "Y" tank in a list, baseAqua and baseAquaInfo keep their earlier values.
  if (base) {
    so.baseAqua = row;
    so.baseAquaInfo = info;
  }
  // Compares the two texts and not the parsed numbers: "500" matches "500" but not "500.0". The
  // mark is just switched on here, so the template's own state stands otherwise.
  if (!Skipped(skip, "Sprite (icon_goldmax)") && info->curr_gold == info->max_gold)
    scenelookup::SetActive(*row, "Sprite (icon_goldmax)", true);
  return row;
}

void AquaManagerBase::SelectBuiltRow(GameObject& row, const std::shared_ptr<AquariumInfo>& info,
                                     bool writeHeader) {
  SharedObject2& so = Session();
  // This method leaves currAquaEvent alone, so one list is handled under one rule. Example for the
  // first entry with no tank selected yet: tank 11 with base_yn "N" changes nothing, then tank 12
  // with "Y" sets selectAquaSeq to 12 and passes the test further down, which highlights it. On a
  // later list the seq chosen before is matched instead, and just its info is renewed.
  if (so.currAquaEvent != AquaEvent::FirstEnter) {
    if (so.selectAquaSeq == info->aquarium_seq) so.prevSelectAquaInfo = info;
  } else if (info->base_yn == "Y") {
    so.selectAquaSeq = info->aquarium_seq;
    so.prevSelectAquaInfo = info;
    if (writeHeader) ShowFishTop(info->curr_fish_cnt, info->max_fish_cnt, info->aquarium_id);
  }
  if (so.selectAquaSeq == info->aquarium_seq) {
    // The old mark goes off before the new one comes on, so a row that is selected again still
    // ends up marked. There may be no previous row, as on the first selection.
    if (GameObject* previous = so.prevSelectAqua.get())
      scenelookup::SetActive(*previous, "Sprite (bg_aquaselect)", false);
    so.prevSelectAqua = &row;
    scenelookup::SetActive(row, "Sprite (bg_aquaselect)", true);
  }
}

void AquaManagerBase::MakeFishRow(const char* path, const std::string& seq, const std::string& fishId,
                                  const std::string& nameText, const std::string& rarity,
                                  const std::string& sellCost, const std::string& height,
                                  const std::string& grade, const std::string& goldPerHour, Skips skip) {
  GameObject* row = MakeRow(path, FishGrid, "FishGrid", nameText);
  if (!row) return;
  const int id = aquanumbers::Int(fishId, "fish id");
  // The visible name is derived from the fish id, while nameText just names the row object.
  // FriendFishingPopup later reads this label for its question.
  scenelookup::SetLabel(*row, "Label_name", aquarows::KName(id));
  scenelookup::SetLabel(*row, "Label_cmnum", height);
  scenelookup::SetActive(*row, "Label_pointnum", false);
  scenelookup::SetActive(*row, "Label_pointtext", false);
  if (!Skipped(skip, "Label_Supply_Value")) scenelookup::SetLabel(*row, "Label_Supply_Value", goldPerHour);
  aquarows::DrawStarAndGrade(*row, rarity, grade);
  // AquaFishInfo and FriendFishingPopup read the fish from this component when the row is clicked,
  // so each fish row needs one.
  auto* fish = row->AddComponent<aquafishcom>();
  fish->ID = id;
  fish->seq = aquanumbers::Int(seq, "fishing_seq");
  fish->sell_cost = aquanumbers::Int(sellCost, "sale price");
  fish->m_GoldPerHour = goldPerHour;
  fish->m_Height = height;
}

// The title is looked up in the language data by a key made from the tank id: id "3" gives
// "3_Title".
void AquaManagerBase::ShowFishTop(const std::string& nowFish, const std::string& maxFish,
                                  const std::string& aquaId) {
  GameObject* top = scenelookup::Required(normalAquaFishTop, "normalAquaFishTop");
  if (!top) return;
  scenelookup::SetLabel(*top, "Label_Now_Fish", nowFish);
  scenelookup::SetLabel(*top, "Label_Max_Fish", maxFish);
  scenelookup::SetLabel(*top, "Label_Aqua_Title", LocalHelper::GetLangServer(aquaId + "_Title").txt);
}

void AquaManagerBase::AddAquaBuyBtn() { MakeRow(kBuyRow, AquariumGrid, "AquariumGrid", kBuyRowName); }

// The record supplies the model's file name and pattern, so a fish without one is turned away
// before any member is changed. The m_ members describe just the latest fish and are overwritten
// by the next call; the loader is therefore given its values as arguments.
bool AquaManagerBase::Add3DFish(const std::string& seq, int fishID, int addidx,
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
    // True although nothing was queued: false is kept for a fish without a record, and this fish
    // has one.
    return true;
  }
  loader->SetAquaFishData(fish->m_sFileName.value_or(""), seq, fishHeight, fish->m_iAquaPattern);
  return true;
}

// Each fish becomes two objects: a holder under the crowd that carries the seq and the movement,
// and the model inside it with its own scale and half turn. PathMove sits on the holder, so the
// model's scale and turn stay separate from the movement.
void AquaManagerBase::SetAquaFish(GameObject& model, int addIndex, const std::string& fishSeq,
                                  const std::string& fishHeight, const std::string& fishName,
                                  int aquaPatten) {
  SharedObject2& so = Session();
  GameObject* crowd = scenelookup::Required(m_FishCrowd, "m_FishCrowd");
  GameObject* holder = GameObject::Create(fishName, crowd);
  holder->transform.SetLocalScale({1, 1, 1});
  // The same seq as in the fish's row, so a model and its row can be matched.
  holder->AddComponent<aquafishcom>()->seq = aquanumbers::Int(fishSeq, "fishing_seq");
  const float scale = FishSizeTable::GetFishAquaScale(aquanumbers::Float(fishHeight, "fish height"));
  // Parented before the local values are set, because those are relative to the holder.
  model.SetParent(holder, false);
  model.transform.SetLocalPosition({0, 0, 0});
  model.transform.SetLocalScale({scale, scale, scale});
  model.transform.SetLocalEulerAngles({0, 180, 0});
  auto* move = holder->AddComponent<PathMove>();
  // Despite its name, this field receives the pattern number from the fish record and not the fish
  // id.
  move->FishID = aquaPatten;
  move->addID = addIndex;
  move->pathcamera = scenelookup::Required("PathCamera");
  // Indexes begin at 2, so the last of n models has index n + 1: three fish come as 2, 3 and 4,
  // and 4 equals 3 + 1. AquaFishLoadingCount must therefore hold the size of the batch before its
  // last model is placed.
  if (addIndex == so.AquaFishLoadingCount + 1) so.AquaFishTotalLoading = true;
}
