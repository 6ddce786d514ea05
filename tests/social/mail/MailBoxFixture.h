/*
 * Gives mailbox tests a running client, the paths of the widgets they look at and short helpers to
 * feed and read the scene. A test usually builds gifts or notes as JSON and passes them to
 * AnswerGifts or AnswerNotes, which go through Answer to the analyzer's handler; it then reads the
 * grid, where a row is found by its seq. Requests going out collect in m_SendPacketList on the
 * shared object. The TakeSent helpers read that list and empty it, so a second call returns just
 * what was sent in between.
 */
#pragma once
// The client wired up to the mailbox (subsystems 1 to 12), the persistent scene loaded from the
// shipped content, a selected character "c1", and the mailbox scene opened on a stepped clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/UIWidgets.h"
#include "support/ClientTest.h"
#include "support/HandlerCall.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"
#include "support/SceneSteps.h"

namespace mailtest {

using nlohmann::json;

inline constexpr const char* kGrid = "UI Root (2D)/Camera/Anchor/Scroll View/MailUIGrid";
inline constexpr const char* kPicture = "UI Root (2D)/Camera/Sprite (Mail_bg_nomailinfo)";
inline constexpr const char* kLoadPanel = "UI Root (2D)/Camera/Panel_Load";
inline constexpr const char* kGiftBadge = "UI Root (2D)/Camera/Anchor/Panel_tap/Button_Gift/GiftCount";
inline constexpr const char* kNoteBadge = "UI Root (2D)/Camera/Anchor/Panel_tap/Button_Note/NoteCount";
inline constexpr const char* kTakeAll = "UI Root (2D)/Camera/Anchor/Panel_button/Button_AllGet";
inline constexpr const char* kDelete = "UI Root (2D)/Camera/Anchor/Panel_button/Button_Delete";
inline constexpr const char* kDetail = "UI Root (2D)/Camera/Anchor/Panel_popup/Panel_ReadMail";
inline constexpr const char* kNoInven = "UI Root (2D)/Camera/Anchor/Panel_popup/Panel_popup_noinven";
inline constexpr const char* kBasicPopup = "Popup_Basic/Camera";
inline constexpr const char* kBasicText = "Popup_Basic/Camera/Anchor/popup_a-1/text";

class MailBoxTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient(12);
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    // Selected before the mailbox scene starts, so code that runs during that start already finds
    // a character.
    GameDataObject::GetInstance()->m_sLastPlayID = "c1";
    // Depends on the persistent scene loaded above, which holds this object.
    analyzer =
        engine::GameObject::Find("SceneManager/PacketAnalyzer")->GetComponent<PacketAnalyzer_fishing>();
    ASSERT_NE(analyzer, nullptr);
    // Drops whatever the setup has sent so far. It stands before the mailbox is opened, so the
    // requests made by the mailbox's own start stay in the list for the test to check.
    so().m_SendPacketList.clear();
    ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_Mailbox"));
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  static engine::GameObject* At(const std::string& path) { return testenv::At(path); }
  static bool ShownSelf(const std::string& path) { return testenv::ShownSelf(path); }
  static std::string Text(const std::string& path) { return testenv::LabelText(path); }
  // Row("7") gives the grid's path plus "/7", and Row("7", "Icon") adds "/Icon"; without a child
  // there is no trailing slash.
  static std::string Row(const std::string& seq, const std::string& child = "") {
    return std::string(kGrid) + "/" + seq + (child.empty() ? "" : "/" + child);
  }
  // A missing object and a missing sprite both give "<no sprite>", so a wrong path fails a
  // comparison instead of crashing.
  static std::string SpriteOf(const std::string& path) {
    engine::GameObject* obj = At(path);
    auto* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName : "<no sprite>";
  }
  /// The request ids sent since the list was last cleared, then cleared.
  static std::vector<std::string> TakeSentIds() {
    std::vector<std::string> ids;
    for (const PacketData& p : so().m_SendPacketList) ids.push_back(p.m_ReqID);
    so().m_SendPacketList.clear();
    return ids;
  }
  /// The requests sent since the list was last cleared, as sent, then cleared.
  static std::vector<std::string> TakeSentTexts() {
    // Unlike the ids alone, the full texts let a test check the fields and their order.
    std::vector<std::string> texts;
    for (const PacketData& p : so().m_SendPacketList) texts.push_back(p.m_PackData);
    so().m_SendPacketList.clear();
    return texts;
  }
  /// The names of the grid's rows, in order.
  static std::vector<std::string> Rows() {
    // Empty if the grid is not found. Rows marked as destroyed are not filtered out, so one that
    // is still among the children is listed too.
    std::vector<std::string> names;
    if (engine::GameObject* g = At(kGrid)) {
      for (engine::GameObject* row : g->children()) names.push_back(row->name());
    }
    return names;
  }
  // Calls the handler for resId directly, without a res_id in the body. Leaving out the scene
  // passes none on. A failed ASSERT ends this helper but not the test.
  void Answer(const std::string& resId, json body = json::object(),
              std::optional<eScene> scene = std::nullopt) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, resId, std::move(body), scene));
  }
  /// One gift of a "mail_gift_list_ok".
  static json Gift(const std::string& seq, const std::string& type = "gold", const std::string& qty = "500",
                   const std::string& id = "", const std::string& name = "",
                   const std::string& contents = "mail_welcome_gift", const std::string& sender = "") {
    json gift = {{"gift_seq", seq},   {"attach_type", type}, {"attach_id", id},
                 {"attach_nm", name}, {"attach_qty", qty},   {"contents", contents}};
    // Without a sender the key is left out altogether, not sent empty, so handlers also meet gifts
    // that lack the field.
    if (!sender.empty()) gift["fr_char_id"] = sender;
    return gift;
  }
  /// One note of a "mail_note_list_ok".
  static json Note(const std::string& seq, const std::string& readYn, const std::string& from = "Harbor",
                   const std::string& text = "Nice catch!") {
    return {{"note_seq", seq},
            {"fr_char_id", from},
            {"contents", text},
            {"send_date", "2026-12-30 10:00"},
            {"read_yn", readYn}};
  }
  void AnswerGifts(const std::vector<json>& gifts) {
    Answer("mail_gift_list_ok", {{"mail_gift_list", gifts}});
  }
  void AnswerNotes(const std::vector<json>& notes) {
    Answer("mail_note_list_ok", {{"mail_note_list", notes}});
  }
  /// Clicks the handler `kind` on the object at `path`, past the click debounce, with the sent list
  /// cleared first.
  static void Click(const std::string& path, const char* kind) { testenv::ClickHandler(path, kind); }

  // Borrowed from the persistent scene's object in SetUp; the fixture does not delete it.
  PacketAnalyzer_fishing* analyzer = nullptr;
};

}  // namespace mailtest
