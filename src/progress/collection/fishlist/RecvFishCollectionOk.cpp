/*
 * Turns the server's answer about one collection into an open fish list, either in the book or on
 * the stage screen. The asking scene picks the screen; from there both paths run alike: empty the
 * popup's grid, queue a model for each fish the table knows, store the queued count in
 * SharedObject2, start the loader, then fill the labels and lay out the grid. The grid and the
 * count are stored before the load starts because the code that places the models reads them.
 */
#include "progress/collection/fishlist/RecvFishCollectionOk.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/assets/AssetLoad.h"
#include "core/language/LocalHelper.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/xml/XmlDatabase.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UILayout.h"

using engine::GameObject;

namespace collectionanswers {
namespace {

constexpr const char* kBookList = "Camera/IndexAnchor/PopupFishlist";
constexpr const char* kStagePopup = "Camera/Anchor/Panel/PopupFishlist";
constexpr const char* kCover = "Window Root/UIPanel (Window)/Front_Fake_Fish";
constexpr const char* kGrid = "Window Root/UIPanel (Clipped View)/UIGrid";

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// The answer's fish; an answer without a list reads as none.
const nlohmann::json& Entries(const PacketReply& r) {
  // Static, because the function returns a reference that has to outlive the call.
  static const nlohmann::json kNone = nlohmann::json::array();
  const nlohmann::json& list = JsonMember(r.Json(), "collection_status");
  if (list.is_array()) return list;
  engine::Log::Warning("collection_status_ok: no list \"collection_status\"; read as empty");
  return kNone;
}

// The model file of an entry's fish; "" (logged) when the fish table lacks it.
std::string ModelOf(const nlohmann::json& entry) {
  // The result is empty in three cases: the id is not a number, the table has no such fish, or its
  // row has no file name.
  const std::string id = JsonText(entry, "fish_id");
  const auto number = engine::TryParseInt32(id);
  const auto fish = number ? XmlDatabase::GetInstance()->GetFishInfo(*number) : nullptr;
  const std::string file = fish ? fish->m_sFileName.value_or("") : std::string();
  if (file.empty())
    engine::Log::Warning("collection_status_ok: the fish \"" + id + "\" is not in the fish table; left out");
  return file;
}

// The grid emptied and switched off and on.
GameObject* ClearedGrid(GameObject& popup) {
  // Null when the popup has no grid; both callers then stop before anything is queued.
  GameObject* grid = scenelookup::Required(popup, kGrid);
  if (!grid) return nullptr;
  engine::DestroyChildren(grid);
  grid->SetActive(false);
  grid->SetActive(true);
  return grid;
}

// ResetGrid runs even when the grid has no layout component.
void Reposition(GameObject& grid) {
  if (auto* layout = scenelookup::RequiredComponent<engine::UIWidgetContainer>(grid, "UIGrid"))
    layout->Reposition();
  Session().ResetGrid(&grid);
}

void ShowCover(GameObject& popup) { scenelookup::SetActive(popup, kCover, true); }

void OpenBookFishList(const PacketReply& r, GameObject& root, AssetLoad& loader) {
  SharedObject2& so = Session();
  GameObject* popup = scenelookup::Required(root, kBookList);
  if (!popup) return;
  if (GameObject* loading = GameObject::Find("WaitLoading"))
    if (GameObject* camera = loading->Child("Camera")) camera->SetActive(false);
  scenelookup::SetActive(root, "Camera/IndexAnchor/main_list", false);
  popup->SetActive(true);
  scenelookup::SetActive(root, "Camera/IndexAnchor/Panel_back/Panel_topright_btn/btn3", false);
  scenelookup::SetLabel(*popup, "PanelPopupName/LabelName", so.m_IndexBookName);
  GameObject* grid = ClearedGrid(*popup);
  if (!grid) return;
  so.g_CollectionFishGrid = grid;
  const nlohmann::json& entries = Entries(r);
  // Two separate counts: `caught` takes in fish the table lacks, `queued` does not. With 6
  // entries, 3 of them "Y" and one unknown, the popup shows 3 of 6 while 5 models are queued.
  int caught = 0;
  int queued = 0;
  for (const nlohmann::json& entry : entries) {
    const std::string collected = JsonText(entry, "collected");
    if (collected == "Y") ++caught;
    const std::string file = ModelOf(entry);
    if (file.empty()) continue;
    // Called inside the loop so that a list with nothing to load leaves the cover as it was.
    ShowCover(*popup);
    loader.SetCollectionFishData(file, collected, JsonText(entry, "fish_id"));
    ++queued;
  }
  // Has to precede the load: SetIndexBookFish compares this count with the fish index to find a
  // last row that is half empty. Counting unknown fish too would make that test miss.
  so.m_CollectionFishCnt = queued;
  loader.LoadCollectionFishList();
  Reposition(*grid);
  scenelookup::SetLabel(*popup, "PanelFishValue/LabelNowFish", std::to_string(caught));
  scenelookup::SetLabel(*popup, "PanelFishValue/LabelMaxfish", std::to_string(entries.size()));
}

void OpenStagePopup(const PacketReply& r, GameObject& root, AssetLoad& loader) {
  SharedObject2& so = Session();
  // The popup lies below this camera, so it is switched on before the popup is filled.
  GameObject* camera = scenelookup::Required(root, "Camera");
  GameObject* popup = camera ? scenelookup::Required(root, kStagePopup) : nullptr;
  if (!popup) return;
  camera->SetActive(true);
  GameObject* grid = ClearedGrid(*popup);
  if (!grid) return;
  so.g_StageIndexBookFishGrid = grid;
  int queued = 0;
  for (const nlohmann::json& entry : Entries(r)) {
    if (ModelOf(entry).empty()) continue;
    ShowCover(*popup);
    // `queued` doubles as the fish's index, so a fish left out leaves no gap: of three entries
    // with the middle one unknown, the others get 0 and 1.
    loader.SetStageFishIndexData(JsonText(entry, "collected"), JsonText(entry, "fish_id"), queued);
    ++queued;
  }
  // With nothing queued no model will come to end the load.
  so.g_StageIndexBook = queued > 0;
  so.g_StageIndexBookFishCnt = queued;
  loader.LoadStageIndexBookFishList();
  // Unlike the book's list, which counts the entries itself, this popup shows the totals and the
  // name the server sends.
  const nlohmann::json& info = JsonMember(r.Json(), "collection_info");
  scenelookup::SetLabel(*popup, "PanelFishValue/LabelNowFish", JsonText(info, "curr_collect"));
  scenelookup::SetLabel(*popup, "PanelFishValue/LabelMaxfish", JsonText(info, "max_collect"));
  scenelookup::SetLabel(*popup, "PanelPopupName/LabelName",
                        LocalHelper::GetLangServer(JsonText(info, "collection_nm")).txt);
  Reposition(*grid);
}

}  // namespace

void RecvFishCollectionOk(const PacketReply& r) {
  AssetLoad* loader = AssetLoad::Find();
  if (!loader) {
    engine::Log::Warning("collection_status_ok: no asset loader; the fish list is not opened");
    return;
  }
  // Any scene other than the book is treated as the stage screen.
  const bool book = r.AskingScene() == eScene::SCENE_INDEX_BOOK;
  GameObject* root = GameObject::Find(book ? "BackGround" : "UI Root (CaptureIndex)");
  // The screen that asked was left before the answer came: ordinary play.
  if (!root || (book && !GameObject::Find("IndexBookSetFish"))) {
    engine::Log::Debug("collection_status_ok: the screen that asked is gone; dropped");
    return;
  }
  if (book)
    OpenBookFishList(r, *root, *loader);
  else
    OpenStagePopup(r, *root, *loader);
}

}  // namespace collectionanswers
