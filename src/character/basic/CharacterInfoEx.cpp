/*
 * Fetches the player's values from "SceneManager", so that callers need not hold a pointer, and
 * turns them into a plain record of texts.
 */
#include "character/basic/CharacterInfoEx.h"

CharacterInfoEx* CharacterInfoEx::Find() {
  engine::GameObject* manager = engine::GameObject::Find("SceneManager");
  return manager ? manager->GetOrAddComponent<CharacterInfoEx>() : nullptr;
}

CharacterBasicInfo CharacterInfoEx::Basic() const {
  auto text = [](const engine::OptString& s) { return s.value_or(""); };
  // Designated initializers have to keep the order in which CharacterBasicInfo declares its
  // members.
  return {.gold = text(gold),
          .cash = text(cash),
          .lvl = text(lvl),
          .char_id = text(char_id),
          .exp = text(exp),
          .m_MaxExp = text(m_MaxExp),
          .ench = text(ench)};
}
