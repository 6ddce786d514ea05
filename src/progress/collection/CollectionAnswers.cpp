#include "progress/collection/CollectionAnswers.h"

#include <string>

#include "core/interfaces/ICharacterFacts.h"
#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/ICollectionBook.h"
#include "core/interfaces/IRewards.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GLOBAL.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using engine::Log;

namespace collectionanswers {
namespace {

void CollectionRewarded(const PacketReply& r) {
  if (r.Str("lvl_up") == "Y") {
    const std::string level = Subsystems::Get<ICharacterFacts>().BasicInfo().lvl;
    if (const auto lvl = engine::TryParseInt32(level)) {
      GLOBAL::iLevelUpValue = *lvl + 1;
      Subsystems::Get<IRewards>().ShowLevelPopUp(false);
    } else {
      Log::Error("collection_reward_ok: the character level \"" + level +
                 "\" is not a number; no level-up popup");
    }
  }
  if (r.Str("prod_lvl_up") == "Y") Subsystems::Get<IShop>().SendLevShop();

  // The collection book's reward buttons are redrawn, then the book asked for again.
  if (GameObject* next =
          scenelookup::Required("BackGround", "Camera/IndexAnchor/main_list/PanelInfo/PanelNext")) {
    GameObject* background = scenelookup::Required(*next, "Button_Reward/Background");
    if (auto* sprite =
            background ? scenelookup::RequiredComponent<engine::UISprite>(*background, "UISprite") : nullptr)
      sprite->spriteName = "btn_sub7";
    r.analyzer.NoMsgShowPopup(CConvertKorean::GetText("59"));
    scenelookup::SetActive(*next, "Button_Reward", false);
    scenelookup::SetActive(*next, "Button_RewardComp", true);
    scenelookup::SetActive(*next, "Button_RewardDefault", false);
  }
  Subsystems::Get<ICharacterRequests>().SendMainInfo(eScene::SCENE_INDEX_BOOK);
  Subsystems::Get<ICollectionBook>().SendIndexBook();
}

}  // namespace

void Bind() { DispatchTable::Bind("collection_reward_ok", CollectionRewarded); }

}  // namespace collectionanswers
