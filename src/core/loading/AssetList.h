/*
 * Pairs the name of each file with the kind of folder it lies in, so that loading code can refer
 * to constants instead of paths. BasePath::getPath() takes the two parts of an item and turns them
 * into a path. No entry has SOUND_TYPE, for which that method throws.
 */
#pragma once

#include "core/Key.h"

#include <string>

namespace quorvane {

/// Selects the folder of an asset file.
enum class AssetType { LOADING_TYPE, SCALED_TYPE, NO_SCALE_TYPE, SOUND_TYPE, FONT_TYPE, MISC_TYPE };

// The name is relative to the folder that the type selects, and includes the file's extension.
struct AssetListItem {
    std::string name;
    AssetType type;
};

/// The files that the game loads, apart from those named after the edition.
struct AssetList {
    using enum AssetType;
    // Only a holder of constants, so no object of it can be made.
    AssetList() = delete;

    // The prefix becomes a std::string first, so that + appends the ending to it. A picture and
    // its .xml must keep the same type, or they would be sought by different path rules.
    static inline const AssetListItem SHEET_1{std::string(Key::spriteSheetPrefix) + "1.png", SCALED_TYPE};
    static inline const AssetListItem SHEET_1_XML{std::string(Key::spriteSheetPrefix) + "1.xml", SCALED_TYPE};
    static inline const AssetListItem SHEET_2{std::string(Key::spriteSheetPrefix) + "2.atf", SCALED_TYPE};
    static inline const AssetListItem SHEET_2_XML{std::string(Key::spriteSheetPrefix) + "2.xml", SCALED_TYPE};
    static inline const AssetListItem SHEET_3{std::string(Key::spriteSheetPrefix) + "3.atf", SCALED_TYPE};
    static inline const AssetListItem SHEET_3_XML{std::string(Key::spriteSheetPrefix) + "3.xml", SCALED_TYPE};
    static inline const AssetListItem UI_SHEET{"ui.png", SCALED_TYPE};
    static inline const AssetListItem UI_SHEET_XML{"ui.xml", SCALED_TYPE};
    static inline const AssetListItem LOGIN_ATLAS{Key::loginAtlasAtf, SCALED_TYPE};
    static inline const AssetListItem LOGIN_ATLAS_XML{Key::loginAtlasPng, SCALED_TYPE};
    static inline const AssetListItem ACHIEVEMENT_LIST{Key::achievementsXml, MISC_TYPE};
    static inline const AssetListItem LOAD_IMAGE{Key::loadingBrain, LOADING_TYPE};
    static inline const AssetListItem CONFIG{Key::config, MISC_TYPE};
    // Both files of a font carry FONT_TYPE, so getFont() resolves them alike.
    static inline const AssetListItem BARON_FONT_FNT{Key::fontBaronFnt, FONT_TYPE};
    static inline const AssetListItem BARON_FONT_PNG{Key::fontBaronPng, FONT_TYPE};
    static inline const AssetListItem THIRSTY_ROUGH_FONT_FNT{Key::fontThirstyRoughFnt, FONT_TYPE};
    static inline const AssetListItem THIRSTY_ROUGH_FONT_PNG{Key::fontThirstyRoughPng, FONT_TYPE};
    // The entries from here on go through getNoDPI(), apart from the scaled pictures.
    static inline const AssetListItem CLOSE_IMAGE{"close.png", NO_SCALE_TYPE};
    static inline const AssetListItem WAIT_IMAGE_ATLAS_1024{Key::waitImage1024, NO_SCALE_TYPE};
    static inline const AssetListItem WAIT_IMAGE_ATLAS_512{Key::waitImage512, NO_SCALE_TYPE};
};

} // namespace quorvane
