/*
 * Checks how a resource name becomes a path below its folder. The item and stage converters are
 * tested on their own with tables of names, then through ResourcePathConverter, which picks one by
 * folder index. The last test pins the base path of each folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/resources/ResourcePathConvertItem.h"
#include "core/resources/ResourcePathConvertStage.h"
#include "core/resources/ResourcePathConverter.h"
#include "platform/Log.h"

using engine::LogCapture;

namespace {

struct ConvertCase {
  std::string name;
  std::string expected;
};

}  // namespace

// The gender folder goes in front first, then the category folder is inserted after the "/":
// cos_M_H_01 becomes Male/cos_M_H_01, then Male/01_hat/cos_M_H_01. The file name itself is kept
// whole.
TEST(ResourcePathConvertItem, GenderThenCategoryFolder) {
  const std::vector<ConvertCase> cases = {
      {"cos_M_H_01", "Male/01_hat/cos_M_H_01"},
      {"cos_M_U_01", "Male/03_top/cos_M_U_01"},
      {"cos_F_P_01", "Female/04_pants/cos_F_P_01"},
      // "_M" is tested first.
      {"cos_F_M_U_01", "Male/03_top/cos_F_M_U_01"},
      // "H_" wins over "P_".
      {"cos_M_P_H_01", "Male/01_hat/cos_M_P_H_01"},
      {"cos_M_01", "Male/cos_M_01"},
      {"cos_F_01", "Female/cos_F_01"},
      {"plain_01", "plain_01"},
      // No "/" to insert after: the category folder leads.
      {"cos_H_01", "01_hat/cos_H_01"},
      // Without a gender, a "/" in the name takes the category folder after it.
      {"dir/P_01", "dir/04_pants/P_01"},
      {"", ""},
  };
  const ResourcePathConvertItem item;
  for (const auto& c : cases) EXPECT_EQ(item.Convert(c.name), c.expected) << c.name;
}

// "Skybox" and "skyBox" both match, at the start or later in the name; all-lower and all-upper
// spellings pass through unchanged.
TEST(ResourcePathConvertStage, SkyMaterialsAreMovedCaseSensitively) {
  const std::vector<ConvertCase> cases = {
      {"Skybox_day", "Skybox/Materials/Skybox_day"},
      {"stage_skyBox", "Skybox/Materials/stage_skyBox"},
      {"stage_skybox", "stage_skybox"},
      {"SKYBOX", "SKYBOX"},
      {"ground_01", "ground_01"},
  };
  const ResourcePathConvertStage stage;
  for (const auto& c : cases) EXPECT_EQ(stage.Convert(c.name), c.expected) << c.name;
}

TEST(ResourcePathConverter, OnlyItemAndStageFoldersConvert) {
  auto& converter = ResourcePathConverter::Instance();
  EXPECT_EQ(&converter, &ResourcePathConverter::Instance());
  // The name carries both item markers yet stays as it is, so the folder index decides and not the
  // name.
  EXPECT_EQ(converter.Convert("rod_M_H_01", RESOURCE_IDX::ROD), "rod_M_H_01");
  EXPECT_EQ(converter.Convert("cos_M_H_01", RESOURCE_IDX::ITEM), "Male/01_hat/cos_M_H_01");
  EXPECT_EQ(converter.Convert("Skybox_day", RESOURCE_IDX::STAGE), "Skybox/Materials/Skybox_day");
  EXPECT_EQ(converter.Convert("Skybox_day", RESOURCE_IDX::FISH_MODEL), "Skybox_day");
  EXPECT_EQ(converter.Convert("cos_M_H_01", static_cast<RESOURCE_IDX>(99)), "cos_M_H_01");
}

TEST(ResourcePathConverter, BasePathOfEveryFolder) {
  // The position in this list is the enumerator's value, so a new folder needs its entry at the
  // matching place.
  const std::vector<std::string> expected = {"Fish/",     "Float/",    "Rod/",      "Item/",    "Stage/",
                                             "Logo/",     "doc/en/",   "doc/kr/",   "doc/cn/",  "doc/jp/",
                                             "Atlas/en/", "Atlas/kr/", "Atlas/cn/", "Atlas/jp/"};
  // Stops the test here on a mismatch, before the loop could index past the end of the list.
  ASSERT_EQ(expected.size(), static_cast<size_t>(kResourceIdxCount));
  LogCapture log;
  for (int i = 0; i < kResourceIdxCount; ++i) {
    EXPECT_EQ(ResourcePathConverter::GetBasePath(static_cast<RESOURCE_IDX>(i)),
              expected[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(log.Lines().size(), 0u);

  // The fourteen folders use 0 to 13, so 14 is the first value without one: it gives an empty path
  // and one error line.
  EXPECT_EQ(ResourcePathConverter::GetBasePath(static_cast<RESOURCE_IDX>(14)), "");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "no match type"), 1);
}
