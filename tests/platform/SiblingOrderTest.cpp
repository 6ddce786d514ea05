// Child and root order after mixed removals, moves and re-parenting, checked step by step
// against a plain vector kept beside the hierarchy.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Runtime.h"

using namespace engine;

namespace {

struct Model {
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  std::vector<GameObject*> kidsA, kidsB, roots;

  std::vector<GameObject*>& KidsOf(GameObject* p) { return p == a ? kidsA : p == b ? kidsB : roots; }
  static void Erase(std::vector<GameObject*>& v, GameObject* o) { v.erase(std::find(v.begin(), v.end(), o)); }
};

void ExpectSame(GameObject* parent, const std::vector<GameObject*>& want) {
  ASSERT_EQ(parent->childCount(), static_cast<int>(want.size()));
  EXPECT_EQ(parent->children(), want);
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(want[i]->GetSiblingIndex(), static_cast<int>(i));
    EXPECT_EQ(parent->GetChild(static_cast<int>(i)), want[i]);
  }
}

struct Mix {
  const char* what;
  unsigned seed;
  // Weights of: create, destroy at once, destroy at end of frame, move to the other parent,
  // move to the root, root back under a parent, sibling move, rename, clear a parent, frame.
  std::vector<int> weights;
};

}  // namespace

TEST(SiblingOrder, MixedChangesKeepThePlainVectorOrder) {
  const Mix mixes[] = {
      {"mostly removals", 1, {6, 5, 3, 1, 1, 1, 1, 1, 0, 1}},
      {"mostly re-parenting", 2, {4, 1, 1, 5, 3, 3, 1, 1, 0, 1}},
      {"mostly sibling moves", 3, {4, 1, 1, 1, 1, 1, 6, 1, 0, 1}},
      {"everything, with whole clears", 4, {5, 2, 2, 2, 2, 2, 2, 2, 1, 1}},
  };
  for (const Mix& mix : mixes) {
    SCOPED_TRACE(mix.what);
    Runtime::Reset();
    Model m;
    m.a = GameObject::Create("A");
    m.b = GameObject::Create("B");
    m.roots = {m.a, m.b};
    std::mt19937 rng(mix.seed);
    std::discrete_distribution<int> pick(mix.weights.begin(), mix.weights.end());
    int made = 0;
    auto anyOf = [&](std::vector<GameObject*>& v) { return v[rng() % v.size()]; };
    // The leaves among the roots: A and B stay.
    auto leafRoots = [&] {
      std::vector<GameObject*> out;
      for (GameObject* r : m.roots)
        if (r != m.a && r != m.b) out.push_back(r);
      return out;
    };
    for (int step = 0; step < 3000; ++step) {
      GameObject* p = rng() % 2 ? m.a : m.b;
      GameObject* other = p == m.a ? m.b : m.a;
      auto& kids = m.KidsOf(p);
      switch (pick(rng)) {
        case 0:
          kids.push_back(GameObject::Create("n" + std::to_string(made++), p));
          break;
        case 1:
        case 2:
          if (!kids.empty()) {
            GameObject* o = anyOf(kids);
            Model::Erase(kids, o);
            if (rng() % 2) {
              DestroyImmediate(o);
            } else {
              Destroy(o);
            }
          }
          break;
        case 3:
          if (!kids.empty()) {
            GameObject* o = anyOf(kids);
            Model::Erase(kids, o);
            o->SetParent(other);
            m.KidsOf(other).push_back(o);
          }
          break;
        case 4:
          if (!kids.empty()) {
            GameObject* o = anyOf(kids);
            Model::Erase(kids, o);
            o->SetParent(nullptr);
            m.roots.push_back(o);
          }
          break;
        case 5:
          if (auto leaves = leafRoots(); !leaves.empty()) {
            GameObject* o = anyOf(leaves);
            Model::Erase(m.roots, o);
            o->SetParent(p);
            kids.push_back(o);
          }
          break;
        case 6:
          if (!kids.empty()) {
            GameObject* o = anyOf(kids);
            const int to = static_cast<int>(rng() % (kids.size() + 2)) - 1;  // past both ends too
            Model::Erase(kids, o);
            kids.insert(kids.begin() + std::clamp(to, 0, static_cast<int>(kids.size())), o);
            o->SetSiblingIndex(to);
          }
          break;
        case 7:
          if (!kids.empty()) {
            GameObject* o = anyOf(kids);
            const std::string name = "r" + std::to_string(made++);
            o->SetName(name);
            EXPECT_EQ(GameObject::Find(p->name() + "/" + name), o);
          }
          break;
        case 8:
          DestroyChildren(p);
          kids.clear();
          break;
        default:
          Runtime::Get().Step();
          break;
      }
      // Reads now and then only, so that removals pile up between them.
      switch (rng() % 8) {
        case 0:
          ExpectSame(m.a, m.kidsA);
          ExpectSame(m.b, m.kidsB);
          EXPECT_EQ(Runtime::Get().roots(), m.roots);
          break;
        case 1:
          if (!kids.empty()) {
            GameObject* o = anyOf(kids);
            EXPECT_EQ(o->GetSiblingIndex(), std::find(kids.begin(), kids.end(), o) - kids.begin());
          }
          break;
        case 2:
          if (!m.roots.empty()) {
            GameObject* r = anyOf(m.roots);
            EXPECT_EQ(r->GetSiblingIndex(), std::find(m.roots.begin(), m.roots.end(), r) - m.roots.begin());
          }
          break;
        case 3:
          if (!kids.empty()) {
            GameObject* o = anyOf(kids);
            EXPECT_EQ(GameObject::Find("/" + p->name() + "/" + o->name()), o);
          }
          break;
        default:
          break;
      }
      if (testing::Test::HasFailure()) return;
    }
    ExpectSame(m.a, m.kidsA);
    ExpectSame(m.b, m.kidsB);
    EXPECT_EQ(Runtime::Get().roots(), m.roots);
  }
  Runtime::Reset();
}

TEST(SiblingOrder, AnObjectOutsideAListHasNoPlaceInIt) {
  Runtime::Reset();
  GameObject* p = GameObject::Create("P");
  GameObject* c = GameObject::Create("C", p);
  GameObject* d = GameObject::Create("D", p);
  Destroy(c);
  // Detached at once: no place among its old siblings, and moving it changes nothing.
  EXPECT_EQ(c->GetSiblingIndex(), -1);
  c->SetSiblingIndex(0);
  EXPECT_EQ(p->children(), std::vector<GameObject*>{d});
  EXPECT_EQ(d->GetSiblingIndex(), 0);
  Runtime::Reset();
}

TEST(SiblingOrder, AnObjectMadeWhereAFreedOneWasHoldsNoneOfItsPlaces) {
  // Where an object stands in its lists is kept by its memory block, which the next object made
  // takes over: none of the old places may come with it.
  Runtime::Reset();
  GameObject* q = GameObject::Create("Q");
  GameObject* nested = GameObject::Create("R", q);
  GameObject* p = GameObject::Create("P");
  GameObject* a = GameObject::Create("A", p);
  GameObject* gone = GameObject::Create("R");  // a root of the name, after the nested one
  EXPECT_EQ(GameObject::Find("R"), gone);
  DestroyImmediate(gone);
  GameObject* made = GameObject::Create("R", p);  // takes the freed block
  EXPECT_EQ(made->GetSiblingIndex(), 1);
  EXPECT_EQ(GameObject::Find("R"), nested);
  made->SetParent(nullptr);  // a root of the name again: it goes first
  EXPECT_EQ(GameObject::Find("R"), made);
  EXPECT_EQ(made->GetSiblingIndex(), 2);
  EXPECT_EQ(Runtime::Get().roots(), (std::vector<GameObject*>{q, p, made}));
  EXPECT_EQ(p->children(), std::vector<GameObject*>{a});
  EXPECT_EQ(Runtime::Get().liveObjectCount(), 5u);
  Runtime::Reset();
}

TEST(SiblingOrder, ChildrenOfADestroyedObjectKeepTheirPlacesUnderIt) {
  Runtime::Reset();
  GameObject* p = GameObject::Create("P");
  GameObject* c = GameObject::Create("C", p);
  GameObject* first = GameObject::Create("First", c);
  GameObject* second = GameObject::Create("Second", c);
  Destroy(first);
  Destroy(c);  // its children go with it, at the frame's end
  EXPECT_EQ(c->GetSiblingIndex(), -1);
  EXPECT_EQ(second->GetSiblingIndex(), 0);
  EXPECT_EQ(second->parent(), c);
  Runtime::Get().Step();
  EXPECT_EQ(Runtime::Get().liveObjectCount(), 1u);
  Runtime::Reset();
}
