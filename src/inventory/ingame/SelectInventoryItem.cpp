/*
 * Drives the item popup from the click on a panel to the finished list of owned items. OnClick
 * draws the worn item, empties the list and sends the requests; the two Create functions later
 * build the list from the records held by MyItemdataSetting. SharedObject2 carries the selection
 * between these steps: SelectItemCtg decides which records are listed, and m_IngameInvenObj keeps
 * the clicked panel. The take-off functions redraw the same popup from the slot's empty row and
 * send nothing themselves.
 */
#include "inventory/ingame/SelectInventoryItem.h"

#include "character/detail/DetailWidgets.h"
#include "character/lists/MyItemdataSetting.h"
#include "character/requests/CharacterPackets.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/useSelectInfo.h"
#include "character/ui/Widgets.h"
#include "character/worn/cosSelectInfo.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IFishingState.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/CMyItemDetailInfo.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "inventory/grid/ItemGrid.h"
#include "inventory/ingame/IngameItemRows.h"
#include "inventory/ingame/IngameListRows.h"
#include "platform/GameObject.h"
#include "platform/NetNumber.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"

using engine::GameObject;
using engine::TextOrEmpty;
using ingameitem::Panel;
using ingameitem::Row;
using kitui::SetText;
using kitui::Show;

namespace {

// The stat labels are numbered from 0, so ten rows means "LabelStat0" to "LabelStat9".
constexpr int kStatRows = 10;

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// A null root gives null instead of a lookup, so paths can be chained while the popup or its
// parent is absent.
GameObject* Sub(GameObject* root, const std::string& path) {
  return root ? kitui::Part(*root, path) : nullptr;
}

// The popup's own objects, addressed by path.
GameObject* Eq() { return detailui::IngamePopupEq(); }
GameObject* EquipBlock() { return Sub(Eq(), "Myinfo_itemblock_equip"); }
void ShowEq(const char* path, bool shown) { Show(Sub(Eq(), path), shown); }
void EmptyGradeBox() {
  detailui::SetSprite(Sub(EquipBlock(), "SlicedSprite (bg_itemspace)"), "itembox_empty");
}

// A quantity as the popup writes it: "-1" is unlimited.
std::string Quantity(const engine::OptString& qty) {
  const std::string& text = TextOrEmpty(qty);
  return text == "-1" ? CConvertKorean::GetText("14") : text;
}

// Both paths are relative to the "Tutorial" object, and the old step is hidden before the new one
// is shown.
void Guide(const char* hide, const char* show) {
  GameObject* tutorial = GameObject::Find("Tutorial");
  if (!tutorial) {
    kitui::WarnOnce("no scene object \"Tutorial\"; the item popup's guide is not switched");
    return;
  }
  Show(kitui::Part(*tutorial, hide), false);
  Show(kitui::Part(*tutorial, show), true);
}

// The guide flags are read but not cleared here, so the switch is repeated on each click of that
// panel for as long as its flag is set.
void Tutorial(const Panel& panel) {
  const SharedObject2& so = Session();
  const std::string ctg = panel.category;
  if (ctg == "2" && so.g_SuperRaidGuide)
    Guide("Camera/Anchor_Left/guide_Superraid/guide_Superraid1",
          "Camera/Anchor/guide_Superraid/guide_Superraid2");
  if (ctg == "3" && so.g_GbaitGuide)
    Guide("Camera/Anchor_Left/guide_Gbait/guide_Gbait1", "Camera/Anchor/guide_Gbait/guide_Gbait2");
}

// Name, level and icon of `row`, and the selection the popup's buttons act on.
void FillRow(SelectInventoryItem& item, const Panel& panel, const Row& row) {
  GameObject* popup = item.Popup.get();
  SetText(Sub(popup, "LabelDesc"), row.name);
  SetText(Sub(popup, "LabelLV"), row.level);
  GameObject* icon = Sub(popup, panel.iconChild);
  Show(icon, true);
  detailui::SetSprite(icon, row.icon);
  SharedObject2& so = Session();
  so.SelectItemRepairCash = row.price;
  so.SelectItemSeq = *panel.wornSeq;
  so.SelectItemIcon = row.icon;
  // Only slots counted by quantity set the id. For the rest SelectItemID keeps its earlier value,
  // which does no harm in OnClick because their detail is requested by SelectItemSeq.
  if (panel.qty) so.SelectItemID = *panel.wornId;
}

// A take-off redraw: the slot's row as an empty slot reads it.
void FillUnworn(SelectInventoryItem& item, const char* panelName) {
  // The result is dereferenced untested, so `panelName` must be a name from kPanels; both callers
  // pass literals that are.
  const Panel& panel = *ingameitem::FindPanel(panelName);
  const Row row = ingameitem::Lookup(panel.table, "");
  FillRow(item, panel, row);
  detailui::SetSprite(Sub(item.Popup.get(), "SpriteGrade"), SelectInventoryItem::GetItemGrade(row.grade));
  item.m_ItemGrade.clear();
}

// The list's clipped panel, placed and clipped for the popup's layout; a scene without it keeps its own.
void PlaceClippedView() {
  GameObject* eq = Eq();
  GameObject* view = eq ? eq->Child("Window Root1/UIPanel (Clipped View)") : nullptr;
  if (!view) return;
  view->transform.SetLocalPosition({558, 100, 202.589f});
  if (auto* panel = view->GetComponent<engine::UIPanel>()) panel->SetClipRegion({11.30548f, 19}, {300, 175});
}

// The rows of the records of the category on show that are not worn, through `fill`; `worn`
// sees each worn record. The grid is shown again and laid out even when nothing is listed.
template <class R, class Fill, class Worn>
void BuildList(GameObject* grid, const std::vector<R>& records, std::string R::*category, Fill fill,
               Worn worn) {
  const std::size_t count = records.size();
  if (!grid) {
    kitui::WarnOnce("item list: the item panel has no list; nothing drawn");
    return;
  }
  engine::DestroyChildren(grid);
  // EquipItemCount leaves the grid switched off, so it has to be switched on here. Going through
  // off first gives a grid that was already on the same off-to-on change.
  grid->SetActive(false);
  grid->SetActive(true);
  // Read at drawing time: an answer that comes after another panel's click draws for that panel.
  const std::string ctg = Session().SelectItemCtg;
  for (std::size_t i = 0; i < count; ++i) {
    const R& d = records[i];
    // This test comes before the category filter, so `worn` also sees worn records of other
    // categories. A record that is neither "Y" nor "N" is passed over by both tests.
    if (d.m_CurEquiped == "Y") worn(d);
    if (d.*category != ctg || d.m_CurEquiped != "N") continue;
    GameObject* row = itemgrid::AddBlock(*grid, ingamelist::kRowTemplate, d.m_ItemID);
    // All rows use the same template, so a row that cannot be made ends the loop instead of being
    // tried again for each record. The layout steps after it still run.
    if (!row) break;
    fill(*row, d, ctg);
  }
  PlaceClippedView();
  // Layout is requested after the loop so that it covers the new rows, and also when none was
  // added.
  if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->repositionNow = true;
  Session().ResetGrid(grid);
}

}  // namespace

void SelectInventoryItem::CreateIngameItemPenal() {
  MyItemdataSetting* setting = MyItemdataSetting::Find();
  if (!setting) return;
  GameObject* popup = Popup.get();
  GameObject* repairCost = nullptr;
  // The price label is looked up when the first worn record turns up and then reused. Without a
  // popup the lookup gives null, and the rows are still built.
  BuildList(Grid.get(), setting->m_MyItemList, &MyItemData::m_Parts, ingamelist::FillItemRow,
            [&](const MyItemData&) {
              // A worn item's repair price is that of the last detail, the worn item's own.
              if (!repairCost) repairCost = Sub(popup ? popup->parent() : nullptr, "ButtonRepair/Label_gold");
              SetText(repairCost, CMyItemDetailInfo::mRepairCost);
            });
}

void SelectInventoryItem::CreateIngameSupplyPenal() {
  MyItemdataSetting* setting = MyItemdataSetting::Find();
  if (!setting) return;
  GameObject* grid = Grid.get();
  BuildList(grid, setting->m_MyItemSupplyList, &MyItemSupplyData::m_ItemParts, ingamelist::FillSupplyRow,
            [](const MyItemSupplyData&) {});
  // The routine receives a weak reference because it sleeps until the end of the frame, and the
  // grid may be destroyed in between.
  if (grid) StartCoroutine(ResetScrollPosition(grid));
}

engine::Routine SelectInventoryItem::ResetScrollPosition(engine::Weak<GameObject> grid) {
  co_await engine::EndOfFrame();
  GameObject* g = grid.get();
  if (!g) co_return;  // the popup went with its scene
  if (auto* view = g->GetComponentInParent<engine::UIScrollView>()) view->ResetPosition();
  if (GameObject* panel = panelPopupAuto.get()) panel->SetActive(false);
}

// The stat rows go into one shared session field, so with several panels the last Start to run
// decides its value.
void SelectInventoryItem::Start() { Session().m_StatePenal = State; }

void SelectInventoryItem::OnClick() {
  // Tested before anything else, so a click that is turned away changes no state and sends no
  // request.
  if (_check_delayTime()) return;
  const Panel* panel = ingameitem::FindPanel(gameObject()->name());
  if (!panel) {
    kitui::WarnOnce("item popup: \"" + gameObject()->name() + "\" is no item panel; click ignored");
    return;
  }
  if (!Popup.get())
    kitui::WarnOnce("item popup: " + gameObject()->Path() + " has no popup; only the requests go");
  SharedObject2& so = Session();
  const std::string ctg = panel->category;

  // Auto fishing stops here, with nothing sent.
  so.currentAuto = false;
  Subsystems::Get<IFishingState>().StopAutoFishingRestart();
  // Until the drawing is done the category is "-1", which is none of the panels' categories. The
  // real one is put back just before the list is requested.
  so.SelectItemCtg = "-1";

  GameObject* popup = Popup.get();
  // The icons are hidden first because FillRow only shows the clicked slot's icon and would leave
  // the previous slot's visible beside it.
  for (const char* icon : ingameitem::kPopupIcons) Show(Sub(popup, icon), false);
  if (GameObject::Find("Ingame")) {
    ShowEq("Button_upcloth", false);
    EmptyGradeBox();
  }
  for (GameObject* label : {now.get(), slash.get(), max.get()}) Show(label, false);
  ShowEq("Button_wearoff", false);
  // Categories "0" and "4" are the rod and the float; the other slots hide the star and the
  // enchant label.
  const bool rodOrFloat = ctg == "0" || ctg == "4";
  Show(Sub(EquipBlock(), "Sprite (Icon_Synth_Star)"), rodOrFloat);
  Show(Sub(EquipBlock(), "Enchant"), rodOrFloat);

  // A ground bait whose HUD icon is hidden is not worn, whatever the holder says.
  if (ctg == "3") {
    GameObject* worn = kitui::Part(*gameObject(), "ItemGbait");
    // The name must be cleared before it is copied into `id` below, or the ground bait would still
    // be drawn and requested as worn.
    if (worn && !worn->activeSelf()) useSelectInfo::mGBaitName.clear();
  }
  const std::string id = *panel->wornId;
  const bool empty = id.empty();
  // An empty id usually still yields row 0 with its texts. That is why `empty` is tested
  // separately for the grade and the description, and why InitPeanl hides labels that have just
  // been filled.
  const Row row = ingameitem::Lookup(panel->table, id);
  ShowEq("Button_wear", false);
  if (empty) {
    ShowEq("ButtonRepair", false);
    if (ctg == "3") so.g_ClickInventoryEmpty = true;
  } else {
    if (panel->wearOff) ShowEq("Button_wearoff", true);
    if (panel->repair) ShowEq("ButtonRepair", true);
  }

  FillRow(*this, *panel, row);
  m_ItemGrade = empty ? std::string() : row.grade;
  SetText(Text.get(), empty ? std::string() : row.desc);
  Operand.Atk = row.atk;
  Operand.Cri_Per = row.cri;
  Operand.Exp_Per = row.exp;
  Operand.Gold_Per = row.gold;
  Operand.m_ItemDesc = row.desc;
  GameObject* caption = now.get() && now->parent() ? kitui::Part(*now->parent(), "durname") : nullptr;
  SetText(caption, CConvertKorean::GetText(panel->qty ? "89" : "88"));
  ItemCount& counts = *ItemCount::GetInstance();
  // For bait with 25 left the three labels read "", "25" and "": the quantity takes the slash's
  // place. A rod with durability 12 of 20 reads "12", "/" and "20".
  SetText(now.get(), panel->now ? TextOrEmpty(counts.*panel->now) : std::string());
  SetText(max.get(), panel->max ? TextOrEmpty(counts.*panel->max) : std::string());
  SetText(slash.get(), panel->qty ? Quantity(*panel->qty) : std::string("/"));
  GameObject* repairMark = Sub(popup, "Icon_repair");
  // A durability of 3 shows the mark and 4 hides it. Reading the counter through `now` relies on
  // each kPanels entry with repairMark having one.
  if (!panel->repairMark) {
    Show(repairMark, false);
  } else if (auto dur = engine::TryParseInt32(TextOrEmpty(counts.*panel->now))) {
    // An empty or garbled durability leaves the mark as it was.
    Show(repairMark, *dur < 4);
  }
  detailui::SetSprite(Sub(popup, "SpriteGrade"),
                      GlobalFunc::GetGradeDetailIconByGrade(ingameitem::GradeCode(row.grade)));
  Tutorial(*panel);

  if (empty) {
    // Has to come after FillRow, which has just switched the slot's icon on; in the other order
    // the empty slot would show the icon of row 0.
    InitPeanl();
    for (const char* hidden : {"LabelLVFix", "SlicedSprite (bg_itemspace)", "Icon_repair"})
      Show(Sub(popup, hidden), false);
  } else {
    for (const char* shown : {"LabelDesc", "LabelLV", "LabelLVFix", "SpriteGrade", "Sprite (txt_mine)",
                              "SlicedSprite (bg_itemspace)"})
      Show(Sub(popup, shown), true);
    for (GameObject* label : {now.get(), slash.get(), max.get()}) Show(label, true);
  }

  GameObject* rare = Sub(popup ? popup->parent() : nullptr, "Panelrare/Label_rare");
  Show(rare, true);
  // Uses m_ItemGrade and not the row's grade, because the member is empty for an empty slot. Its
  // key is then "" and the grade label is hidden, whatever row 0 holds.
  const std::string gradeName = ingameitem::GradeNameKey(m_ItemGrade);
  if (gradeName.empty()) {
    Show(rare, false);
  } else {
    SetText(rare, CConvertKorean::GetText(gradeName));
  }

  // The old rows are removed before the new list is requested, so the previous slot's items are
  // not left on show during the wait.
  EquipItemCount(ctg);
  // An empty slot has no detail to ask for. Supplies are requested by item id, equipment and
  // costumes by issue sequence together with the panel's name.
  if (!empty) {
    if (panel->qty) {
      CharacterPackets::SendMySupplyItemDetailInfo(so.SelectItemID, eScene::SCENE_INGAME_DETAIL);
    } else {
      CharacterPackets::SendMyItemDetailInfo(so.SelectItemSeq, eScene::SCENE_INGAME_REPAIR,
                                             gameObject()->name());
    }
  }
  // Both fields are set before the request goes out, because BuildList filters by SelectItemCtg
  // when the records are drawn. A click on another panel in the meantime changes that filter.
  so.SelectItemCtg = ctg;
  so.m_IngameInvenObj = gameObject();
  CharacterPackets::SendIngameItemList(ctg);

  // At tutorial step "6" the guide moves on only while no bait id is set.
  if (so.g_CurTutorialIndex == "6" && TextOrEmpty(FishingSupplyInfo::m_BaitID).empty())
    Guide("Camera/Anchor_Center/guide_Autofishing2", "Camera/Anchor/guide_Autofishing/guide_Autofishing3");
}

// The category and the `reset` flag are stored even when there is no list to empty.
void SelectInventoryItem::EquipItemCount(const std::string& ctg) {
  m_ItemCtg = ctg;
  reset = true;
  GameObject* grid = Grid.get();
  if (!grid) {
    kitui::WarnOnce("item popup: " + gameObject()->Path() + " has no list; not emptied");
    return;
  }
  engine::DestroyChildren(grid);
  grid->SetActive(false);
}

// Leaves the popup's buttons alone, so callers hide those themselves. Only the description's text
// is erased; the other labels keep their texts and are merely hidden.
void SelectInventoryItem::InitPeanl() {
  GameObject* popup = Popup.get();
  for (const char* hidden : {"LabelDesc", "LabelLV", "SpriteGrade", "Sprite (txt_mine)"})
    Show(Sub(popup, hidden), false);
  for (GameObject* label : {now.get(), slash.get(), max.get()}) Show(label, false);
  for (const char* icon : ingameitem::kPopupIcons) Show(Sub(popup, icon), false);
  GameObject* stats = State.get();
  for (int i = 0; i < kStatRows; ++i) {
    Show(Sub(stats, "LabelStat" + std::to_string(i)), false);
    Show(Sub(stats, "LabelStatValue" + std::to_string(i)), false);
  }
  SetText(Text.get(), "");
}

void SelectInventoryItem::IngameUnWearAcc() {
  cosSelectInfo::mAccessoryName.clear();
  EmptyGradeBox();
  for (const char* hidden : {"Button_upcloth", "Button_wear", "Button_wearoff", "ButtonRepair"})
    ShowEq(hidden, false);
  FillUnworn(*this, "PanelAccesory");
  const ItemCount& counts = *ItemCount::GetInstance();
  SetText(now.get(), TextOrEmpty(counts.AccessoryCount));
  SetText(max.get(), TextOrEmpty(counts.AccessoryMaxCount));
  SetText(slash.get(), "/");
  for (GameObject* label : {now.get(), slash.get(), max.get()}) Show(label, true);
  SetText(Text.get(), "");
  // Runs last, so the count labels shown just above end up hidden. What remains of the earlier
  // steps is their texts and the selection stored in the session.
  InitPeanl();
}

void SelectInventoryItem::IngameUnWearGbait() {
  // Must precede FillUnworn: this slot is counted by quantity, so FillRow copies the worn id into
  // SelectItemID, which would otherwise still name the bait taken off.
  useSelectInfo::mGBaitName.clear();
  EmptyGradeBox();
  for (const char* hidden : {"Button_wear", "ButtonRepair"}) ShowEq(hidden, false);
  FillUnworn(*this, "PanelGbait");
  const ItemCount& counts = *ItemCount::GetInstance();
  SetText(now.get(), TextOrEmpty(counts.GBaitCount));
  SetText(max.get(), TextOrEmpty(counts.GBaitMaxCount));
  Show(now.get(), false);
  Show(max.get(), false);
  SetText(slash.get(), Quantity(FishingSupplyInfo::m_ChumQty));
  Show(slash.get(), true);
  SetText(Text.get(), "");
  InitPeanl();
}

void SelectInventoryItem::GBaitUnWear() {
  InitPeanl();
  ShowEq("Button_wearoff", false);
}

std::string SelectInventoryItem::GetItemGrade(const std::string& grade) {
  return ingameitem::GradeIcon(grade);
}
