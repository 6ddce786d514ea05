/*
 * Coroutines that each handle one piece of scene content by file name and leave the result where
 * other code looks for it: a named scene object, SharedObject2, the loader's reader or the global
 * table. Stages, XML and text come through GLOBAL under the session's resource scheme, while the
 * popup comes from the built-in resources. Popup and XML work is done before the yield, the rest
 * after it, which decides when a result can be relied on.
 */
#include "app/assets/SceneContentLoading.h"

#include "app/assets/AssetLoad.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "data/fishing/GlobalTable.h"
#include "data/xml/XmlDatabase.h"
#include "data/xml/XmlDocument.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"

using engine::Log;

namespace SceneContentLoading {

namespace {

// Asked anew for each load, so a changed scheme applies from the next fetch on.
ResourceManagementScheme Scheme() { return SharedObject2::GetInstance()->ResourceScheme(); }

}  // namespace

engine::Routine LoadStageback(AssetLoad&, std::string fileName) {
  co_await engine::NextFrame();
  engine::GameObject* back = GLOBAL::GetBundlePrefabData(eABRES::Stage, fileName, Scheme());
  if (!back) {
    Log::Debug("LoadStageback::Not Find Stage : " + fileName);
    co_return;
  }
  // The name comes from the session and not from the file, so a lookup by it works whichever stage
  // was loaded.
  back->SetName(SharedObject2::GetInstance()->stageback);
}

engine::Routine LoadStageground(AssetLoad&, std::string fileName) {
  co_await engine::NextFrame();
  engine::GameObject* ground = GLOBAL::GetBundlePrefabData(eABRES::Stage, fileName, Scheme());
  if (!ground) {
    Log::Debug("Not Find Stage : " + fileName);
    co_return;
  }
  ground->SetName(SharedObject2::GetInstance()->stageground);
  // The bait point is optional: a ground without that child is kept and nothing is tagged.
  if (engine::GameObject* point = ground->FindChild("Gbait_point")) point->tag = "Gbait";
}

// Where the built-in popup objects live.
constexpr const char* kPopupFolder = "2D/Popup/";

engine::Routine LoadPopup(AssetLoad&, std::string fileName) {
  SharedObject2& session = *SharedObject2::GetInstance();
  // No model folder or archive serves popups (asking GLOBAL for one only fails): the atlas holder
  // comes with the built-in resources.
  engine::ResourceLoader& builtIn = engine::Resources::BuiltIn();
  const std::string path = std::string(kPopupFolder) + fileName;
  session.obj_directBuyAtlas = builtIn.Contains(path, engine::ResourceType::Template)
                                   ? engine::Instantiate(builtIn.LoadTemplate(path), nullptr, fileName)
                                   : nullptr;
  // Set on failure too, and after the pointer is stored: it says the request is over, not that an
  // object exists, so whoever waits must still test obj_directBuyAtlas for null.
  session.directBuyAtlasDone = true;
  if (!session.obj_directBuyAtlas) {
    Log::Warning("LoadPopup: no folder serves " + fileName + "; whoever waits for it goes on without it");
  }
  co_await engine::NextFrame();
}

engine::Routine LoadXml(AssetLoad& loader, std::string fileName) {
  const engine::TextAsset doc = GLOBAL::GetBundleDocumentsData(fileName, Scheme());
  // Replaces the previous document even when parsing yields nothing, so the reader must be tested
  // before use, as the next step does.
  loader.reader = xmldoc::Parse(doc.text, fileName);
  if (loader.reader && fileName == "balance") {
    XmlDatabase::GetInstance()->ChildDebugGameDataElement(loader.reader->document_element());
  }
  co_await engine::NextFrame();
}

engine::Routine LoadTxt(AssetLoad& loader, std::string fileName) {
  co_await engine::NextFrame();
  const engine::TextAsset doc = GLOBAL::GetBundleDocumentsData(fileName, Scheme());
  GlobalTable::AppendRows(loader.m_GlobalTableScript.parse(doc.text, false));
}

engine::Routine LoadAqua(AssetLoad&, std::string fileName) {
  co_await engine::NextFrame();
  // A reference, so the assignment at the end updates the session's field. An empty name means
  // there is no earlier background to remove.
  std::string& previous = SharedObject2::GetInstance()->prevAquaBack;
  if (!previous.empty()) {
    if (engine::GameObject* old = engine::GameObject::Find(previous)) engine::Destroy(old);
  }
  previous = std::move(fileName);
}

}  // namespace SceneContentLoading
