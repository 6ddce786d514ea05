#pragma once
// The kit stand with a real screen loaded from its scene file, the requests sent as short texts
// and the wear sound counted.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "character/KitFixture.h"
#include "core/sound/SoundScript.h"
#include "platform/Audio.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "support/ScenePaths.h"

namespace chartest {

class WearTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    SoundScript* sound = SoundScript::Find();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->Source(44), nullptr);
    sound->Source(44)->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"wear", 1});
    engine::AudioLog::Clear();
    for (const char* n : {"83", "105", "106", "138", "183"})
      CConvertKorean::KoreaHashTable[n] = std::string("text ") + n;
  }
  SharedObject2& so() { return *SharedObject2::GetInstance(); }

  /// The requests pending, in order, as "<req_id>@<scene number>"; the owned lists with their
  /// category ("myitem_list:0").
  static std::vector<std::string> Requests() {
    std::vector<std::string> out;
    for (const PacketData& p : SharedObject2::GetInstance()->m_SendPacketList) {
      std::string text = p.m_ReqID;
      if (p.m_Scene) text += "@" + std::to_string(static_cast<int>(*p.m_Scene));
      if (p.m_ReqID == "myitem_list") text += ":" + nlohmann::json::parse(p.m_PackData).value("ctg", "?");
      out.push_back(text);
    }
    return out;
  }
  /// The member `key` of the last request with id `reqId`, or "<none>".
  static std::string LastMember(const std::string& reqId, const std::string& key) {
    std::string value = "<none>";
    for (const PacketData& p : SharedObject2::GetInstance()->m_SendPacketList) {
      if (p.m_ReqID == reqId) value = nlohmann::json::parse(p.m_PackData).value(key, "<none>");
    }
    return value;
  }
  /// Receives the answer `resId` to a request sent for `scene`, with nothing else pending.
  void Answer(const std::string& resId, eScene scene, nlohmann::json extra = nlohmann::json::object()) {
    so().SendScene = scene;
    ClearPending();
    extra["res_id"] = resId;
    Receive(extra.dump());
  }
  static int WearSounds() { return engine::AudioLog::Count(engine::AudioEvent::Kind::Play, "wear"); }
  static engine::GameObject* At(const std::string& path) { return testenv::At(path); }
  static bool ShownSelf(const std::string& path) { return testenv::ShownSelf(path); }
  static std::string Text(const std::string& path) { return testenv::LabelText(path); }
  /// Sets quest `id` of kind `type` in progress at region 1, stage `stage`, number 1, with a
  /// main-quest row asking for `item` (no row when `item` is null).
  void Quest(const std::string& id, const std::string& type, const std::string& stage, const char* item) {
    progress->enableQuests.push_back(EnableQuestInfo{id, "1", stage, "1", type});
    if (!item) return;
    QuestInfo row;
    row.world = "1";
    row.stage = stage;
    row.num = "1";
    row.comp_cond = std::string(item);
    progress->mainQuests.push_back(row);
  }

  static constexpr const char* kPopup = "UI Root (2D)/Camera_ui/Anchor_Right/PanelpopupEq/";
};

}  // namespace chartest
