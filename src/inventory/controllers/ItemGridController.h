#pragma once
// What the four grid controllers of the my-info scene share. Each serves one tab: at creation it
// resets its tab's selection holder, each frame it carries out a re-layout its RePosition left
// pending, and its operations build, empty and refresh a grid of its own under the tab panel from
// the older owned-item lists (MyInfoRecvItemList) and ask the server for the tab's list again.
// Nothing fills those lists or the holders' capacity records yet, so the builders add no item,
// worn or empty blocks. Each operation finds the screen controller and the grid anew; a missing
// one is logged once and the step skipped.
#include <functional>
#include <string>
#include <vector>

#include "character/worn/InventoryInfo.h"
#include "core/records/TotalInfo.h"
#include "core/state/SharedObject2.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "platform/GameObject.h"

struct MyInfoRecvItemInfo;

class ItemGridController : public engine::Component {
 public:
  /// The grade box of a worn item: "2" rare, "3" unique, anything else, an absent one too, normal.
  static std::string GetGradeIcon(const std::string& greade);

  /// Lays the tab grid out when a re-layout is pending.
  void Update() override;
  /// Adds the extend-inventory block to the tab grid unless the capacity's next description is
  /// the empty text (an absent one is not).
  void CreateExtendInven();

  int childCount() const { return ChildCount; }  ///< blocks added since the last refresh
  bool needReposition() const { return NeedReposition; }

 protected:
  using Ref = cMyRoomPanel::Ref;
  using Children = std::vector<const char*>;
  /// A block template's kind icon for one part code.
  struct KindIcon {
    int part;
    const char* child;
  };
  struct Tab {
    Ref cMyRoomPanel::*panel;   ///< the tab panel
    const char* grid;           ///< its grid, a direct child
    Ref cMyRoomPanel::*marker;  ///< active exactly while the tab shows
    const char* blockTemplate;
    const char* extendName;  ///< the extend-inventory block
    InventoryInfo* capacity;
    std::vector<TotalInfo> SharedObject2::*rows;   ///< the item table
    SharedObject2::TextTable SharedObject2::*ids;  ///< item id -> row
    Children hiddenInItem;                         ///< kind icons hidden before one is shown
    std::vector<KindIcon> icons;
    Children hiddenInEmpty;             ///< children hidden in an empty block
    bool mineMark = false;              ///< an item block shows "Sprite (txt_mine)" when bound
    bool gradeLineMayBeAbsent = false;  ///< the template may lack "GradeLine"
  };
  /// One owned record of the tab's parts, with its table row.
  struct Owned {
    const MyInfoRecvItemInfo& item;
    int part;
    const TotalInfo& row;
  };

  explicit ItemGridController(Tab tab) : tab_(std::move(tab)) {}

  /// The screen controller on "MyInfoManager"; null (logged once) when the screen is not open.
  static cMyRoomPanel* Screen();
  /// The tab grid; null (logged once) when the scene lacks it.
  engine::GameObject* TabGrid(cMyRoomPanel& screen) const;
  /// A grid under a panel of the screen, by name; null (logged once) when missing.
  static engine::GameObject* GridOf(const Ref& panel, const char* grid);
  /// Destroys every block of the named grid under a panel of the open screen.
  static void EmptyGrid(Ref cMyRoomPanel::*panel, const char* grid);
  /// Asks the grid to lay its blocks out at its next update.
  static void RequestLayout(engine::GameObject& grid);
  /// The slot column that holds the worn accessory (two levels above it); null when unbound.
  static engine::GameObject* AccessoryColumn(cMyRoomPanel& screen);
  static bool IsShown(const Ref& marker) { return marker && marker->activeSelf(); }
  /// The table row of `itemId`: an id the map lacks reads row 0; a row the table does not have
  /// reads empty (logged once).
  const TotalInfo& RowOf(const std::string& itemId) const;
  /// A part code or count as an integer: absent reads 0, a text that is no integer 0 (logged once).
  static int Number(const std::string& text, const char* what);
  static int Number(const engine::OptString& text, const char* what);

  /// The panel shown and its scroll view at the start while its tab shows; then the grid laid
  /// out on the next frame (`deferred`) or at once.
  void RePositionTab(bool deferred);
  /// Empties the tab grid, then an item block for each owned record of `parts` that is not worn
  /// (`worn` is called for a worn one; `noted` for every record whatever its part), the empty
  /// blocks up to the capacity and a re-layout at once.
  void BuildFromOwnedItems(cMyRoomPanel& screen, const std::vector<int>& parts,
                           const std::function<void(const Owned&)>& worn,
                           const std::function<void(const MyInfoRecvItemInfo&, int part)>& noted = {});
  /// A copy of `blockTemplate` named `name` under `grid`; null when the template is missing.
  static engine::GameObject* AddBlock(engine::GameObject& grid, const char* blockTemplate,
                                      const std::string& name);
  /// The grade sprite and the grade line of an item or supply block.
  static void DrawGrade(engine::GameObject& block, const std::string& grade, bool lineMayBeAbsent);
  /// Hides the tab's kind icons, then shows the one of `part` with `icon`.
  void DrawKindIcon(engine::GameObject& block, int part, const std::string& icon) const;
  /// The click handler and the block data of a block built here.
  static void Attach(engine::GameObject& block, const std::string& id, const std::string& seq,
                     const std::string& category, const std::string& enchant);
  /// Capacity minus occupied blocks named "yyy"+i, each with `hidden` children hidden and no click
  /// handler; with `refreshGrid` the grid is hidden and shown again first.
  void AddEmptyBlocks(engine::GameObject& grid, const char* blockTemplate, int count, const Children& hidden,
                      bool refreshGrid);
  int FreeSlots() const;
  /// Where a worn item of one part shows and which holder keeps it.
  struct WornSlot {
    int part;
    std::string* id;                 ///< the holder's item id
    std::string* seq = nullptr;      ///< its issue seq, where kept
    std::string* enchant = nullptr;  ///< its enchant level, where kept
    Ref cMyRoomPanel::*slot = nullptr;
    bool showWhileMarked = false;         ///< while the tab's marker shows, the slot object is shown
    Ref cMyRoomPanel::*column = nullptr;  ///< ... and this column's "PanelDur"
    engine::OptString SharedObject2::*grade = nullptr;  ///< the worn grade text
    bool gradeOnlyWhileMarked = false;
    Ref cMyRoomPanel::*gradeBox = nullptr;
    bool boxOnlyWhileMarked = false;
  };
  /// The values of one worn record.
  struct WornItem {
    const std::string& id;
    const std::string& seq;
    const std::string& enchant;
    const std::string& grade;
    const TotalInfo& row;
  };
  /// Keeps the worn item in its holder and shows it on the screen's slot object (its sprite in
  /// any case; the rest as `slot` says).
  static void ShowWorn(cMyRoomPanel& screen, const WornSlot& slot, bool marked, const WornItem& item);
  /// The row of `slots` for `part`, or null.
  static const WornSlot* SlotOf(const std::vector<WornSlot>& slots, int part);
  /// ShowWorn for a worn owned item, on the row of `slots` for its part.
  static void ShowWorn(cMyRoomPanel& screen, const std::vector<WornSlot>& slots, bool marked,
                       const Owned& owned);
  /// A bound slot object's sprite; one the scene does not bind is logged once.
  static void SetSprite(const Ref& obj, const std::string& sprite);
  /// A block child's sprite; null or one without a sprite is skipped (the latter logged once).
  static void SetSprite(engine::GameObject* obj, const std::string& sprite);

  using PartText = std::function<bool(const std::string& part)>;
  /// The start of a refresh: the block count back to 0 and the owned items whose part code
  /// `dropped` takes removed, last to first, with the index renumbered.
  void DropOwnedItems(const PartText& dropped);
  /// The same for the owned supplies (they have no index).
  void DropOwnedSupplies(const PartText& dropped);
  /// The part code read as an integer lies in [low, high].
  static PartText PartsFromTo(int low, int high);

  int ChildCount = 0;
  bool NeedReposition = false;

 private:
  Tab tab_;
};
