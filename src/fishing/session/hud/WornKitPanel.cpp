/*
 * Reads the worn-item holders into twelve SlotView records, then paints each record onto the
 * widgets its slot has in the panel's Inventory component. Reading ends before any widget is
 * touched, so the readers deal with data alone and the Draw helpers with a view and its widgets. A
 * slot counts as worn only if its id leads to an icon name; otherwise it is drawn empty. A missing
 * table row or icon widget is logged once per text and costs only its own slot.
 */
#include "fishing/session/hud/WornKitPanel.h"

#include <array>
#include <set>
#include <string_view>
#include <vector>

#include "character/ingame/GroundBaitModel.h"
#include "character/ingame/Inventory.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/useSelectInfo.h"
#include "character/worn/ItemCount.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "character/worn/skillSelectInfo.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace {

// Selects which marks a slot has. DrawWorn and DrawEmpty both branch on it, so a new kind has to
// be handled in both.
enum class Kind { Equip, Supply, Costume, Skill };

/// What one slot shows, read from the holders before any slot is drawn.
struct SlotView {
  std::string_view slot;  ///< the Inventory slot name
  Kind kind;
  // Decides between DrawWorn and DrawEmpty. It needs an icon name, and for ground bait a quantity
  // as well.
  bool worn = false;
  std::string icon, grade;
  std::string enchant, synth;     // rod and float
  int durability = 0;             // rod, float and costume parts
  std::string count, max;         // the durability as text
  std::string qty;                // supplies
  std::string growth, maxGrowth;  // costume parts
};

// The whole text is the key: insert reports whether it was new, so two ids missing from the same
// table give two warnings, while the same id on a later redraw gives none.
void WarnOnce(const std::string& text) {
  static std::set<std::string, std::less<>> logged;
  if (logged.insert(text).second) engine::Log::Warning(text);
}

// Resolves an id in two steps: `positions` maps it to a row number held as text, and that number
// indexes `rows`. An id mapped to "3" reads rows[3]. The member pointer names the icon field,
// which lets five row types share this code.
template <class Row>
std::string IconIn(const std::vector<Row>& rows, const SharedObject2::TextTable& positions,
                   engine::OptString Row::*field, const std::string& id, const char* table) {
  const auto at = positions.find(id);
  if (at == positions.end()) {
    WarnOnce(std::string("worn-kit panel: the ") + table + " table has no item \"" + id +
             "\"; its slot is drawn empty");
    return {};
  }
  const auto row = engine::TryParseInt32(at->second);
  // The parse result is tested first because it may only be read when it holds a number. The last
  // test refuses row 3 in a table of three rows, whose rows are 0 to 2.
  if (!row || *row < 0 || static_cast<std::size_t>(*row) >= rows.size()) {
    WarnOnce(std::string("worn-kit panel: the ") + table + " table has no row \"" + at->second + "\" for \"" +
             id + "\"; its slot is drawn empty");
    return {};
  }
  return engine::TextOrEmpty(rows[static_cast<std::size_t>(*row)].*field);
}

std::string Text(const engine::OptString& text) { return engine::TextOrEmpty(text); }

/// A durability count; one never received reads 0.
int Count(const std::string& text) { return engine::TryParseInt32(text).value_or(0); }

// One space counts as no quantity too; "0" does not, so a ground bait with "0" still counts as
// present.
bool NoQty(std::string_view qty) { return qty.empty() || qty == " "; }

/// A slot whose item wears out: rod, float and the costume parts.
SlotView Durable(std::string_view slot, Kind kind, WornKitPanel::Table table, const std::string& id,
                 const std::string& grade, const engine::OptString& count, const engine::OptString& max) {
  SlotView v{.slot = slot, .kind = kind};
  // An empty id skips the lookup, so a bare slot does not log a missing table item.
  if (!id.empty()) v.icon = WornKitPanel::IconName(table, id);
  v.worn = !v.icon.empty();
  v.grade = grade;
  v.count = Text(count);
  v.max = Text(max);
  // Kept as a number beside the text because the repair mark compares it with a threshold.
  v.durability = Count(v.count);
  return v;
}

SlotView Equip(std::string_view slot, const std::string& id, const std::string& grade,
               const std::string& enchant, const std::string& synth, const engine::OptString& count,
               const engine::OptString& max) {
  SlotView v = Durable(slot, Kind::Equip, WornKitPanel::Table::Equip, id, grade, count, max);
  v.enchant = enchant;
  v.synth = synth;
  return v;
}

// `present` lets the caller overrule an id that is still set: ground bait passes false when its
// quantity is blank, while line and bait pass true and depend on the icon alone.
SlotView Supply(std::string_view slot, WornKitPanel::Table table, const std::string& id, bool present,
                const engine::OptString& grade, const engine::OptString& qty) {
  SlotView v{.slot = slot, .kind = Kind::Supply};
  if (!id.empty()) v.icon = WornKitPanel::IconName(table, id);
  v.worn = present && !v.icon.empty();
  v.grade = Text(grade);
  v.qty = Text(qty);
  return v;
}

SlotView Costume(std::string_view slot, const std::string& id, const std::string& grade,
                 const std::string& growth, const std::string& maxGrowth, const engine::OptString& count,
                 const engine::OptString& max) {
  SlotView v = Durable(slot, Kind::Costume, WornKitPanel::Table::Costume, id, grade, count, max);
  v.growth = growth;
  v.maxGrowth = maxGrowth;
  return v;
}

SlotView Skill(std::string_view slot, const std::string& id) {
  SlotView v{.slot = slot, .kind = Kind::Skill};
  if (!id.empty()) v.icon = WornKitPanel::IconName(WornKitPanel::Table::Skill, id);
  v.worn = !v.icon.empty();
  return v;
}

/// The twelve slots in drawing order, every icon name looked up.
std::array<SlotView, 12> ReadSlots() {
  using T = WornKitPanel::Table;
  const ItemCount& counts = *ItemCount::GetInstance();
  const std::string& gbait = useSelectInfo::mGBaitName;
  // The slot names go to Inventory::FindSlot, and Draw compares two of them with "bait" and
  // "Gbait", so a spelling changed here must change there too. Ground bait shares the Use table
  // with the line; bait has its own.
  return {
      Equip("rod", equipSelectInfo::mRodID, equipSelectInfo::m_RodGrade, equipSelectInfo::RodEnchantLv,
            equipSelectInfo::m_RodSynthLv, counts.RodCount, counts.RodMaxCount),
      Equip("Float", equipSelectInfo::mFloatName, equipSelectInfo::m_FloatGreade,
            equipSelectInfo::FloatEnchantLv, equipSelectInfo::m_FloatSynthLv, counts.FloatCount,
            counts.FloatMaxCount),
      Supply("gut", T::Use, useSelectInfo::mLineName, true, FishingSupplyInfo::m_LineGrade,
             FishingSupplyInfo::m_LineQty),
      Supply("bait", T::Bait, useSelectInfo::mBaitName, true, FishingSupplyInfo::m_BaitGrade,
             FishingSupplyInfo::m_BaitQty),
      Supply("Gbait", T::Use, gbait, !NoQty(Text(FishingSupplyInfo::m_ChumQty)),
             FishingSupplyInfo::m_ChumGrade, FishingSupplyInfo::m_ChumQty),
      Costume("hair", cosSelectInfo::mHairName, cosSelectInfo::m_HairGrade, cosSelectInfo::m_HairGrowth,
              cosSelectInfo::m_HairMaxGrow, counts.HairCount, counts.HairMaxCount),
      Costume("upper", cosSelectInfo::mUpperName, cosSelectInfo::m_UpperGrade, cosSelectInfo::m_UpperGrowth,
              cosSelectInfo::m_UpperMaxGrow, counts.UpperCount, counts.UpperMaxCount),
      Costume("pants", cosSelectInfo::mPantsName, cosSelectInfo::m_PantsGrade, cosSelectInfo::m_PantsGrowth,
              cosSelectInfo::m_PantsMaxGrowth, counts.PantsCount, counts.PantsMaxCount),
      Costume("accessary", cosSelectInfo::mAccessoryName, cosSelectInfo::m_AccessoryGrade,
              cosSelectInfo::m_AccessoryGrowth, cosSelectInfo::m_AccessoryMaxGrow, counts.AccessoryCount,
              counts.AccessoryMaxCount),
      Skill("upskill", skillSelectInfo::mUpSkillName),
      Skill("sideskill", skillSelectInfo::mSideSkillName),
      Skill("downskill", skillSelectInfo::mDownSkillName),
  };
}

void Show(GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

void SetSprite(GameObject* obj, const std::string& name) {
  if (auto* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr) sprite->spriteName = name;
}

void SetText(GameObject* obj, const std::string& text) {
  if (auto* label = obj ? obj->GetComponent<engine::UILabel>() : nullptr) label->text = text;
}

/// One slot's widgets: the four of the Inventory component and the icon's siblings.
struct Widgets {
  GameObject* icon = nullptr;
  GameObject* count = nullptr;
  GameObject* slash = nullptr;
  GameObject* max = nullptr;
  GameObject* parent = nullptr;

  // The grade frame and the marks hang beside the icon under one parent. Without a parent this
  // gives null, which Show and the setters accept.
  GameObject* Sibling(std::string_view name) const {
    return parent ? scenelookup::Required(*parent, name) : nullptr;
  }
  void ShowLabels(bool count_, bool slash_, bool max_) const {
    Show(count, count_);
    Show(slash, slash_);
    Show(max, max_);
  }
};

// The slot record holds pointers to Inventory members, applied here to the given instance. An
// unknown slot name and a null icon both leave `icon` null, which makes Draw skip the slot's
// widgets.
Widgets WidgetsOf(const Inventory& inventory, std::string_view slot) {
  const Inventory::Slot* s = Inventory::FindSlot(slot);
  Widgets w;
  if (!s) return w;
  w.icon = (inventory.*(s->icon)).get();
  w.count = (inventory.*(s->count)).get();
  w.slash = (inventory.*(s->slash)).get();
  w.max = (inventory.*(s->max)).get();
  w.parent = w.icon ? w.icon->parent() : nullptr;
  if (!w.icon) WarnOnce("worn-kit panel: no icon widget for the slot \"" + std::string(slot) + "\"; skipped");
  return w;
}

void DrawGradeAndIcon(const Widgets& w, const SlotView& v) {
  GameObject* frame = w.Sibling("Icon_grade");
  Show(frame, true);
  SetSprite(frame, GlobalFunc::GetGradeIconByGrade(v.grade));
  Show(w.icon, true);
  SetSprite(w.icon, v.icon);
}

void DrawDurability(const Widgets& w, const SlotView& v) {
  w.ShowLabels(true, true, true);
  SetText(w.count, v.count);
  SetText(w.max, v.max);
  // A durability of 3 shows the repair mark and 4 hides it; a count never received reads 0 and
  // shows it.
  Show(w.Sibling("Icon_repair"), v.durability < 4);
}

/// An empty level, as a "0", means none.
bool HasLevel(const std::string& level) { return !level.empty() && level != "0"; }

// The widgets keep their state between drawings, so the marks that depend on a value are set both
// ways, hidden as well as shown.
void DrawWorn(const Widgets& w, const SlotView& v) {
  switch (v.kind) {
    case Kind::Equip: {
      DrawGradeAndIcon(w, v);
      DrawDurability(w, v);
      GameObject* enchant = w.Sibling("Enchant");
      Show(enchant, HasLevel(v.enchant));
      if (HasLevel(v.enchant)) SetText(enchant, "+" + v.enchant);
      GameObject* star = w.Sibling("Sprite (Icon_Synth_Star)");
      Show(star, HasLevel(v.synth));
      // The level is part of the sprite's name: "2" selects "Icon_GlobalSynth2".
      if (HasLevel(v.synth)) SetSprite(star, "Icon_GlobalSynth" + v.synth);
      break;
    }
    case Kind::Supply:
      DrawGradeAndIcon(w, v);
      // A supply has a single number, so the middle label carries it and the outer two are hidden.
      w.ShowLabels(false, true, false);
      // A quantity of "-1" is replaced by the game text with the key "14"; "25" is shown as it is.
      SetText(w.slash, v.qty == "-1" ? CConvertKorean::GetText("14") : v.qty);
      break;
    case Kind::Costume: {
      DrawGradeAndIcon(w, v);
      DrawDurability(w, v);
      // Compared as text, not as numbers: "5" equals "5", but "05" would not.
      const bool grown = v.growth == v.maxGrowth;
      Show(w.Sibling("Sprite (icon_max)"), grown);
      GameObject* upgrade = w.Sibling("Panel_upgrade");
      Show(upgrade, !grown);
      if (!grown && upgrade) SetText(scenelookup::Required(*upgrade, "Label_num"), v.growth);
      break;
    }
    case Kind::Skill:
      Show(w.icon, true);
      SetSprite(w.icon, v.icon);
      w.ShowLabels(false, false, false);
      break;
  }
}

// Goes from what all kinds share to what costumes alone have, leaving early: a skill stops after
// icon and labels, a supply after the grade frame, and only a costume reaches the growth marks.
void DrawEmpty(const Widgets& w, const SlotView& v) {
  Show(w.icon, false);
  w.ShowLabels(false, false, false);
  if (v.kind == Kind::Skill) return;
  Show(w.Sibling("Icon_grade"), false);
  if (v.kind == Kind::Supply) return;
  Show(w.Sibling("Icon_repair"), false);
  if (v.kind == Kind::Costume) {
    Show(w.Sibling("Sprite (icon_max)"), false);
    Show(w.Sibling("Panel_upgrade"), false);
  }
}

/// The ground-bait water shows the worn kind's child; an empty slot hides it.
void DrawGroundBaitWater(const SlotView& v) {
  const char* child = kitgbait::ModelChild(v.icon);
  if (!child) return;
  GameObject* model = GameObject::FindWithTag("Gbait");
  if (!model) {
    WarnOnce("worn-kit panel: no ground-bait water (tag \"Gbait\") in the scene");
    return;
  }
  // When the quantity runs out but the id stays, the view keeps its icon while `worn` is false.
  // That icon is what finds the child to hide.
  Show(scenelookup::Required(*model, child), v.worn);
}

}  // namespace

std::string WornKitPanel::IconName(Table table, const std::string& id) {
  const SharedObject2& so = *SharedObject2::GetInstance();
  switch (table) {
    case Table::Equip:
      return IconIn(so.equipList, so.HashTableEquip, &EquipInfo::Item_Icon, id, "equipment");
    case Table::Use:
      return IconIn(so.useList, so.HashTableUse, &UseInfo::Item_Icon, id, "supply");
    case Table::Bait:
      return IconIn(so.baitList, so.HashTableBait, &BaitInfo::Item_Icon, id, "bait");
    case Table::Costume:
      return IconIn(so.costumeList, so.HashTableCos, &CostumeInfo::ItemIcon, id, "costume");
    case Table::Skill:
      return IconIn(so.skillList, so.HashTableSkill, &SkillInfo::ItemIcon, id, "skill");
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return {};
}

void WornKitPanel::Draw(Ingame& ingame, GameObject& panel) {
  // The fight skills read these.
  skillSelectInfo::UpEnchantLv = "0";
  skillSelectInfo::SideEnchantLv = "0";
  skillSelectInfo::DownEnchantLv = "0";
  // Read ahead of the Inventory check, so a missing table item is logged even for a panel that
  // cannot be drawn.
  const std::array<SlotView, 12> slots = ReadSlots();
  const Inventory* inventory = panel.GetComponent<Inventory>();
  if (!inventory) {
    WarnOnce("worn-kit panel: \"" + panel.name() + "\" has no Inventory; nothing is drawn");
    return;
  }
  for (const SlotView& v : slots) {
    const Widgets w = WidgetsOf(*inventory, v.slot);
    // Without an icon widget only the drawing is skipped; the bait and ground-bait steps below
    // need no widget of the panel and still run.
    if (w.icon) {
      if (v.worn) {
        DrawWorn(w, v);
      } else {
        DrawEmpty(w, v);
      }
    }
    if (v.slot == "bait" && v.worn) ingame.AutoBaitCheck(false);
    // Called whether worn or not, because the water also has to be hidden once the ground bait is
    // gone.
    if (v.slot == "Gbait") DrawGroundBaitWater(v);
  }
}
