#pragma once
// What the screen benchmarks share: a fresh client with one scene open, and an answer handed to
// its handler from its text as the dispatcher hands it over.
#include <optional>
#include <string>

#include "core/language/LocalHelper.h"
#include "core/records/eScene.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "core/state/GameDataObject.h"
#include "main/ClientRoot.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/dispatch/PacketReply.h"
#include "platform/AnswerDocument.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"

namespace bench {

/// Loads `name` in place of the open scene, stepping until it is done.
inline bool LoadScene(const char* name) {
  auto op = engine::Scenes::LoadSceneAsync(name);
  for (int i = 0; i < 20 && !op->isDone; ++i) engine::Runtime::Get().Step();
  return op->succeeded;
}

/// A fresh client on the English sample set with the persistent scene and `scene` loaded.
inline bool OpenClientScene(const char* scene) {
  engine::Runtime::Reset();
  ResetClientState();
  InstallClient();
  for (int i = 0; i < kResourceIdxCount; ++i) {
    const auto idx = static_cast<RESOURCE_IDX>(i);
    ResourceMgrEx::Instance().AddResourceBundle(idx, ResourcePathConverter::GetBasePath(idx));
  }
  LocalHelper::Init(LOCAL_LANGUAGE::EN);
  if (!LoadScene("SceneManager")) return false;
  GameDataObject::GetInstance()->m_sLastPlayID = "c1";
  return LoadScene(scene);
}

/// The answer `text` handled by its row's handler, for the screen `asked` when one is named.
inline bool HandleAnswer(const std::string& resId, const std::string& text,
                         std::optional<eScene> asked = std::nullopt) {
  auto* analyzer =
      engine::GameObject::Find("SceneManager/PacketAnalyzer")->GetComponent<PacketAnalyzer_fishing>();
  std::string error;
  const auto answer = engine::AnswerDocument::Parse(text, error);
  const DispatchRow* row = DispatchTable::Find(resId);
  if (!answer || !row || !analyzer) return false;
  PacketReply reply{*analyzer, *answer, text, resId, *row, asked};
  return DispatchTable::Call(row->handler, reply);
}

}  // namespace bench
