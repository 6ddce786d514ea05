/*
 * Runs the XML database from document text to stored records. A test writes small documents, calls
 * the matching load method on Db(), then reads the result through the getters or the store's
 * lists, and counts the captured log lines where records are refused. Documents must be written
 * before the load that reads them, and loading again replaces what the earlier load stored. Two
 * helpers build fish and stage elements whose values reveal the position they came from, because
 * fields are filled by attribute position.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <string_view>

#include "core/interfaces/IGameData.h"
#include "core/interfaces/Subsystems.h"
#include "data/InstallData.h"
#include "data/xml/XmlFixture.h"
#include "platform/Log.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class XmlDatabaseTest : public testenv::XmlTest {};

// Attribute names are never looked at: the fixtures name them to mislead.
TEST_F(XmlDatabaseTest, SmallDocumentsAreReadByAttributePosition) {
  // By position an animation holds its index, the man's clip, the woman's clip, the next index,
  // the loop flag and the description. The letters run backwards from z, so a reader that sorted
  // or matched names would mix up the fields.
  Doc("Animation", R"(<A z="0" y="man_idle" x="woman_idle" w="1" v="1" u="idle" />
                      <B z="1" y="man_cast" x="woman_cast" w="2" v="0" u="cast" />)");
  // The names are swapped on purpose: the attribute called desc holds the index 2, and the one
  // called index holds the description.
  Doc("Float", R"(<Group><F desc="2" name="float_a" index="Bright" /></Group>)");
  Doc("Float_Animation", R"(<X a="4" b="sink" c="5" d="true" e="sinking" />)");
  Doc("Fish_Animation", R"(<X a="0" b="_fishswim" c="0" d="1" e="swim" />)");
  Doc("Sounds", R"(<S a="3" b="btn_click" c="1" d="button" /><S a="4" b="bite" c="0" d="b" />)");
  Db().LoadAnimationXml();
  Db().LoadFloatXml();
  Db().LoadFloatAnimationXml();
  Db().LoadFishAnimationXml();
  Db().LoadSoundXml();

  ASSERT_EQ(Db().GetAnimationInfoCount(), 2);
  const auto cast = Db().GetAnimationInfo(1);
  ASSERT_NE(cast, nullptr);
  EXPECT_EQ(cast->m_sAnimationName[0], "man_cast");
  EXPECT_EQ(cast->m_sAnimationName[1], "woman_cast");
  EXPECT_EQ(cast->m_iNextIndex, 2);
  EXPECT_FALSE(cast->m_bLoop);
  EXPECT_EQ(cast->m_sDesc, "cast");
  EXPECT_TRUE(Db().GetAnimationInfo(0)->m_bLoop);

  const auto floatA = Db().GetFloatInfo("float_a");
  ASSERT_NE(floatA, nullptr);  // nested under a grouping element
  EXPECT_EQ(floatA->m_iIndex, 2);
  EXPECT_EQ(floatA->m_sDesc, "Bright");
  // The lookup goes by the second attribute only, so a description finds nothing.
  EXPECT_EQ(Db().GetFloatInfo("Bright"), nullptr);

  const auto sink = Db().GetFloatAnimationInfo(4);
  ASSERT_NE(sink, nullptr);
  EXPECT_EQ(sink->m_sAnimationName[0], "sink");
  EXPECT_FALSE(sink->m_sAnimationName[1].has_value());
  EXPECT_EQ(sink->m_iNextIndex, 5);
  EXPECT_FALSE(sink->m_bLoop);  // a flag is true only for "1"
  EXPECT_TRUE(Db().GetFishAnimationInfo(0)->m_bLoop);
  EXPECT_EQ(Db().GetFloatAnimationInfoCount(), 1);
  EXPECT_EQ(Db().GetFishAnimationInfoCount(), 1);

  EXPECT_EQ(Db().GetSoundListCount(), 2);
  const stSoundInfo click = Db().GetSoundElement("btn_click");
  EXPECT_EQ(click.m_iIndex, 3);
  EXPECT_TRUE(click.m_bLoop);
  EXPECT_EQ(click.m_sDesc, "button");
  EXPECT_EQ(Db().GetSoundNameByIndex(4), "bite");
  EXPECT_EQ(Db().GetSoundNameByIndex(9), "");
  // An unknown name yields a default record, not a null. Its index 0 could also belong to a real
  // sound, so the absent file name is what tells the two apart.
  const stSoundInfo none = Db().GetSoundElement("missing");
  EXPECT_EQ(none.m_iIndex, 0);
  EXPECT_FALSE(none.m_sFileName.has_value());
  EXPECT_FALSE(none.m_bLoop);
}

// Builds one fish with all 35 attributes. A position without a value of its own holds 100 plus the
// position, so a field reading "118" was filled from position 18. The file name and description go
// in as written, so a caller must already have escaped XML characters such as the ampersand.
std::string FishElement(int index, const std::string& file, const std::string& desc) {
  std::string attrs;
  for (int pos = 0; pos < 35; ++pos) {
    std::string value = std::to_string(100 + pos);
    if (pos == 0) value = std::to_string(index);
    if (pos == 1) value = file;
    if (pos == 2) value = "11";
    if (pos == 3) value = "kname";
    if (pos == 4) value = "ename";
    // Positions 5 to 8 become 5.5 to 8.5, fractions that a read as whole numbers would lose.
    if (pos >= 5 && pos <= 8) value = std::to_string(pos) + ".5";
    if (pos == 15) value = desc;
    // In the document this is a backslash followed by the letter n, two characters and not a line
    // break. The loader turns it into one here and in the description at position 15.
    if (pos == 16) value = "bait_001\\nbait_002";
    // Holds the same escape, but this field must keep it as two characters.
    if (pos == 17) value = "gold\\nkept";
    if (pos == 34) value = "0.25";
    // Names count down while positions count up: position 0 is p34 and position 14 is p20. The
    // test that cuts a fish short relies on this.
    attrs += " p" + std::to_string(34 - pos) + "=\"" + value + "\"";
  }
  return "<Fish" + attrs + " />";
}

TEST_F(XmlDatabaseTest, FishAttributesFollowTheirOwnOrderAndBreakLinesInTwoTexts) {
  Doc("Fish", FishElement(1005, "f225_11_04", "Lies flat.\\nRarely seen."));
  Db().LoadFishInfoXml();
  const auto f = Db().GetFishInfo(1005);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->m_sFileName, "f225_11_04");
  EXPECT_EQ(f->m_eCategoty, eFishCategory::eFishCategory_Flounder);
  EXPECT_EQ(f->m_sKName, "kname");
  EXPECT_EQ(f->m_sEName, "ename");
  // The first and last of the four decimals, positions 5 and 8, pin both ends of that run.
  EXPECT_FLOAT_EQ(f->m_fMinWeight, 5.5f);
  EXPECT_FLOAT_EQ(f->m_fMaxLength, 8.5f);
  // From here the expected number minus 100 is the position: 109 was read from position 9, and 133
  // further down from position 33.
  EXPECT_EQ(f->m_iRarity, 109);
  EXPECT_EQ(f->m_iPattern, 110);
  EXPECT_EQ(f->m_iFireRegist, 111);
  EXPECT_EQ(f->m_iAquaPattern, 114);
  EXPECT_EQ(f->m_sDesc, "Lies flat.\nRarely seen.");
  EXPECT_EQ(f->favoritebait, "bait_001\nbait_002");
  EXPECT_EQ(f->goldSuply, "gold\\nkept");
  EXPECT_EQ(f->liveStage, "118");
  EXPECT_EQ(f->m_FishLife, "119");
  EXPECT_EQ(f->m_FishStrength, "120");
  EXPECT_EQ(f->m_FishMoveSpeed, "121");
  EXPECT_EQ(f->m_FishStartTension, "122");
  EXPECT_EQ(f->m_FishSbgRecovery, "123");
  EXPECT_EQ(f->m_FishType, "124");
  EXPECT_EQ(f->m_RageTable, "125");
  EXPECT_EQ(f->m_RageValueTable, "126");
  EXPECT_EQ(f->m_FishDef, "127");
  EXPECT_EQ(f->m_FishReelRes, "128");
  EXPECT_EQ(f->m_FishImpact, "129");
  EXPECT_EQ(f->min_path, "130");
  EXPECT_EQ(f->max_path, "131");
  EXPECT_EQ(f->min_speed, "132");
  EXPECT_EQ(f->max_speed, "133");
  EXPECT_FLOAT_EQ(f->Tesion_Regi_Descend, 0.25f);
  // Both lookups must give the same shared record, not two equal ones. A name that is only the
  // beginning of a stored one finds nothing.
  EXPECT_EQ(Db().GetFishInfoByFishID("f225_11_04"), f);
  EXPECT_EQ(Db().GetFishInfoByFishID("f225_11"), nullptr);
  EXPECT_EQ(Db().GetFishInfo(1), nullptr);
}

TEST_F(XmlDatabaseTest, AFileNameFindsItsLowestIndexWhateverTheDocumentOrder) {
  // The lowest index, 1002, stands between 1009 and 1005, so neither keeping the first fish nor
  // keeping the last one would pass.
  Doc("Fish", FishElement(1009, "f225_11_04", "late") + FishElement(1002, "f225_11_04", "low") +
                  FishElement(1005, "f225_11_04", "middle") + FishElement(1003, "f101_01_01", "other"));
  Db().LoadFishInfoXml();
  ASSERT_NE(Db().GetFishInfoByFishID("f225_11_04"), nullptr);
  EXPECT_EQ(Db().GetFishInfoByFishID("f225_11_04")->m_iIndex, 1002);
  // The view covers the first 10 characters of a longer text, with no terminator after them. The
  // lookup has to respect the view's length; reading on to the end of the text would miss the
  // fish.
  EXPECT_EQ(Db().GetFishInfoByFishID(std::string_view("f101_01_01 and more").substr(0, 10))->m_iIndex, 1003);

  // A reload in another language starts the names afresh.
  Doc("Fish", FishElement(1007, "f225_11_04", "only"));
  Db().LoadFishInfoXml();
  // 1007 is higher than the 1002 of the first load. Had the old names survived the reload, the
  // lowest-index rule would still give 1002.
  EXPECT_EQ(Db().GetFishInfoByFishID("f225_11_04")->m_iIndex, 1007);
  EXPECT_EQ(Db().GetFishInfoByFishID("f101_01_01"), nullptr);
}

// The fish document as the assets may hold it: CRLF line ends, entities, empty values, attribute
// names repeated (positions count, names do not) and fish cut short.
TEST_F(XmlDatabaseTest, FishTextsReadTheSameWhateverTheLineEndsEntitiesAndNames) {
  // Every attribute is renamed to "a", so this fish can only be read by position.
  const std::string repeatedNames =
      std::regex_replace(FishElement(1004, "f104_01_01", "same names"), std::regex(" p[0-9]+="), " a=");
  std::string cutShort = FishElement(1005, "f105_01_01", "cut short");
  cutShort = cutShort.substr(0, cutShort.find(" p20=")) + " />";  // attributes 0 to 13 only
  const std::string body = FishElement(1001, "f101_01_01", "Tom &amp; Jerry\\n&lt;rare&gt;") + "\r\n" +
                           FishElement(1002, "f102_01_01", "") + "\r\n" +
                           FishElement(1003, "f103_01_01", "two\r\nlines\tand a tab") + "\r\n" +
                           repeatedNames + "\r\n" + cutShort;
  // WriteDoc is used with the whole file text, since the declaration and the CRLF line ends around
  // the root are part of what is tested.
  WriteDoc("en", "Fish.xml", "<?xml version=\"1.0\"?>\r\n<Root>\r\n" + body + "\r\n</Root>\r\n");
  LogCapture log;
  Db().LoadFishInfoXml();
  ASSERT_EQ(Db().GetFishInfoCount(), 5);

  struct Case {
    int index;
    const char* desc;
  };
  const Case cases[] = {
      {1001, "Tom & Jerry\n<rare>"},  // entities first, then the escaped line break
      {1002, ""},                     // present and empty
      {1003, "two lines and a tab"},  // white space in a value reads as spaces, CRLF as one
      {1004, "same names"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const auto f = Db().GetFishInfo(c.index);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->m_sDesc, c.desc);
    EXPECT_EQ(f->favoritebait, "bait_001\nbait_002");
    EXPECT_EQ(f->m_eCategoty, eFishCategory::eFishCategory_Flounder);
    EXPECT_FLOAT_EQ(f->m_fMaxLength, 8.5f);
    EXPECT_EQ(f->max_speed, "133");
    EXPECT_FLOAT_EQ(f->Tesion_Regi_Descend, 0.25f);
  }
  EXPECT_EQ(Db().GetFishInfoByFishID("f104_01_01")->m_iIndex, 1004);

  // A fish with too few attributes is still stored. Fields up to position 13 are filled, here 113
  // at position 13, while later numbers stay 0 and later texts stay without a value.
  const auto shortFish = Db().GetFishInfo(1005);
  ASSERT_NE(shortFish, nullptr);
  EXPECT_EQ(shortFish->m_iAquaPattern, 0);  // attribute 14 is the first one missing
  EXPECT_EQ(shortFish->m_iEarthRegist, 113);
  EXPECT_FALSE(shortFish->m_sDesc.has_value());
  EXPECT_FALSE(shortFish->favoritebait.has_value());
  EXPECT_FALSE(shortFish->max_speed.has_value());
  EXPECT_FLOAT_EQ(shortFish->Tesion_Regi_Descend, 0);
  // One warning for the whole document: the cut fish is reported once and not once per missing
  // attribute, and the four complete fish add none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "has 14 of its 35 attributes"), 1);
}

// Fish are made many to a block: every one keeps its own record whatever the order of the
// document, and one held across a reload stays whole while the store moves on.
TEST_F(XmlDatabaseTest, ManyFishInAnyOrderKeepTheirOwnRecordsAcrossAReload) {
  const int n = 150;
  struct Order {
    const char* what;
    std::function<int(int)> indexAt;  // the index of the i-th fish of the document
  };
  // Each order gives every index from 0 to 149 exactly once. The interleaved one alternates
  // between the two ends: i = 0, 1, 2, 3 gives 149, 0, 148, 1.
  const Order orders[] = {
      {"rising", [](int i) { return i; }},
      {"falling", [](int i) { return n - 1 - i; }},
      {"interleaved", [](int i) { return i % 2 ? i / 2 : n - 1 - i / 2; }},
  };
  std::shared_ptr<const cFishInfo> held;
  for (const Order& order : orders) {
    SCOPED_TRACE(order.what);
    std::string body;
    for (int i = 0; i < n; ++i) {
      const int index = order.indexAt(i);
      // The description carries the name of the order, so a record left over from an earlier load
      // would not match.
      body +=
          FishElement(index, "f" + std::to_string(index), std::string(order.what) + std::to_string(index));
    }
    Doc("Fish", body);
    Db().LoadFishInfoXml();
    ASSERT_EQ(Db().GetFishInfoCount(), n);
    for (int index = 0; index < n; ++index) {
      const auto f = Db().GetFishInfo(index);
      ASSERT_NE(f, nullptr) << index;
      EXPECT_EQ(f->m_iIndex, index);
      EXPECT_EQ(f->m_sDesc, std::string(order.what) + std::to_string(index));
      EXPECT_EQ(Db().GetFishInfoByFishID("f" + std::to_string(index)), f);
    }
    // Empty only during the first round, which sets it at the end. Later rounds check that the
    // fish from the rising load is unchanged.
    if (held) {
      EXPECT_EQ(held->m_sDesc, "rising77");  // a fish of the first load, still whole
      // The held pointer keeps the old record alive, so its address cannot be reused and a
      // different pointer really means a new record.
      EXPECT_NE(Db().GetFishInfo(77), held);
    } else {
      held = Db().GetFishInfo(77);
    }
  }
  // Ends the store altogether; the held fish must still be readable after that.
  XmlDatabase::ResetForTests();
  EXPECT_EQ(held->m_sFileName, "f77");
}

// The fight and the landing keep copies of the hooked fish; a copy keeps the document its texts
// point into, through a reload and the store's end.
TEST_F(XmlDatabaseTest, ACopiedFishKeepsItsTextsAfterItsDocumentIsReplaced) {
  Doc("Fish", FishElement(1001, "f101_01_01", "first\\nload"));
  Db().LoadFishInfoXml();
  // Two ways of copying are tested, a plain value and a record in a shared pointer of its own.
  // Neither shares ownership of the stored record itself, so each copy has to keep its texts alive
  // by its own means.
  const cFishInfo copy = *Db().GetFishInfo(1001);
  const auto shared = std::make_shared<cFishInfo>(*Db().GetFishInfo(1001));
  Doc("Fish", FishElement(1001, "f999_01_01", "second load"));
  Db().LoadFishInfoXml();
  EXPECT_EQ(Db().GetFishInfo(1001)->m_sDesc, "second load");
  XmlDatabase::ResetForTests();
  // The cast gives both list entries the same type, const cFishInfo*, without which the loop's
  // list could not be deduced.
  for (const cFishInfo* f : {&copy, static_cast<const cFishInfo*>(shared.get())}) {
    EXPECT_EQ(f->m_sFileName, "f101_01_01");
    EXPECT_EQ(f->m_sDesc, "first\nload");
    EXPECT_EQ(f->favoritebait, "bait_001\nbait_002");
    EXPECT_EQ(f->max_speed, "133");
  }
}

// The two texts with line breaks are rewritten inside the document: every other value, the text
// after them and a backslash at the very end stay as they were.
TEST_F(XmlDatabaseTest, EscapedLineBreaksAreMadeWhereverTheyStandAndNothingElseChanges) {
  struct Case {
    const char* desc;
    const char* want;
  };
  const Case cases[] = {
      {"\\nfirst", "\nfirst"},
      {"last\\n", "last\n"},
      {"two\\n\\nin a row", "two\n\nin a row"},
      {"a\\\\nb", "a\\\nb"},  // a backslash, then the escape
      {"\\x and \\n", "\\x and \n"},
      {"ends in a backslash\\", "ends in a backslash\\"},
      {"\\", "\\"},
      {"n\\", "n\\"},
      {"\\n", "\n"},
      {"a\\nb\\nc\\nd", "a\nb\nc\nd"},  // each run between escapes moves further left
      {"\\\\\\n", "\\\\\n"},            // two backslashes, then the escape
      {"\\\\", "\\\\"},
  };
  std::string body;
  // Both loops raise the index before using it, so the first case is fish 1001 in the document and
  // in the check. Cases can be added without numbering them.
  int index = 1000;
  for (const Case& c : cases) {
    ++index;
    body += FishElement(index, "f" + std::to_string(index), c.desc);
  }
  Doc("Fish", body);
  Db().LoadFishInfoXml();
  index = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desc);
    const auto f = Db().GetFishInfo(++index);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->m_sDesc, c.want);
    // These fields follow the description in the element. A rewrite that ran past the end of its
    // own value would damage them.
    EXPECT_EQ(f->favoritebait, "bait_001\nbait_002");
    EXPECT_EQ(f->goldSuply, "gold\\nkept");
    EXPECT_EQ(f->liveStage, "118");
  }
}

TEST_F(XmlDatabaseTest, DamagedRecordsAreLoggedAndTheRestLoads) {
  struct Case {
    const char* what;
    const char* body;
    int count;           // floats stored
    const char* logged;  // part of the warning
  };
  const Case cases[] = {
      {"index not a number", R"(<F a="x" b="one" c="d" /><F a="2" b="two" c="d" />)", 1, "has no index"},
      {"index repeated: the first stays", R"(<F a="2" b="first" c="d" /><F a="2" b="second" c="d" />)", 1,
       "repeats index 2"},
      {"too few attributes", R"(<F a="2" />)", 1, "has 1 of its 3 attributes"},
      {"elements without attributes only group", R"(<G><H><F a="2" b="deep" c="d" /></H></G>)", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case needs an empty store, or floats from the case before would count. There is no
    // reset after the last case, so its "deep" record is still there for the check below the loop.
    XmlDatabase::ResetForTests();
    Doc("Float", c.body);
    LogCapture log;
    Db().LoadFloatXml();
    EXPECT_EQ(static_cast<int>(Db().m_XmlFloatList.size()), c.count);
    if (*c.logged) {
      EXPECT_EQ(log.Count(LogLevel::Warning, c.logged), 1);
    } else {
      EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    }
  }
  EXPECT_EQ(Db().GetFloatInfo("deep")->m_iIndex, 2);

  Doc("Animation", R"(<A a="0" b="m" c="w" d="next" e="1" f="x" />)");
  LogCapture log;
  Db().LoadAnimationXml();
  ASSERT_NE(Db().GetAnimationInfo(0), nullptr);
  // A number that cannot be read costs only its own field: the animation is stored and its next
  // index stays 0. The first attribute is stricter, as a record without a readable index is left
  // out.
  EXPECT_EQ(Db().GetAnimationInfo(0)->m_iNextIndex, 0);
  EXPECT_EQ(log.Count(LogLevel::Warning, "attribute 3 \"next\" is not a number"), 1);
}

TEST_F(XmlDatabaseTest, AMalformedOrMissingDocumentLeavesItsStoreEmpty) {
  // The first float is complete, but the second is cut off. The store must stay empty, so nothing
  // from the readable beginning may be kept.
  WriteDoc("en", "Float.xml", R"(<Root><F a="1" b="x" c="y" /><F a="2")");
  WriteDoc("en", "Sounds.xml", "");
  {
    LogCapture log;
    Db().LoadFloatXml();
    EXPECT_TRUE(Db().m_XmlFloatList.empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "Float is not well-formed"), 1);
  }
  {
    LogCapture log;
    // A missing document and an empty one both leave their stores at 0, but only the missing one
    // is logged.
    Db().LoadFishInfoXml();  // no document at all
    Db().LoadSoundXml();     // an empty one
    EXPECT_EQ(Db().GetFishInfoCount(), 0);
    EXPECT_EQ(Db().GetSoundListCount(), 0);
    EXPECT_TRUE(log.Contains("Not Found Bundle : Fish"));
    EXPECT_FALSE(log.Contains("Sounds"));  // an empty text is no second complaint
  }
}

TEST_F(XmlDatabaseTest, ADeeplyNestedDocumentIsWalkedWithoutRecursion) {
  std::string body;
  // A walk that called itself for each level would need 200000 nested calls and could exhaust the
  // stack. The g elements have no attributes, so they only group, and the one float at the bottom
  // shows the walk got there.
  const int depth = 200000;
  for (int i = 0; i < depth; ++i) body += "<g>";
  body += R"(<F a="7" b="bottom" c="d" />)";
  for (int i = 0; i < depth; ++i) body += "</g>";
  Doc("Float", body);
  Db().LoadFloatXml();
  ASSERT_NE(Db().GetFloatInfo("bottom"), nullptr);
}

// Builds the start tag only, so that a caller can nest light records inside before adding the end
// tag. Positions 0 to 3 are the index, the name, the name with an E in front and the level 5;
// positions 4 to 19 hold "v4" to "v19".
std::string StageTime(int index, const std::string& name) {
  std::string attrs =
      " a0=\"" + std::to_string(index) + "\" a1=\"" + name + "\" a2=\"E" + name + "\" a3=\"5\"";
  for (int pos = 4; pos < 20; ++pos)
    attrs += " a" + std::to_string(pos) + "=\"v" + std::to_string(pos) + "\"";
  attrs += "";
  return "<StageTime" + attrs + ">";
}

TEST_F(XmlDatabaseTest, StageWalkPutsStagesInSlotsAndLightOnTheLatestStage) {
  const std::string sun =
      R"(<Sun r="0.1" g="0.2" b="0.3" range="4" i="0.5" cr="0.6" cg="0.7" cb="0.8" ca="0.9" sky="skyBox_day" />)";
  // The first map has stage 11, then stage 12 with a sun nested in it, then a rain standing beside
  // both. A second map has stage 21, and a third repeats index 1 with stage 31.
  Doc("Stage", R"(<Stage index="1">)" + StageTime(11, "A") + "</StageTime>" + StageTime(12, "B") + sun +
                   "</StageTime>" +
                   R"(<Rain r="1" g="1" b="1" range="9" i="1" cr="1" cg="1" cb="1" ca="1" sky="rain" />)" +
                   R"(</Stage><Stage index="2">)" + StageTime(21, "C") + "</StageTime></Stage>" +
                   R"(<Stage index="1">)" + StageTime(31, "D") + "</StageTime></Stage>");
  Db().LoadStageXml();
  ASSERT_EQ(Db().m_XmlStageList.size(), 3u);
  const auto first = Db().GetMapInfo(1);
  // Maps with a repeated index are all stored, three here, and the lookup returns the earliest.
  // Repeated float indices are treated differently: there the second record is dropped.
  ASSERT_EQ(first, Db().m_XmlStageList[0]);  // the first map of that index
  ASSERT_NE(first->m_TimeStageInfo[0], nullptr);
  ASSERT_NE(first->m_TimeStageInfo[1], nullptr);
  EXPECT_EQ(first->m_TimeStageInfo[2], nullptr);
  EXPECT_EQ(first->m_TimeStageInfo[3], nullptr);

  const cTimeStageInfo& a = *first->m_TimeStageInfo[0];
  EXPECT_EQ(a.m_iIndex, 11);
  EXPECT_EQ(a.m_sKrName, "A");
  EXPECT_EQ(a.m_sEnName, "EA");
  EXPECT_EQ(a.m_iEnterLevel, 5);
  // Six world effects fill positions 4 to 9 and five cloud effects positions 12 to 16, so the
  // first and last of each run are checked.
  EXPECT_EQ(a.m_stWorldEffect[0].m_sEffectName, "v4");
  EXPECT_EQ(a.m_stWorldEffect[5].m_sEffectName, "v9");
  EXPECT_EQ(a.m_sBackImageName, "v10");
  EXPECT_EQ(a.m_sGroundName, "v11");
  EXPECT_EQ(a.m_stCloudEffect[0].m_sEffectName, "v12");
  EXPECT_EQ(a.m_stCloudEffect[4].m_sEffectName, "v16");
  EXPECT_EQ(a.m_stWater, "v19");
  EXPECT_FALSE(a.m_stSun.skyBox.has_value());  // the light nested in the next stage is not its own

  // Light records apply to the latest stage, nested in it or following it.
  const cTimeStageInfo& b = *first->m_TimeStageInfo[1];
  EXPECT_FLOAT_EQ(b.m_stSun.m_LightColor.r, 0.1f);
  EXPECT_FLOAT_EQ(b.m_stSun.m_LightColor.b, 0.3f);
  EXPECT_FLOAT_EQ(b.m_stSun.m_LightColor.a, 0);  // alpha is not read
  EXPECT_EQ(b.m_stSun.m_iRange, 4);
  EXPECT_FLOAT_EQ(b.m_stSun.m_iIntensity, 0.5f);
  EXPECT_FLOAT_EQ(b.m_stSun.CameraColor.a, 0.9f);
  EXPECT_EQ(b.m_stSun.skyBox, "skyBox_day");
  EXPECT_EQ(b.m_stRain.m_iRange, 9);
  EXPECT_EQ(b.m_stRain.skyBox, "rain");

  const auto second = Db().m_XmlStageList[1];
  EXPECT_EQ(second->m_iIndex, 2);
  // Slots are counted per map: stage 21 is the third stage of the document but takes slot 0 of its
  // own map.
  ASSERT_NE(second->m_TimeStageInfo[0], nullptr);  // slot 0 again
  EXPECT_EQ(second->m_TimeStageInfo[0]->m_iIndex, 21);
  EXPECT_EQ(Db().GetMapInfo(3), nullptr);
}

TEST_F(XmlDatabaseTest, StageRecordsOutOfPlaceAreLeftOutWithALine) {
  std::string fiveStages;
  for (int i = 0; i < 5; ++i) fiveStages += StageTime(i, "S" + std::to_string(i)) + "</StageTime>";
  // The order matters. The sun and the orphan stage come before any map, the snow is inside the
  // map but ahead of its first stage, and the rain follows a fifth stage that has no slot.
  Doc("Stage",
      R"(<Sun r="1" g="1" b="1" range="1" i="1" cr="1" cg="1" cb="1" ca="1" sky="s" />)" +
          StageTime(9, "orphan") + "</StageTime>" + R"(<Stage index="1">)" +
          R"(<Snow r="1" g="1" b="1" range="1" />)" + fiveStages +
          R"(<Rain r="1" g="1" b="1" range="7" i="1" cr="1" cg="1" cb="1" ca="1" sky="s" /></Stage>)");
  LogCapture log;
  Db().LoadStageXml();
  ASSERT_EQ(Db().m_XmlStageList.size(), 1u);
  const auto& slots = Db().m_XmlStageList[0]->m_TimeStageInfo;
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(slots[i], nullptr);
    EXPECT_EQ(slots[i]->m_iIndex, i);
    // A refused stage also ends the claim of the one before it: the rain's range 7 is dropped and
    // does not fall to the fourth stage.
    EXPECT_EQ(slots[i]->m_stRain.m_iRange, 0);  // the rain came after the fifth stage
  }
  EXPECT_EQ(log.Count(LogLevel::Warning, "Sun without a stage"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Snow without a stage"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "StageTime outside any map"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "more than four stages"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Rain without a stage"), 1);
}

TEST_F(XmlDatabaseTest, CharacterClipsComeFromTheTwoModelsByAnimationIndex) {
  Doc("Animation", R"(<A a="0" b="man_idle" c="woman_idle" d="0" e="1" f="" />
                      <A a="1" b="man_absent" c="woman_cast" d="0" e="0" f="" />
                      <A a="2" b="man_reel" c="woman_reel" d="0" e="1" f="" />)");
  // The male model has clips for animations 0 and 2 but none called man_absent. No female model is
  // written at all.
  WriteAsset(std::string(XmlDatabase::kMaleAnimationModel) + ".prefab",
             "object \"animation_man\"\n  component Animation\n    playAutomatically = false\n"
             "    clips = [[\"man_idle\", 1, \"loop\"], [\"man_reel\", 2, \"loop\"]]\n");
  LogCapture log;
  Db().LoadAnimationXml();
  Db().LoadCharacterClips();
  ASSERT_EQ(Db().m_MaleAnimationList.size(), 3u);
  EXPECT_EQ(Db().m_MaleAnimationList.at(1).m_AniClip, nullptr);  // the entry exists without a clip
  EXPECT_EQ(Db().GetAnimationOjbect(eAniType::eAniType_Male, 1), nullptr);
  ASSERT_NE(Db().GetAnimationOjbect(eAniType::eAniType_Male, 2), nullptr);
  EXPECT_EQ(Db().GetAnimationOjbect(eAniType::eAniType_Male, 2)->name, "man_reel");
  // Index 0 exists for the male, but the rod type has no clips here, so the result is null and not
  // a clip of another type.
  EXPECT_EQ(Db().GetAnimationOjbect(eAniType::eAniType_Rod, 0), nullptr);
  EXPECT_EQ(Db().GetAnimationOjbect(eAniType::eAniType_Male, 3), nullptr);
  // No female model: no female entries, one line from the loader.
  EXPECT_TRUE(Db().m_FemaleAnimationList.empty());
  EXPECT_EQ(Db().GetAnimationOjbect(eAniType::eAniType_Female, 0), nullptr);
  // The one error belongs to the missing female model; the man's absent clip adds none.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(engine::GameObject::Find("animation_man"), nullptr);  // the copy is gone again
}

TEST_F(XmlDatabaseTest, SoundClipsLoadForTheFilesThatExist) {
  Doc("Sounds", R"(<S a="0" b="btn_click" c="0" d="" /><S a="1" b="no_such_file" c="0" d="" />
                   <S a="2" b="reel" c="1" d="" /><S a="3" b="btn_click" c="0" d="again" />)");
  WriteAsset("Sounds/btn_click.audio", "{\"length\": 0.5}");
  WriteAsset("Sounds/reel.audio", "{}");
  Db().LoadSoundXml();
  // The capture starts after the records are read, so the error counted at the end comes from
  // loading the clips.
  LogCapture log;
  Db().LoadSoundList();
  // Four records name three different files, and one of those does not exist, which leaves two
  // clips.
  EXPECT_EQ(Db().m_GameAudioClipList.size(), 2u);
  const stAudioClip click = Db().GetSoundClip(0);
  ASSERT_NE(click.m_AudioClip, nullptr);
  EXPECT_FLOAT_EQ(click.m_AudioClip->length, 0.5f);
  EXPECT_EQ(Db().GetSoundClip("reel").m_iIndex, 2);
  EXPECT_EQ(Db().GetSoundClip(1).m_AudioClip, nullptr);
  EXPECT_EQ(Db().GetSoundClip(3).m_AudioClip, nullptr);  // one file, one clip: under its first record
  EXPECT_EQ(Db().GetSoundClip("btn_click").m_iIndex, 0);
  const stAudioClip unknown = Db().GetSoundClip("unknown");
  // Index 0 is also the index of btn_click, so a caller has to look at the clip or its name to see
  // that nothing was found.
  EXPECT_EQ(unknown.m_iIndex, 0);
  EXPECT_FALSE(unknown.m_sAudioClipName.has_value());
  EXPECT_EQ(unknown.m_AudioClip, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);  // the missing file
}

TEST_F(XmlDatabaseTest, ALanguageChangeRereadsOnlyTheFish) {
  // Both languages get both documents, so whatever stays in English later was not read again,
  // rather than being unavailable in the other language.
  for (const char* lang : {"en", "kr"}) {
    Doc("Fish", FishElement(1001, "f101_01_01", std::string("desc ") + lang), lang);
    Doc("Stage", R"(<Stage index="1">)" + StageTime(1, std::string("stage ") + lang) + "</StageTime></Stage>",
        lang);
  }
  Db().LoadFishInfoXml();
  Db().LoadStageXml();
  // The language has to change before the reload, because the load picks its document by it.
  LocalHelper::langIDX = RESOURCE_IDX::DOC_KR;
  InstallData();
  Subsystems::Get<IGameData>().LoadFishInfoXml();  // as the language panel asks
  EXPECT_EQ(Subsystems::Get<IGameData>().FishFileName(1001), "f101_01_01");
  EXPECT_EQ(Subsystems::Get<IGameData>().FishFileName(1002), "");
  // The reload replaces the English fish with the other one; adding to the store would give more
  // than one record or leave the old description.
  EXPECT_EQ(Db().GetFishInfoCount(), 1);
  EXPECT_EQ(Db().GetFishInfo(1001)->m_sDesc, "desc kr");
  // The stage keeps its English name: reloading the fish leaves the other stores alone.
  EXPECT_EQ(Db().GetMapInfo(1)->m_TimeStageInfo[0]->m_sKrName, "stage en");
}

}  // namespace
