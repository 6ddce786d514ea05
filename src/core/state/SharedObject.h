#pragma once
// The older process-wide record. The game uses its friend-list tab flag, a few friend
// and mail values and the default character parts with their lookups; the rest keeps
// its start values.
#include <array>
#include <string>
#include <vector>

#include "core/records/ItemInfo.h"
#include "core/records/UserInfo.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

class SharedObject {
 public:
  /// The single instance, created with the start values on first use.
  static SharedObject* GetInstance();

  SharedObject() = default;
  SharedObject(const SharedObject&) = delete;
  SharedObject& operator=(const SharedObject&) = delete;

  // Part lookups by item code: the model name of the first part of the slot's list
  // with that code; otherwise one log line and "".
  engine::OptString FindHair(const std::string& code) const;
  engine::OptString FindFace(const std::string& code) const;
  engine::OptString FindTop(const std::string& code) const;
  engine::OptString FindPants(const std::string& code) const;
  engine::OptString FindShoes(const std::string& code) const;
  // The same search returning the part (valid until its list changes), or null.
  ItemInfo* FindHairInfo(const std::string& code);
  ItemInfo* FindFaceInfo(const std::string& code);
  ItemInfo* FindTopInfo(const std::string& code);
  ItemInfo* FindPantsInfo(const std::string& code);
  ItemInfo* FindShoesInfo(const std::string& code);
  /// Slot of the first list (hair, face, top, pants, shoes) holding `code`: 0 to 4, else -1.
  int FindPartsByCode(const std::string& code) const;
  /// `sex` of the first part with that model name in the same list order; "" when none.
  engine::OptString GetSexByPrefabName(const std::string& prefabname) const;
  /// `part` of the first part with that model name; "" when none.
  engine::OptString GetPartByPrefabName(const std::string& prefabname) const;
  /// Forgets the parts on show: indices 0, change flags false, part objects absent.
  void PartsSettingReset();

  const std::string& NextScene() const { return nextScene; }
  void SetNextScene(std::string scene) { nextScene = std::move(scene); }
  const std::string& PrevScene() const { return prevScene; }
  void SetPrevScene(std::string scene) { prevScene = std::move(scene); }
  int SelectMusicItemIdx() const { return selectmusicitemidx; }
  void SetSelectMusicItemIdx(int idx) { selectmusicitemidx = idx; }
  int GetUpdateVersion() const { return m_iUpdateVersion; }
  void SetUpdateVersion(int version) { m_iUpdateVersion = version; }

  /// Friend-screen tab: the screens set and compare "F", "K", "R", "S", "C" and "W".
  std::string FriendListFlag = "w";
  std::vector<UserInfo> userlist;
  std::string SelectUserNick;
  int iRecvFriendCount = 0;
  bool bRecvFriendCount = false;
  std::string g_FriendFeedFlag;
  std::string MailSelectItemSeq;
  std::string assetBundlePath;

  // Character parts per body slot and the default models.
  std::vector<ItemInfo> hairpartslist;
  std::vector<ItemInfo> facepartslist;
  std::vector<ItemInfo> toppartslist;
  std::vector<ItemInfo> pantspartslist;
  std::vector<ItemInfo> shoespartslist;
  std::string basehair_f = "fe_hair_004";
  std::string basehair_m = "ma_hair_001";
  std::string baseface_f = "face_001";
  std::string baseface_m = "ma_face_001";
  std::string basetop_f = "fe_top_019";
  std::string basetop_m = "ma_top_001";
  std::string basepants_f = "fe_pants_004";
  std::string basepants_m = "ma_pants_001";
  std::string baseshoes_f = "fe_shoes_004";
  std::string baseshoes_m = "ma_shoes_001";
  int curhairidx = 0;
  int curfaceidx = 0;
  int curtopidx = 0;
  int curpantsidx = 0;
  int curshoesidx = 0;
  bool firsthairChange = false;
  bool firstfaceChange = false;
  bool firsttopChange = false;
  bool firstpantsChange = false;
  bool firstshoesChange = false;
  engine::Weak<engine::GameObject> EquiphairObj;
  engine::Weak<engine::GameObject> EquipfaceObj;
  engine::Weak<engine::GameObject> EquiptopObj;
  engine::Weak<engine::GameObject> EquippantsObj;
  engine::Weak<engine::GameObject> EquipshoesObj;

  // The older design; nothing in the game reads these.
  bool FirstScene = true;
  bool bGachaEnable = true;
  int titleshowpageidx = 1;
  int SelectedLevel = 1;
  int curQuestNumber = 1;
  int curShowSlot = 1;
  int curNpcNumber = 1;
  int nextSpeechNumber = 2;
  int m_iUpdateVersion = 10042;
  std::string characterSex = "F";
  std::string CurrentMode = "quest";
  std::string place = "club";
  std::string prevCoupleLevel = "0";
  std::string region = "0";
  std::string age = "0";
  std::string blood = "0";
  std::string totalCount = "0";
  std::string curCount = "0";
  std::string nextScene;
  std::string prevScene;
  int selectmusicitemidx = 0;

 private:
  /// The five part lists in search order: hair, face, top, pants, shoes.
  std::array<const std::vector<ItemInfo>*, 5> Slots() const;
  const ItemInfo* FindByPrefab(const std::string& prefabname) const;
};
