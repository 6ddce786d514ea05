/*
 * Opens the fish information popup from a clicked cell of the fish list. The cell's indexFishComp
 * gives the fish id, the fish table gives its data, and the rarity and texts are filled in at
 * once. The model and the size records come later, from the asset loader and from the answer to
 * the request sent last. The details about the fish that go into SharedObject2 are stored before
 * the loader is started.
 */
#include "progress/collection/detail/indexFishDetail.h"

#include <array>
#include <string>

#include "app/assets/AssetLoad.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "data/tables/HidenCollectionTable.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "progress/collection/CollectionPackets.h"
#include "progress/collection/detail/SelectFishInfo.h"
#include "progress/collection/fishlist/indexFishComp.h"

using engine::GameObject;

namespace {

constexpr const char* kAnchor = "Camera/IndexAnchor";

struct RarityLook {
  const char* stars;
  const char* badge;  // null: no badge
};
// The order matters, since an entry is found at rarity - 1: rarity 4 reads index 3, four stars
// with the boss badge. The accepted range follows the array's size.
constexpr std::array<RarityLook, 5> kRarity = {{{"icon_star_one", nullptr},
                                                {"icon_star_two", nullptr},
                                                {"icon_star_three", nullptr},
                                                {"icon_star_four", "Randing_icon_boss"},
                                                {"icon_star_five", "Randing_icon_raid"}}};

// A rarity outside 1 to 5 leaves the stars and the badge as they were.
void ShowRarity(GameObject& popup, const SelectFishInfo& info, int rarity) {
  if (rarity < 1 || rarity > static_cast<int>(kRarity.size())) return;
  const RarityLook& look = kRarity[static_cast<size_t>(rarity - 1)];
  if (engine::UISprite* stars = info.rarity.get()) stars->spriteName = look.stars;
  GameObject* badge = scenelookup::Required(popup, "PanelFishImage/Sprite (icon_rarity)");
  if (!badge) return;
  // Switched off as well as on, so that a badge from the fish shown before does not stay on one
  // with rarity 1 to 3.
  badge->SetActive(look.badge != nullptr);
  if (!look.badge) return;
  if (auto* sprite = scenelookup::RequiredComponent<engine::UISprite>(*badge, "UISprite"))
    sprite->spriteName = look.badge;
}

void Write(const engine::Weak<engine::UILabel>& label, const std::string& text) {
  if (label) label->text = text;
}

// For a secret fish, the same replacement text goes into all five labels. Otherwise a field absent
// from the table is written as empty text, which clears what the previous fish left there.
void ShowTexts(GameObject& popup, const SelectFishInfo& info, const cFishInfo& fish, bool secret) {
  const std::string hidden = secret ? CConvertKorean::GetText("93") : std::string();
  Write(info.place, secret ? hidden : fish.liveStage.value_or(""));
  Write(info.bait, secret ? hidden : fish.favoritebait.value_or(""));
  Write(info.supply, secret ? hidden : fish.goldSuply.value_or(""));
  // The name is reached by its path because SelectFishInfo has no field for it.
  scenelookup::SetLabel(popup, "PanelFishImage/Label", secret ? hidden : fish.m_sKName.value_or(""));
  Write(info.desc, secret ? hidden : fish.m_sDesc.value_or(""));
}

}  // namespace

void indexFishDetail::OnClick() {
  if (_check_delayTime()) return;
  const indexFishComp* cell = gameObject()->GetComponent<indexFishComp>();
  if (!cell) return;  // its model has not come yet
  // An id that is not a number leaves `fish` null, just as an unknown number does, so both end in
  // the same warning below.
  const auto number = engine::TryParseInt32(cell->id);
  const auto fish = number ? XmlDatabase::GetInstance()->GetFishInfo(*number) : nullptr;
  GameObject* root = GameObject::Find("BackGround");
  GameObject* anchor = root ? scenelookup::Required(*root, kAnchor) : nullptr;
  GameObject* popup = anchor ? scenelookup::Required(*anchor, "PopupFishInfo") : nullptr;
  SelectFishInfo* info =
      popup ? scenelookup::RequiredComponent<SelectFishInfo>(*popup, "SelectFishInfo") : nullptr;
  // The lookups are finished before anything on screen changes, so a failure leaves the fish list
  // open as it was.
  if (!fish || !info) {
    if (!fish)
      engine::Log::Warning("indexFishDetail: the fish \"" + cell->id + "\" is not in the fish table");
    return;
  }
  SharedObject2& so = *SharedObject2::GetInstance();
  // Both conditions are needed. In a hidden collection a fish marked "N" has its texts masked,
  // while one marked "Y" shows them; in an ordinary collection even "N" shows them.
  const bool secret = HidenCollectionTable::IsHidenCollection(so.g_CollectionID) && cell->collect == "N";
  // The list is hidden through the anchor, which is the common parent of the list and this popup.
  scenelookup::SetActive(*anchor, "PopupFishlist", false);
  popup->SetActive(true);
  so.g_IndexBookDetail = true;
  ShowRarity(*popup, *info, fish->m_iRarity);
  ShowTexts(*popup, *info, *fish, secret);
  // Taken from the cell now, so the values describe this fish by the time its model is asked for.
  so.g_IndexBookDetailCollected = cell->collect;
  so.g_IndexBookDetailFishName = engine::TextOrEmpty(fish->m_sFileName);
  if (AssetLoad* loader = AssetLoad::Find())
    loader->SetCoroutineFuntion("fish", so.g_IndexBookDetailFishName, -1, 0);
  else
    engine::Log::Warning("indexFishDetail: no asset loader; the fish's model does not come");
  // The id goes out as the cell's own text; the parsed number served only the table lookup.
  CollectionPackets::SendCollectionTopRecord(cell->id);
}
