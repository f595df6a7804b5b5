// Texts the autopilot puts together every frame for its reports.
#pragma once

#include <string>

namespace app {

// Appends "12.4 m", exactly as printf's "%.1f m" writes the distance (the
// nearest tenth of its exact value, a half to the even tenth), without a
// formatted print: a walk writes its distance this way every frame.
void append_metres(std::string& out, float m);

}  // namespace app
