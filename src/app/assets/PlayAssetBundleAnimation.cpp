/*
 * Gives a named scene object a dance clip by instantiating the model that carries the clip and
 * handing it over. Both entry points store the actor's name and end in the same hand-over step:
 * the archive route gets there from a coroutine on a later frame, the built-in route within the
 * call. The actor is looked up by name at the hand-over, so it has to exist only by then.
 */
#include "app/assets/PlayAssetBundleAnimation.h"

#include <filesystem>

#include "core/state/SharedObject.h"
#include "platform/Animation.h"
#include "platform/AssetArchive.h"
#include "platform/Log.h"
#include "platform/Scenes.h"

using engine::Log;

void PlayAssetBundleAnimation::Play(const std::string& actorname, const std::string& name) {
  _actorname = actorname;
  StartCoroutine(_PlayAssetbundleAnimation(name));
}

void PlayAssetBundleAnimation::PlayInResource(const std::string& actorname, const std::string& name) {
  _actorname = actorname;
  const std::string path = "3D/Animation/dance/" + name;
  Log::Debug(path);
  const engine::Template dance = engine::LoadTemplate(path);
  if (!dance) {
    Log::Debug(" anifile is null " + name);
    return;
  }
  if (engine::GameObject* instance = engine::Instantiate(dance)) GiveActorClip(*instance, name);
}

engine::Routine PlayAssetBundleAnimation::_PlayAssetbundleAnimation(std::string name) {
  const std::filesystem::path path =
      SharedObject::GetInstance()->assetBundlePath + "/Animation/dance/" + name + kArchiveExtension;
  Log::Debug(path.string());
  // The name is joined into a path, so it must be a plain file name. Otherwise, or when the file
  // is missing, the routine ends without waiting a frame.
  if (!engine::IsPlainFileName(name) || !std::filesystem::exists(path)) co_return;
  co_await engine::NextFrame();  // the file is read as a request that completes on a later frame
  std::unique_ptr<engine::AssetArchive> archive = engine::AssetArchive::OpenFile(path);
  if (!archive) co_return;  // the archive reader has logged why
  Log::Debug(path.string() + " load ok");
  const engine::Template dance = engine::MainTemplateOf(*archive);
  if (!dance) {
    Log::Error(path.string() + " has no dance model as its main asset");
  } else if (engine::GameObject* instance = engine::Instantiate(dance)) {
    GiveActorClip(*instance, name);
    // The instance only carries the clip, so it goes once the hand-over has run, whether or not
    // that succeeded, and before the archive is unloaded.
    engine::Destroy(instance);
  }
  archive->Unload();
}

void PlayAssetBundleAnimation::GiveActorClip(engine::GameObject& instance, const std::string& name) {
  auto* source = instance.GetComponent<engine::Animation>();
  engine::GameObject* actor = engine::GameObject::Find(_actorname);
  auto* target = actor ? actor->GetComponent<engine::Animation>() : nullptr;
  // Checked before anything changes, so a failed hand-over leaves the actor's animation as it was.
  if (!source || !source->clip || !target) {
    Log::Warning("PlayAssetBundleAnimation: " + name + " cannot be played on " + _actorname);
    return;
  }
  source->clip->wrapMode = engine::WrapMode::Loop;
  // AddClip and Play must be given the same name, as it is the key under which the clip is found.
  target->AddClip(source->clip, name);
  target->Play(name);
}
