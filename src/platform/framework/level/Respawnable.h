#pragma once

namespace framework {

class Character;
class CheckPoint;

// Implemented by components that come back when the hero respawns. When the level starts, the
// level manager assigns each one to a checkpoint by its position along the checkpoint axis; when
// the hero respawns at a checkpoint, that checkpoint calls OnPlayerRespawn on each one assigned
// to it (inactive objects included).
class Respawnable {
public:
    virtual ~Respawnable() = default;
    virtual void OnPlayerRespawn(CheckPoint& checkpoint, Character& player) = 0;
};

}  // namespace framework
