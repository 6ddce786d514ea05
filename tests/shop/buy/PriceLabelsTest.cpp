/*
 * Checks the components that decorate price labels: the ChangeColor ones put a colour code before
 * the text and set the outline, while PriceTrans and PriceTransSelf insert thousands separators.
 * Formatting runs when an object is activated and colouring on Update(), so a shown label is
 * formatted first and coloured after. Tests therefore build objects inactive, set their fields,
 * activate them and call Update() by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"
#include "shop/buy/ChangeColorInItemIcon.h"
#include "shop/buy/ChangeColorInShop.h"
#include "shop/buy/PriceTrans.h"
#include "shop/buy/PriceTransSelf.h"
#include "support/ClientTest.h"

namespace {

using engine::GameObject;

class PriceLabels : public testenv::ClientTest {
 protected:
  static GameObject* Sprite(const char* name, const char* sprite, bool shown) {
    GameObject* obj = GameObject::Create(name);
    obj->AddComponent<engine::UISprite>()->spriteName = sprite;
    obj->SetActive(shown);
    return obj;
  }
  // The object is handed back through `obj` and left inactive, so the caller can add components
  // and fill their fields before activation starts them.
  static engine::UILabel* Label(GameObject*& obj, const std::string& text) {
    obj = GameObject::Create("price");
    obj->SetActive(false);
    auto* label = obj->AddComponent<engine::UILabel>();
    label->text = text;
    return label;
  }
};

TEST_F(PriceLabels, APriceIsColouredByTheShownCurrencyTheSecondWinning) {
  struct Case {
    const char* what;
    bool cash, gold;
    const char* code;
    engine::Color outline;
  };
  // Cash colouring needs the cash sprite shown and the gold one hidden. With both shown gold wins,
  // and with neither shown gold is also the fallback.
  const Case cases[] = {
      {"cash", true, false, "[5dae44]", engine::Color::FromBytes(21, 38, 9)},
      {"gold", false, true, "[f4ff4b]", engine::Color::FromBytes(69, 61, 24)},
      {"neither", false, false, "[f4ff4b]", engine::Color::FromBytes(69, 61, 24)},
      {"both", true, true, "[f4ff4b]", engine::Color::FromBytes(69, 61, 24)},
  };
  for (const Case& c : cases) {
    GameObject* obj = nullptr;
    engine::UILabel* label = Label(obj, "1,200");
    auto* colour = obj->AddComponent<ChangeColorInShop>();
    colour->m_MoneyObjSprite1 = Sprite("cash", "icon_cash", c.cash);
    colour->m_MoneyObjSprite2 = Sprite("gold", "icon_gold", c.gold);
    obj->SetActive(true);
    colour->Update();
    EXPECT_EQ(label->text, std::string(c.code) + "1,200") << c.what;
    EXPECT_EQ(label->effectColor, c.outline) << c.what;
    // A repeated Update() must not add a second code: the text stays "[5dae44]1,200" and does not
    // become "[5dae44][5dae44]1,200".
    colour->Update();
    EXPECT_EQ(label->text, std::string(c.code) + "1,200") << c.what << ": coloured once";
  }
}

TEST_F(PriceLabels, AnItemCountIsColouredByItsItemSprite) {
  struct Case {
    const char* sprite;
    const char* code;
    engine::Color outline;
  };
  // The sprite's name decides here, not whether it is shown. A name that is neither cash nor gold,
  // such as itemicon_bait, gives white text with a black outline.
  const Case cases[] = {
      {"itemicon_cash", "[5dae44]", engine::Color::FromBytes(21, 38, 9)},
      {"itemicon_gold", "[f4ff4b]", engine::Color::FromBytes(69, 61, 24)},
      {"itemicon_bait", "[ffffff]", engine::Color::FromBytes(0, 0, 0)},
  };
  for (const Case& c : cases) {
    GameObject* obj = nullptr;
    engine::UILabel* label = Label(obj, "3");
    auto* colour = obj->AddComponent<ChangeColorInItemIcon>();
    colour->m_ItemObjSprite1 = Sprite("item", c.sprite, true);
    obj->SetActive(true);
    colour->Update();
    EXPECT_EQ(label->text, std::string(c.code) + "3") << c.sprite;
    EXPECT_EQ(label->effectColor, c.outline) << c.sprite;
  }
}

TEST_F(PriceLabels, MarkupWaitsAndAReshownLabelIsFormattedThenColouredAgain) {
  GameObject* obj = nullptr;
  engine::UILabel* label = Label(obj, "[ffffff]waiting");
  obj->AddComponent<PriceTransSelf>();
  auto* colour = obj->AddComponent<ChangeColorInShop>();
  colour->m_MoneyObjSprite1 = Sprite("cash", "icon_cash", true);
  obj->SetActive(true);
  colour->Update();
  EXPECT_EQ(label->text, "[ffffff]waiting") << "left while it starts with markup";
  // The flag stays true while the text starts with markup, which leaves the colouring pending.
  // Once the text becomes "4500", the next Update() applies it.
  EXPECT_TRUE(colour->m_OneFlage);
  label->text = "4500";
  colour->Update();
  EXPECT_EQ(label->text, "[5dae44]4500");
  // Hidden and shown again: the separators come off, the number is formatted and coloured anew.
  label->text = "[5dae44]12,000";
  // Hiding turns "[5dae44]12,000" into "[5dae44]12000" and keeps the code. Showing it again yields
  // "12,000" without the code, so the following Update() can add the colour once.
  obj->SetActive(false);
  EXPECT_EQ(label->text, "[5dae44]12000");
  obj->SetActive(true);
  EXPECT_EQ(label->text, "12,000");
  colour->Update();
  EXPECT_EQ(label->text, "[5dae44]12,000");
  // Text that is no amount stays as it is.
  obj->SetActive(false);
  label->text = "free";
  // "free" passes through activation unchanged, since separators are only for numbers.
  obj->SetActive(true);
  EXPECT_EQ(label->text, "free");
}

TEST_F(PriceLabels, AListOfLabelsIsFormattedOnceEach) {
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  GameObject* c = nullptr;
  engine::UILabel* plain = Label(a, "1234567");
  engine::UILabel* done = Label(b, "1,234");
  engine::UILabel* blank = Label(c, " ");
  GameObject* holder = GameObject::Create("prices");
  holder->SetActive(false);
  auto* trans = holder->AddComponent<PriceTrans>();
  // The list mixes a plain number, one already formatted, a blank and a null entry. Only "1234567"
  // changes; the null must be skipped. The labels' own objects remain inactive, so formatting may
  // not depend on their being shown.
  trans->Number_List = {a, b, c, nullptr};
  holder->SetActive(true);
  EXPECT_EQ(plain->text, "1,234,567");
  EXPECT_EQ(done->text, "1,234");
  EXPECT_EQ(blank->text, " ");
}

}  // namespace
