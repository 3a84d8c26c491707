/*
 * Lists the atlases and the sprite names they must contain, as data for the tests to loop over.
 * The four tile atlases share one name list, so a tile renamed there is renamed for the four
 * worlds at once. Position carries meaning in that list, because the index is the tile's number:
 * "ground_top" is 0 and "bush" is 14, and inserting a name shifts those after it. A further
 * world's tileset needs an entry both among the world tile atlases and in the full table.
 */
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// An aggregate, so the table can write an entry as a path followed by a braced list of names.
struct ShippedAtlas {
    // Relative to the assets root and ending in the atlas file's name, which is compared alone
    // with the sheets on disk.
    const char* atlas;
    // Sprites that must be found in the atlas and have something drawn; a sprite left out here is
    // simply not checked.
    std::vector<std::string> sprites;
};

// Every world's tileset names its cells alike, in the order of their numbers in a map.
inline const std::vector<std::string> kTileNames = {
    "ground_top", "ground_top_left", "ground_top_right", "ground",   "ground_left", "ground_right", "stone", "oneway_left",
    "oneway",     "oneway_right",    "spikes",           "lava_top", "lava",        "grass_tuft",   "bush"};

// The tile pictures of the worlds, one per world's tileset under assets/maps/.
inline const char* const kWorldTileAtlases[] = {"sprites/tiles.atlas.json", "sprites/volcano-tiles.atlas.json",
                                                "sprites/night-tiles.atlas.json", "sprites/cave-tiles.atlas.json"};

// The names that scenes, prefabs and maps use; the README lists the same.
inline const ShippedAtlas kShippedAtlases[] = {
    {"sprites/hero.atlas.json",
     {"idle0", "idle1", "run0", "run1", "run2", "run3", "jump0", "fall0", "hurt0", "death0", "death1", "death2"}},
    {"sprites/raptor.atlas.json", {"run0", "run1", "run2", "run3", "hurt0"}},
    {"sprites/tiles.atlas.json", kTileNames},
    {"sprites/volcano-tiles.atlas.json", kTileNames},
    {"sprites/night-tiles.atlas.json", kTileNames},
    {"sprites/cave-tiles.atlas.json", kTileNames},
    {"sprites/pterodactyl.atlas.json", {"fly0", "fly1", "fly2", "hurt0"}},
    {"sprites/trex.atlas.json", {"idle0", "walk0", "walk1", "walk2", "walk3", "roar0", "hurt0"}},
    {"sprites/props.atlas.json", {"fireball0", "fireball1",  "star0",           "star1",          "star2",          "star3", "bomb0",
                                  "bomb1",     "explosion0", "explosion1",      "explosion2",     "log0",           "log1",  "gibbet",
                                  "rock",      "pebble",     "checkpoint_off",  "checkpoint_on0", "checkpoint_on1", "goal0", "goal1",
                                  "barrier",   "jump_pad",   "jump_pad_squash", "jump_pad_spring"}},
    {"sprites/ui.atlas.json",
     {"button_left", "button_left_pressed", "button_right", "button_right_pressed", "button_jump", "button_jump_pressed", "button_attack",
      "button_attack_pressed", "button_pause", "button_pause_pressed", "joystick_base", "joystick_knob", "icon_life", "icon_star",
      "icon_star_empty", "boss_bar"}},
    {"sprites/backdrops.atlas.json", {"far", "near"}},
    {"sprites/volcano-backdrops.atlas.json", {"far", "peak", "mid", "near"}},
    {"sprites/night-backdrops.atlas.json", {"far", "moon", "mid", "near"}},
    {"sprites/cave-backdrops.atlas.json", {"far", "ceiling", "near"}},
};

}  // namespace testing_support
