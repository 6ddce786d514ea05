#pragma once
// What the screen benchmarks share: a fresh client with one scene open, and an answer handed to
// its handler from its text as the dispatcher hands it over.
#include <cstdio>
#include <cstdlib>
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

/// The answer `text` read as the dispatcher reads it, before its handler runs; a benchmark whose
/// input cannot be read stops.
inline engine::AnswerDocument ReadAnswer(const std::string& text) {
  std::string error;
  auto doc = engine::AnswerDocument::Parse(text, error);
  if (!doc) {
    std::fprintf(stderr, "answer not read: %s\n", error.c_str());
    std::exit(1);
  }
  return std::move(*doc);
}

/// An answer already read, handed to its row's handler for the screen `asked` when one is named.
inline bool HandleRead(PacketAnalyzer_fishing& analyzer, const engine::AnswerDocument& answer,
                       const std::string& text, const std::string& resId,
                       std::optional<eScene> asked = std::nullopt) {
  const DispatchRow* row = DispatchTable::Find(resId);
  if (!row) return false;
  PacketReply reply{analyzer, answer, text, resId, *row, asked};
  return DispatchTable::Call(row->handler, reply);
}

/// The answer `text` handled by its row's handler, for the screen `asked` when one is named.
inline bool HandleAnswer(const std::string& resId, const std::string& text,
                         std::optional<eScene> asked = std::nullopt) {
  auto* analyzer =
      engine::GameObject::Find("SceneManager/PacketAnalyzer")->GetComponent<PacketAnalyzer_fishing>();
  std::string error;
  const auto answer = engine::AnswerDocument::Parse(text, error);
  if (!answer || !analyzer) return false;
  return HandleRead(*analyzer, *answer, text, resId, asked);
}

}  // namespace bench
