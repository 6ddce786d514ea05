#pragma once
// The scene-change cover a screen lifts a fixed time after its scene has loaded: the count the
// main menu and the my-info screen share.
#include <string_view>

namespace loadingcover {

/// The "Loading_Time" setting in seconds; 0 (logged, naming `screen`) without the setting table.
float StaticTime(std::string_view screen);

/// One frame of the count. While `loaded` is set and the fake-loading flag is clear, `counted`
/// grows by the frame time; once it reaches `staticTime` the cover and the request spinner are
/// hidden, the cover's back flag is cleared and the count ends (`loaded` cleared, `counted` 0).
/// True on the frame the cover is lifted.
bool Count(bool& loaded, float& counted, float staticTime);

}  // namespace loadingcover
