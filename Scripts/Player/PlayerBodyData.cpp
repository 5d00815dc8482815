/*
 * Loads the avatar's body measurements from the authored asset, reports values that would make an
 * impossible capsule, and copies the result onto a character controller.
 */
#include "Scripts/Player/PlayerBodyData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Physics/CharacterController.h"

namespace Tolvarin::Player {

ENGINE_REGISTER_ASSET(PlayerBodyData);

void PlayerBodyData::Read(const Engine::AssetReader& reader) {
    reader.Optional("Height", Height);
    reader.Optional("Radius", Radius);
    reader.Optional("EyeHeight", EyeHeight);
    reader.Optional("StepOffset", StepOffset);
    reader.Optional("SlopeLimit", SlopeLimit);
    reader.Optional("SkinWidth", SkinWidth);
    // The negated conditions also catch NaN, which fails every comparison. Height may equal twice
    // the radius, which leaves a plain sphere.
    if (!(Radius > 0.0f)) reader.Fail("Radius", "must be above 0");
    if (!(Height >= 2.0f * Radius)) reader.Fail("Height", "must be at least twice the radius");
    if (!(EyeHeight > 0.0f && EyeHeight <= Height)) reader.Fail("EyeHeight", "must lie within the capsule");
    if (!(StepOffset >= 0.0f && StepOffset < Height)) reader.Fail("StepOffset", "must lie in [0, Height)");
    if (!(SlopeLimit > 0.0f && SlopeLimit < 90.0f)) reader.Fail("SlopeLimit", "must lie in (0, 90) degrees");
    if (!(SkinWidth >= 0.0f && SkinWidth < Radius)) reader.Fail("SkinWidth", "must lie in [0, Radius)");
}

void PlayerBodyData::ApplyTo(Engine::CharacterController& controller) const {
    controller.SetHeight(Height);
    controller.SetRadius(Radius);
    // Half the height puts the capsule's bottom on the origin: a height of 1.8 gives a centre at
    // 0.9.
    controller.SetCenter({0.0f, 0.5f * Height, 0.0f});
    controller.SetStepOffset(StepOffset);
    controller.SetSlopeLimit(SlopeLimit);
    controller.SetSkinWidth(SkinWidth);
}

}  // namespace Tolvarin::Player
