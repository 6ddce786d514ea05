#pragma once
// Where documents and models come from.

enum class ResourceManagementScheme : int {
  ASSETBUNDLE = 0,  ///< downloaded archives
  RESOURCES = 1,    ///< built into the app
};
