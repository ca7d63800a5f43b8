/*
 * Collects the bones below a figure and starts its ragdoll, filling the bones before Play because
 * Play works on the bones already held.
 */
#include "game/targets/enemies/Enemy.h"

#include "game/targets/enemies/Bone.h"
#include "game/targets/enemies/EnemyAnimation.h"
#include "game/targets/enemies/Ragdoll.h"

namespace Bowling {

void Enemy::Awake() {
    ragdoll = GetComponent<Ragdoll>();
    enemyAnimation = GetComponent<EnemyAnimation>();
}

void Enemy::Start() {
    Ragdoll* figure = ragdoll.Get();
    if (!figure) return;
    for (Bone* bone : GetComponentsInChildren<Bone>()) bones.emplace_back(bone);
    figure->FillBones(bones);
    figure->Play();
}

}  // namespace Bowling
