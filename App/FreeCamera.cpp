/*
 * Each frame the camera turns by the mouse movement while the right button is held, then moves by
 * the held keys along its turned axes.
 */
#include "App/FreeCamera.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/RawInput.h"

namespace Tolvarin::App {

void FreeCamera::Update() {
    auto& input = Engine::RawInput::Get();
    auto& t = transform();
    if (!_anglesRead) {
        const glm::vec3 e = t.eulerAngles();
        _yaw = e.y;
        // An angle of 350 becomes -10, so the pitch clamp below works on signed values.
        _pitch = e.x > 180.0f ? e.x - 360.0f : e.x;
        _anglesRead = true;
    }
    if (input.IsDown("<Mouse>/right")) {
        const glm::vec2 d = input.mouseDelta();
        _yaw += d.x * LookSensitivity;
        _pitch = std::clamp(_pitch + d.y * LookSensitivity, -89.0f, 89.0f);
        t.SetEulerAngles({_pitch, _yaw, 0.0f});
    }
    glm::vec3 move(0.0f);
    if (input.IsDown("<Keyboard>/w")) move += t.forward();
    if (input.IsDown("<Keyboard>/s")) move -= t.forward();
    if (input.IsDown("<Keyboard>/d")) move += t.right();
    if (input.IsDown("<Keyboard>/a")) move -= t.right();
    if (input.IsDown("<Keyboard>/e")) move.y += 1.0f;
    if (input.IsDown("<Keyboard>/q")) move.y -= 1.0f;
    // The zero test keeps normalize from dividing by zero, and normalizing makes diagonals no
    // faster. Unscaled time ignores the time scale.
    if (move != glm::vec3(0.0f)) t.Translate(glm::normalize(move) * Speed * Engine::Time::unscaledDeltaTime());
}

}  // namespace Tolvarin::App
