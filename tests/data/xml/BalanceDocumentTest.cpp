/*
 * Each test feeds a fragment of balance XML through Read and checks which fields of the XML
 * database and of the GameDataObject singleton it changed. Elements are known by exact name, and
 * their attributes are assigned by position, whatever they are called. Children are visited even
 * when the parent element is skipped. Values that cannot be read leave the field as it was and log
 * a warning.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/state/GameDataObject.h"
#include "data/xml/XmlFixture.h"
#include "platform/Log.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

class BalanceDocumentTest : public testenv::XmlTest {
 protected:
  // The body is wrapped in one root so that a test can pass several sibling elements. A failed
  // ASSERT here returns only from Read; the calling test carries on.
  void Read(const std::string& body) {
    const std::string text = "<Balance>" + body + "</Balance>";
    auto doc = xmldoc::Parse(text, "balance");
    ASSERT_NE(doc, nullptr);
    Db().ChildDebugGameDataElement(doc->document_element());
  }
  // Bound while the fixture is constructed, which is before SetUp runs.
  GameDataObject& g = *GameDataObject::GetInstance();
};

TEST_F(BalanceDocumentTest, EveryElementFillsItsFieldsByPosition) {
  // Pairs an element with one field and the zero-based position of the attribute that must fill
  // it.
  struct Case {
    const char* element;
    float* field;
    int position;
  };
  XmlDatabase& db = Db();
  const Case cases[] = {
      {"CatchWaitTime", &db.m_XmlCatchWaitTime.m_fCatchWaitTime_min, 0},
      {"CatchWaitTime", &db.m_XmlCatchWaitTime.m_fCatchFake_max, 3},
      {"CatchWaitTime", &db.m_XmlCatchWaitTime.m_fCatchMaxTime, 8},
      {"CastingRotateTime", &db.m_XmlCastingRotateTime.m_fCastingRotateTime, 0},
      {"Fish_grage", &db.m_XmlFishGrage.m_fFish_Grade_5, 4},
      {"Health_point", &g.m_fPlayerlevelrevision, 3},
      {"Damage", &g.m_fPlayerhprevision, 1},
      {"Critical_per", &g.m_CriTimer, 1},
      {"Tension_plus", &g.m_fTensionRarityrevision, 2},
      {"Tension_minus", &g.m_fTensionAllrevision, 0},
      {"Reel_lock", &g.m_fReelAllrevision, 3},
      {"Distance_minus", &g.m_fSecrevision, 0},
      {"Distance_minus", &g.m_fDistanceMinusMinusrevision, 3},
      {"Distance_plus", &g.m_fDistancePlusRarityrevision3, 5},
      {"Tension_shake", &g.m_fShakeRarityrevision, 2},
      {"Distance", &g.m_fBreakLine, 1},
      {"Reel_Speed", &g.m_ReelSpeed, 0},
      {"Tension_start", &g.m_RarityRevision, 1},
      {"Tension", &g.m_TensionMinValue, 0},
      {"Tension", &g.m_TensionMaxValue, 1},
      {"Tension", &g.m_TensionExtra, 2},
      {"Reel_Damage_Angle", &g.m_ReelDamageAngle, 0},
      {"Fish_Miving_Speed", &g.m_FishMoveSpeedCreazy, 2},
      {"Tension_minimam_Ending", &g.m_FishLimitLowTensionTime, 0},
      {"High_Tension", &g.m_HighTensionBaseDamage, 1},
      {"Fish_Recovery_Dec", &g.m_FriendRaidNormalRecovery, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.element) + " " + std::to_string(c.position));
    std::string attrs;
    // Nine attributes v0="0.5" to v8="8.5" cover the highest position tested, 8, and extra ones do
    // no harm. Every value is different, so a field filled from the wrong position fails: position
    // 3 must give 3.5.
    for (int i = 0; i < 9; ++i) attrs += " v" + std::to_string(i) + "=\"" + std::to_string(i) + ".5\"";
    Read("<" + std::string(c.element) + attrs + " />");
    EXPECT_FLOAT_EQ(*c.field, c.position + 0.5f);
  }
}

TEST_F(BalanceDocumentTest, WholeValuesAreCutTowardZero) {
  Read(R"(<Perfect_Hold_Realtime t="2.9" /><Perfect_Hold_Realization_Angle a="17.8" />
          <Fishing_Warning a="-1.5" b="60" c="75.99" />)");
  EXPECT_EQ(g.m_PerpectHoldRealTime, 2);
  // This field is a float, yet it receives the cut value 17 and not 17.8.
  EXPECT_FLOAT_EQ(g.m_HoldAngle, 17.0f);
  // Cutting -1.5 toward zero gives -1, where rounding down would give -2.
  EXPECT_EQ(g.m_MaxAngle, -1);
  EXPECT_EQ(g.m_MaxAngle1, 60);
  EXPECT_EQ(g.m_MaxAngle2, 75);
}

TEST_F(BalanceDocumentTest, PatternsAreKeptInLoadOrderWhereverTheyStand) {
  // Completes a pattern of 16 attributes: the caller supplies the first, the index, and the tail
  // the other 15. The values 1 to 14 equal their positions, which makes the field checks below
  // easy to trace.
  const std::string tail =
      R"( b="1" c="2" d="3" e="4" f="5" g="6" h="7" i="8" j="9" k="10" l="11" m="12" n="13" o="14" p="15.5" />)";
  Read(R"(<Pattern a="7")" + tail + R"(<Tension a="0.5" b="2" c="1"><Pattern a="3")" + tail +
       R"(</Tension><Pattern a="5")" + tail + "<Pattern />");
  // Four Pattern elements are read but three are stored; the last has no attributes and adds
  // nothing.
  ASSERT_EQ(Db().m_XmlFishPatternList.size(), 3u);
  // The argument is the position in load order, not m_iIndex: position 0 holds index 7. Past the
  // end the answer is null.
  EXPECT_EQ(Db().GetXmlFishPattern(0)->m_iIndex, 7);
  EXPECT_EQ(Db().GetXmlFishPattern(1)->m_iIndex, 3);  // nested inside another known element
  EXPECT_EQ(Db().GetXmlFishPattern(2)->m_iIndex, 5);
  EXPECT_EQ(Db().GetXmlFishPattern(3), nullptr);
  const stFightingFishPattern& p = *Db().GetXmlFishPattern(1);
  EXPECT_FLOAT_EQ(p.m_fNormalPercent, 1);
  EXPECT_FLOAT_EQ(p.m_fHidePercent, 4);
  EXPECT_FLOAT_EQ(p.m_fHideMaxTime, 12);
  EXPECT_FLOAT_EQ(p.m_fRageTensionFactor, 14);
  EXPECT_FLOAT_EQ(p.m_fHideAccumValue, 15.5f);
  // The nested pattern does not keep Tension from reading its own three attributes.
  EXPECT_FLOAT_EQ(g.m_TensionMinValue, 0.5f);
  EXPECT_FLOAT_EQ(g.m_TensionMaxValue, 2);
  EXPECT_FLOAT_EQ(g.m_TensionExtra, 1);
}

TEST_F(BalanceDocumentTest, SkippedAndDamagedElementsKeepTheirValues) {
  // Known starting values make it visible that a skipped or damaged element left its field alone.
  Db().m_XmlCatchWaitTime.m_fCatchWaitTime_min = 3;
  g.m_ReelSpeed = 1.5f;
  g.m_fDistanceValue = 100;
  g.m_fBreakLine = 95;
  g.m_MaxAngle = 45;
  LogCapture log;
  Read(R"(<CatchWaitTime><Reel_Speed s="2.5" /></CatchWaitTime><reel_speed s="9" /><Tension_Minus a="9" />
          <Distance v="abc" /><Fishing_Warning a="1e20" /><Damage />)");
  EXPECT_FLOAT_EQ(Db().m_XmlCatchWaitTime.m_fCatchWaitTime_min, 3);  // no attribute: skipped
  EXPECT_FLOAT_EQ(g.m_ReelSpeed, 2.5f);                              // its child is still read
  EXPECT_FLOAT_EQ(g.m_fDistanceValue, 100);
  // Distance has only one attribute, so the second field keeps 95 as well.
  EXPECT_FLOAT_EQ(g.m_fBreakLine, 95);
  // 1e20 does not fit the whole-number field, so it is reported as not a number and 45 stays.
  EXPECT_EQ(g.m_MaxAngle, 45);
  EXPECT_EQ(log.Count(LogLevel::Warning, "\"abc\" is not a number"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "\"1e20\" is not a number"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Distance has 1 of its 2 attributes"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Damage has 0 of its 2 attributes"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "reel_speed"), 0);  // names differing in case are not known
}

}  // namespace
