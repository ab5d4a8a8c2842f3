#pragma once

#include <tavro_input/profile/profile.hpp>
#include <tavro_input/text/message.hpp>

#include <string>
#include <string_view>

namespace tavro_input {

/// A valid profile for the app "a". Members in `more` come last, and so replace those before them.
inline std::string profile_text(std::string_view more = "") {
    return interpolate(R"({"schema":1,"appKey":"a","name":"A","updatedAt":"2024-01-01T00:00:00Z","groups":[]{}{}})",
                       more.empty() ? "" : ",", more);
}

inline Profile profile_with(std::string_view more = "") { return decode_profile(profile_text(more)).value(); }

/// Every member there is, and an unknown one at every level, as `encode_profile` writes them.
inline constexpr std::string_view full_profile_text =
    R"({"schema":1,"appKey":"com.Studio.Draw","aliases":["draw.exe"],"name":"Dräw \"1\"","preset":"draw",)"
    R"("updatedAt":"2024-05-01T10:00:00+02:00","groups":[{"id":"g","name":"G","keys":[{"id":"k","name":"K",)"
    R"("icon":"brush","color":"magenta","action":{"type":"swipe","shortcut":{"key":{"char":"z","hid":29,"u1":1},)"
    R"("modifiers":8,"u2":2.0,"hosts":{"mac":{"key":{"named":"f99"},"modifiers":16,"hosts":null},)"
    R"("windows":{"key":{"char":"y"},"modifiers":2},"linux":{}}},"text":"t","button":"thumb","modifiers":3,)"
    R"("tesk":"warp","u3":[3]},"repeat":false,"u4":{"a":1,"b":-2}}],"u5":"5"}],)"
    R"("gestures":{"twoFinger":"zoomView","viewZoomLocked":true,"delivery":"shortcuts","pan":"spaceDrag",)"
    R"("tap2":{"type":"text","text":"tap2"},"tap3":{"type":"text","text":"tap3"},)"
    R"("tap4":{"type":"text","text":"tap4"},"fingerPen1":{"type":"text","text":"fingerPen1"},)"
    R"("fingerPen2":{"type":"text","text":"fingerPen2"},"fingerPen3":{"type":"text","text":"fingerPen3"},"u6":true},)"
    R"("pen":{"followSystem":false,"doubleTap":{"type":"text","text":"doubleTap"},)"
    R"("squeeze":{"type":"text","text":"squeeze"},"barrelRollRotatesBrush":false,)"
    R"("lowerButton":{"type":"text","text":"lowerButton"},"upperButton":{"type":"text","text":"upperButton"},)"
    R"("eraserEnd":{"type":"text","text":"eraserEnd"},"buttonsWhileHovering":true,"undoCancelledStrokes":false,)"
    R"("u7":null},"fallbacks":{"zoomIn":{"key":{"char":"+"},"modifiers":8},"zoomOut":{"key":{"char":"-"},)"
    R"("modifiers":8},"rotateLeft":{"key":{"char":"["},"modifiers":0},"rotateRight":{"key":{"char":"]"},)"
    R"("modifiers":0},"rotateStepDegrees":90,"zoomStep":0.5,"redo":{"key":{"char":"y"},"modifiers":8},"u8":1e+21},)"
    R"("extra":9})";

}  // namespace tavro_input
