#include "app/login/CreateCharacter.h"

#include <string>

#include "app/login/LoginPackets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IGameData.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/tables/BanWordList.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using engine::Log;

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    units += c >= 0xF0 ? 2 : 1;        // four-byte sequences need a surrogate pair
  }
  return units;
}

NicknameRefusal CheckNickname(const std::string& nickname, const std::string& prompt,
                              const std::vector<std::string>& banned) {
  if (nickname.empty()) return NicknameRefusal::Empty;
  if (Utf16Length(nickname) > CreateCharacter::kMaxNicknameLength) return NicknameRefusal::TooLong;
  if (nickname == prompt) return NicknameRefusal::Prompt;
  for (const std::string& word : banned) {
    if (word.empty()) continue;
    if (nickname.find(word) != std::string::npos) {
      Log::Debug("?? " + word);
      return NicknameRefusal::BannedWord;
    }
  }
  return NicknameRefusal::None;
}

namespace {

// The account id the server named, or the name offered before it named one.
std::string OfferedNickName() {
  const std::string& account = SharedObject2::GetInstance()->g_PCAccount;
  return account.empty() ? "brightfen16" : account;
}

engine::UILabel* LabelOf(const engine::Weak<GameObject>& object) {
  GameObject* o = object.get();
  return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

std::vector<std::string> BannedWords() {
  std::vector<std::string> words;
  for (const auto& info : BanWordList::BanWordlist) {
    if (!info.word) continue;  // the row after the table's last line feed: no word at all
    const std::string& word = engine::TextOrEmpty(info.word);
    if (word.empty()) {
      Log::Warning("BanWordList: an empty word is ignored");
      continue;
    }
    words.push_back(word);
  }
  return words;
}

}  // namespace

void CreateCharacter::Show(const engine::Weak<GameObject>& object, bool on) {
  if (GameObject* o = object.get()) o->SetActive(on);
}

void CreateCharacter::Start() {
  if (GameObject* male = GameObject::Find("Panel_popup1")) m_oPopupMale = male;
  if (GameObject* female = GameObject::Find("Panel_popup2")) m_oPopupFemale = female;
  Show(m_oPopupMale, false);
  Show(m_oPopupFemale, false);
  Show(m_Mask, false);
}

void CreateCharacter::Update() { spinner = false; }

void CreateCharacter::commonconfirm(const std::string& sex) {
  auto* label = LabelOf(sex == "F" ? m_F_label : m_M_label);
  auto& data = *GameDataObject::GetInstance();
  data.m_sChreateTempID = label ? label->text : std::string();
  const std::string& nickname = data.m_sChreateTempID;
  Log::Debug("name length : " + std::to_string(Utf16Length(nickname)));
  const std::string prompt = Subsystems::Get<IGameData>().NumberedText("43");
  switch (CheckNickname(nickname, prompt, BannedWords())) {
    case NicknameRefusal::TooLong:
      GlobalFunc::LocalLanguagePopup("142");
      return;
    case NicknameRefusal::Empty:  // an empty name would make an empty character id
    case NicknameRefusal::Prompt:
      GlobalFunc::LocalLanguagePopup("44");
      return;
    case NicknameRefusal::BannedWord:
      GlobalFunc::LocalLanguagePopup("119");
      spinner = true;
      return;
    case NicknameRefusal::None:
      break;
  }
  LoginPackets::SendSignup(sex, nickname);
}

void CreateCharacter::on_MNickInput() {
  if (_check_delayTime()) return;
  Log::Debug("on_MNickInput : ");
  if (firest_m) {
    firest_m = false;
    if (auto* label = LabelOf(m_M_label)) label->text.clear();
  }
  SetNickName(OfferedNickName());
}

void CreateCharacter::on_FNickInput() {
  if (_check_delayTime()) return;
  Log::Debug("on_FNickInput : ");
  if (firest_f) {
    firest_f = false;
    if (auto* label = LabelOf(m_F_label)) label->text.clear();
  }
  SetNickName(OfferedNickName());
}

void CreateCharacter::SetNickName(const std::string& str) {
  GameObject* male = m_oPopupMale.get();
  GameObject* female = m_oPopupFemale.get();
  if (male && male->activeSelf()) {
    if (auto* label = LabelOf(m_M_label)) label->text = str;
  } else if (female && female->activeSelf()) {
    if (auto* label = LabelOf(m_F_label)) label->text = str;
  }
}
