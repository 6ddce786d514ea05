/*
 * Turns the balance tree into numbers held by XmlDatabase and GameDataObject. Read first builds a
 * table that pairs an element name with pointers to the fields its attributes fill, then walks the
 * tree and looks each element up in that table. The attribute at position i goes to target i, so
 * the order inside a row is part of the document's format. Pattern elements take their own path:
 * they append a record to the pattern map instead of overwriting fixed fields.
 */
#include "data/xml/BalanceDocument.h"

#include <string_view>
#include <vector>

#include "core/state/GameDataObject.h"
#include "data/xml/XmlDatabase.h"
#include "data/xml/XmlDocument.h"

namespace {

// One value of an element: the field it goes to, by how its text is read (one pointer is set).
struct Target {
  // Goes through Attributes::Read, while the two below go through ReadWhole. Read tests the three
  // pointers in turn, so a target with none set would use up a position and store nothing.
  float* real = nullptr;
  int* wholeInt = nullptr;
  float* wholeFloat = nullptr;
};
Target Real(float& f) { return {.real = &f}; }
Target Whole(int& i) { return {.wholeInt = &i}; }
Target Whole(float& f) { return {.wholeFloat = &f}; }

struct Element {
  std::string_view name;
  bool needsAttribute;  // skipped (children still walked) when it has none
  std::vector<Target> targets;
};

// The targets hold the addresses of fields in `db` and `g`, so the table is good only while both
// objects live. Swapping two targets swaps the attributes they take: in Critical_per, attribute 0
// fills m_fControlrevision and attribute 1 fills m_CriTimer.
std::vector<Element> ElementsOf(XmlDatabase& db, GameDataObject& g) {
  stCatchWaitTime& wait = db.m_XmlCatchWaitTime;
  stFish_grage& grade = db.m_XmlFishGrage;
  return {
      {"CatchWaitTime",
       true,
       {Real(wait.m_fCatchWaitTime_min), Real(wait.m_fCatchWaitTime_max), Real(wait.m_fCatchFake_min),
        Real(wait.m_fCatchFake_max), Real(wait.m_fCatchDamage_1), Real(wait.m_fCatchDamage_2),
        Real(wait.m_fCatchDamage_3), Real(wait.m_fCatchDamage_4), Real(wait.m_fCatchMaxTime)}},
      {"CastingRotateTime", true, {Real(db.m_XmlCastingRotateTime.m_fCastingRotateTime)}},
      {"Fish_grage",
       true,
       {Real(grade.m_fFish_Grade_1), Real(grade.m_fFish_Grade_2), Real(grade.m_fFish_Grade_3),
        Real(grade.m_fFish_Grade_4), Real(grade.m_fFish_Grade_5)}},
      {"Health_point",
       false,
       {Real(g.m_fWeightrevision), Real(g.m_fLengthrevision), Real(g.m_fRarityrevision),
        Real(g.m_fPlayerlevelrevision)}},
      {"Damage", false, {Real(g.m_fAttackrevision), Real(g.m_fPlayerhprevision)}},
      {"Critical_per", false, {Real(g.m_fControlrevision), Real(g.m_CriTimer)}},
      {"Tension_plus",
       false,
       {Real(g.m_fTensionWeightrevision), Real(g.m_fTensionLengthrevision),
        Real(g.m_fTensionRarityrevision)}},
      {"Tension_minus", false, {Real(g.m_fTensionAllrevision)}},
      {"Reel_lock",
       false,
       {Real(g.m_fReelWeightrevision), Real(g.m_fReelLengthrevision), Real(g.m_fReelRarityrevision),
        Real(g.m_fReelAllrevision)}},
      {"Distance_minus",
       false,
       {Real(g.m_fSecrevision), Real(g.m_fDistanceMinusRarityrevision), Real(g.m_fDistanceMinusGraderevision),
        Real(g.m_fDistanceMinusMinusrevision)}},
      {"Distance_plus",
       false,
       {Real(g.m_fDistancePlusGraderevision1), Real(g.m_fDistancePlusRarityrevision1),
        Real(g.m_fDistancePlusGraderevision2), Real(g.m_fDistancePlusRarityrevision2),
        Real(g.m_fDistancePlusGraderevision3), Real(g.m_fDistancePlusRarityrevision3)}},
      {"Tension_shake",
       false,
       {Real(g.m_fShakeDefault), Real(g.m_fShakeGraderevision), Real(g.m_fShakeRarityrevision)}},
      {"Distance", false, {Real(g.m_fDistanceValue), Real(g.m_fBreakLine)}},
      {"Reel_Speed", false, {Real(g.m_ReelSpeed)}},
      {"Tension_start", false, {Real(g.m_GradeRevision), Real(g.m_RarityRevision)}},
      // The minimum comes first.
      {"Tension", false, {Real(g.m_TensionMinValue), Real(g.m_TensionMaxValue), Real(g.m_TensionExtra)}},
      {"Reel_Damage_Angle", false, {Real(g.m_ReelDamageAngle)}},
      {"Perfect_Hold_Realtime", false, {Whole(g.m_PerpectHoldRealTime)}},
      {"Perfect_Hold_Realization_Angle", false, {Whole(g.m_HoldAngle)}},
      {"Fish_Miving_Speed",
       false,
       {Real(g.m_FishMoveSpeedNormal), Real(g.m_FishMoveSpeedRage), Real(g.m_FishMoveSpeedCreazy)}},
      {"Tension_minimam_Ending", false, {Real(g.m_FishLimitLowTensionTime)}},
      {"High_Tension", false, {Real(g.m_HighTensionValue), Real(g.m_HighTensionBaseDamage)}},
      {"Fishing_Warning", false, {Whole(g.m_MaxAngle), Whole(g.m_MaxAngle1), Whole(g.m_MaxAngle2)}},
      {"Fish_Recovery_Dec",
       false,
       {Real(g.m_FishSubRecovery), Real(g.m_FishNormalRecovery), Real(g.m_FriendRaidSubRecovery),
        Real(g.m_FriendRaidNormalRecovery)}},
  };
}

void ReadPattern(pugi::xml_node element, XmlDatabase& db) {
  const xmldoc::Attributes a(element, "balance", 16);
  stFightingFishPattern p;
  a.Read(0, p.m_iIndex);
  // The order here is the attribute order, shifted by one for the index: values[0] takes attribute
  // 1 and values[14] takes attribute 15. A new field needs this array, the loop's bound and the
  // count given to Attributes changed together.
  float* values[] = {&p.m_fNormalPercent,       &p.m_fRagePercent,       &p.m_fCrazyPercent,
                     &p.m_fHidePercent,         &p.m_fNormalMinTime,     &p.m_fNormalMaxTime,
                     &p.m_fRageMinTime,         &p.m_fRageMaxTime,       &p.m_fCrazyMinTime,
                     &p.m_fCrazyMaxTime,        &p.m_fHideMinTime,       &p.m_fHideMaxTime,
                     &p.m_fNormalTensionFactor, &p.m_fRageTensionFactor, &p.m_fHideAccumValue};
  for (int i = 0; i < 15; ++i) a.Read(1 + i, *values[i]);
  // The key is the load position, not the index read above: the third pattern goes under 2 even if
  // its first attribute says 7. Taking the size as the key gives 0, 1, 2 without gaps, as long as
  // nothing else inserts or erases.
  const int position = static_cast<int>(db.m_XmlFishPatternList.size());
  db.m_XmlFishPatternList[position] = p;
}

}  // namespace

void BalanceDocument::Read(pugi::xml_node root, XmlDatabase& db, GameDataObject& data) {
  const std::vector<Element> elements = ElementsOf(db, data);
  xmldoc::ForEachElement(root, [&](pugi::xml_node node) {
    const std::string_view name = node.name();
    const bool hasAttribute = static_cast<bool>(node.first_attribute());
    if (name == "Pattern") {
      // A Pattern without attributes takes no position, so the ones after it are numbered as if it
      // were absent.
      if (hasAttribute) ReadPattern(node, db);
      return;
    }
    for (const Element& e : elements) {
      if (e.name != name) continue;
      // Leaves the fields as they were and ends the work on this element only; the walk calls the
      // lambda again for the next one.
      if (e.needsAttribute && !hasAttribute) return;
      // A row's length doubles as the attribute count, so adding a target widens both at once.
      const xmldoc::Attributes a(node, "balance", static_cast<int>(e.targets.size()));
      for (int i = 0; i < static_cast<int>(e.targets.size()); ++i) {
        const Target& t = e.targets[i];
        if (t.real) a.Read(i, *t.real);
        if (t.wholeInt) a.ReadWhole(i, *t.wholeInt);
        if (t.wholeFloat) a.ReadWhole(i, *t.wholeFloat);
      }
      return;
    }
  });
}
