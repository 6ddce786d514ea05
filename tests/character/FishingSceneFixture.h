/*
 * Builds a small fishing scene for each test, puts fakes behind it and lets the test drive the
 * clock frame by frame. SetUp clears the shared client state, installs the fakes before the
 * character layer, loads the animation tables and then creates the objects that the code under
 * test finds by name. Hooks on the fakes record sounds and scene moves and serve objects from a
 * name table. A test then usually calls StandCharacter, asks for an animation, steps time and
 * reads the outcome through the lookup helpers.
 */
#pragma once
// A fishing-scene stand: the client up to the network layer, fakes for the application, fishing,
// fight and shop subsystems, the character layer, the character clips from the sample documents,
// and a scene with "Ingame", "Main Camera/CharPos", the player's base model and the casting panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/InstallCharacter.h"
#include "character/animation/cCharacterAnimation.h"
#include "character/basic/CharacterInfoEx.h"
#include "character/model/cCharacter.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/resources/ResourceFixture.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/xml/XmlDatabase.h"
#include "main/ClientRoot.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "platform/UIWidgets.h"
#include "support/fakes/FakeApp.h"
#include "support/fakes/FakeFight.h"
#include "support/fakes/FakeFishingSession.h"
#include "support/fakes/FakeShop.h"

namespace chartest {

class FishingSceneTest : public testenv::ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    ResetState();
    // Some tests call TearDown and SetUp again on the same fixture object, so the records must be
    // emptied here. Pointers left in ingameFields from the last scene would otherwise be found
    // first, because the lookup returns the first match.
    ingameFields.clear();
    sounds.clear();
    moves.clear();
    RegisterBuiltinFolders();
    SharedObject2::GetInstance()->SetResourceScheme(ResourceManagementScheme::RESOURCES);
    // While this flag is true the follow-on of the cast clip is dropped (see
    // GuardedFollowOnsAreDropped), so the timing tests need it false.
    SharedObject2::GetInstance()->bCatchfailWait = false;
    InstallClient(3);
    app = &testenv::InstallFake<testenv::FakeApp>();
    session = &testenv::InstallFake<testenv::FakeFishingSession>();
    fight = &testenv::InstallFake<testenv::FakeFight>();
    shop = &testenv::InstallFake<testenv::FakeShop>();
    InstallCharacter();
    app->playEffectSound = [this](int i) { sounds.push_back(i); };
    app->moveLoadingScene = [this](bool loading) { moves.push_back(loading); };
    // The hook looks the name up at the time of the call, so it may be set before the table is
    // filled further down. A name outside the table gives nullptr.
    session->ingameObject = [this](const std::string& field) -> engine::GameObject* {
      for (auto& [name, obj] : ingameFields)
        if (name == field) return obj;
      return nullptr;
    };
    // A fixed seed makes the draws from engine::Random repeat from run to run.
    engine::Random::Seed(7);
    XmlDatabase::GetInstance()->LoadAnimationXml();
    XmlDatabase::GetInstance()->LoadCharacterClips();
    // The tests play records up to index 33, so a short table is caught here. A failure returns
    // from SetUp at once, before any scene object is created.
    ASSERT_GT(XmlDatabase::GetInstance()->GetAnimationInfoCount(), 34);

    engine::GameObject* manager = engine::GameObject::Create("SceneManager");
    manager->AddComponent<CharacterInfoEx>();
    ingame = engine::GameObject::Create("Ingame");
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    // Three different coordinates, so that a swapped or dropped axis shows when a test compares
    // the character's position.
    engine::GameObject::Create("CharPos", camera)->SetPosition({1, 2, 3});
    for (const char* field : {"m_MainCamera", "man_paddle", "woman_paddle", "gbait_effect",
                              "m_A2020_3_Gbait_1", "m_A2060_3_Gbait_5"}) {
      ingameFields.emplace_back(field, engine::GameObject::Create(field, ingame));
    }
    panel = CastingPanelObjects();
  }
  void TearDown() override {
    engine::Runtime::Reset();
    ResetState();
    ResourceTest::TearDown();
  }
  static void ResetState() { ResetClientState(); }

  /// The player's character of `gender` placed and initialised on a model from its template.
  std::shared_ptr<cCharacter> StandCharacter(const std::string& gender) {
    // The gender must be set before Initialize, which picks the model by it. Both models are put
    // in the scene, so finding the right one is left to the character.
    SharedObject2::GetInstance()->CharacterGender = gender;
    for (const char* path : {cCharacter::kMaleModel, cCharacter::kFemaleModel}) {
      engine::Template t = engine::LoadTemplate(path);
      EXPECT_TRUE(t) << path;
      // The object is named after the last part of the path, so "a/b/base_m" gives "base_m".
      // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
      if (t) engine::Instantiate(t, nullptr, std::string(path).substr(std::string(path).rfind('/') + 1));
    }
    auto character = cCharacter::Create();
    character->Initialize();
    Step();
    return character;
  }
  cCharacterAnimation* Anim(const cCharacter& c) const {
    engine::GameObject* model = c.GetCharacterObject();
    return model ? model->GetComponent<cCharacterAnimation>() : nullptr;
  }
  /// The clip the model's player now runs at full weight, or "".
  static std::string Playing(const cCharacter& c) {
    engine::GameObject* model = c.GetCharacterObject();
    auto* player = model ? model->GetComponent<engine::Animation>() : nullptr;
    if (!player) return "";
    // During a cross-fade no state may have reached full weight yet, and the answer is then "".
    // The limit just below 1 allows for rounding in the weights.
    for (const auto& s : player->states())
      if (s->enabled() && s->weight() >= 0.999f) return s->name();
    return "";
  }
  // Gives -1 for a clip the player does not know. The character must have a model.
  static float Length(const cCharacter& c, const std::string& clip) {
    auto* player = c.GetCharacterObject()->GetComponent<engine::Animation>();
    engine::AnimationState* s = player ? player->GetState(clip) : nullptr;
    return s ? s->length() : -1;
  }
  /// Steps frames until `seconds` of clock time have passed.
  void StepSeconds(double seconds) {
    // Only whole frames are stepped, so the clock can pass the target by less than one frame. The
    // 1e-9 in the loop keeps a rounding error in the summed frame times from costing an extra
    // frame.
    const double end = engine::Time::time() + seconds;
    while (engine::Time::time() < end - 1e-9) Step();
  }

  // Returns the "Casting_After_Effect" node rather than the root, so the paths given to Shown, Pos
  // and Sprite start below it, as in "3_Bait/Conform_Stage".
  static engine::GameObject* CastingPanelObjects() {
    using engine::GameObject;
    GameObject* ui = GameObject::Create("UI Root (2D)");
    GameObject* p = GameObject::Create("Casting_After_Effect",
                                       GameObject::Create("Anchor", GameObject::Create("Camera_ui", ui)));
    GameObject* casting = GameObject::Create("1_Casting", p);
    GameObject::Create("NiceCasting", casting);
    GameObject::Create("BigFishCasting", casting);
    GameObject* g = GameObject::Create("Gbait", GameObject::Create("2_Gbait", p));
    GameObject::Create("ItemGbait", g)->AddComponent<engine::UISprite>();
    GameObject::Create("Icon_grade", g)->AddComponent<engine::UISprite>();
    GameObject* bait = GameObject::Create("3_Bait", p);
    for (const char* row : {"Conform_Stage", "Noconform_Stage"}) {
      GameObject* r = GameObject::Create(row, bait);
      GameObject::Create("ItemBait", r)->AddComponent<engine::UISprite>();
      GameObject::Create("Icon_grade", r)->AddComponent<engine::UISprite>();
    }
    return p;
  }
  // Reads the object's own active flag, not that of its parents. A path that finds nothing counts
  // as hidden.
  bool Shown(const std::string& path) const {
    engine::GameObject* o = panel->Child(path);
    return o && o->activeSelf();
  }
  // Unlike Shown, this and Sprite need a path that exists.
  engine::Vector3 Pos(const std::string& path) const { return panel->Child(path)->transform.localPosition(); }
  std::string Sprite(const std::string& path) const {
    return panel->Child(path)->GetComponent<engine::UISprite>()->spriteName;
  }
  engine::GameObject* Field(const std::string& name) const {
    for (auto& [n, o] : ingameFields)
      if (n == name) return o;
    return nullptr;
  }

  testenv::FakeApp* app = nullptr;
  testenv::FakeFishingSession* session = nullptr;
  testenv::FakeFight* fight = nullptr;
  testenv::FakeShop* shop = nullptr;
  std::vector<int> sounds;
  std::vector<bool> moves;
  std::vector<std::pair<std::string, engine::GameObject*>> ingameFields;
  engine::GameObject* ingame = nullptr;
  engine::GameObject* panel = nullptr;
};

}  // namespace chartest
