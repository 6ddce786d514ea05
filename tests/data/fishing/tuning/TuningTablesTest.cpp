/*
 * Feeds hand-written rows to the five tuning tables and checks their answers at the edges of each
 * matching rule: rounding, overlaps, repeated keys, short rows and unreadable cells. The tension,
 * hold and combo tables load a fixed document on Start and answer through static functions. The
 * two rage tables are components that read whichever document they are given, either through
 * ReadTable or through ReadFishRageTables with the names in a fish record. Where a warning is
 * expected, its exact count is checked, so that repeated lookups cannot flood the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/TableFixture.h"
#include "data/fishing/tuning/ComBoDamageTable.h"
#include "data/fishing/tuning/FishRageTables.h"
#include "data/fishing/tuning/PerfectHold.h"
#include "data/fishing/tuning/RageTable.h"
#include "data/fishing/tuning/RageValueTable.h"
#include "data/fishing/tuning/TensionDownValue.h"
#include "data/xml/XmlRecords.h"
#include "platform/Log.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::OptString;

namespace {

class TuningTables : public testenv::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    UseTempFolders();
  }
  /// The table component on "SceneManager", added and started on first use.
  template <class T>
  T* Table() {
    // Reusing the component matters: a test calls Rage() and RageValue() many times and has to
    // reach the rows that an earlier ReadTable loaded.
    T* table = Manager()->GetComponent<T>();
    return table ? table : Start<T>();
  }
  RageTable* Rage() { return Table<RageTable>(); }
  RageValueTable* RageValue() { return Table<RageValueTable>(); }
};

TEST_F(TuningTables, RageRowsAreFoundByTheGaugeRoundedToTwoDecimalsAsANumber) {
  // The header names "rage" twice, so the columns go by position: the first is the gauge key, the
  // fourth a shift.
  WriteDoc("en", "rage_a.csv",
           "rage,normal,hide,rage,crazy\n"
           "0,0.01,0.02,0.03,0.04\n"
           "0.36,0.1,0.2,0.3,0.4\n"
           "0.5,0.5,0,0,0\n"
           "0.50,9,9,9,9\n"  // the same key as 0.5: the earlier row wins
           "1.00,1,1,1,1\n"
           "0.7,x,0.25\n");  // no number, and no last two cells: all read 0 but the hide shift
  LogCapture log;
  Rage()->ReadTable("rage_a");
  // Rows are counted from 1 without the header. No lookup has run yet, so the warning comes from
  // the load itself.
  EXPECT_EQ(log.Count(LogLevel::Warning, "RageTable: m_FishTypeNormalValue of row 6 holds \"x\""), 1);
  struct Case {
    float gauge;
    float normal;  // -1: the all-zero record
  };
  // 0.357 rounds to 0.36 and finds that row, and 0.499 rounds to 0.50 and finds the 0.5 row. 0.005
  // rounds up to 0.01, which has no row, while 0.004 goes down to 0. A gauge without a row answers
  // zeros rather than its nearest neighbour.
  const Case cases[] = {{0.357f, 0.1f}, {0.004f, 0.01f}, {0, 0.01f},  {0.5f, 0.5f}, {0.499f, 0.5f},
                        {0.995f, 1},    {1, 1},          {0.41f, -1}, {0.005f, -1}, {-0.01f, -1}};
  for (const Case& c : cases) {
    const RageTableData row = Rage()->GetRageDataByRageGage(c.gauge);
    if (c.normal < 0) {
      // No cell of the document is negative, so the sum is 0 only if every field is 0.
      EXPECT_EQ(row.m_RageValue + row.m_FishTypeNormalValue + row.m_FishTypeHideValue +
                    row.m_FishTypeRageValue + row.m_FishTypeCrazyValue,
                0)
          << c.gauge;
    } else {
      EXPECT_FLOAT_EQ(row.m_FishTypeNormalValue, c.normal) << c.gauge;
    }
  }
  // A row with damaged or absent cells is still found by its key; only the affected fields read 0.
  const RageTableData partial = Rage()->GetRageDataByRageGage(0.7f);
  EXPECT_FLOAT_EQ(partial.m_RageValue, 0.7f);
  EXPECT_FLOAT_EQ(partial.m_FishTypeNormalValue, 0);
  EXPECT_FLOAT_EQ(partial.m_FishTypeHideValue, 0.25f);
  EXPECT_FLOAT_EQ(partial.m_FishTypeCrazyValue, 0);
  const RageTableData mid = Rage()->GetRageDataByRageGage(0.36f);
  EXPECT_FLOAT_EQ(mid.m_FishTypeHideValue, 0.2f);
  EXPECT_FLOAT_EQ(mid.m_FishTypeRageValue, 0.3f);
  EXPECT_FLOAT_EQ(mid.m_FishTypeCrazyValue, 0.4f);
}

TEST_F(TuningTables, RageValuesMatchKeyAndMeterTextExactlyWithTheSignFlag) {
  // Only a sign cell of exactly "0" makes the value negative: "00", " 0" with its space and an
  // absent cell all leave it positive.
  WriteDoc("en", "rage_value_a.csv",
           "type,meter,value,plusminus\n"
           "Fish_Distance_Rage_Inc,12,0.02,1\n"
           "Fish_Distance_Rage_Inc,13,0.03,1\n"
           "Fish_Distance_Rage_Inc,13,0.9,1\n"  // a later row of the same key and meter
           "Fish_Distance_Rage_Inc,07,0.5,1\n"
           "Fish_Distance_Rage_Inc,8.0,0.5,1\n"
           "Fish_Distance_Rage_Inc,0,0.04\n"  // no sign cell: positive
           "Fish_Realease_Rage_Dec,0,0.02,0\n"
           "Fish_Attack_Rage_Inc,0,0.02,00\n"
           "Fish_Changerage_Rage_Dec,0,0.02, 0\n"
           "Fish_Holding_Rage_Inc,0,0.005,0\n"
           "Fish_SkillAttack_Rage_Inc,0,lots,1\n"
           ",0,0.7,1\n");
  RageValue()->ReadTable("rage_value_a");
  struct Case {
    const char* key;
    float meter;
    float value;
  };
  // The distance is rounded to a whole number and then compared as text: 12.4 becomes "12", 12.5
  // becomes "13" and 13.49 stays "13". So 7 does not find "07" and 8 does not find "8.0". Of the
  // two rows for 13 the earlier answers, giving 0.03 and not 0.9.
  const Case cases[] = {
      {"Fish_Distance_Rage_Inc", 12.4f, 0.02f},
      {"Fish_Distance_Rage_Inc", 12.5f, 0.03f},
      {"Fish_Distance_Rage_Inc", 12.6f, 0.03f},
      {"Fish_Distance_Rage_Inc", 13.49f, 0.03f},
      {"Fish_Distance_Rage_Inc", 7, 0},
      {"Fish_Distance_Rage_Inc", 8, 0},
      {"Fish_Distance_Rage_Inc", 0.4f, 0.04f},
      {"Fish_Distance_Rage_Inc", 14, 0},
      {"fish_distance_rage_inc", 12, 0},
      {"Fish_Realease_Rage_Dec", 0, -0.02f},
      {"Fish_Attack_Rage_Inc", 0, 0.02f},
      {"Fish_Changerage_Rage_Dec", 0, 0.02f},
      {"Fish_Realease_Rage_Dec", 1, 0},
      {"Fish_SkillAttack_Rage_Inc", 0, 0},
      {"", 0, 0},
      {"Fish_Unknown", 0, 0},
  };
  // The capture opens after the document was read, so the warning about "lots" is written by the
  // lookup. The loop and the line after it both look that value up, yet one warning is expected.
  LogCapture log;
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(RageValue()->GetRageValueByMeter(c.key, c.meter), c.value) << c.key << " at " << c.meter;
  EXPECT_FLOAT_EQ(RageValue()->GetRageValueByMeter("Fish_SkillAttack_Rage_Inc", 0), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning, "RageValueTable: m_RageValue of row 11 holds \"lots\""), 1);

  EXPECT_FLOAT_EQ(RageValue()->GetRageValueByMeter("Fish_Holding_Rage_Inc", 0), -0.005f);
  // The logged value is the cell as a number before the sign is applied, hence 0.005 beside an
  // answer of -0.005.
  EXPECT_EQ(log.Count(LogLevel::Debug, "Fish_Holding_Rage_Inc = 0.005"), 1);
}

TEST_F(TuningTables, EachFishReplacesTheRowsAndOnlyPlainDocumentNamesLoad) {
  WriteDoc("en", "rage_value_a.csv", "type,meter,value,plusminus\nFish_Attack_Rage_Inc,0,0.02,1\n");
  WriteDoc("en", "rage_value_b.csv", "type,meter,value,plusminus\nFish_Attack_Rage_Inc,0,0.05,1\n");
  WriteDoc("en", "rage_b.csv", "rage,normal,hide,rage,crazy\n0.5,0.2,0,0,0\n");
  cFishInfo fish;
  fish.m_RageTable = "rage_b";
  fish.m_RageValueTable = "rage_value_a";
  // ReadFishRageTables is handed nothing but the fish, so both components are put on the manager
  // before it runs.
  Rage();
  RageValue();
  ReadFishRageTables(fish);
  EXPECT_FLOAT_EQ(RageValue()->GetRageValueByMeter("Fish_Attack_Rage_Inc", 0), 0.02f);
  EXPECT_FLOAT_EQ(Rage()->GetRageDataByRageGage(0.5f).m_FishTypeNormalValue, 0.2f);
  fish.m_RageValueTable = "rage_value_b";
  ReadFishRageTables(fish);
  EXPECT_FLOAT_EQ(RageValue()->GetRageValueByMeter("Fish_Attack_Rage_Inc", 0), 0.05f);
  // One row, not two: the second fish's document took the place of the first one's.
  EXPECT_EQ(RageValue()->m_RageValueTableList().size(), 1u);

  LogCapture log;
  // rage_value_b loaded under its plain name just above, so these names fail because of their form
  // and not because the document is absent. A refused name must also clear the previous fish's
  // rows, or that fish's values would carry over.
  for (const char* name : {"../rage_value_b", "sub/rage_value_b", ""}) {
    SCOPED_TRACE(name);
    fish.m_RageValueTable = engine::OptText(name);
    ReadFishRageTables(fish);
    // The second identical read must add no second warning.
    ReadFishRageTables(fish);
    EXPECT_TRUE(RageValue()->m_RageValueTableList().empty());
    EXPECT_FLOAT_EQ(RageValue()->GetRageValueByMeter("Fish_Attack_Rage_Inc", 0), 0);
    // The capture covers all three names, so the quoted name keeps each count to its own warning.
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "names the document \"" + std::string(name) + "\", which is not a plain"),
              1);
  }
  // An unset name empties the table just as a refused one does.
  fish.m_RageTable = std::nullopt;
  ReadFishRageTables(fish);
  EXPECT_TRUE(Rage()->m_RageTableList().empty());
  EXPECT_FALSE(log.Contains("Not Found Bundle"));  // a refused name is never asked for
}

TEST_F(TuningTables, TensionDecayTakesTheFirstWholeNumberRangeHoldingTheRoundedTension) {
  WriteDoc("en", "gage_down.csv",
           "min,max,value\n"
           "10,30,1\n"
           "31,60,2\n"
           "50,70,9\n"  // overlaps the row before: the earlier one wins
           "61,1.5e2,3\n"
           "80,90\n");
  Start<TensionDownValue>();
  struct Case {
    const char* tension;
    OptString factor;
  };
  // 30.5 rounds to 31 and takes the second range, while 9.6 rounds to 10 and enters the first. 65
  // answers "9", as 50 to 70 is the first usable range around it. 75 finds nothing because the
  // upper end "1.5e2" is not read as 150. 85 lies in a range whose value cell is absent. The asked
  // tension may use an exponent, so "1e1" is 10.
  const Case cases[] = {{"30.4", "1"}, {"30.5", "2"}, {"30.6", "2"},  {"10", "1"}, {"9.6", "1"},
                        {"9.4", {}},   {"55", "2"},   {"65", "9"},    {"75", {}},  {"-3", {}},
                        {"85", {}},    {"1e1", "1"},  {"60.49", "2"}, {"NaN", {}}};
  LogCapture log;
  for (const Case& c : cases)
    EXPECT_EQ(TensionDownValue::GetTensionDownValueByCurrTension(c.tension), c.factor) << c.tension;
  // "1.5e2" is no whole number: that row reads 0 to 0, logged once however often it is read.
  EXPECT_EQ(log.Count(LogLevel::Warning, "gage_down: m_Max of row 4 holds \"1.5e2\", not a number"), 1);
  // The same unreadable tension is asked twice to show that it is logged once.
  EXPECT_EQ(TensionDownValue::GetTensionDownValueByCurrTension("tight"), OptString{});
  EXPECT_EQ(TensionDownValue::GetTensionDownValueByCurrTension("tight"), OptString{});
  EXPECT_EQ(log.Count(LogLevel::Warning, "gage_down: the tension \"tight\" is not a number"), 1);
}

TEST_F(TuningTables, PerfectHoldGradesByRangeWithTheEarlierRowWinning) {
  WriteDoc("en", "perfecthold.csv",
           "type,min,max,cooltime,downvalue\n"
           "bad,0.1,0.5,3,0\n"
           "great,0.7,0.9,1.5,1\n"
           "perfect,0.9,1,1,2\n"
           "odd,half,0.6,9,9\n");
  Start<PerfectHold>();
  struct Case {
    const char* hold;
    const char* grade;
    const char* factor;
    const char* cool;
  };
  // Both ends of a range belong to it, so 0.9 fits "great" and "perfect" and the earlier row wins.
  // The lower end "half" reads as 0, so "odd" covers 0 to 0.6 and takes 0.05, while 0.1 goes to
  // the earlier "bad". 0.65 falls in the gap before 0.7 and gets the record of "0" texts.
  const Case cases[] = {
      {"0.9", "great", "1", "1.5"}, {"0.95", "perfect", "2", "1"}, {"1", "perfect", "2", "1"},
      {"0.1", "bad", "0", "3"},     {"0.05", "odd", "9", "9"},     {"0.6", "odd", "9", "9"},
      {"0.65", "0", "0", "0"},      {"-0.1", "0", "0", "0"},       {"1.01", "0", "0", "0"}};
  for (const Case& c : cases) {
    const PerfectDownValueType got = PerfectHold::GetPerfectHoldValueByCurrHoldValue(c.hold);
    // The document has the cool time before the down value, the reverse of the order in Case, so
    // swapped columns would show here.
    EXPECT_EQ(got.m_HoldType, OptString(c.grade)) << c.hold;
    EXPECT_EQ(got.m_DownValue, OptString(c.factor)) << c.hold;
    EXPECT_EQ(got.m_HoldingCoolTime, OptString(c.cool)) << c.hold;
  }
}

TEST_F(TuningTables, ComboDamageIsFoundByTheIndexAsText) {
  WriteDoc("en", "perfectholdComboDamage.csv", "idx,combo,damage\n1,2,10\n02,3,15\n2,3,20\n19,20\n");
  Start<ComBoDamageTable>();
  // The lookup goes by the first column and not by the combo column: index 3 finds nothing
  // although two rows have a combo of 3.
  EXPECT_EQ(ComBoDamageTable::GetComboDamage(1), "10");
  EXPECT_EQ(ComBoDamageTable::GetComboDamage(2), "20");  // "02" is never index 2
  EXPECT_EQ(ComBoDamageTable::GetComboDamage(19), "");   // a row without its damage cell
  EXPECT_EQ(ComBoDamageTable::GetComboDamage(3), "");
  EXPECT_EQ(ComBoDamageTable::GetComboDamage(-1), "");
}

TEST_F(TuningTables, MissingDocumentsLeaveEveryTableEmptyWithTheirAnswersNeutral) {
  LogCapture log;
  Start<TensionDownValue>();
  Start<PerfectHold>();
  Start<ComBoDamageTable>();
  Rage()->ReadTable("rage_none");
  RageValue()->ReadTable("rage_value_none");
  for (const char* name :
       {"gage_down", "perfecthold", "perfectholdComboDamage", "rage_none", "rage_value_none"}) {
    int lines = 0;
    // Whole lines are compared because "perfecthold" is also the start of
    // "perfectholdComboDamage", and a search for part of a line would count both.
    for (const engine::LogLine& line : log.Lines())
      lines +=
          line.level == LogLevel::Error && line.text == std::string("Error : Not Found Bundle : ") + name;
    EXPECT_EQ(lines, 1) << name;
  }
  // The neutral answer differs by table: unset for tension, a record of "0" texts for hold, empty
  // text for combo and zeros for the rage tables.
  EXPECT_FALSE(TensionDownValue::GetTensionDownValueByCurrTension("20"));
  const PerfectDownValueType hold = PerfectHold::GetPerfectHoldValueByCurrHoldValue("0.9");
  EXPECT_EQ(hold.m_HoldType, OptString("0"));
  EXPECT_EQ(hold.m_DownValue, OptString("0"));
  EXPECT_EQ(hold.m_HoldingCoolTime, OptString("0"));
  EXPECT_EQ(ComBoDamageTable::GetComboDamage(1), "");
  EXPECT_FLOAT_EQ(Rage()->GetRageDataByRageGage(0).m_FishTypeNormalValue, 0);
  EXPECT_FLOAT_EQ(RageValue()->GetRageValueByMeter("Fish_Attack_Rage_Inc", 0), 0);
}

}  // namespace
