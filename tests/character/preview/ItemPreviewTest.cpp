/*
 * Checks the shop's item preview: which model a category, gender and id bring up, where it sits
 * and how drags turn it. Show() writes the chosen item into the shared object, lets time pass and
 * clicks ZoomIn, which hangs the model under the anchor; Shown() then reads the anchor's first
 * child. ItemRotate turns that same anchor, so the anchor is where the two widgets meet. The time
 * between clicks matters, since a click too soon after an accepted one is ignored.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/parts/PartsFixture.h"
#include "character/preview/ItemRotate.h"
#include "character/preview/ZoomIn.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"

namespace chartest {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;

// A quaternion and its negative are the same rotation, so the sign of the dot product is dropped:
// for q and -q it is -1, and the absolute value still passes.
bool Near(Quaternion a, Quaternion b) {
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  return std::abs(std::abs(dot) - 1.0f) < 1e-4f;
}
bool Near(Vector3 a, Vector3 b) {
  return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f && std::abs(a.z - b.z) < 1e-5f;
}

// The shop's preview widgets from their template, over the sample item tables.
class ItemPreview : public BuiltInContentTest {
 protected:
  // The base set-up runs first: it switches to the built-in content and waits for the title scene,
  // which could otherwise replace the panel made here.
  void SetUp() override {
    BuiltInContentTest::SetUp();
    engine::Template t = engine::LoadTemplate("2D/Prefebs/Panel_ItemPreview");
    ASSERT_TRUE(t);
    panel = engine::Instantiate(t, nullptr, std::string("Panel_ItemPreview"));
    anchor = panel->Child("ItemAnchor");
    zoom = panel->Child("Button_Zoom")->GetComponent<ZoomIn>();
    rotate = panel->Child("Panel_Rotate")->GetComponent<ItemRotate>();
    ASSERT_TRUE(anchor && zoom && rotate);
  }
  /// Puts an item on show and clicks the zoom button after the debounce has passed.
  void Show(const std::string& ctg, const std::string& gender, const std::string& id) {
    SharedObject2* so = SharedObject2::GetInstance();
    so->currentItemCtg = ctg;
    so->currentItemGender = gender;
    so->currentItemID = id;
    // 0.6 s is longer than the half second in which ZoomIn ignores a further click, so two calls
    // of Show() in a row both count.
    engine::Runtime::Get().StepSeconds(0.6);
    zoom->OnClick();
  }
  std::string Shown() const {
    // Only the first child is named, so a second model left behind would go unseen here; the
    // category test checks the child count for that.
    return anchor->childCount() ? anchor->GetChild(0)->name() : std::string("<none>");
  }

  GameObject* panel = nullptr;
  GameObject* anchor = nullptr;
  ZoomIn* zoom = nullptr;
  ItemRotate* rotate = nullptr;
};

TEST_F(ItemPreview, EachCategoryShowsItsModelFromItsFolderAtItsOffset) {
  struct Case {
    const char* ctg;
    const char* gender;
    const char* id;
    const char* path;  // "" when nothing is looked up
    const char* shown;
    Vector3 position;
  };
  // Category and gender give the folder: 5 with gender 1 leads to Items/Male/01_hat, 6 with gender
  // 2 to Items/Female/03_top. The last part is the model name from the item's row, not the id, so
  // hair_002 ends in H_002_M.
  const Case cases[] = {
      {"0", "", "A0999_0_rod_1", "3D/Models/Rod/Rod_002", "Rod_002(Clone)", {1.25f, -0.72f, -1.35f}},
      {"4", "1", "float_001", "3D/Models/Float/Float_001", "Float_001(Clone)", {0.015f, -0.03f, 0.06f}},
      {"5",
       "1",
       "hair_002",
       "3D/Models/Items/Male/01_hat/H_002_M",
       "H_002_M(Clone)",
       {-0.01f, -1.45f, 0.03f}},
      {"6", "2", "top_102", "3D/Models/Items/Female/03_top/U_102_F", "U_102_F(Clone)", {0, -1.12f, 0.03f}},
      {"7",
       "1",
       "pants_002",
       "3D/Models/Items/Male/04_pants/P_002_M",
       "P_002_M(Clone)",
       {0.02f, -0.55f, -0.05f}},
      // An id the table lacks takes the table's first row.
      {"0", "", "rod_999", "3D/Models/Rod/Rod_001", "Rod_001(Clone)", {1.25f, -0.72f, -1.35f}},
      // A costume of another gender is looked for in "Items/" alone, where no model lies.
      {"5", "0", "hair_001", "3D/Models/Items/H_001_M", "<none>", {}},
      // An accessory has no model; the previous one is gone all the same.
      {"8", "1", "acc_001", "", "<none>", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ctg) + " " + c.id);
    Show("0", "", "rod_003");
    ASSERT_EQ(Shown(), "Rod_003(Clone)");
    // Capturing starts after the rod's click, whose own log lines would otherwise be counted too.
    LogCapture log;
    Show(c.ctg, c.gender, c.id);
    EXPECT_EQ(log.Count(" itemgender : " + std::string(c.gender)), 1);
    EXPECT_EQ(log.Count("ZoomIn Item ctgPath : "), *c.path ? 1 : 0);
    if (*c.path) {
      EXPECT_EQ(log.Count("ZoomIn Item ctgPath : " + std::string(c.path)), 1);
    }
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_LE(anchor->childCount(), 1);
    if (anchor->childCount()) {
      EXPECT_TRUE(Near(anchor->GetChild(0)->transform.localPosition(), c.position));
      EXPECT_TRUE(Near(anchor->GetChild(0)->transform.localRotation(), Quaternion()));
    }
  }
}

TEST_F(ItemPreview, EveryWornItemOfTheCatalogueHasAPreviewModel) {
  const SharedObject2& so = *SharedObject2::GetInstance();
  int shown = 0;
  for (const TotalInfo& e : so.equipListEx) {
    const std::string ctg = engine::TextOrEmpty(e.ItemCategory);
    if (ctg != "0" && ctg != "4") continue;
    SCOPED_TRACE(*e.ItemId);
    Show(ctg, "", *e.ItemId);
    EXPECT_EQ(Shown(), engine::TextOrEmpty(e.m3DRandering) + "(Clone)");
    ++shown;
  }
  for (const TotalInfo& c : so.costumeListEx) {
    const std::string ctg = engine::TextOrEmpty(c.ItemCategory);
    if (ctg != "5" && ctg != "6" && ctg != "7") continue;
    SCOPED_TRACE(*c.ItemId);
    Show(ctg, c.Gender == "F" ? "2" : "1", *c.ItemId);
    EXPECT_EQ(Shown(), engine::TextOrEmpty(c.m3DRandering) + "(Clone)");
    ++shown;
  }
  // Without a lower bound the test would also pass if no row had matched either category filter.
  EXPECT_GE(shown, 10);
}

TEST_F(ItemPreview, AModelNameOutsideTheRootIsRefused) {
  SharedObject2* so = SharedObject2::GetInstance();
  for (const char* name : {"../../Character/base_m", "/etc/H_001_M"}) {
    SCOPED_TRACE(name);
    TotalInfo row;
    row.ItemId = std::string("hair_x");
    row.m3DRandering = std::string(name);
    // The row goes to the front of the shared table and is taken out at the end of the pass, so
    // the second name is tried without the first one's row.
    so->costumeListEx.insert(so->costumeListEx.begin(), row);
    LogCapture log;
    Show("5", "1", "hair_x");
    EXPECT_EQ(log.Count(LogLevel::Warning, "refused preview model \"" + std::string(name) + "\""), 1);
    EXPECT_EQ(log.Count("ZoomIn Item ctgPath : "), 0);
    EXPECT_EQ(Shown(), "<none>");
    so->costumeListEx.erase(so->costumeListEx.begin());
  }
}

TEST_F(ItemPreview, DragsTurnTheAnchorAndTheZoomResetsOnlyItsRotation) {
  EXPECT_EQ(zoom->ItemParent.get(), anchor);
  EXPECT_EQ(rotate->Parent.get(), anchor);
  // The tilt of 10 degrees lets a return to the starting rotation be told from a return to no
  // rotation at all.
  const Quaternion start = Quaternion::Euler({0, 0, 10});
  anchor->transform.SetLocalRotation(start);
  Step();  // the zoom button takes the anchor's rotation when it starts

  rotate->OnDrag({30, -20});
  // Drag distances are subtracted: 30 gives -30 and -20 gives 20. The anchor's rotation is built
  // from these two angles alone, so the tilt of 10 is gone from it.
  EXPECT_EQ(rotate->rotatex, -30);
  EXPECT_EQ(rotate->rotatey, 20);
  EXPECT_TRUE(Near(anchor->transform.localRotation(), Quaternion::Euler({0, -30, 20})));

  // The click turns the anchor back but leaves the angles in ItemRotate, so the next drag of 10
  // goes from -30 to -40 and not from 0 to -10.
  Show("0", "", "A1000_0_rod_1");
  EXPECT_TRUE(Near(anchor->transform.localRotation(), start));
  rotate->OnDrag({10, 0});  // goes on from the angles reached before
  EXPECT_TRUE(Near(anchor->transform.localRotation(), Quaternion::Euler({0, -40, 20})));

  LogCapture log;
  rotate->OnPress(true);
  rotate->OnPress(false);
  EXPECT_EQ(log.Count("press"), 1);
  EXPECT_EQ(log.Count("release"), 1);

  rotate->Parent = nullptr;
  // Without a parent the drag does not even move the stored angle, which would otherwise be -45.
  rotate->OnDrag({5, 5});
  EXPECT_EQ(rotate->rotatex, -40);
}

TEST_F(ItemPreview, TwoClicksWithinHalfASecondShowThePreviewOnce) {
  Show("0", "", "A1000_0_rod_1");
  ASSERT_EQ(Shown(), "Rod_001(Clone)");
  SharedObject2::GetInstance()->currentItemID = "rod_004";
  // The click at 0.3 s is dropped. The one at 0.6 s counts, so the wait runs from the last
  // accepted click; had the dropped click restarted it, only 0.3 s would have passed.
  engine::Runtime::Get().StepSeconds(0.3);
  zoom->OnClick();
  EXPECT_EQ(Shown(), "Rod_001(Clone)");
  engine::Runtime::Get().StepSeconds(0.3);
  zoom->OnClick();
  EXPECT_EQ(Shown(), "Rod_004(Clone)");
}

}  // namespace
}  // namespace chartest
