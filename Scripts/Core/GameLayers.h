// The layers the game puts things on (physics and per-layer drawing), by number and by name. The names
// are given to the engine when the program starts, so masks can also be built
// from names.
#pragma once

namespace Tolvarin::Core {

struct GameLayers {
    static constexpr int Default = 0;
    static constexpr int Player = 3;     // the avatar: never its own ground
    static constexpr int Water = 4;      // the ocean tiles: drawn to the far plane
    static constexpr int Ground = 8;     // the world's cells, chunks and the ground below
    static constexpr int Attackable = 9; // what the player's attack can hit
    static constexpr int Clouds = 10;    // the drifting clouds: drawn to the far plane
    static constexpr int HeldItem = 11;  // the item in hand: drawn over the world by its own camera

    static constexpr const char* PlayerName = "Player";
    static constexpr const char* GroundName = "Ground";
    static constexpr const char* AttackableName = "Attackable";
    static constexpr const char* WaterName = "Water";
    static constexpr const char* CloudsName = "Clouds";
    static constexpr const char* HeldItemName = "HeldItem";

    static constexpr int Mask(int layer) { return static_cast<int>(1u << layer); }
};

}  // namespace Tolvarin::Core
