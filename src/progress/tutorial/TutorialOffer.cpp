/*
 * Runs the fishing scene's side of a guided tutorial. SetMyRoomTutorial requests the items for the
 * armed id; once the answer is in, StartTutorial names the tutorial on the yes/no panel and picks
 * its portrait, and ClickTutorialRe acts on the player's choice. StopTutorial closes the panel and
 * sends an equip request for the basic rod. The steps share their state through SharedObject2,
 * where the offer sets g_ItemTutorial and the stop clears it.
 */
#include "progress/tutorial/TutorialOffer.h"

#include <set>

#include "character/requests/CharacterPackets.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "data/tables/TutorialTextInfo.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/OptString.h"
#include "progress/tutorial/TutorialPackets.h"

using engine::GameObject;

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// One character from '4' to '8': "", "0" and "10" all fail. The switch in StartTutorial relies on
// this, as it reads only the first character.
bool Guided(const std::string& id) { return id.size() == 1 && id[0] >= '4' && id[0] <= '8'; }

std::string TutorialText(const char* id) {
  GameObject* manager = GameObject::Find("SceneManager");
  auto* table = manager ? manager->GetComponent<TutorialTextInfo>() : nullptr;
  return table ? table->GetTutorialText(id) : std::string();
}

GameObject* Panel() {
  GameObject* ui = scenelookup::Required("UI");
  return ui ? scenelookup::Required(*ui, "Camera/Anchor/Panel_TutorialYN") : nullptr;
}

}  // namespace

bool TutorialOffer::SetMyRoomTutorial() {
  SharedObject2& so = Session();
  if (so.g_RaidStart) return false;
  if (!Guided(so.g_CurTutorialIndex)) return false;
  TutorialPackets::SendTutorialItemCreate(so.g_CurTutorialIndex);
  return true;
}

void TutorialOffer::StartTutorial(const std::string& tutorialIndex) {
  SharedObject2& so = Session();
  if (!Guided(tutorialIndex)) {
    // The set lives as long as the program, so each unknown id is logged once however often it is
    // offered.
    static std::set<std::string> logged;
    if (logged.insert(tutorialIndex).second)
      engine::Log::Warning("tutorial offer: \"" + tutorialIndex +
                           "\" is no guided tutorial; nothing offered");
    return;
  }
  // May be null. The requests and flags below still go through then; only the label and portraits
  // are skipped.
  GameObject* panel = Panel();
  std::string name;
  switch (tutorialIndex[0]) {
    case '4':
      name = CConvertKorean::GetText("100");
      // The lent rod is worn: the rod list tells whether it has been enchanted.
      if (equipSelectInfo::mRodID == kTutorialRod) CharacterPackets::SendMyItemInfo("0", "Y", "");
      break;
    case '5':
      name = CConvertKorean::GetText("101");
      break;
    case '6':
      name = TutorialText("71");
      break;
    case '7':
      name = TutorialText("75");
      break;
    case '8':
      name = TutorialText("79");
      so.g_Tutorial8 = true;
      if (engine::TextOrEmpty(FishingSupplyInfo::m_BaitID) == kTutorialBait)
        CharacterPackets::SendSupplyUnEquipInfo(kTutorialBait, eScene::SCENE_DEFAULT);
      break;
  }
  if (panel) {
    scenelookup::SetLabel(*panel, "Label_Name", name);
    panel->SetActive(true);
  }
  so.g_ItemTutorial = true;
  if (panel && panel->activeSelf()) {
    // "4" to "6" show the first portrait, "7" and "8" the second.
    const bool first = tutorialIndex[0] <= '6';
    scenelookup::SetActive(*panel, "Panel_char/Sprite_Chunhyang", first);
    scenelookup::SetActive(*panel, "Panel_char/Sprite_Laban", !first);
  }
}

void TutorialOffer::StopTutorial(const std::string& tutorialIndex) {
  if (tutorialIndex != "4") return;
  SharedObject2& so = Session();
  if (GameObject* panel = Panel()) panel->SetActive(false);
  so.g_ItemTutorial = false;
  so.SelectItemCtg = "0";
  CharacterPackets::SendEquipInfo(so.g_BasicRodSeq, eScene::SCENE_IN_GAME);
}
