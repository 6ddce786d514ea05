/*
 * Ties the collection answers to their handlers in the DispatchTable and holds the two handlers
 * for a reward claim. A granted claim first deals with level-ups, then puts the claimed look on
 * the open book, shows a popup and asks again for the character's main info and the collection
 * list. A refused claim is acted on for one code only and is otherwise ignored.
 */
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
#include "progress/collection/book/RecvCollectionList.h"
#include "progress/collection/book/SelectIndexInfo.h"
#include "progress/collection/detail/RecvCoollectionTopRecord.h"
#include "progress/collection/fishlist/RecvFishCollectionOk.h"

using engine::GameObject;
using engine::Log;

namespace collectionanswers {
namespace {

void CollectionRewarded(const PacketReply& r) {
  if (r.Str("lvl_up") == "Y") {
    const std::string level = Subsystems::Get<ICharacterFacts>().BasicInfo().lvl;
    if (const auto lvl = engine::TryParseInt32(level)) {
      // The main info is asked for only further down, so the stored level is taken as the one
      // before the claim and one is added: "12" gives 13.
      GLOBAL::iLevelUpValue = *lvl + 1;
      Subsystems::Get<IRewards>().ShowLevelPopUp(false);
    } else {
      Log::Error("collection_reward_ok: the character level \"" + level +
                 "\" is not a number; no level-up popup");
    }
  }
  if (r.Str("prod_lvl_up") == "Y") Subsystems::Get<IShop>().SendLevShop();

  // The claimed look, then the popup that says so.
  SelectIndexInfo::ShowClaimed();
  r.analyzer.NoMsgShowPopup(CConvertKorean::GetText("59"));
  Subsystems::Get<ICharacterRequests>().SendMainInfo(eScene::SCENE_INDEX_BOOK);
  // The answer to this rebuilds the rows, which refreshes the m_EnableReward values that
  // ShowClaimed leaves as they were.
  Subsystems::Get<ICollectionBook>().SendIndexBook();
}

// Only a full bag has a follow-up: the offer to extend it.
void CollectionRewardFail(const PacketReply& r) {
  if (r.Str("code") != "not_enough_inventory_field1") return;
  Subsystems::Get<ICharacterRequests>().SendInventoryInfo(eScene::SCENE_LUCK, r.Str("field1"));
}

}  // namespace

void Bind() {
  DispatchTable::Bind("RecvCollectionList", RecvCollectionList);
  DispatchTable::Bind("RecvFishCollectionOk", RecvFishCollectionOk);
  DispatchTable::Bind("collection_reward_ok", CollectionRewarded);
  DispatchTable::Bind("CollectionRewardFail", CollectionRewardFail);
  DispatchTable::Bind("RecvCoollectionTopRecord", RecvCoollectionTopRecord);
}

}  // namespace collectionanswers
