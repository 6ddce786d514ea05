#pragma once
// The static game data that comes as XML documents: character animations and their clips,
// floats and their animations, fish and their animations, sounds and their clips, maps with
// their stages and weather lighting, and the tuning values of "balance". Loaded once by the
// scene manager at start-up (InitXmlData); after a language change only the fish are read again.
// Lookups of absent indices, names or ids answer null or the empty record; they never fail.
// Main thread only.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/xml/FishNameIndex.h"
#include "data/xml/XmlDocument.h"
#include "data/xml/XmlRecords.h"

class XmlDatabase {
 public:
  static XmlDatabase* GetInstance();

  /// Every document in order: "Animation" and the character clips, "Float", "Float_Animation",
  /// "Fish", "Fish_Animation", "Sounds" and their clips, "Stage", then asks the asset loader for
  /// "balance".
  void InitXmlData();
  /// Reads "Fish" again, in the current language.
  void LoadFishInfoXml();

  // Each reads the named document of the current language into its store.
  void LoadAnimationXml();
  void LoadCharacterClips();
  void LoadFloatXml();
  void LoadFloatAnimationXml();
  void LoadFishAnimationXml();
  void LoadSoundXml();
  void LoadSoundList();
  void LoadStageXml();
  /// Asks the asset loader to read "balance" (category "Xml"); its routine calls
  /// ChildDebugGameDataElement.
  void LoadDebugGameData();

  // The per-document walks, given a document's root element.
  void ChildAnimationElement(pugi::xml_node root);
  void ChildFloatElement(pugi::xml_node root);
  void ChildFloatAnimationElement(pugi::xml_node root);
  /// The fish walk takes the document: the records view its text and keep it alive.
  void ChildFishInfoElement(std::unique_ptr<xmldoc::OwnedDocument> doc);
  void ChildFishAnimationElement(pugi::xml_node root);
  void ChildSoundElement(pugi::xml_node root);
  void ChildStageElement(pugi::xml_node root);
  /// The "balance" walk: tuning values into this store and GameDataObject.
  void ChildDebugGameDataElement(pugi::xml_node root);
  /// Attributes 0 to 5 of every element with attributes into GameDataObject's base character
  /// numbers. No load step uses it.
  void ChildCharacterElement(pugi::xml_node root);

  /// Insert a record under its index; a repeated index keeps the first record (and logs).
  void AddAnimationData(std::shared_ptr<stAnimation> record);
  void AddFloatInfo(std::shared_ptr<stFloatObject> record);
  void AddFloatAnimationInfo(std::shared_ptr<stAnimation> record);
  void AddFishInfo(std::shared_ptr<cFishInfo> record);
  void AddFishAnimationInfo(std::shared_ptr<stAnimation> record);

  int GetAnimationInfoCount() const { return static_cast<int>(m_XmlAnimationList.size()); }
  int GetFloatAnimationInfoCount() const { return static_cast<int>(m_XmlFloatAnimationList.size()); }
  int GetFishInfoCount() const { return static_cast<int>(m_XmlFishInfoList.size()); }
  int GetFishAnimationInfoCount() const { return static_cast<int>(m_XmlFishAnimationList.size()); }
  int GetSoundListCount() const { return static_cast<int>(m_XmlSoundList.size()); }

  /// The record whose index is the argument, or null.
  std::shared_ptr<const stAnimation> GetAnimationInfo(int iAniIndex) const;
  std::shared_ptr<const stAnimation> GetFloatAnimationInfo(int iAniIndex) const;
  std::shared_ptr<const stAnimation> GetFishAnimationInfo(int iAniIndex) const;
  std::shared_ptr<const cFishInfo> GetFishInfo(int iFishIndex) const;
  /// The first fish in index order whose file name is `fishID`, or null.
  std::shared_ptr<const cFishInfo> GetFishInfoByFishID(std::string_view fishID) const;
  /// The first float in index order named `name`, or null.
  std::shared_ptr<const stFloatObject> GetFloatInfo(std::string_view name) const;
  /// The male or female clip of a character animation; null for another type, a missing index
  /// or a clip the model lacks.
  std::shared_ptr<engine::AnimationClip> GetAnimationOjbect(eAniType eType, int iAniIndex) const;
  /// The first map in document order with that index, or null.
  std::shared_ptr<const cMapInfo> GetMapInfo(int iIndex) const;
  /// The fight pattern at load position `iIndex` (a fish's pattern number minus one), or null.
  const stFightingFishPattern* GetXmlFishPattern(int iIndex) const;
  /// The first sound record in index order with that file name; else the empty record.
  stSoundInfo GetSoundElement(std::string_view SoundFilename) const;
  /// The file name of the sound with that index; "" when none.
  std::string GetSoundNameByIndex(int iIdx) const;
  /// The first loaded clip with that name or index; else the empty record.
  stAudioClip GetSoundClip(std::string_view clipname) const;
  stAudioClip GetSoundClip(int iIndex) const;

  std::map<int, std::shared_ptr<stAnimation>> m_XmlAnimationList;
  std::map<int, stAniObject> m_MaleAnimationList;
  std::map<int, stAniObject> m_FemaleAnimationList;
  std::map<int, std::shared_ptr<stFloatObject>> m_XmlFloatList;
  std::map<int, std::shared_ptr<stAnimation>> m_XmlFloatAnimationList;
  std::map<int, std::shared_ptr<cFishInfo>> m_XmlFishInfoList;
  std::map<int, std::shared_ptr<stAnimation>> m_XmlFishAnimationList;
  std::map<int, stSoundInfo> m_XmlSoundList;
  std::map<int, stAudioClip> m_GameAudioClipList;
  std::vector<std::shared_ptr<cMapInfo>> m_XmlStageList;
  std::map<int, stFightingFishPattern> m_XmlFishPatternList;
  stCatchWaitTime m_XmlCatchWaitTime;
  stCastingRotateTime m_XmlCastingRotateTime;
  stFish_grage m_XmlFishGrage;
  int iStageTimeCount = -1;
  std::array<std::shared_ptr<cTimeStageInfo>, 4> cTimeStageinfo;

  /// Model paths of the two character models that hold the character clips.
  static constexpr const char* kMaleAnimationModel = "3D/Animation/Character/Male/animation_man";
  static constexpr const char* kFemaleAnimationModel = "3D/Animation/Character/Female/animation_woman";

  /// An empty store, as at start.
  static void ResetForTests();

 private:
  /// Parses the named document of the current language; null when missing or damaged.
  static std::unique_ptr<xmldoc::OwnedDocument> ReadDocument(const std::string& name);
  void StageTimeElement(pugi::xml_node element, cMapInfo* map);
  void StageLightElement(pugi::xml_node element);

  /// The fish by file name, the lowest index of each name: kept by AddFishInfo.
  FishNameIndex m_FishByFileName;

  static std::unique_ptr<XmlDatabase> _instance;
};
