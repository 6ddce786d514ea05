/*
 * Runs the shop scene from its opening requests to the visible product list. Start sends the
 * requests; the rows kept here are then turned into blocks in steps: CreateItemPenal empties and
 * hides the grid and sets a flag, Update sees the flag and calls ResourceLoading, and a second
 * timer in Update shows the finished grid. Detail popups and worn slots are drawn by the
 * shopdetail and shopslots functions, which work on this object's references and rows. The static
 * helpers translate category and grade codes into child names, sprites and numbered texts, and
 * fall back to a neutral result for unknown codes.
 */
#include "shop/scene/CMyShopManager.h"

#include "app/loading/LoadingCover.h"
#include "character/basic/CharacterInfoEx.h"
#include "character/requests/CharacterPackets.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/widgets/ChangeBtnImg.h"
#include "data/CConvertKorean.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "platform/UIEvents.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"
#include "shop/detail/CPluralChildExit.h"
#include "shop/detail/OwnedItemDetail.h"
#include "shop/detail/ShopDetailPopups.h"
#include "shop/list/ShopRows.h"
#include "shop/requests/ShopPackets.h"
#include "shop/slots/ShopSlots.h"
#include "shop/tabs/ShopTabs.h"

using engine::GameObject;

namespace {

constexpr double kShowAfterBuild = 1.0;
// Seconds that WaitShopItemListShow adds up from frame times; it is independent of the delay
// Update uses.
constexpr float kWaitShowTime = 1.7f;

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

void Show(GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

// Gives 0 when there is no character or its level is not a whole number, so the blocks can still
// be filled.
int PlayerLevel() {
  const CharacterInfoEx* character = CharacterInfoEx::Find();
  if (!character) return 0;
  const auto level = engine::TryParseInt32(engine::TextOrEmpty(character->lvl));
  return level ? *level : 0;
}

// Category to its picture child; anything else shows the coupon picture where the block has one.
const char* PictureOf(const engine::OptString& parts) {
  // The position in the table is the category code, so "4" picks "ItemFloat"; inserting a name
  // shifts every code after it.
  static constexpr const char* kPictures[] = {"ItemRod",       "ItemFishinggut", "ItemBait",  "ItemGbait",
                                              "ItemFloat",     "ItemHair",       "ItemUpper", "ItemPants",
                                              "ItemAccessory", "ItemPackage"};
  const auto code = parts ? engine::TryParseInt32(*parts) : std::nullopt;
  // Comparing with the number written back accepts the plain spelling only: "7" passes, while "07"
  // would come back as "7" and is refused.
  if (code && *code >= 0 && *code <= 9 && *parts == std::to_string(*code))
    return kPictures[static_cast<std::size_t>(*code)];
  return nullptr;
}

// The numbered name of categories "0".."10"; none for any other code.
const char* PartsNameOf(const engine::OptString& parts) {
  // The texts do not run on evenly: "8" gives "56", "9" gives "58" and "10" gives "23", so the
  // number cannot be computed from the code.
  static constexpr const char* kNames[] = {"48", "49", "50", "51", "52", "53", "54", "55", "56", "58", "23"};
  const auto code = parts ? engine::TryParseInt32(*parts) : std::nullopt;
  if (code && *code >= 0 && *code <= 10 && *parts == std::to_string(*code))
    return kNames[static_cast<std::size_t>(*code)];
  return nullptr;
}

}  // namespace

CMyShopManager* CMyShopManager::Find() {
  GameObject* manager = GameObject::Find(kObjectName);
  return manager ? manager->GetComponent<CMyShopManager>() : nullptr;
}

// The shop starts on the fishing equipment tab. Any gender other than "M" or "F" leaves both
// character objects as the scene has them.
void CMyShopManager::Awake() {
  eNowSelectPanel = MyRoomPanel::FishingEquip;
  const std::string& gender = Session().CharacterGender;
  if (gender == "M" || gender == "F") {
    Show(scenelookup::Required("Male"), gender == "M");
    Show(scenelookup::Required("Female"), gender == "F");
  }
  if (engine::UIButton* button = statBtn.get()) {
    engine::EventDelegate::Add(button->onClick,
                               engine::EventDelegate(this, "statBtnEvent", &CMyShopManager::statBtnEvent));
  } else {
    scenelookup::ErrorOnce(
        "shop: no status button set on MyShopManager; the status panel is not scrolled back");
  }
}

void CMyShopManager::statBtnEvent() {
  GameObject* panelObj = scenelookup::Required(statPanel, "statPanel");
  auto* panel = panelObj ? scenelookup::RequiredComponent<engine::UIPanel>(*panelObj, "UIPanel") : nullptr;
  if (panel) panel->clipOffset = {0.0f, 0.0f};
}

// The cover's count in Update is given this flag and this duration, so both are set together once
// the level has loaded.
void CMyShopManager::OnLevelWasLoaded(int) {
  m_SceneLoadDone = true;
  m_LoadingStaticTime = loadingcover::StaticTime("shop");
}

void CMyShopManager::Start() {
  GameObject* manager = GameObject::Find("SceneManager");
  if (auto* buttons = manager ? manager->GetComponent<ChangeBtnImg>() : nullptr) {
    buttons->SetShopBtn();
  } else {
    scenelookup::ErrorOnce("shop: no ChangeBtnImg on SceneManager; the navigation button keeps its sprite");
  }
  CharacterPackets::SendMainInfo(eScene::SCENE_SHOP_INFO);
  CharacterPackets::SendMyEquipSupplyInfo(eScene::SCENE_SHOP_INFO);
  CharacterPackets::SendStatInfo();
  int ctg = 0;
  // Without auto fishing the category stays 0, the equipment tab; with it the supplies tab's value
  // 1 is both drawn on the bar and requested.
  if (Session().currentAuto) {
    // Auto fishing came here for supplies: the shop opens on them.
    shoptabs::DrawBar(static_cast<int>(MyRoomPanel::FishingUseItem));
    ctg = static_cast<int>(MyRoomPanel::FishingUseItem);
  }
  ShopPackets::SendShopInfo(ctg, eScene::SCENE_DEFAULT);
  // The worn kit is asked for after the product list. SendShopInfo has just put SCENE_DEFAULT in
  // the shared scene slot, and the list's answer goes by what the slot holds on arrival, so
  // swapping the two requests changes which screen receives it.
  CharacterPackets::SendMyEquipInfo(eScene::SCENE_SHOP_INFO);
}

void CMyShopManager::Update() {
  loadingcover::Count(m_SceneLoadDone, m_LoadingTime, m_LoadingStaticTime);
  // The flag is cleared even when ResourceLoading returns early, so a missing grid or template is
  // not tried again on every frame.
  if (wait) {
    ResourceLoading();
    wait = false;
  }
  // A build earlier in this same frame cannot pass this test, because it has just set waittime to
  // the current time. A rebuild during the second restarts the delay.
  if (wait2 && engine::Time::time() > waittime + kShowAfterBuild) {
    Show(m_ItemListPenal.get(), true);
    Session().ResetGrid(m_ItemListPenal.get());
    wait2 = false;
  }
}

// The lookup takes two steps: a product id gives a decimal text such as "3", which gives
// LShopInfo[3]. An unknown id, a text that is no number and an index outside the rows all return
// null. The pointer refers into the vector, so do not keep it across AllClear or a new answer.
const MyShopListInfo* CMyShopManager::RowOf(const std::string& prodId) const {
  const auto found = mHtProdID.find(prodId);
  if (found == mHtProdID.end()) return nullptr;
  const auto index = engine::TryParseInt32(found->second);
  if (!index || *index < 0 || static_cast<std::size_t>(*index) >= LShopInfo.size()) return nullptr;
  return &LShopInfo[static_cast<std::size_t>(*index)];
}

// Rows and indexes must be emptied together; an index left behind could point an old product id at
// a row of the next answer.
void CMyShopManager::AllClear() {
  LShopInfo.clear();
  mHtProdID.clear();
  LShopDetail.clear();
  mHtDetailItemID.clear();
}

// Blocks are not made here but on the next Update that sees the flag. The grid is hidden
// meanwhile, so the half-built list is not on show.
void CMyShopManager::CreateItemPenal() {
  GameObject* grid = scenelookup::Required(m_ItemListPenal, "m_ItemListPenal");
  if (grid) {
    engine::DestroyChildren(grid);
    grid->SetActive(false);
  }
  wait = true;
}

void CMyShopManager::ResourceLoading() {
  GameObject* grid = scenelookup::Required(m_ItemListPenal, "m_ItemListPenal");
  if (!grid) return;
  const engine::Template block = engine::LoadTemplate(shoprows::kBlockTemplate);
  if (!block) {
    scenelookup::ErrorOnce(std::string("shop: no template ") + shoprows::kBlockTemplate +
                           "; the list stays empty");
    return;
  }
  // The tab is read when the blocks are built, not when the list was requested.
  const bool tabLabels = eNowSelectPanel == MyRoomPanel::Costume || eNowSelectPanel == MyRoomPanel::Skill;
  const int level = PlayerLevel();
  for (const MyShopListInfo& row : LShopInfo) {
    GameObject* made = engine::Instantiate(block, grid, shoprows::SortKey(row));
    // Stops at the first block that cannot be made; the steps below still run, so the blocks made
    // so far are laid out and shown.
    if (!made) break;
    // Scale and position are set relative to the grid, and Reposition places the blocks only after
    // all of them exist.
    made->transform.SetLocalScale({1, 1, 1});
    made->transform.SetLocalPosition({0, 0, 0});
    shoprows::FillBlock(*made, row, tabLabels, level);
  }
  if (GameObject* view = mPanel.get()) {
    if (auto* scroll = view->GetComponent<engine::UIScrollView>()) scroll->ResetPosition();
  }
  if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
  // The time stamp and the flag start the delay in Update; without them the grid would stay hidden
  // after the build.
  waittime = static_cast<float>(engine::Time::time());
  wait2 = true;
}

// Switches on the scroll view's parent as well as the grid, since an active grid under an inactive
// parent stays invisible. Either parent may be null.
void CMyShopManager::ShowShopItemList() {
  if (GameObject* grid = m_ItemListPenal.get()) {
    GameObject* view = grid->parent();
    Show(view ? view->parent() : nullptr, true);
    grid->SetActive(true);
  }
  Show(m_Circle.get(), false);
}

// Has to be called once per frame, as each call adds one frame's time. With frames of 0.5 seconds
// the sum goes 0.5, 1.0, 1.5, 2.0 and the fourth call shows the list. The sum then returns to 0
// for the next wait.
void CMyShopManager::WaitShopItemListShow() {
  m_WaitingTime += engine::Time::deltaTime();
  if (m_WaitingTime < kWaitShowTime) return;
  ShowShopItemList();
  m_WaitingTime = 0;
}

// The label is switched on before the code is checked, so an unknown category shows whatever text
// the label already had.
void CMyShopManager::SetItemPartsName(GameObject& obj, const engine::OptString& partsNum) {
  GameObject* label = obj.FindChild("LabelParts");
  if (!label) return;
  label->SetActive(true);
  if (const char* number = PartsNameOf(partsNum)) {
    if (auto* text = label->GetComponent<engine::UILabel>()) text->text = CConvertKorean::GetText(number);
  }
}

// ActiveItemIcon only switches a picture on, so a reused block needs this first or the previous
// category's picture stays visible too. Children a block does not have are skipped.
void CMyShopManager::ChildPicktureActiveFalse(GameObject& tObj) {
  for (const char* name : {"ItemAccessory", "ItemBait", "ItemFishinggut", "ItemFloat", "ItemGbait",
                           "ItemCoupon", "ItemHair", "ItemPants", "ItemRod", "ItemSkill", "ItemUpper"})
    Show(tObj.FindChild(name), false);
}

// A code without a picture of its own, such as "10", falls back to "ItemCoupon". An empty icon
// name shows the picture with the sprite it already has.
void CMyShopManager::ActiveItemIcon(GameObject& obj, const engine::OptString& parts,
                                    const std::string& iconName) {
  const char* name = PictureOf(parts);
  GameObject* picture = obj.FindChild(name ? name : "ItemCoupon");
  if (!picture) return;
  picture->SetActive(true);
  if (iconName.empty()) return;
  if (auto* sprite = picture->GetComponent<engine::UISprite>()) sprite->spriteName = iconName;
}

void CMyShopManager::ShowShopItemDetail(const MyShopDetailInfo& info) {
  shopdetail::ShowShopItemDetail(*this, info);
}

void CMyShopManager::ShowPackageDetailList() { shopdetail::ShowPackageDetailList(*this); }

void CMyShopManager::MyEquipItemDetailInfo() { shopdetail::MyEquipItemDetailInfo(*this); }

void CMyShopManager::SetSingleDetailInfo(engine::GameObject& obj) {
  shopdetail::SetSingleDetailInfo(*this, obj);
}

// The grade digit is the table index and the numbers are not in sequence: "0" gives text "45", "1"
// gives "102" and "2" gives "46". The length check refuses texts such as "-1" before the digit is
// used.
std::string CMyShopManager::GetGradeName(const std::string& grade) {
  static constexpr const char* kNames[] = {"45", "102", "46", "47"};
  if (grade.size() != 1 || grade[0] < '0' || grade[0] > '3') return {};
  return CConvertKorean::GetText(kNames[grade[0] - '0']);
}

// Grade "1" is legend and "2" is rare, so the digits must not be read as a ranking. GetGradeIcon
// keeps the same order.
std::string CMyShopManager::GradeName(const std::string& Grade) {
  static constexpr const char* kBadges[] = {"grade_normal", "grade_legend", "grade_rare", "grade_unique"};
  if (Grade.size() != 1 || Grade[0] < '0' || Grade[0] > '3') return {};
  return kBadges[Grade[0] - '0'];
}

void CMyShopManager::SetEquipPenal() { shopslots::DrawEquipment(*this); }

void CMyShopManager::SetSupplyItemPenal() { shopslots::DrawSupplies(*this); }

// "noEquip" doubles as a marker: the slot drawing compares the result with it to detect a missing
// or unknown grade, so changing the text here means changing it there.
std::string CMyShopManager::GetGradeIcon(const std::string& grade) {
  static constexpr const char* kFrames[] = {"itembox_normal", "itembox_legend", "itembox_rare",
                                            "itembox_unique"};
  if (grade.size() != 1 || grade[0] < '0' || grade[0] > '3') return "noEquip";
  return kFrames[grade[0] - '0'];
}

// An index outside the last product-content answer, or a block that is gone, leaves everything
// unchanged.
void CMyShopManager::PackageIcon(Ref& shopitem, int ListIndex) {
  if (ListIndex < 0 || static_cast<std::size_t>(ListIndex) >= LShopDetail.size() || !shopitem) return;
  shopslots::PackageIcon(*shopitem, LShopDetail[static_cast<std::size_t>(ListIndex)]);
}

// Both number labels are switched on again and the slash restored, because SupplyCntInfo hides
// those labels and writes its count into the slash label of the same panel layout.
void CMyShopManager::InputDurability(Ref& aObject, const std::string& dur, const std::string& maxDur) {
  GameObject* obj = aObject.get();
  if (!obj) return;
  scenelookup::SetActive(*obj, "PanelDur", true);
  scenelookup::SetLabel(*obj, "PanelDur/DurSlash", "/");
  scenelookup::SetActive(*obj, "PanelDur/NowDur", true);
  scenelookup::SetActive(*obj, "PanelDur/MaxDur", true);
  scenelookup::SetLabel(*obj, "PanelDur/NowDur", dur);
  scenelookup::SetLabel(*obj, "PanelDur/MaxDur", maxDur);
}

// The count borrows the slash label: a supply of "25" shows "25" there, with the durability
// numbers hidden on either side.
void CMyShopManager::SupplyCntInfo(GameObject* aObject, const std::string& supplyCnt) {
  if (!aObject) return;
  scenelookup::SetActive(*aObject, "PanelDur", true);
  scenelookup::SetLabel(*aObject, "PanelDur/DurSlash",
                        supplyCnt == "-1" ? CConvertKorean::GetText("14") : supplyCnt);
  scenelookup::SetActive(*aObject, "PanelDur/NowDur", false);
  scenelookup::SetActive(*aObject, "PanelDur/MaxDur", false);
}

// Rod and costume are both put back, as this method is not told which kind of product the closed
// detail showed.
void CMyShopManager::ReturnToList() {
  scenelookup::SetActive(PackagePopup, "PackagePopup", false);
  scenelookup::SetActive(mPanel, "mPanel", true);
  scenelookup::SetActive(OscrollBar, "OscrollBar", true);
  CPluralChildExit::ReturnOriginRod();
  CPluralChildExit::ReturnOriginCos();
  m_ShownTotals.Restore();
}

void CMyShopManager::ShowItemGrowMaxInfo() {
  scenelookup::SetActive(m_ShowUpgradeDetailPopup, "m_ShowUpgradeDetailPopup", true);
}

// The current and maximum labels receive the same value, so a maximum of "100" reads 100/100.
// Whether the item is a supply comes from the free-view category in the shared state, which must
// be set before the call.
void CMyShopManager::InputDur(engine::GameObject& aObject, const std::string& maxDur) {
  scenelookup::SetActive(aObject, "PanelDur", true);
  scenelookup::SetLabel(aObject, "PanelDur/NowDur", maxDur);
  scenelookup::SetLabel(aObject, "PanelDur/MaxDur", maxDur);
  const SharedObject2& so = *SharedObject2::GetInstance();
  const bool supply = shopdetail::IsSupply(so.m_FreeViewItemPartsNum);
  scenelookup::SetActive(aObject, "PanelDur/NowDur", !supply);
  scenelookup::SetActive(aObject, "PanelDur/MaxDur", !supply);
  scenelookup::SetLabel(aObject, "PanelDur/DurSlash", supply ? so.currentItemQty : std::string("/"));
}

void CMyShopManager::StatusPlusMinus(bool Plus, int index, const std::string& tCate) {
  const SharedObject2& so = *SharedObject2::GetInstance();
  const bool costume = tCate == "5" || tCate == "6" || tCate == "7";
  const std::vector<TotalInfo>& rows = costume ? so.costumeListEx : so.equipListEx;
  // The index comes from the caller and is checked against the table just chosen; a negative or
  // too large one logs a warning and changes no stat.
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
    engine::Log::Warning("shop: no item table row " + std::to_string(index) +
                         "; the status is left as it is");
    return;
  }
  const TotalInfo& row = rows[static_cast<std::size_t>(index)];
  // Operand is shared static state and the call below passes only the direction, so these four
  // values must be written first.
  SStatusInfo& o = CCharacterStatusInfo::Operand;
  o.Atk = row.Atk;
  o.Cri_Per = row.CriPer;
  o.Exp_Per = row.ExpPer;
  o.Gold_Per = row.GoldPer;
  CCharacterStatusInfo::StatusPlusMinus(Plus);
}
