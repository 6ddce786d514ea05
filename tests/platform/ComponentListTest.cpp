// An object's component list: order kept through adds and removals, inside the object and after
// it outgrows that room.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ComponentList.h"
#include "platform/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

std::vector<Component*> Items(const ComponentList& l) { return {l.begin(), l.end()}; }

// Stand-ins: the list only keeps and compares the pointers.
Component* P(int i) { return reinterpret_cast<Component*>(static_cast<std::uintptr_t>(16 * (i + 1))); }

}  // namespace

// Builds a fresh list for each size and each removal position, and makes the same changes to a
// std::vector that says what must be left. With size 3 and removed 1, the entries P(0), P(1), P(2)
// become P(0), P(2), and P(100) then goes to the end.
TEST(ComponentList, KeepsOrderThroughRemovalsOnEitherSideOfItsInlineRoom) {
  for (int size : {1, 3, 4, 9}) {
    for (int removed = 0; removed < size; ++removed) {
      SCOPED_TRACE("size " + std::to_string(size) + ", removing " + std::to_string(removed));
      ComponentList list;
      std::vector<Component*> expected;
      for (int i = 0; i < size; ++i) {
        list.PushBack(P(i));
        expected.push_back(P(i));
      }
      // The entries pushed are P(0) to P(size - 1), so P(size) is the first pointer the list
      // cannot hold.
      EXPECT_FALSE(list.Remove(P(size)));  // absent
      EXPECT_TRUE(list.Remove(P(removed)));
      expected.erase(expected.begin() + removed);
      EXPECT_EQ(Items(list), expected);
      // Adding after a removal shows that the gap was closed and the end moved back with it.
      list.PushBack(P(100));
      expected.push_back(P(100));
      EXPECT_EQ(Items(list), expected);
      const ComponentList taken(std::move(list));
      EXPECT_EQ(Items(taken), expected);
      EXPECT_TRUE(list.empty());  // a list moved from is left empty
    }
  }
}

namespace {
struct Part : Component {
  int id = 0;
};
class ComponentListOnAnObject : public testenv::EngineTest {};
}  // namespace

TEST_F(ComponentListOnAnObject, ManyComponentsAreFoundAndDestroyedInAddOrder) {
  GameObject* o = GameObject::Create("Many");
  std::vector<Part*> parts;
  for (int i = 0; i < 7; ++i) {
    parts.push_back(o->AddComponent<Part>());
    parts.back()->id = i;
  }
  Destroy(parts[0]);
  Destroy(parts[4]);
  Step();
  std::vector<int> ids;
  for (Part* p : o->GetComponents<Part>()) ids.push_back(p->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 5, 6}));
  // With parts[0] gone, the first one left in add order is parts[1].
  EXPECT_EQ(o->GetComponent<Part>(), parts[1]);
  // The weak reference is taken while the object still lives. It must read as empty once the
  // object is destroyed and a frame has run, which shows that the components go with their object.
  Weak<Part> last = parts[6];
  Destroy(o);
  Step();
  EXPECT_FALSE(last);
}
