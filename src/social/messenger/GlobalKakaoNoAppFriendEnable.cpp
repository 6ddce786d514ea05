/*
 * Loads a web picture onto a widget through a coroutine. OnEnable() only raises a flag, which
 * Update() lowers before starting CreateImage(), so several enables before one Update() cause a
 * single fetch.
 */
#include "social/messenger/GlobalKakaoNoAppFriendEnable.h"

#include <memory>

#include "core/ui/SceneLookup.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PictureFetch.h"
#include "platform/Services.h"
#include "platform/UITexture.h"

void GlobalKakaoNoAppFriendEnable::OnEnable() { m_CreateImageFlage = true; }

void GlobalKakaoNoAppFriendEnable::Update() {
  if (!m_CreateImageFlage) return;
  m_CreateImageFlage = false;
  StartCoroutine(CreateImage());
}

engine::Routine GlobalKakaoNoAppFriendEnable::CreateImage() {
  engine::Log::Debug("url = " + m_ImageURL);
  if (m_ImageURL.empty()) co_return;
  // Copied because m_ImageURL may change during the wait; the warning below then still names the
  // address that was asked for.
  const std::string url = m_ImageURL;
  auto picture = std::make_shared<engine::PictureResult>();
  co_await engine::Services::Pictures()->Fetch(url, picture);
  if (!picture->texture) {
    engine::Log::Warning("picture " + engine::BoundedForLog(url) + " not shown: " + picture->error);
    co_return;
  }
  // Looked up only after the wait, since the widget may have gone meanwhile.
  engine::GameObject* obj = scenelookup::Required(m_ImageObj, "m_ImageObj");
  auto* widget = obj ? scenelookup::RequiredComponent<engine::UITexture>(*obj, "UITexture") : nullptr;
  if (!widget) co_return;
  // Changing a copy leaves other holders of the same material as they were.
  auto copy = widget->material ? std::make_shared<engine::Material>(*widget->material)
                               : std::make_shared<engine::Material>();
  copy->mainTexture = picture->texture;
  widget->material = std::move(copy);
}
