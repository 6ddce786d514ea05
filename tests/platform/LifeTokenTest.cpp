#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Runtime.h"

using namespace engine;

namespace {

struct Marker : Component {};

class LifeTokens : public ::testing::Test {
 protected:
  void SetUp() override { Runtime::Reset(); }
  void TearDown() override { Runtime::Reset(); }
};

// Each live handle must follow its own object alone: a reused token must never tie a new object
// to an old handle, nor two live objects to one token.
void ExpectEachHandleFollowsItsObject(int count) {
  std::vector<GameObject*> objects;
  std::vector<Weak<GameObject>> handles;
  std::vector<Weak<Marker>> markers;
  for (int i = 0; i < count; ++i) {
    GameObject* o = GameObject::Create("obj" + std::to_string(i));
    objects.push_back(o);
    handles.emplace_back(o);
    markers.emplace_back(o->AddComponent<Marker>());
  }
  for (int i = 0; i < count; i += 2) DestroyImmediate(objects[static_cast<size_t>(i)]);
  for (int i = 0; i < count; ++i) {
    const bool kept = i % 2 == 1;
    EXPECT_EQ(static_cast<bool>(handles[static_cast<size_t>(i)]), kept) << i;
    EXPECT_EQ(static_cast<bool>(markers[static_cast<size_t>(i)]), kept) << i;
  }
}

TEST_F(LifeTokens, HandlesOfDestroyedObjectsStayNullWhileTheirTokensAreReused) {
  // Deferred and immediate destruction, of an object, a child and a component alone.
  GameObject* deferred = GameObject::Create("Deferred");
  GameObject* child = GameObject::Create("Child", deferred);
  GameObject* immediate = GameObject::Create("Immediate");
  GameObject* holder = GameObject::Create("Holder");
  Marker* lone = holder->AddComponent<Marker>();
  const std::vector<Weak<GameObject>> gone = {deferred, child, immediate};
  Weak<Marker> goneMarker = lone;
  const Weak<GameObject> copy = gone[0];
  Destroy(deferred);
  DestroyImmediate(immediate);
  Destroy(lone);
  Runtime::Get().Step();

  // Far more objects than there were, so every freed token is handed out again.
  std::vector<GameObject*> later;
  for (int i = 0; i < 3000; ++i) later.push_back(GameObject::Create("Later"));
  for (const auto& h : gone) EXPECT_FALSE(h);
  EXPECT_FALSE(goneMarker);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(Weak<GameObject>(holder));
  for (GameObject* o : later) EXPECT_TRUE(Weak<GameObject>(o));

  ExpectEachHandleFollowsItsObject(2500);
}

TEST_F(LifeTokens, AHandleFirstTakenAfterADeferredDestroyReadsNull) {
  // An object's token may be made only when a handle first asks for it: one made between the
  // destroy and the frame that frees the object must already read gone, for the tree below too.
  GameObject* top = GameObject::Create("Top");
  GameObject* child = GameObject::Create("Child", top);
  GameObject* kept = GameObject::Create("Kept");
  Destroy(top);
  const Weak<GameObject> late = top;
  const Weak<GameObject> lateChild = child;
  EXPECT_FALSE(late);
  EXPECT_FALSE(lateChild);
  EXPECT_TRUE(Weak<GameObject>(kept));
  Runtime::Get().Step();
  EXPECT_FALSE(late);
  EXPECT_FALSE(lateChild);
}

TEST_F(LifeTokens, HandlesCanBeDroppedOnOtherThreads) {
  // Workers copy and drop handles, the last reference of some, while the main thread makes and
  // destroys objects.
  std::vector<Weak<GameObject>> batches[4];
  for (int round = 0; round < 3; ++round) {
    for (auto& batch : batches) {
      for (int i = 0; i < 500; ++i) batch.emplace_back(GameObject::Create("Shared"));
    }
    std::vector<std::thread> workers;
    for (auto& batch : batches) {
      workers.emplace_back([handles = std::move(batch)]() mutable {
        std::vector<Weak<GameObject>> copies(handles.begin(), handles.end());
        handles.clear();
        copies.clear();
      });
      batch.clear();
    }
    for (GameObject* o : Runtime::Get().ObjectsNamed("Shared")) DestroyImmediate(o);
    ExpectEachHandleFollowsItsObject(500);
    for (auto& w : workers) w.join();
  }
  ExpectEachHandleFollowsItsObject(4000);
}

}  // namespace
