#pragma once
// Gives the scene object named by the actor a looping dance clip, from an archive file on the
// device or from the built-in resources. Scene content calls it.
#include <string>

#include "platform/GameObject.h"
#include "platform/Routine.h"

class PlayAssetBundleAnimation : public engine::Component {
 public:
  std::string _actorname;  ///< the object whose animation receives the clip

  /// Loads "<archive folder>/Animation/dance/<name>.twk" over the next frames and plays its clip.
  void Play(const std::string& actorname, const std::string& name);
  /// Plays the built-in "3D/Animation/dance/<name>" at once; the instance stays in the scene.
  void PlayInResource(const std::string& actorname, const std::string& name);

  /// The archive extension of the dance files.
  static constexpr const char* kArchiveExtension = ".twk";

 private:
  engine::Routine _PlayAssetbundleAnimation(std::string name);
  /// Adds the clip of `instance`'s animation to the actor under `name`, looping, and plays it.
  void GiveActorClip(engine::GameObject& instance, const std::string& name);
};
