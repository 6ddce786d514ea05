#include "app/assets/SceneContentLoading.h"

#include "app/assets/AssetLoad.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "data/fishing/GlobalTable.h"
#include "data/xml/XmlDatabase.h"
#include "data/xml/XmlDocument.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

using engine::Log;

namespace SceneContentLoading {

namespace {

ResourceManagementScheme Scheme() { return SharedObject2::GetInstance()->ResourceScheme(); }

}  // namespace

engine::Routine LoadStageback(AssetLoad&, std::string fileName) {
  co_await engine::NextFrame();
  engine::GameObject* back = GLOBAL::GetBundlePrefabData(eABRES::Stage, fileName, Scheme());
  if (!back) {
    Log::Debug("LoadStageback::Not Find Stage : " + fileName);
    co_return;
  }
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
  if (engine::GameObject* point = ground->FindChild("Gbait_point")) point->tag = "Gbait";
}

engine::Routine LoadPopup(AssetLoad&, std::string fileName) {
  SharedObject2& session = *SharedObject2::GetInstance();
  session.obj_directBuyAtlas = GLOBAL::GetBundlePrefabData(eABRES::Popup, fileName, Scheme());
  session.directBuyAtlasDone = true;
  if (!session.obj_directBuyAtlas) {
    Log::Warning("LoadPopup: no folder serves " + fileName + "; whoever waits for it goes on without it");
  }
  co_await engine::NextFrame();
}

engine::Routine LoadXml(AssetLoad& loader, std::string fileName) {
  const engine::TextAsset doc = GLOBAL::GetBundleDocumentsData(fileName, Scheme());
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
  std::string& previous = SharedObject2::GetInstance()->prevAquaBack;
  if (!previous.empty()) {
    if (engine::GameObject* old = engine::GameObject::Find(previous)) engine::Destroy(old);
  }
  previous = std::move(fileName);
}

}  // namespace SceneContentLoading
