#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/TableFixture.h"
#include "data/tables/TutorialTextInfo.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"
#include "progress/tutorial/ClickTutorialNext.h"

namespace {

// The guided-tutorial offer panel titles its chapters with these texts; no step shows them.
const std::set<std::string> kOfferTitles = {"71", "75", "79"};

// Every text the tutorial box can show is one the next button has a step for.
std::set<std::string> StepTexts() {
  std::set<std::string> out;
  for (int i = 0; i < 200; ++i)
    if (ClickTutorialNext::IsListed(std::to_string(i))) out.insert(std::to_string(i));
  return out;
}

// A text missing in one language leaves that language's box empty; a row for an id nothing
// shows means the table's ids have shifted against the steps.
using SampleTutorialTexts = testenv::TableTest;
TEST_F(SampleTutorialTexts, EveryShownTextIsThereInEachLanguageAndNoRowIsLeftOver) {
  const std::set<std::string> steps = StepTexts();
  ASSERT_TRUE(steps.contains("1"));
  ASSERT_TRUE(steps.contains("88"));
  for (LOCAL_LANGUAGE language : kSampleLanguages) {
    SCOPED_TRACE(EnumName(language));
    UseSampleLanguage(language);
    auto* texts = engine::GameObject::Create("SceneManager")->AddComponent<TutorialTextInfo>();
    Step();
    for (const std::set<std::string>* ids : {&steps, &kOfferTitles})
      for (const std::string& id : *ids) EXPECT_NE(texts->GetTutorialText(id), "") << id;
    for (const TutorialData& row : *texts->m_TutorialDataList()) {
      const std::string id = engine::TextOrEmpty(row.m_Index);
      if (id.empty()) continue;  // the reader's row after the final line break
      EXPECT_TRUE(steps.contains(id) || kOfferTitles.contains(id)) << "row " << id << " is never shown";
    }
  }
}

}  // namespace
