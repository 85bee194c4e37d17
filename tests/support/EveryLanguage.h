#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "tests/support/Playtest.h"

/// The shapes on which every text must fit: the usual phone's, the squarest and the tallest.
inline const std::array<Vec2i, 3> FitShapes{Vec2i{540, 960}, Vec2i{540, 720}, Vec2i{540, 1260}};

/// Runs `test` on a new game for each language on each of those shapes. A failure names both; a fatal one ends only
/// its own case.
inline void ForEachLanguageAndShape(const std::function<void(Playtest& game)>& test) {
    for (const Vec2i& shape : FitShapes)
        for (int language = int(SystemLanguage::English); language <= int(SystemLanguage::Korean); ++language) {
            SCOPED_TRACE(fmt::format("{}x{} in {}", shape.x, shape.y, EnumName(SystemLanguage(language))));
            Playtest game;
            game.setup.language = SystemLanguage(language);
            game.setup.screenSize = shape;
            test(game);
        }
}
