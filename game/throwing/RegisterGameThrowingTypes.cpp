/*
 * Ties each throwing class to the string the type registry knows it by, as an asset or as a
 * component. The strings are written by hand, so renaming a class does not change its registered
 * name.
 */
#include "game/throwing/RegisterGameThrowingTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "game/targets/SphereCaster.h"
#include "game/throwing/Aim.h"
#include "game/throwing/BallSkin.h"
#include "game/throwing/BallSkins.h"
#include "game/throwing/BezieControll.h"
#include "game/throwing/CurveMover.h"
#include "game/throwing/Player.h"
#include "game/throwing/PlayerAnimation.h"
#include "game/throwing/Projectile.h"
#include "game/throwing/ProjectilePhysics.h"
#include "game/throwing/ProjectileSettings.h"
#include "game/throwing/ShootSystem.h"
#include "library/profile/BaseUserProfileModel.h"

namespace Bowling {

void RegisterGameThrowingTypes(Engine::TypeRegistry& registry) {
    // The call has to suit the base class: ProjectileSettings derives from Engine::Asset, while
    // ProjectilePhysics and ShootSystem derive from Engine::Component.
    registry.RegisterAsset<ProjectileSettings>("ProjectileSettings");
    registry.RegisterComponent<BezieControll>("BezieControll");
    registry.RegisterComponent<CurveMover>("CurveMover");
    registry.RegisterComponent<ProjectilePhysics>("ProjectilePhysics");
    registry.RegisterComponent<Projectile>("Projectile");
    // The sweep belongs to game/targets but is registered beside the ball, which expects one on
    // its own object.
    registry.RegisterComponent<SphereCaster>("SphereCaster");
    registry.RegisterComponent<PlayerAnimation>("PlayerAnimation");
    registry.RegisterComponent<Player>("Player");
    registry.RegisterComponent<Aim>("Aim");
    registry.RegisterComponent<ShootSystem>("ShootSystem");
    // BallSkins and BallSkin differ by one letter: the first is an asset, the second the component
    // that ShootSystem looks up on the ball.
    registry.RegisterAsset<BallSkins>("BallSkins");
    registry.RegisterComponent<BallSkin>("BallSkin");
}

}  // namespace Bowling
